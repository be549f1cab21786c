// The solve history's file: one line appended per solve and never rewritten, a line cut short kept
// apart from the next, the tail of a long history read for the statistics, every bad form of the
// file refused at once, the export a clean copy, and the records kept in step with the history.
#include "support/FileBytes.h"
#include "support/OpeningAsPlayer.h"

#include "shell/SolveBook.h"
#include "shell/SolveHistoryFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <optional>
#include <thread>

#include <sys/stat.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The one board of this file's solves, so their records fall together and the last two tests can
// read them back under a single key.
const RecordBoard k3x2Easy{3, 2, 4};

// Entries differ only in these four values, so two calls with the same arguments give equal
// entries and the same bytes in the file. The defaults, no hints and no retry, make a solve that
// counts for the records.
HistoryEntry Entry(int moves, std::chrono::milliseconds time, int hints = 0, bool retried = false)
{
    return {"2026-12-31T17:05:09+01:00",
            {k3x2Easy, time, moves, hints, retried},
            "faro.bmp",
            {},
            {},
            {},
            {{PlayerMove::single({Shift::Direction::ColumnUp, 0}), 0ms}}};
}

// Expected bytes come from the game's own line writer. The tests therefore check how lines are put
// together in the file, not how a single line is spelled.
QByteArray Line(const HistoryEntry &entry)
{
    return QByteArray::fromStdString(WriteHistoryLine(entry));
}

// Ends with its own line break, since the tests join it directly to the first solve's line.
const QByteArray kHeader = QByteArray::fromStdString(HistoryHeader());

// Gives the type bits and the permission bits together, so callers mask with 0777 or S_IFMT. A
// path that cannot be looked at gives 0, which matches none of the expected modes. Links are
// followed.
mode_t ModeOf(const QString &path)
{
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

} // namespace

class SolveHistoryFileTest : public QObject
{
    Q_OBJECT

private slots:
    // The player's account must reach the folder, as its own home folder.
    void initTestCase() { QVERIFY(chmod(QFile::encodeName(m_dir.path()).constData(), 0711) == 0); }

    // Only names the paths. The data folders are not made here, so a test that writes the history
    // by hand calls mkpath first, while the others leave that to append.
    void init()
    {
        m_file = m_dir.filePath(u"data/quilterama/history.csv"_s);
        m_export = m_dir.filePath(u"exported.csv"_s);
    }

