// What the program is asked for on its command line: a picture, a shuffle code or the puzzle of
// the day to play, a text to print, or the solve history to export.
#include "shell/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace quilterama {
namespace {

// Turns the arguments into a CommandLine value, and neither prints nor exits: the caller does what
// the value says. ParseCommandLine lets Qt's parser split the arguments, then settles the cases in
// order: a parse error, help, version, history export, and last a game to start. Refusals, printed
// texts and exports are built by the small functions before it, from the fixed texts here.
const QString kUsage = QStringLiteral("Usage: quilterama [OPTION]... [PICTURE]\n");

// Begins with a copy of kUsage, which must stay defined above: the globals of one file are
// initialised in the order they stand.
const QString kHelp
    = kUsage
    + QStringLiteral(
          "Put a scrambled picture back together by shifting its rows and columns.\n"
          "With PICTURE, start a game on that picture at once, with the grid size and\n"
          "level chosen last.\n"
          "\n"
          "  -h, --help                 display this help and exit\n"
          "      --version              output version information and exit\n"
          "      --code=CODE            start the shuffle of the code CODE, on PICTURE\n"
          "                               if it is given, or else on the code's own\n"
          "      --daily                start the puzzle of the day\n"
          "      --export-history=FILE  write every solve of the history to FILE as CSV\n"
          "                               (- for the standard output) and exit\n"
          "\n"
          "The chooser lists the game's own pictures, then the player's own in\n"
          "$XDG_DATA_HOME/quilterama/imagenes (~/.local/share/quilterama/imagenes).\n"
          "Pictures dropped onto the chooser are copied there. The player's own\n"
          "$XDG_CONFIG_HOME/quilterama/idioma.txt, if there is one, gives the texts.\n"
          "Every solve is added to $XDG_DATA_HOME/quilterama/history.csv. The game in\n"
          "progress is kept in $XDG_STATE_HOME/quilterama (~/.local/state/quilterama)\n"
          "and comes back at the next start.\n");

// QUILTERAMA_VERSION has to be a string literal, since the compiler joins it to its neighbours.
const QString kVersion = QStringLiteral(
    "quilterama " QUILTERAMA_VERSION "\n"
    "Copyright (C) 2026 The Quilterama team.\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n");

const QString kTryHelp = QStringLiteral("Try 'quilterama --help' for more information.\n");

// Options every Qt program takes, hidden from the help.
QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    for (const char *name :
         {"platform", "platformtheme", "display", "style", "qwindowgeometry", "qwindowtitle"}) {
        // The value name makes the option take a value. Without it, the word after -platform would
        // count as a positional argument, and so as a picture.
        options.append(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    }
    // Takes no value, so the word after it is left alone.
    options.append(QCommandLineOption(QStringLiteral("reverse")));
    for (QCommandLineOption &option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// Status 2, with the reason, the usage line and the hint all on the error output; the reason comes
// without a line end, which is added here.
CommandLine refused(const QString &reason)
{
    CommandLine command;
    command.exitStatus = 2;
    command.standardError = QStringLiteral("quilterama: ") + reason + u'\n' + kUsage + kTryHelp;
    return command;
}

CommandLine printed(const QString &text)
{
    CommandLine command;
    command.exitStatus = 0;
    command.standardOutput = text;
    return command;
}

CommandLine historyExport(const QString &file, const QStringList &pictures)
{
    // An empty exportHistory means that no export was asked for, so "--export-history=" has to be
    // refused here or it would be lost.
    if (file.isEmpty())
        return refused(QStringLiteral("--export-history needs a file to write"));
    if (!pictures.isEmpty())
        return refused(
            QStringLiteral("--export-history plays no picture: '%1'").arg(pictures.first()));
    // exitStatus stays unset, since the export is still to be done.
    CommandLine command;
    command.exportHistory = file;
    return command;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are single words after one dash, so "-h" stays a word of its own too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption exportHistory(QStringLiteral("export-history"), QString(),
                                           QStringLiteral("FILE"));
    const QCommandLineOption code(QStringLiteral("code"), QString(), QStringLiteral("CODE"));
    const QCommandLineOption daily(QStringLiteral("daily"));
    parser.addOptions({help, version, exportHistory, code, daily});
    parser.addOptions(qtOptions());
    parser.addPositionalArgument(QStringLiteral("picture"), QString(), QStringLiteral("[PICTURE]"));

    // parse only reports a failure, where the parser's process would print a message and end the
    // program itself.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // No unknown name means another kind of error, such as an option without its value, for
        // which the parser's own text serves.
        if (unknown.isEmpty())
            return refused(parser.errorText());
        const QString &name = unknown.first();
        // The names come without their dashes, so these are put back by length: x is shown as '-x'
        // and colour as '--colour'. A word typed after a single dash is shown with two.
        return refused(
            QStringLiteral("unrecognized option '%1%2'")
                .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    }
    // Help comes before the checks below, so it is printed even beside options that do not go
    // together. An unknown option has already been refused above.
    if (parser.isSet(help))
        return printed(kHelp);
    if (parser.isSet(version))
        return printed(kVersion);
    const QStringList pictures = parser.positionalArguments();
    if (parser.isSet(exportHistory))
        return historyExport(parser.value(exportHistory), pictures);
    // Names the second picture, the first one too many.
    if (pictures.size() > 1)
        return refused(
            QStringLiteral("one picture at a time: '%1' is one too many").arg(pictures.at(1)));
    if (parser.isSet(daily) && (parser.isSet(code) || !pictures.isEmpty()))
        return refused(QStringLiteral("--daily plays the day's own picture and shuffle alone"));
    CommandLine command;
    // value(0) gives an empty string when no picture was named, where at(0) would need one to be
    // there.
    command.picture = pictures.value(0);
    command.code = parser.value(code);
    command.daily = parser.isSet(daily);
    // isSet tells "--code=" from no --code at all, as both give an empty string. A code of blanks
    // is refused too; whether any other code is valid is not checked here.
    if (parser.isSet(code) && command.code.trimmed().isEmpty())
        return refused(QStringLiteral("--code needs a shuffle code"));
    return command;
}

} // namespace quilterama
