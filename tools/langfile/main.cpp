// Turns a translators' file into the language file the game reads, refusing one whose lines do
// not match the table of roles or do not fit their controls.
#include "LanguageFileLines.h"
#include "LineRoom.h"
#include "PoCatalog.h"

#include "media/LanguageFile.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

// Checks a translators' file and, when given a second path, writes the language file made from it;
// with --roles it writes only the names of the roles. run reads the arguments, and convert passes
// the catalogue through LinesOfCatalog and the checks of room, gathering the refusals before
// anything is written. Refusals and caught exceptions are told on standard error with exit code 1,
// wrong arguments give 2 and success gives 0.
constexpr char kUsage[]
    = "usage: quilterama_langfile [--english-defaults | --template] FILE.po [LANGUAGE-FILE]\n"
      "       quilterama_langfile --roles INDEX\n"
      "Checks FILE.po and writes its language file, one line a role; --english-defaults also\n"
      "checks that its lines are the reader's English defaults, --template checks a template\n"
      "and its Spanish texts. --roles writes the roles' names, one a line in the file's order.\n";

void write(const QString &path, const QStringList &lines)
{
    // QSaveFile puts the new file in place only on commit, so a failed write leaves an earlier
    // file as it was.
    QSaveFile file(path);
    const QByteArray bytes = (lines.join(u'\n') + u'\n').toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + file.errorString().toStdString());
}

QStringList roleNames()
{
    QStringList names;
    for (const quilterama::LanguageLineRole &role : quilterama::LanguageLineRoles())
        names << QLatin1String(role.name);
    return names;
}

// The file's lines, or the reasons it is refused, each on a line of its own.
int convert(const QString &po, CatalogKind kind, const QString &output)
{
    const PoCatalog catalog = ReadPoCatalog(po.toStdString());
    LanguageFileLines made = LinesOfCatalog(catalog, kind);
    // Only whole lines are measured; after a refusal some may be empty or faulty.
    if (made.refusals.isEmpty())
        made.refusals << LinesOverflowing(made.lines);
    if (kind == CatalogKind::Template)
        made.refusals << RoomsUntold(catalog);
    for (const QString &refusal : made.refusals)
        std::fprintf(stderr, "quilterama_langfile: %s: %s\n", qPrintable(po), qPrintable(refusal));
    if (!made.refusals.isEmpty())
        return 1;
    if (!output.isEmpty())
        write(output, made.lines);
    return 0;
}

int run(QStringList arguments)
{
    if (arguments.size() == 2 && arguments.at(0) == u"--roles") {
        write(arguments.at(1), roleNames());
        return 0;
    }
    CatalogKind kind = CatalogKind::Translation;
    if (!arguments.isEmpty() && arguments.at(0) == u"--english-defaults")
        kind = CatalogKind::EnglishDefaults;
    else if (!arguments.isEmpty() && arguments.at(0) == u"--template")
        kind = CatalogKind::Template;
    if (kind != CatalogKind::Translation)
        arguments.removeFirst();
    // Also catches a second option, and --roles without its path, by the leading dash.
    if (arguments.isEmpty() || arguments.size() > 2 || arguments.at(0).startsWith(u'-')) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // value(1) is an empty string when no output is named, and convert then only checks.
    return convert(arguments.at(0), kind, arguments.value(1));
}

} // namespace

int main(int argc, char *argv[])
{
    // It measures texts and shows nothing, wherever it runs.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform variable as it is built, so that must be set first; the fonts measured
    // later need this object.
    QGuiApplication app(argc, argv);
    try {
        return run(QGuiApplication::arguments().mid(1));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quilterama_langfile: %s\n", error.what());
        return 1;
    }
}
