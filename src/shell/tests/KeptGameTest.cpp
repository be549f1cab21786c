// The kept game in the state folder: read back as it was kept, the last game handed in winning;
// a picture gone or changed said and the file kept; every file that does not read set aside and
// never written over; the lock keeping a second copy of the game out; and a writer killed at any
// moment leaving a game it wrote.
#include "KeptGames.h"
#include "support/FileBytes.h"
#include "support/OpeningAsPlayer.h"

#include "media/PictureDigest.h"
#include "shell/KeptGame.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;
using Kind = KeptGame::Reading::Kind;

namespace {

// It looks at the name itself with lstat, so a symbolic link is told as a link and not as what it
// points to. A name that is not there gives 0, which equals none of the modes compared below.
mode_t ModeOf(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// A game read back has its clock standing: it is the game kept when it writes the same text.
bool IsGameOfMoves(const SavedGame &saved, int moves)
{
    // The time at zero adds nothing to the saved clock, which must already stand at KeptAt(moves):
    // 1000 moves were kept at 100,000 ms. The same picture is written on both sides, so this does
    // not compare pictures; callers do that themselves.
    return WriteGame(saved.game, saved.picture, ScoreTime{0})
        == WriteGame(GameOfMoves(moves), saved.picture, KeptAt(moves));
}

// The path of the second program is set by the build. It runs as a process of its own, which the
// lock and kill tests need.
QString Keeper()
{
    return QStringLiteral(QUILTERAMA_KEPT_GAME_KEEPER);
}

} // namespace

// A KeptGame object here stands for one run of the program. Destroying it must finish its writing
// and let go of the lock, and many tests rely on that by opening the next one on the same folder
// straight away.
class KeptGameTest : public QObject
{
    Q_OBJECT

private slots:
    // The player's account must reach the folder, as its own home folder.
    void initTestCase() { QVERIFY(chmod(QFile::encodeName(m_dir.path()).constData(), 0711) == 0); }

    // The state folder is named but not made, so that making it is left to KeptGame. The digest is
    // taken from the picture as just written, so any later change to the file no longer matches
    // m_picture.
    void init()
    {
        m_folder = m_dir.filePath(u"state/quilterama"_s);
        m_picturePath = m_dir.filePath(u"harbour.jpg"_s);
        WriteAll(m_picturePath, "the harbour at six");
        m_picture
            = {m_picturePath.toStdString(), PictureDigest(m_picturePath)->toHex().toStdString()};
    }

    void cleanup()
    {
        // The parent goes with it, taking the lock and whatever was set aside, so the next test
        // starts without a state folder.
        QDir(m_dir.filePath(u"state"_s)).removeRecursively();
        QFile::remove(m_picturePath);
    }

    void aGameKeptReadsBackAsItWas()
    {
        {
            // Nothing waits for the writing in this block: the end of the scope has to complete
            // it, and to free the lock before nextRun opens the folder.
            KeptGame kept(m_folder);
            QVERIFY(kept.owned());
            QCOMPARE(kept.read().kind, Kind::None);
            kept.keep(GameOfMoves(1000), m_picture, KeptAt(1000));
        }
        // The mask drops the file type bits. Neither folder was made by the test, so both modes
        // are the ones KeptGame gave.
        QCOMPARE(ModeOf(m_folder) & 0777, 0700u);
        QCOMPARE(ModeOf(m_dir.filePath(u"state"_s)) & 0777, 0700u);
        QCOMPARE(ModeOf(m_folder + u"/game.txt"_s) & 0777, 0600u);
        KeptGame nextRun(m_folder);
        const KeptGame::Reading reading = nextRun.read();
        QCOMPARE(reading.kind, Kind::Game);
        QVERIFY(IsGameOfMoves(*reading.saved, 1000));
        QCOMPARE(reading.saved->picture, m_picture);
    }

    void theLastGameHandedInIsTheOneKept()
    {
        KeptGame kept(m_folder);
        // The games are handed in without waiting between them, so no check is made on the earlier
        // ones. After the wait the file must hold the 200th, kept at 20,000 ms.
        for (int moves = 1; moves <= 200; ++moves)
            kept.keep(GameOfMoves(moves), m_picture, KeptAt(moves));
        kept.waitUntilWritten();
        QCOMPARE(ReadAll(kept.file()),
                 QByteArray::fromStdString(WriteGame(GameOfMoves(200), m_picture, KeptAt(200))));
        // Ending the game takes the file away, and this too is waited for before looking.
        kept.end();
        kept.waitUntilWritten();
        QVERIFY(!QFileInfo::exists(kept.file()));
        QCOMPARE(kept.read().kind, Kind::None);
    }

