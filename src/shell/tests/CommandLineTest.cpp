// Checks what each command line asks of the program: a picture, the help, the version, or a
// refusal.
#include "shell/CommandLine.h"

#include <QTest>

using namespace quilterama;
using namespace Qt::StringLiterals;

// Each test feeds rows of arguments to ParseCommandLine and compares the fields of the CommandLine
// it returns. Nothing is started, printed or written: the exit status and both output texts are
// plain values in the result, so refusals can be checked like any other outcome.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void argumentsGiveAPictureOrAText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status"); // -1: the program starts
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");

        // Each refusal in this table is its own message followed by these two lines, in this
        // order, and is compared to the last newline.
        const QString usage = u"Usage: quilterama [OPTION]... [PICTURE]\n"_s;
        const QString tryHelp = u"Try 'quilterama --help' for more information.\n"_s;
        QTest::newRow("nothing") << QStringList{} << -1 << QString() << QString() << QString();
        QTest::newRow("a picture") << QStringList{u"/home/ana/Fotos/perro.jpg"_s} << -1
                                   << u"/home/ana/Fotos/perro.jpg"_s << QString() << QString();
        // After "--" nothing is read as an option, so the leading dash stays part of the picture's
        // name.
        QTest::newRow("a picture that looks like an option")
            << QStringList{u"--"_s, u"-raro.png"_s} << -1 << u"-raro.png"_s << QString()
            << QString();
        // -platform takes the next argument as its value and -reverse takes none, so xcb is not
        // mistaken for a picture and a.png is the only one left.
        QTest::newRow("Qt's own options pass")
            << QStringList{u"-platform"_s, u"xcb"_s, u"-reverse"_s, u"a.png"_s} << -1 << u"a.png"_s
            << QString() << QString();
        // The picture column is empty although a.png was given: a refused command line hands on no
        // picture.
        QTest::newRow("unknown long option")
            << QStringList{u"--frobnicate"_s, u"a.png"_s} << 2 << QString() << QString()
            << u"quilterama: unrecognized option '--frobnicate'\n"_s + usage + tryHelp;
        QTest::newRow("unknown short option")
            << QStringList{u"-q"_s} << 2 << QString() << QString()
            << u"quilterama: unrecognized option '-q'\n"_s + usage + tryHelp;
        // The message names the second picture, the one that is too many, and the first is not
        // kept either.
        QTest::newRow("two pictures")
            << QStringList{u"a.png"_s, u"b.png"_s} << 2 << QString() << QString()
            << u"quilterama: one picture at a time: 'b.png' is one too many\n"_s + usage + tryHelp;
        QTest::newRow("a Qt option without its value")
            << QStringList{u"-platform"_s} << 2 << QString() << QString()
            << u"quilterama: Missing value after '-platform'.\n"_s + usage + tryHelp;
    }

    void argumentsGiveAPictureOrAText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, picture);
        QFETCH(QString, output);
        QFETCH(QString, error);
        // The parser expects the program's name as the first argument, as in argv, so the rows
        // leave it out and it is put in front here.
        const CommandLine command = ParseCommandLine(QStringList{u"quilterama"_s} + arguments);
        // An exit status without a value means that the program goes on to start; -1 stands for
        // that in the table, as no row expects it as a real status.
        QCOMPARE(command.exitStatus.value_or(-1), status);
        // QString compares null and empty as equal, so a row's QString() matches either.
        QCOMPARE(command.picture, picture);
        QCOMPARE(command.standardOutput, output);
        QCOMPARE(command.standardError, error);
    }

    void helpAndVersionAsGnuProgramsPrintThem_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("--help") << u"--help"_s << u"Usage: quilterama [OPTION]... [PICTURE]"_s;
        QTest::newRow("-h") << u"-h"_s << u"Usage: quilterama [OPTION]... [PICTURE]"_s;
        // The version macro has to be a string literal: it is joined with its neighbours at
        // compile time, and the empty literal at the end carries the _s suffix for the whole.
        QTest::newRow("--version") << u"--version"_s << u"quilterama " QUILTERAMA_VERSION ""_s;
    }

    void helpAndVersionAsGnuProgramsPrintThem()
    {
        QFETCH(QString, option);
        QFETCH(QString, firstLine);
        // Whatever else is on the line: the text is printed and nothing starts.
        const CommandLine command
            = ParseCommandLine({u"quilterama"_s, u"a.png"_s, option, u"b.png"_s});
        // An empty exitStatus does not equal 0, so this passes only when the parser has set the
        // status.
        QCOMPARE(command.exitStatus, 0);
        QCOMPARE(command.standardOutput.section(u'\n', 0, 0), firstLine);
        QVERIFY(command.standardOutput.endsWith(u'\n'));
        QVERIFY(command.standardError.isEmpty());
        QVERIFY(command.picture.isEmpty());
    }

    void theHistoryIsExportedToAFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error"); // its first line

        QTest::newRow("a file") << QStringList{u"--export-history"_s, u"solves.csv"_s}
                                << u"solves.csv"_s << QString();
        // The name "-" is handed on as it stands; the parser does not turn it into anything else.
        QTest::newRow("the standard output")
            << QStringList{u"--export-history=-"_s} << u"-"_s << QString();
        QTest::newRow("no file") << QStringList{u"--export-history"_s} << QString()
                                 << u"quilterama: Missing value after '--export-history'."_s;
        // An equals sign with nothing after it does give a value, an empty one, so it gets a
        // different message from the row above, where the value is missing.
        QTest::newRow("an empty name") << QStringList{u"--export-history="_s} << QString()
                                       << u"quilterama: --export-history needs a file to write"_s;
        QTest::newRow("and a picture")
            << QStringList{u"--export-history"_s, u"solves.csv"_s, u"a.png"_s} << QString()
            << u"quilterama: --export-history plays no picture: 'a.png'"_s;
    }

    void theHistoryIsExportedToAFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QString, error);
        const CommandLine command = ParseCommandLine(QStringList{u"quilterama"_s} + arguments);
        QCOMPARE(command.exportHistory, file);
        // The error column also decides the status: an empty text means that the program goes on,
        // any other means a refusal with status 2.
        QCOMPARE(command.exitStatus.value_or(-1), error.isEmpty() ? -1 : 2);
        // Only the first line is compared, so the usage text after it is not checked here. For
        // rows without an error, the first line has to be empty.
        QCOMPARE(command.standardError.section(u'\n', 0, 0), error);
        // Holds for the refused row with a.png too.
        QVERIFY(command.picture.isEmpty());
    }

    // The code is the flow's to read, as the clipboard's is; a code with its picture or alone,
    // the day's puzzle alone.
    void aCodeOrTheDaysPuzzleIsPlayed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("daily");
        QTest::addColumn<QString>("error"); // its first line

        QTest::newRow("a code") << QStringList{u"--code"_s, u"Q1-4x3-2-faro-2H0BC3A6"_s}
                                << u"Q1-4x3-2-faro-2H0BC3A6"_s << QString() << false << QString();
        // A malformed code is accepted and handed on unchanged with its picture, so the parser
        // must not start checking the code's form.
        QTest::newRow("a code on a picture") << QStringList{u"--code=not-a-code"_s, u"a.png"_s}
                                             << u"not-a-code"_s << u"a.png"_s << false << QString();
        // The value is a single space, not nothing: a code of blanks counts as empty and is
        // refused.
        QTest::newRow("an empty code") << QStringList{u"--code= "_s} << QString() << QString()
                                       << false << u"quilterama: --code needs a shuffle code"_s;
        QTest::newRow("the day's puzzle")
            << QStringList{u"--daily"_s} << QString() << QString() << true << QString();
        // The false in the daily column is only a filler, since the test returns before comparing
        // it on a refusal.
        QTest::newRow("the day's puzzle on a picture")
            << QStringList{u"--daily"_s, u"a.png"_s} << QString() << QString() << false
            << u"quilterama: --daily plays the day's own picture and shuffle alone"_s;
    }

    void aCodeOrTheDaysPuzzleIsPlayed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, code);
        QFETCH(QString, picture);
        QFETCH(bool, daily);
        QFETCH(QString, error);
        const CommandLine command = ParseCommandLine(QStringList{u"quilterama"_s} + arguments);
        QCOMPARE(command.exitStatus.value_or(-1), error.isEmpty() ? -1 : 2);
        QCOMPARE(command.standardError.section(u'\n', 0, 0), error);
        // After a refusal the code, picture and daily fields are left unchecked, so these rows
        // promise nothing about them.
        if (!error.isEmpty())
            return;
        QCOMPARE(command.code, code);
        QCOMPARE(command.picture, picture);
        QCOMPARE(command.daily, daily);
    }

    void helpNamesEveryOption()
    {
        // Looks for pieces of the text rather than the whole, so the wording and layout of the
        // help can change. A new option needs its own line here, as nothing derives the list from
        // the parser.
        const QString help = ParseCommandLine({u"quilterama"_s, u"--help"_s}).standardOutput;
        QVERIFY(help.contains(u"-h, --help"_s));
        QVERIFY(help.contains(u"--version"_s));
        QVERIFY(help.contains(u"--export-history=FILE"_s));
        QVERIFY(help.contains(u"--code=CODE"_s));
        QVERIFY(help.contains(u"--daily"_s));
        QVERIFY(help.contains(u"~/.local/state/quilterama"_s));
        QVERIFY(help.contains(u"~/.local/share/quilterama/imagenes"_s));
    }
};

// Runs with a QCoreApplication only, so the test needs no display; parsing works on strings alone.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
