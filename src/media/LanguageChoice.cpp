// Which language file the game reads: the player's own, else the program's file for the locale.
#include "media/LanguageChoice.h"

#include "media/AssetPaths.h"
#include "media/PlayerFiles.h"

#include <QFileInfo>
#include <QRegularExpression>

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

QString ChosenLanguageFile(const AssetPaths &assets, const PlayerFiles &player,
                           const QStringList &languages)
{
    if (isFile(player.languageFile()))
        return player.languageFile();
    const QString programFile = assets.path(u"\\configuracion\\idioma.txt");
    for (const QString &language : languages) {
        if (language.section(u'_', 0, 0) == kDefaultLanguage)
            return programFile;
        const QString shipped
            = assets.path(QStringLiteral("\\configuracion\\idioma.%1.txt").arg(language));
        if (isFile(shipped))
            return shipped;
    }
    return programFile;
}

QString ChosenLanguageFile(const AssetPaths &assets, const PlayerFiles &player)
{
    return ChosenLanguageFile(assets, player, PreferredLanguages([](const char *name) {
                                  return qEnvironmentVariable(name);
                              }));
}

} // namespace quilterama