    void aPictureGoneOrChangedIsSaidAndTheFileKept_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("removed") << u"removed"_s;
        QTest::newRow("its content changed") << u"changed"_s;
        QTest::newRow("a named pipe in its place") << u"pipe"_s;
        QTest::newRow("kept without its digest") << u"no digest"_s;
    }

    void aPictureGoneOrChangedIsSaidAndTheFileKept()
    {
        QFETCH(QString, change);
        GamePicture picture = m_picture;
        if (change == u"no digest"_s)
            picture.contentHash.clear();
        // The temporary object is destroyed at the end of this statement, so the file is complete
        // and the lock free before its bytes are read below.
        KeptGame(m_folder).keep(GameOfMoves(5), picture, KeptAt(5));
        const QString file = m_folder + u"/game.txt"_s;
        const QByteArray before = ReadAll(file);
        // The picture goes in three of the four cases; the changed content or the pipe then takes
        // the free name, as mkfifo fails on one that exists.
        if (change != u"no digest"_s)
            QVERIFY(QFile::remove(m_picturePath));
        if (change == u"changed"_s)
            WriteAll(m_picturePath, "the harbour at seven");
        // Opening a pipe for reading normally blocks until something writes to it, so a digest
        // that simply opened the picture would hang here.
        if (change == u"pipe"_s)
            QVERIFY(mkfifo(QFile::encodeName(m_picturePath).constData(), 0600) == 0);

        KeptGame kept(m_folder);
        const KeptGame::Reading reading = kept.read();
        QCOMPARE(reading.kind, Kind::PictureGone);
        QVERIFY(IsGameOfMoves(*reading.saved, 5));
        // The reading still carries the game and the picture as kept, without a digest where none
        // was kept, though the picture cannot be used.
        QCOMPARE(reading.saved->picture, picture);
        QCOMPARE(ReadAll(file), before);
        // Until a new game replaces it.
        kept.keep(GameOfMoves(1), m_picture, KeptAt(1));
        kept.waitUntilWritten();
        QVERIFY(ReadAll(file) != before);
    }

