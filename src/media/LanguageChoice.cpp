// Which language file the game reads: the player's own, else the program's file for the locale.
#include "media/LanguageChoice.h"

#include "media/AssetPaths.h"
#include "media/PlayerFiles.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace quilterama {
namespace {

// The language of the program's own idioma.txt.
const QString kDefaultLanguage = QStringLiteral("es");

bool isCLocale(const QString &locale)
{
    return locale == u"C" || locale.startsWith(u"C.") || locale == u"POSIX";
}

// "en_GB.UTF-8@euro" gives "en_GB" and "en"; anything but letters and a country gives nothing,
// so that no entry can reach outside the folder of language files.
QStringList languagesOf(QString entry)
{
    static const QRegularExpression name(QStringLiteral("^([a-z]{2,3})(_[A-Za-z0-9]{2,3})?$"));
    entry = entry.section(u'@', 0, 0).section(u'.', 0, 0);
    const QRegularExpressionMatch match = name.match(entry);
    if (!match.hasMatch())
        return {};
    if (match.capturedLength(2) == 0)
        return {entry};
    return {entry, match.captured(1)};
}

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

struct ProgramFile
{
    QString path;
    QString language; // without its country
};

// The program's files for the preferred languages, in their order; the program's own
// idioma.txt is the Spanish file whether or not it can be read.
QList<ProgramFile> programFilesFor(const AssetPaths &assets, const QStringList &languages)
{
    QList<ProgramFile> files;
    for (const QString &language : languages) {
        const QString alone = language.section(u'_', 0, 0);
        if (alone == kDefaultLanguage) {
            files.append({assets.path(u"\\configuracion\\idioma.txt"), alone});
            continue;
        }
        const QString path
            = assets.path(QStringLiteral("\\configuracion\\idioma.%1.txt").arg(language));
        if (isFile(path))
            files.append({path, alone});
    }
    return files;
}

} // namespace

QStringList PreferredLanguages(const std::function<QString(const char *name)> &variable)
{
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || isCLocale(locale))
        return {};
    QStringList entries = variable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    entries.append(locale);
    QStringList languages;
    for (const QString &entry : entries) {
        for (const QString &language : languagesOf(entry)) {
            if (!languages.contains(language))
                languages.append(language);
        }
    }
    return languages;
}

LanguageFileChoice ChosenLanguageFile(const AssetPaths &assets, const PlayerFiles &player,
                                      const QStringList &languages)
{
    const QList<ProgramFile> files = programFilesFor(assets, languages);
    if (isFile(player.languageFile()))
        return {player.languageFile(), files.isEmpty() ? QString() : files.first().path};
    if (files.isEmpty())
        return {assets.path(u"\\configuracion\\idioma.txt"), QString()};
    const ProgramFile &chosen = files.first();
    const auto same = std::find_if(files.cbegin(), files.cend(), [&](const ProgramFile &other) {
        return other.language == chosen.language && other.path != chosen.path;
    });
    return {chosen.path, same == files.cend() ? QString() : same->path};
}

LanguageFileChoice ChosenLanguageFile(const AssetPaths &assets, const PlayerFiles &player)
{
    return ChosenLanguageFile(assets, player, PreferredLanguages([](const char *name) {
                                  return qEnvironmentVariable(name);
                              }));
}

} // namespace quilterama
