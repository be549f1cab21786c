// The built program asked on its command line to export the solve history, over histories that
// players' disks and editors leave and destinations that are no file to write: it never hangs,
// writes only a clean copy where it may, says why on the standard error, and leaves the history
// as it was.
#include "support/FileBytes.h"

#include "core/SolveHistory.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Gives moves to the record both as its seconds and as its move count and fixes everything else,
// so Line(10) and Line(11) can be told apart, while two calls with the same number give the same
// bytes to compare an export against.
QByteArray Line(int moves)
{
    const HistoryEntry entry{"2026-12-31T17:05:09+01:00",
                             {{4, 3, 8}, std::chrono::seconds(moves), moves, 0, false},
                             "faro.bmp",
                             {},
                             {},
                             {},
                             {{PlayerMove::single({Shift::Direction::RowLeft, 2}), 0ms}}};
    return QByteArray::fromStdString(WriteHistoryLine(entry));
}

// Comes from the program's own writer, so the expected exports follow the format. It heads an
// export even when there is no history at all.
const QByteArray kHeader = QByteArray::fromStdString(HistoryHeader());

struct Run
{
    // Stays -1 for a run that timed out or crashed, which matches neither of the expected
    // statuses, 0 and 1.
    int status = -1;
    QByteArray output;
    QByteArray error;
};

} // namespace

class HistoryExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every account reaches the folders; the player's account writes the exports' folder.
        QVERIFY(chmod(QFile::encodeName(m_dir.path()).constData(), 0777) == 0);
        // mkpath's modes depend on the umask, so both levels are set by hand: another account may
        // enter and read them but create nothing there.
        QVERIFY(QDir().mkpath(historyFolder()));
        QVERIFY(chmod(QFile::encodeName(m_dir.filePath(u"data"_s)).constData(), 0755) == 0);
        QVERIFY(chmod(QFile::encodeName(historyFolder()).constData(), 0755) == 0);
    }

    void cleanup()
    {
        // The temporary folder outlives each row, so what is in it must go: a solves.csv left by
        // one row would fail the next row that expects no file.
        QDir(m_dir.filePath(u"data"_s)).removeRecursively();
        // QDir::System is needed for the listing to include named pipes.
        for (const QString &name :
             QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            // QFile::remove fails on a folder, which is then removed with its content.
            if (!QFile::remove(m_dir.filePath(name)))
                QDir(m_dir.filePath(name)).removeRecursively();
        }
    }

    void historiesOfEveryForm_data()
    {
        // The texts keep %1 and %2 for the destination and the history, whose paths are known only
        // once the test runs. Rows with status 1 leave the exported content empty, and it is not
        // compared.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("exported"); // its content, when written
        QTest::addColumn<QString>("said"); // on the standard error
        const QByteArray good = Line(10) + Line(11);
        QTest::newRow("none") << u"none"_s << 0 << kHeader << QString();
        QTest::newRow("whole") << u"whole"_s << 0 << kHeader + good << QString();
        QTest::newRow("a line cut short") << u"cut"_s << 0 << kHeader + good
                                          << u"quilterama: 1 line of the history did not read and "
                                             "is left out\n"_s;
        // The two lines counted are the foreign heading and its one row. The history's own header
        // after them is not counted as unread and appears once in the export.
        QTest::newRow("another program's lines")
            << u"foreign"_s << 0 << kHeader + good
            << u"quilterama: 2 lines of the history did not read and are left out\n"_s;
        QTest::newRow("larger than any history")
            << u"huge"_s << 1 << QByteArray()
            << u"quilterama: the history could not be exported to %1: the history %2: too large\n"_s;
        QTest::newRow("a named pipe")
            << u"pipe"_s << 1 << QByteArray()
            << u"quilterama: the history could not be exported to %1: the history %2: not a "
               "regular file\n"_s;
        QTest::newRow("unreadable")
            << u"unreadable"_s << 1 << QByteArray()
            << u"quilterama: the history could not be exported to %1: the history %2: cannot be "
               "read\n"_s;
    }

    void historiesOfEveryForm()
    {
        QFETCH(QString, form);
        QFETCH(int, status);
        QFETCH(QByteArray, exported);
        QFETCH(QString, said);
        const QString history = historyFolder() + u"/history.csv"_s;
        const QByteArray good = Line(10) + Line(11);
        if (form == u"whole"_s)
            WriteAll(history, kHeader + good);
        // The cut line is the first 50 bytes of Line(12) with a line ending of its own, so
        // Line(11) after it still reads and the export holds 10 and 11.
        if (form == u"cut"_s || form == u"unreadable"_s)
            WriteAll(history, kHeader + Line(10) + Line(12).left(50) + "\r\n" + Line(11));
        if (form == u"foreign"_s)
            WriteAll(history, "name,score\r\nana,3\r\n" + kHeader + good);
        if (form == u"huge"_s) {
            QFile huge(history);
            // Resizing gives the file its length, 1073741825 bytes or one more than 1 GiB, without
            // the test having to write that much.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize((qint64{1} << 30) + 1));
        }
        if (form == u"pipe"_s)
            QVERIFY(mkfifo(QFile::encodeName(history).constData(), 0644) == 0);
        if (form == u"unreadable"_s)
            QVERIFY(QFile::setPermissions(history, QFile::WriteOwner));
        // Reading the pipe here would wait for a writer that never comes, and the huge file would
        // be loaded whole. Whatever is empty here skips the comparison at the end.
        const QByteArray before
            = form == u"pipe"_s || form == u"huge"_s ? QByteArray() : ReadAll(history);

        const QString destination = m_dir.filePath(u"solves.csv"_s);
        const Run run = exportTo(destination, form == u"unreadable"_s);
        QCOMPARE(run.status, status);
        // Only texts with a %1 go through arg, which prints a warning when there is no place to
        // fill.
        QCOMPARE(QString::fromUtf8(run.error),
                 said.contains(u"%1"_s) ? said.arg(destination, history) : said);
        // A refused export must not leave even an empty file behind.
        QCOMPARE(QFileInfo::exists(destination), status == 0);
        if (status == 0)
            QCOMPARE(ReadAll(destination), exported);
        if (!before.isEmpty()) {
            // The unreadable history needs its read permission back before its bytes can be
            // compared.
            QVERIFY(QFile::setPermissions(history, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(ReadAll(history), before);
        }
        QVERIFY(run.output.isEmpty());
    }

    void theStandardOutputTakesTheExport()
    {
        // The tail has no line ending, as after a write that was interrupted; only the header and
        // Line(10) may come out.
        WriteAll(historyFolder() + u"/history.csv"_s, kHeader + Line(10) + "torn");
        const Run run = exportTo(u"-"_s);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.output, kHeader + Line(10));
    }

    void destinationsThatAreNoFileToWrite_data()
    {
        // Destinations are relative to the temporary folder, and the last one is the very path the
        // program reads its history from.
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a named pipe") << u"pipe.csv"_s << u"not a regular file"_s;
        QTest::newRow("a folder") << u"folder.csv"_s << u"not a regular file"_s;
        QTest::newRow("the history itself")
            << u"data/quilterama/history.csv"_s << u"the history itself"_s;
    }

    void destinationsThatAreNoFileToWrite()
    {
        QFETCH(QString, destination);
        QFETCH(QString, problem);
        const QString history = historyFolder() + u"/history.csv"_s;
        WriteAll(history, kHeader + Line(10) + "torn");
        // Nobody reads from this pipe, so a program that simply opened it for writing would hang
        // until exportTo gives up, and the status would be -1 instead of 1.
        QVERIFY(mkfifo(QFile::encodeName(m_dir.filePath(u"pipe.csv"_s)).constData(), 0644) == 0);
        QVERIFY(QDir().mkpath(m_dir.filePath(u"folder.csv"_s)));
        const QString path = m_dir.filePath(destination);
        const Run run = exportTo(path);
        QCOMPARE(run.status, 1);
        QCOMPARE(QString::fromUtf8(run.error),
                 u"quilterama: the history could not be exported to %1: %2\n"_s.arg(path, problem));
        // The torn tail must still be there: an export written over its own source would have
        // dropped it.
        QCOMPARE(ReadAll(history), kHeader + Line(10) + "torn");
        struct stat status
        {
        };
        // Shows that the pipe was not replaced by a regular file of the same name.
        QVERIFY(::stat(QFile::encodeName(m_dir.filePath(u"pipe.csv"_s)).constData(), &status) == 0
                && S_ISFIFO(status.st_mode));
    }

private:
    // Has to lie below the data folder that exportTo names in XDG_DATA_HOME, or the program would
    // not find the histories written here.
    QString historyFolder() const { return m_dir.filePath(u"data/quilterama"_s); }

    // The program, run as a player's account where asked: root reads every file.
    Run exportTo(const QString &destination, bool asPlayer = false) const
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Data, settings and home all point into the temporary folder, so the run does not depend
        // on the files of whoever starts the test.
        environment.insert(u"XDG_DATA_HOME"_s, m_dir.filePath(u"data"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, m_dir.filePath(u"config"_s));
        environment.insert(u"HOME"_s, m_dir.path());
        // No window system at all: the export needs none.
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        program.setProcessEnvironment(environment);
        // Without root the file permissions already hold for the current account, and switching
        // would fail.
        if (asPlayer && geteuid() == 0)
            program.setChildProcessModifier([] {
                // The group goes first, because a process that has given up root may no longer
                // change it. This runs in the child before the program starts, so a failure leaves
                // through _exit with 125, a status that no row expects.
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(125);
            });
        program.start(QStringLiteral(QUILTERAMA_PROGRAM), {u"--export-history"_s, destination});
        // Turns a hang into a failed comparison after 60 seconds. The second wait lets the killed
        // process end before its QProcess is destroyed.
        if (!program.waitForFinished(60'000)) {
            program.kill();
            program.waitForFinished();
            return {};
        }
        // An exit code means nothing after a crash, so a crash is reported as -1.
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                program.readAllStandardOutput(), program.readAllStandardError()};
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(HistoryExportTest)
#include "HistoryExportTest.moc"