    void aFileThatDoesNotReadIsSetAsideAndTheGameGoesOn_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("problem");
        for (const char *form :
             {"cut short", "empty", "another program's", "of a later version", "not text"})
            QTest::newRow(form) << QString::fromLatin1(form) << QString();
        QTest::newRow("larger than any game") << u"huge"_s << u"too large"_s;
        QTest::newRow("a named pipe") << u"pipe"_s << u"not a regular file"_s;
        QTest::newRow("a folder") << u"folder"_s << u"not a regular file"_s;
        QTest::newRow("unreadable") << u"unreadable"_s << u"cannot be read"_s;
    }

    void aFileThatDoesNotReadIsSetAsideAndTheGameGoesOn()
    {
        QFETCH(QString, form);
        QFETCH(QString, problem);
        // The folder is made here because the bad file must lie in it before KeptGame first opens
        // it.
        QVERIFY(QDir().mkpath(m_folder));
        const QString file = m_folder + u"/game.txt"_s;
        const std::string game = WriteGame(GameOfMoves(20), m_picture, KeptAt(20));
        const QByteArray bytes = makeForm(form, file, game);
        // Held as an optional so that it spans just the opening and reading of the kept game, and
        // ends before the test inspects the files itself.
        std::optional<OpeningAsPlayer> player;
        if (form == u"unreadable"_s) {
            QVERIFY(chmod(QFile::encodeName(m_dir.filePath(u"state"_s)).constData(), 0711) == 0);
            // Setting the file aside renames it, which needs write permission on the folder and
            // not on the file; 0777 grants that to another account.
            QVERIFY(chmod(QFile::encodeName(m_folder).constData(), 0777) == 0);
            player.emplace();
        }
        // The test fails if this warning does not come. The pattern ends right after the seconds,
        // so the file must get the plain stamped name, without a number added.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(u"^quilterama: the kept game .*/game.txt could not "
                               "be read \\(.+\\); it is set aside as .*/game.txt"
                               ".unreadable-\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d$"_s));

        std::optional<KeptGame> kept(std::in_place, m_folder);
        const KeptGame::Reading reading = kept->read();
        player.reset();
        QCOMPARE(reading.kind, Kind::Unreadable);
        if (!problem.isEmpty())
            QCOMPARE(reading.problem, problem);
        // For a link whose target is gone, exists() is false, so the second test makes sure that
        // not even a link is left under the name.
        QVERIFY(!QFileInfo::exists(file) && !QFileInfo(file).isSymLink());
        QCOMPARE(QFileInfo(reading.setAsideAs).dir(), QDir(m_folder));
        // A pipe or folder has no bytes to compare, and reading the pipe would block, so its type
        // shows that the thing itself was moved.
        if (form == u"pipe"_s || form == u"folder"_s)
            QCOMPARE(ModeOf(reading.setAsideAs) & S_IFMT, form == u"pipe"_s ? S_IFIFO : S_IFDIR);
        else if (form == u"huge"_s)
            QCOMPARE(QFileInfo(reading.setAsideAs).size(), qint64(kLongestGameText) + 1);
        else {
            // The unreadable form kept its write-only mode when it was moved, so it is made
            // readable before its bytes are compared.
            QVERIFY(
                QFile::setPermissions(reading.setAsideAs, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(ReadAll(reading.setAsideAs), bytes);
        }
        // The game starts as usual, and is kept.
        kept->keep(GameOfMoves(1), m_picture, KeptAt(1));
        // Destroying the first object completes the write and frees the lock; otherwise the object
        // on the next line would not own the folder.
        kept.reset();
        QCOMPARE(KeptGame(m_folder).read().kind, Kind::Game);
    }

    // Every name it could take already stands for another file: nothing is moved, and nothing is
    // written over the file this run.
    void aFileThatCannotBeSetAsideIsNeverWrittenOver()
    {
        QVERIFY(QDir().mkpath(m_folder));
        const QString file = m_folder + u"/game.txt"_s;
        WriteAll(file, "cut sho");
        const QDateTime now = QDateTime::currentDateTime();
        // The name carries the second at which the file is set aside. The next second is filled
        // too, in case the clock moves on before the read.
        for (const QDateTime &second : {now, now.addSecs(1)}) {
            const QString stem
                = file + u".unreadable-"_s + second.toString(u"yyyy-MM-ddTHH-mm-ss"_s);
            // The names run from the bare stem through stem-2 up to stem-100, a hundred for a
            // second.
            for (int n = 1; n <= 100; ++n)
                WriteAll(n == 1 ? stem : stem + u'-' + QString::number(n), "another");
        }
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"nor set aside; this run's game is not kept$"_s));
        KeptGame kept(m_folder);
        const KeptGame::Reading reading = kept.read();
        QCOMPARE(reading.kind, Kind::Unreadable);
        QVERIFY(reading.setAsideAs.isEmpty());
        kept.keep(GameOfMoves(1), m_picture, KeptAt(1));
        // Ending a game normally removes the file, so this must leave it alone just as keeping
        // does.
        kept.end();
        kept.waitUntilWritten();
        QCOMPARE(ReadAll(file), "cut sho"_ba);
    }

    void aStateFolderThatCannotBeMadeKeepsNothing()
    {
        WriteAll(m_dir.filePath(u"state"_s), "a file where the folder goes");
        KeptGame kept(m_folder);
        QVERIFY(!kept.owned());
        QCOMPARE(kept.read().kind, Kind::None);
        kept.keep(GameOfMoves(1), m_picture, KeptAt(1));
        kept.waitUntilWritten();
        // The cleanup removes a folder and would pass over this plain file, which would then stop
        // later tests from making theirs.
        QFile::remove(m_dir.filePath(u"state"_s));
    }

    void aSecondCopyOfTheGameNeitherReadsNorWritesTheKeptGame()
    {
        auto first = std::make_unique<KeptGame>(m_folder);
        QVERIFY(first->owned());
        first->keep(GameOfMoves(7), m_picture, KeptAt(7));
        first->waitUntilWritten();
        const QByteArray kept = ReadAll(first->file());
        // The claim comes from another process while this one holds the lock. Being refused must
        // also leave the file's bytes as they were, which the next line checks.
        QCOMPARE(runKeeper({u"claim"_s, m_folder, m_picturePath}), "not owned\n"_ba);
        QCOMPARE(ReadAll(first->file()), kept);
        first.reset();
        QCOMPARE(runKeeper({u"claim"_s, m_folder, m_picturePath}), "owned\n"_ba);
    }

    void aLockLeftByACopyThatDiedIsTakenOver()
    {
        QProcess holder;
        holder.start(Keeper(), {u"hold"_s, m_folder});
        // The holder's line of output shows that it has the lock, so the refusal checked below
        // does not depend on how fast it started.
        QVERIFY(holder.waitForReadyRead(10'000));
        QCOMPARE(holder.readAllStandardOutput(), "owned\n"_ba);
        QVERIFY(!KeptGame(m_folder).owned());
        // A kill gives the holder no chance to release anything, so its lock file stays behind.
        // The wait that follows makes sure the process is gone.
        holder.kill();
        QVERIFY(holder.waitForFinished(10'000));
        QVERIFY(KeptGame(m_folder).owned());
    }

    // Killed at random moments while it keeps game after game, the writer leaves exactly one of
    // the games it wrote, and the next copy takes the lock over.
    void aWriterKilledAtAnyMomentLeavesAGameItWrote()
    {
        // The fixed seed repeats the same delays in each run, though where a kill lands still
        // depends on the scheduling.
        QRandomGenerator random(20261231);
        QSet<int> seen;
        for (int round = 0; round < 25; ++round) {
            QProcess writer;
            writer.start(Keeper(), {u"write"_s, m_folder, m_picturePath});
            QVERIFY(writer.waitForReadyRead(10'000));
            QCOMPARE(writer.readAllStandardOutput(), "writing\n"_ba);
            // The delay is in microseconds, from 0 to just under 30 ms. At 0 a game must still be
            // found, so one must be on disk once the writer has announced itself.
            QThread::usleep(random.bounded(30'000));
            writer.kill();
            QVERIFY(writer.waitForFinished(10'000));

            KeptGame kept(m_folder);
            QVERIFY(kept.owned());
            const KeptGame::Reading reading = kept.read();
            QCOMPARE(reading.kind, Kind::Game);
            // The length of the log tells which game survived, so its whole text can be built
            // again: 37 moves must match GameOfMoves(37) kept at 3,700 ms.
            const int moves = int(reading.saved->game.log().size());
            QCOMPARE(
                ReadAll(kept.file()),
                QByteArray::fromStdString(WriteGame(GameOfMoves(moves), m_picture, KeptAt(moves))));
            seen.insert(moves);
            // A write that was interrupted may leave no partial file behind, hidden or not, once
            // the next copy has opened the folder and read the game.
            QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
                     (QStringList{u"game.lock"_s, u"game.txt"_s}));
        }
        // The kills fell at different moments.
        QVERIFY(seen.size() > 1);
    }

private:
    // Puts the named form at the path and returns the bytes written there. The empty, pipe, folder
    // and huge forms return no bytes; the test checks the last three by type or size.
    QByteArray makeForm(const QString &form, const QString &file, const std::string &game)
    {
        const QByteArray text = QByteArray::fromStdString(game);
        QByteArray bytes;
        if (form == u"cut short"_s)
            bytes = text.left(text.size() / 2);
        else if (form == u"another program's"_s)
            bytes = "[settings]\ncolumns=3\n";
        else if (form == u"of a later version"_s)
            bytes = QByteArray(text).replace("quilterama-game 3", "quilterama-game 4");
        else if (form == u"not text"_s)
            bytes = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        else if (form == u"unreadable"_s)
            bytes = text;
        if (form == u"pipe"_s) {
            if (mkfifo(QFile::encodeName(file).constData(), 0600) != 0)
                qFatal("no pipe");
        } else if (form == u"folder"_s) {
            QDir().mkpath(file);
        } else if (form == u"huge"_s) {
            // One byte over the limit is the smallest size that must be refused. Resizing sets the
            // length without writing the content out.
            QFile huge(file);
            if (!huge.open(QIODevice::WriteOnly) || !huge.resize(qint64(kLongestGameText) + 1))
                qFatal("no sparse file");
        } else {
            WriteAll(file, bytes);
        }
        // This comes last, after the content is in place; the owner may then write the file but
        // not read it.
        if (form == u"unreadable"_s)
            QFile::setPermissions(file, QFile::WriteOwner);
        return bytes;
    }

    // A failure comes back as text that matches none of the expected answers, so the caller's
    // comparison fails and shows what the program reported.
    QByteArray runKeeper(const QStringList &arguments)
    {
        QProcess keeper;
        keeper.start(Keeper(), arguments);
        if (!keeper.waitForFinished(10'000) || keeper.exitCode() != 0)
            return "failed: " + keeper.readAllStandardError();
        return keeper.readAllStandardOutput();
    }

    // One folder serves the whole class; init and cleanup renew what is inside it between tests.
    QTemporaryDir m_dir;
    QString m_folder;
    QString m_picturePath;
    GamePicture m_picture;
};

QTEST_GUILESS_MAIN(KeptGameTest)
#include "KeptGameTest.moc"