    // Runs after each row of a data-driven test too, failed or not, so the next row can make its
    // pipe, folder and link under the same names.
    void cleanup()
    {
        QDir(m_dir.filePath(u"data"_s)).removeRecursively();
        QDir(m_dir.filePath(u"folder.csv"_s)).removeRecursively();
        // With data gone, link.csv points at nothing. QDir::System lists such a link and the named
        // pipes, which QDir::Files alone would pass over.
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files | QDir::System))
            QFile::remove(m_dir.filePath(name));
    }

    // The first append has to make both folders, the file and the header; the second must add its
    // line without a second header. File and folder are open to their owner alone.
    void eachSolveIsOneLineAfterTheHeader()
    {
        const SolveHistoryFile history(m_file);
        QVERIFY(history.append(Entry(10, 20s)));
        QVERIFY(history.append(Entry(9, 30s, 1)));
        QCOMPARE(ReadAll(m_file), kHeader + Line(Entry(10, 20s)) + Line(Entry(9, 30s, 1)));
        QCOMPARE(ModeOf(m_file) & 0777, 0600u);
        QCOMPARE(ModeOf(m_dir.filePath(u"data/quilterama"_s)) & 0777, 0700u);
        const SolveHistoryFile::Reading reading = history.read();
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(reading.history.entries, (std::vector{Entry(10, 20s), Entry(9, 30s, 1)}));
        QCOMPARE(reading.leftOut, 0);
        QVERIFY(reading.problem.isEmpty());
    }

    // A crash in the middle of an append leaves part of a line: it stays, on a line of its own.
    void aLineCutShortIsKeptApartFromTheNext()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
        // The first 40 bytes of a line, without its line break. Appended directly after them, the
        // next solve would become part of the broken line and be lost with it.
        const QByteArray torn = Line(Entry(10, 20s)).left(40);
        WriteAll(m_file, kHeader + Line(Entry(12, 25s)) + torn);
        const SolveHistoryFile history(m_file);
        QVERIFY(history.append(Entry(9, 30s)));
        QCOMPARE(ReadAll(m_file),
                 kHeader + Line(Entry(12, 25s)) + torn + "\r\n" + Line(Entry(9, 30s)));
        const HistoryReading reading = history.read().history;
        QCOMPARE(reading.entries, (std::vector{Entry(12, 25s), Entry(9, 30s)}));
        // The torn piece is counted once as broken, and the solves on both sides of it still read.
        QCOMPARE(reading.broken, 1);
    }

    // Two games won at once: every line whole, none lost.
    void twoGamesAppendingAtOnceMixNoLines()
    {
        // One solve goes in first, so the file and its header exist before the two threads start.
        const SolveHistoryFile history(m_file);
        QVERIFY(history.append(Entry(1, 1s)));
        // Both threads use the same history object. A line lost in either one shows in the count
        // below: 1 + 2 * 300 = 601.
        const auto appendMany = [&history](int moves) {
            for (int k = 0; k < 300; ++k)
                history.append(Entry(moves, 1s));
        };
        std::thread first(appendMany, 2);
        std::thread second(appendMany, 3);
        first.join();
        second.join();
        const HistoryReading reading = history.read().history;
        QCOMPARE(reading.entries.size(), 601u);
        QCOMPARE(reading.broken + reading.foreign, 0);
    }

    void anAppendIsRefusedWhereNoRegularFileIs_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("a named pipe") << u"pipe"_s;
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("unwritable") << u"unwritable"_s;
    }

    // Opening a pipe to write normally waits until someone reads from it, so an append that did
    // not look out for this would hang the test instead of failing it.
    void anAppendIsRefusedWhereNoRegularFileIs()
    {
        QFETCH(QString, form);
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
        // Optional, so that it begins only once the file and its permissions are in place and can
        // be ended before the file is looked at again.
        std::optional<OpeningAsPlayer> player;
        if (form == u"pipe"_s)
            QVERIFY(mkfifo(QFile::encodeName(m_file).constData(), 0600) == 0);
        if (form == u"folder"_s)
            QVERIFY(QDir().mkpath(m_file));
        if (form == u"unwritable"_s) {
            WriteAll(m_file, kHeader);
            // Nobody may write the file, while its folders are opened to all below. The refusal
            // then comes from the file itself and not from the way to it.
            QVERIFY(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadOther));
            for (const QString &folder : {u"data"_s, u"data/quilterama"_s})
                QVERIFY(chmod(QFile::encodeName(m_dir.filePath(folder)).constData(), 0777) == 0);
            player.emplace();
        }
        // Also a check: QtTest fails the test if this warning never comes. The pattern asks for
        // the file's name and some reason in parentheses.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"^quilterama: the solve could not be added to "
                                                "the history .*history.csv \\(.+\\)$"_s));
        QVERIFY(!SolveHistoryFile(m_file).append(Entry(10, 20s)));
        player.reset();
        if (form == u"unwritable"_s)
            QCOMPARE(ReadAll(m_file), kHeader);
    }

    // The statistics read the last part of a history larger than they need, from a line's start.
    void aLongHistoryIsReadFromItsTail()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
        const QByteArray line = Line(Entry(10, 20s));
        const QByteArray last = Line(Entry(11, 21s));
        // As many equal lines as fill the reading limit, and 1000 more, so the start of the file
        // must be left out.
        const qsizetype lines = SolveHistoryFile::kReadBytes / line.size() + 1000;
        WriteAll(m_file, kHeader + line.repeated(lines) + last);
        const SolveHistoryFile::Reading reading = SolveHistoryFile(m_file).read();
        const qint64 size = QFileInfo(m_file).size();
        // A reading that began in the middle of a line would count that piece as broken or
        // foreign.
        QCOMPARE(reading.history.broken + reading.history.foreign, 0);
        QCOMPARE(reading.history.entries.back(), Entry(11, 21s));
        // Here leftOut is in bytes. Skipped bytes, the equal lines read and the one last line must
        // add up to the whole file, so nothing is dropped unnoticed.
        QCOMPARE(reading.leftOut + qint64(reading.history.entries.size() - 1) * line.size()
                     + last.size(),
                 size);
        // Together these two bounds let the reading give up less than one line of its limit. With
        // a limit of 1000 bytes and lines of 30, it would read 971 to 1000 bytes.
        QVERIFY(size - reading.leftOut <= SolveHistoryFile::kReadBytes);
        QVERIFY(size - reading.leftOut > SolveHistoryFile::kReadBytes - line.size());
    }

    void aHistoryThatCannotBeReadSaysWhy_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("problem");
        // Having no history yet is no problem: the reading is empty, with no reason given, and the
        // export still succeeds.
        QTest::newRow("none") << u"none"_s << QString();
        QTest::newRow("a named pipe") << u"pipe"_s << u"not a regular file"_s;
        QTest::newRow("a folder") << u"folder"_s << u"not a regular file"_s;
        QTest::newRow("unreadable") << u"unreadable"_s << u"cannot be read"_s;
    }

    void aHistoryThatCannotBeReadSaysWhy()
    {
        QFETCH(QString, form);
        QFETCH(QString, problem);
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
        std::optional<OpeningAsPlayer> player;
        if (form == u"pipe"_s)
            QVERIFY(mkfifo(QFile::encodeName(m_file).constData(), 0600) == 0);
        if (form == u"folder"_s)
            QVERIFY(QDir().mkpath(m_file));
        if (form == u"unreadable"_s) {
            WriteAll(m_file, kHeader + Line(Entry(10, 20s)));
            // Leaves the owner the right to write and nobody the right to read. The folders can
            // still be passed through with 0711, so only the file stands in the way.
            QVERIFY(QFile::setPermissions(m_file, QFile::WriteOwner));
            for (const QString &folder : {u"data"_s, u"data/quilterama"_s})
                QVERIFY(chmod(QFile::encodeName(m_dir.filePath(folder)).constData(), 0711) == 0);
            player.emplace();
        }
        const SolveHistoryFile::Reading reading = SolveHistoryFile(m_file).read();
        QCOMPARE(reading.problem, problem);
        QVERIFY(reading.history.entries.empty());
        QCOMPARE(SolveHistoryFile(m_file).exportTo(m_export).written, problem.isEmpty());
    }

    // The spreadsheet gets the header and every solve that reads, and nothing else.
    void theExportIsACleanCopy()
    {
        // The history holds two foreign lines, a header, two solves, a torn line, a second header
        // and a last solve. That makes three solves and three lines left out; the repeated header
        // counts as neither. The solve with hints and a retry is exported like the others.
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
        const QByteArray good = Line(Entry(10, 20s)) + Line(Entry(9, 30s, 2, true));
        WriteAll(m_file,
                 "name,score\r\nana,3\r\n" + kHeader + good + Line(Entry(8, 8s)).left(30) + "\n"
                     + kHeader + Line(Entry(7, 7s)));
        WriteAll(m_export, "the last export");
        const SolveHistoryFile::Export result = SolveHistoryFile(m_file).exportTo(m_export);
        QVERIFY2(result.written, qPrintable(result.problem));
        QCOMPARE(result.solves, 3);
        // Counts lines, unlike the leftOut of a reading, which counts bytes.
        QCOMPARE(result.leftOut, 3);
        QCOMPARE(ReadAll(m_export), kHeader + good + Line(Entry(7, 7s)));

        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(SolveHistoryFile(m_file).exportTo(out).written);
        QCOMPARE(out.data(), ReadAll(m_export));
        // A history that does not exist exports as the header alone, and that replaces the longer
        // export written before.
        QVERIFY(SolveHistoryFile(m_dir.filePath(u"none.csv"_s)).exportTo(m_export).written);
        QCOMPARE(ReadAll(m_export), kHeader);
    }

    // A line far longer than any solve's, however long, is passed over without being held whole.
    void theExportPassesOverALineLongerThanAnySolves()
    {
        // The long line is 40 * 1024 * 1024 bytes. It counts as one line left out, however many
        // pieces it is read in, and the solve after it must still be found.
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
        WriteAll(m_file,
                 kHeader + Line(Entry(10, 20s)) + QByteArray(40 << 20, 'x') + "\n"
                     + Line(Entry(9, 30s)));
        const SolveHistoryFile::Export result = SolveHistoryFile(m_file).exportTo(m_export);
        QVERIFY(result.written);
        QCOMPARE(result.leftOut, 1);
        QCOMPARE(ReadAll(m_export), kHeader + Line(Entry(10, 20s)) + Line(Entry(9, 30s)));
    }

    // Names are taken inside the temporary folder, except an absolute path, the word "history" for
    // the history file, and the empty name. An empty problem here means that some reason must be
    // given, whatever its words.
    void theExportWritesOverNothingButARegularFile_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a folder") << u"folder.csv"_s << u"not a regular file"_s;
        QTest::newRow("a named pipe") << u"pipe.csv"_s << u"not a regular file"_s;
        QTest::newRow("a device") << u"/dev/null"_s << u"not a regular file"_s;
        QTest::newRow("the history itself") << u"history"_s << u"the history itself"_s;
        QTest::newRow("a link to the history") << u"link.csv"_s << u"the history itself"_s;
        QTest::newRow("no name") << QString() << u"not found"_s;
        QTest::newRow("in a missing folder") << u"missing/out.csv"_s << QString();
    }

    void theExportWritesOverNothingButARegularFile()
    {
        QFETCH(QString, destination);
        QFETCH(QString, problem);
        const SolveHistoryFile history(m_file);
        QVERIFY(history.append(Entry(10, 20s)));
        const QByteArray before = ReadAll(m_file);
        QVERIFY(QDir().mkpath(m_dir.filePath(u"folder.csv"_s)));
        // Made for every row, not just its own, because the last check wants it to be still a pipe
        // whichever destination was refused.
        QVERIFY(mkfifo(QFile::encodeName(m_dir.filePath(u"pipe.csv"_s)).constData(), 0600) == 0);
        QVERIFY(QFile::link(m_file, m_dir.filePath(u"link.csv"_s)));
        const QString path = destination == u"history"_s            ? m_file
            : destination.isEmpty() || destination.startsWith(u'/') ? destination
                                                                    : m_dir.filePath(destination);
        const SolveHistoryFile::Export result = history.exportTo(path);
        QVERIFY(!result.written);
        if (!problem.isEmpty())
            QCOMPARE(result.problem, problem);
        QVERIFY(!result.problem.isEmpty());
        // Exporting onto the history, directly or through the link, could empty the file before it
        // was read; its bytes must be the same as before.
        QCOMPARE(ReadAll(m_file), before);
        QCOMPARE(ModeOf(m_dir.filePath(u"pipe.csv"_s)) & S_IFMT, S_IFIFO);
    }

    void aSolvesMomentIsItsLocalTimeWithItsOffset_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("moment");
        const QDate day(2026, 12, 31);
        // The 750 milliseconds are cut off, not rounded: the expected second stays 09.
        const QTime time(17, 5, 9, 750);
        QTest::newRow("east") << QDateTime(day, time, QTimeZone(3600))
                              << u"2026-12-31T17:05:09+01:00"_s;
        // Offsets are in seconds east of UTC: -(9 * 3600 + 1800) = -34200, written as -09:30.
        QTest::newRow("west, half an hour") << QDateTime(day, time, QTimeZone(-(9 * 3600 + 1800)))
                                            << u"2026-12-31T17:05:09-09:30"_s;
        QTest::newRow("UTC") << QDateTime(day, time, QTimeZone::utc())
                             << u"2026-12-31T17:05:09+00:00"_s;
    }

    void aSolvesMomentIsItsLocalTimeWithItsOffset()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, moment);
        QCOMPARE(QString::fromStdString(MomentOfSolve(when)), moment);
        HistoryEntry entry = Entry(10, 20s);
        entry.solvedAt = MomentOfSolve(when);
        // The moment must also be one the reader accepts, or the solve would be written and then
        // not read back.
        QCOMPARE(ReadHistory(WriteHistoryLine(entry)).entries.size(), 1u);
    }

    // The second and third solves beat the first in moves and time, 10 and 50s against 20 and 95s,
    // but the hint and the retry keep them out of the records. All three go into the history.
    void aSolveGoesIntoTheHistoryAndTheRecordsInOneStep()
    {
        RecordsFile records(m_dir.filePath(u"config/quilterama.conf"_s));
        SolveBook book(SolveHistoryFile(m_file), records);
        QVERIFY(book.enter(Entry(20, 95s)).newRecord());
        QVERIFY(!book.enter(Entry(10, 50s, 1)).newRecord()); // with a hint
        QVERIFY(!book.enter(Entry(10, 50s, 0, true)).newRecord()); // a retry
        QCOMPARE(records.read(k3x2Easy), (Record{20, 95s}));
        QCOMPARE(book.read().history.entries.size(), 3u);

        // A history the records cannot take still counts the solve for the record.
        QVERIFY(QFile::remove(m_file) && QDir().mkpath(m_file));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"could not be added"_s));
        // 18 moves beat 20, while 99s does not beat 95s, so only the record for moves is asked
        // about.
        QVERIFY(book.enter(Entry(18, 99s)).newMoves);
        QDir(m_file).removeRecursively();
    }

    // Another copy of the game could not write its record, or the settings file was edited: the
    // history's better solves raise the records when it is read.
    void theHistoryRulesWhereTheRecordsDisagree()
    {
        const QString settings = m_dir.filePath(u"config/quilterama.conf"_s);
        RecordsFile records(settings);
        // This record goes in without a solve in the history, and the solves below go into the
        // history without the book. The two disagree until the book reads.
        records.enter(k3x2Easy, {20, 95s, 0});
        const SolveHistoryFile history(m_file);
        for (const HistoryEntry &entry :
             {Entry(15, 120s), Entry(25, 60s), Entry(5, 10s, 1), Entry(4, 9s, 0, true)})
            QVERIFY(history.append(entry));
        SolveBook book(history, records);
        // Called for its effect on the records. The fewest moves and the best time may come from
        // different solves: 15 from the first and 60s from the second. The faster two do not
        // count, one for its hint and one for its retry.
        book.read();
        // A new object reads what reached the settings file; the next line asks the object the
        // book was given.
        QCOMPARE(RecordsFile(settings).read(k3x2Easy), (Record{15, 60s}));
        QCOMPARE(records.read(k3x2Easy), (Record{15, 60s}));
        // 16 moves and 61s would have beaten the old 20 and 95s, so this shows that later solves
        // are measured against the raised records.
        QVERIFY(!records.enter(k3x2Easy, {16, 61s, 0}).newRecord());
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
    QString m_export;
};

// Runs without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(SolveHistoryFileTest)
#include "SolveHistoryFileTest.moc"
