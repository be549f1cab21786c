// The records in the player's settings file: kept across runs, never taken from a damaged file,
// rewritten at the next record, and never lost to a folder that cannot be written.
#include "support/FileBytes.h"
#include "support/OpeningAsPlayer.h"

#include "shell/RecordsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The three numbers also name the section in the file: this board is kept under record-3x2-4.
const RecordBoard k3x2Easy{3, 2, 4};
const RecordBoard k5x5Hard{5, 5, 20};

} // namespace

// A new RecordsFile on the same path stands for the next run of the program, so a value read
// through one must have come from the file and not from memory.
class RecordsFileTest : public QObject
{
    Q_OBJECT

private slots:
    // The player's account must reach the folder, as its own home folder.
    void initTestCase() { QVERIFY(chmod(QFile::encodeName(m_dir.path()).constData(), 0711) == 0); }
    // The folder is not made here, so a test that does not make it leaves that to the first record
    // entered.
    void init() { m_file = m_dir.filePath(QStringLiteral("quilterama/quilterama.conf")); }
    void cleanup() { QDir(m_dir.filePath(QStringLiteral("quilterama"))).removeRecursively(); }

    void aMissingFileIsNoRecordsAndIsWrittenAtTheFirst()
    {
        RecordsFile run(m_file);
        QCOMPARE(run.read(k3x2Easy), Record());
        const RecordOutcome first = run.enter(k3x2Easy, {20, 95s, 0});
        QVERIFY(first.newMoves && first.newTime);

        RecordsFile nextRun(m_file);
        QCOMPARE(nextRun.read(k3x2Easy), (Record{20, 95s}));
        QCOMPARE(nextRun.read(k5x5Hard), Record());
        // 18 moves beat 20, but 100 s do not beat 95 s. Moves and time are judged apart, so the
        // record read next joins the best of two different games: 18 moves and 95 s.
        const RecordOutcome fewerMoves = nextRun.enter(k3x2Easy, {18, 100s, 0});
        QVERIFY(fewerMoves.newMoves && !fewerMoves.newTime);
        QCOMPARE(RecordsFile(m_file).read(k3x2Easy), (Record{18, 95s}));
    }

    void aGameWithoutARecordLeavesTheFileAsItWas()
    {
        RecordsFile run(m_file);
        run.enter(k3x2Easy, {20, 95s, 0});
        const QByteArray before = ReadAll(m_file);
        QVERIFY(!run.enter(k3x2Easy, {25, 120s, 0}).newRecord());
        // Two moves in one second would beat both values, but the game took three hints, so it
        // sets no record.
        QVERIFY(!run.enter(k3x2Easy, {2, 1s, 3}).newRecord()); // hints
        QCOMPARE(ReadAll(m_file), before);
    }

    void theOtherSettingsStay()
    {
        QDir().mkpath(QFileInfo(m_file).path());
        WriteAll(m_file, "[General]\ncolumns=5\n");
        RecordsFile(m_file).enter(k3x2Easy, {20, 95s, 0});
        // The two lines are ten bytes each with their line ends, so the first 20 bytes are what
        // was there before the record was added.
        QCOMPARE(ReadAll(m_file).left(20), "[General]\ncolumns=5\n"_ba);
    }

    void aDamagedRecordIsNoRecordAndIsRewritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A sound start that the rows below build on: another setting, then the section of the
        // board being read, so that the damage lies in the values.
        const QByteArray good = "[General]\ncolumns=5\n\n[record-3x2-4]\n";
        QTest::newRow("empty") << QByteArray();
        // The length is given because the content starts with a zero byte, which would otherwise
        // end the string at once.
        QTest::newRow("not text") << QByteArray("\0\x01\xff\xfe[record-3x2-4\nmoves=\x80", 20);
        QTest::newRow("no check") << good + "milliseconds=1000\nmoves=1\n";
        // The values would do as a record by themselves; the check, made for 2 moves and not 1, is
        // what gives them away.
        QTest::newRow("check of other values")
            << good + "check=" + CheckOfGoodRecord() + "\nmilliseconds=1000\nmoves=1\n";
        QTest::newRow("negative moves") << good + "check=1\nmilliseconds=1000\nmoves=-4\n";
        QTest::newRow("no moves at all") << good + "check=1\nmilliseconds=1000\nmoves=0\n";
        QTest::newRow("words") << good + "check=x\nmilliseconds=soon\nmoves=few\n";
        QTest::newRow("beyond any number")
            << good + "check=1\nmilliseconds=1e99\nmoves=99999999999999999999999\n";
        QTest::newRow("a list") << good + "check=1\nmilliseconds=\"1, 2\"\nmoves=3\n";
    }

    void aDamagedRecordIsNoRecordAndIsRewritten()
    {
        QFETCH(QByteArray, content);
        QDir().mkpath(QFileInfo(m_file).path());
        WriteAll(m_file, content);
        RecordsFile run(m_file);
        QCOMPARE(run.read(k3x2Easy), Record());
        // Some rows claim fewer moves than 30 or a time under 200 s. The game still counts as a
        // record, because damaged values are not compared with.
        QVERIFY(run.enter(k3x2Easy, {30, 200s, 0}).newRecord());
        QCOMPARE(RecordsFile(m_file).read(k3x2Easy), (Record{30, 200s}));
    }

    // Whatever a file cut short still holds, it never gives a record that was not kept.
    void aFileCutShortNeverGivesAnotherRecord()
    {
        RecordsFile run(m_file);
        // Numbers of several digits matter here: a cut can turn 123 moves into 12, or 456789 ms
        // into 45678, which still look like good values.
        run.enter(k3x2Easy, {123, 456'789ms, 0});
        run.enter(k5x5Hard, {4567, 1'234'567ms, 0});
        const QByteArray whole = ReadAll(m_file);
        // The file is cut at each length from nothing to one byte short of whole. Both boards are
        // read each time, as a cut in one section may leave the other complete.
        for (qsizetype length = 0; length < whole.size(); ++length) {
            WriteAll(m_file, whole.left(length));
            const Record easy = RecordsFile(m_file).read(k3x2Easy);
            const Record hard = RecordsFile(m_file).read(k5x5Hard);
            QVERIFY2(easy == Record() || easy == (Record{123, 456'789ms}),
                     qPrintable(whole.left(length)));
            QVERIFY2(hard == Record() || hard == (Record{4567, 1'234'567ms}),
                     qPrintable(whole.left(length)));
        }
    }

    // What it held is the player's: kept under a name of its own, and a new file takes the
    // record.
    void anUnreadableFileIsSetAsideAtTheNextRecord()
    {
        QDir().mkpath(QFileInfo(m_file).path());
        WriteAll(m_file, "[General]\ncolumns=5\n");
        // The file can be written but not read, while the folder below is opened to other
        // accounts, so that the file can be renamed and a new one made.
        QVERIFY(chmod(QFile::encodeName(m_file).constData(), 0200) == 0);
        QVERIFY(chmod(QFile::encodeName(QFileInfo(m_file).path()).constData(), 0777) == 0);
        {
            const OpeningAsPlayer player;
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"could not be used \\(cannot be read\\)"_s));
            // Nothing is read beforehand: entering the game must itself find the file unusable,
            // set it aside and write the new one.
            RecordsFile run(m_file);
            QVERIFY(run.enter(k3x2Easy, {30, 200s, 0}).newRecord());
        }
        QCOMPARE(RecordsFile(m_file).read(k3x2Easy), (Record{30, 200s}));
        const QStringList aside = QDir(QFileInfo(m_file).path())
                                      .entryList({u"quilterama.conf.unreadable-*"_s}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // The file set aside still has its write-only mode, so it is opened up before its content
        // is compared.
        QVERIFY(
            chmod(QFile::encodeName(QFileInfo(m_file).path() + u'/' + aside.first()).constData(),
                  0600)
            == 0);
        QCOMPARE(ReadAll(QFileInfo(m_file).path() + u'/' + aside.first()),
                 "[General]\ncolumns=5\n"_ba);
    }

    // Nothing can be written: each game is still told its record against this run's games.
    void aFolderThatCannotBeWrittenKeepsThisRunsRecords()
    {
        const QString folder = QFileInfo(m_file).path();
        QDir().mkpath(folder);
        // Without write permission on the folder no file can be made in it, though it can still be
        // entered and listed.
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        const OpeningAsPlayer player;
        RecordsFile run(m_file);
        QVERIFY(run.enter(k3x2Easy, {30, 200s, 0}).newRecord());
        QVERIFY(!run.enter(k3x2Easy, {31, 201s, 0}).newRecord());
        // Judged against 30 moves in 200 s from this same run, 29 moves are better and 300 s are
        // not. The answer can come from memory alone, as no file exists.
        const RecordOutcome better = run.enter(k3x2Easy, {29, 300s, 0});
        QVERIFY(better.newMoves && !better.newTime);
        QVERIFY(!QFile::exists(m_file));
    }

    void noFileNameKeepsThisRunsRecords()
    {
        RecordsFile run{QString()};
        QVERIFY(run.enter(k3x2Easy, {30, 200s, 0}).newRecord());
        QVERIFY(!run.enter(k3x2Easy, {30, 200s, 0}).newRecord());
        // The run remembers its games for judging the next one, as the refusal above shows, but
        // read still gives no record where there is no file.
        QCOMPARE(run.read(k3x2Easy), Record());
    }

    // Two programs enter games at once, each better than the last: every read between them sees a
    // whole record, and the file ends with the best game of either.
    void twoProgramsAtOnce()
    {
        // The count goes to both writers and sets the last value expected at the end.
        constexpr int games = 60;
        QProcess first;
        QProcess second;
        // The first enters 1000, 998, ... moves, the second 999, 997, ...
        first.start(QStringLiteral(QUILTERAMA_RECORDS_WRITER),
                    {m_file, QString::number(1000), QString::number(games)});
        second.start(QStringLiteral(QUILTERAMA_RECORDS_WRITER),
                     {m_file, QString::number(999), QString::number(games)});
        QVERIFY(first.waitForStarted() && second.waitForStarted());
        QVERIFY(first.waitForFinished(60'000) && second.waitForFinished(60'000));
        QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
        QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());
        // The second program ends at 999 - 2 * 59 = 881 moves and the first at 882, so 881 must
        // stand whichever finishes last. A file without a record gives -1 and fails.
        QCOMPARE(RecordsFile(m_file).read(k3x2Easy).moves.value_or(-1), 999 - 2 * (games - 1));
    }

private:
    // The check of the record 1 move in 1000 ms would be this if the values were different.
    static QByteArray CheckOfGoodRecord()
    {
        // The check is taken from a record that RecordsFile writes itself, in a folder of its own
        // away from m_file, so the test does not repeat how it is worked out.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("quilterama.conf"));
        RecordsFile(file).enter(k3x2Easy, {2, 1000ms, 0});
        return QByteArray::number(*SettingsText(ReadAll(file)).number("record-3x2-4", "check"));
    }

    // The folder lasts for the whole class, while cleanup takes away the settings folder inside it
    // after a test.
    QTemporaryDir m_dir;
    QString m_file;
};

QTEST_GUILESS_MAIN(RecordsFileTest)
#include "RecordsFileTest.moc"
