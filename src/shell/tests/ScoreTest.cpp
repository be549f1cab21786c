// The score of a game through the screens: its moves and time on the win dialog with the time
// away from the board left out, the hints, and the records in a settings file that is missing,
// broken, in a folder that cannot be written, or shared by two programs.
#include "support/Clicks.h"
#include "support/FileBytes.h"
#include "support/OpeningAsPlayer.h"
#include "support/ProgramFolder.h"
#include "support/ScreenPlaces.h"
#include "support/ScriptedRandom.h"
#include "support/SoundCueDoubles.h"

#include "board/BoardClock.h"
#include "board/HintFlash.h"
#include "board/ReplayScreen.h"
#include "core/Rotations.h"
#include "media/PictureDigest.h"
#include "media/PlayerFiles.h"
#include "shell/ScreenFlow.h"
#include "shell/SolveHistoryFile.h"
#include "toolkit/Label.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The middle of the win dialog's score line.
constexpr QPoint kScoreLine(3967, 1400);

// One program over a folder of its own: each game's shuffle shifts the first column up once, so
// that the column's down arrow solves it.
struct Program
{
    // The player's settings file is in the config folder given, or in the program folder's.
    explicit Program(const QString &configFolder = QString())
    {
        folder.writeLanguageFile(SampleLanguageFile());
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        folder.savePicture(QStringLiteral("colcha.bmp"), picture);
        auto recording = std::make_unique<RecordingSoundCues>();
        cues = recording.get();
        auto script = std::make_unique<ScriptedRandom>();
        random = script.get();
        random->thenAlways(kNoMoveDraw);
        const PlayerFiles player = configFolder.isNull()
            ? folder.player()
            : PlayerFiles(configFolder, folder.player().picturesFolder());
        flow = std::make_unique<ScreenFlow>(folder.assets(), player, std::move(recording),
                                            std::move(script));
        flow->start();
        ClickAt(*flow->splash(), kSplashPicture);
    }

    // A new board from the chooser, shuffled, on the clock handed in.
    BoardScreen &newBoard()
    {
        random->script({KindDraw(1), LineDraw(0, 3)});
        ClickAt(*flow->chooser(), kFirstThumbnail);
        BoardScreen &board = *flow->board();
        board.setSlideDuration({});
        // The shuffle's second and the win dialog's two are not what this test is about.
        board.shuffleTimer()->setInterval(0);
        board.winTimer()->setInterval(0);
        board.clock().setClock([this] { return now; });
        if (!QTest::qWaitFor([&] { return !board.shuffleTimer()->Enabled(); }))
            qFatal("the new board was not shuffled");
        // The shuffle's one shift is its par, which the score line shows once it has come.
        if (!QTest::qWaitFor([&] { return board.par() == 1; }))
            qFatal("the new board's par did not come");
        return board;
    }

    // The win dialog's score line after the game's last shift.
    QString scoreLine()
    {
        if (!QTest::qWaitFor([&] { return flow->winDialog() != nullptr; }))
            qFatal("no win dialog came up");
        return ControlAt<Label>(*flow->winDialog(), kScoreLine)->Caption();
    }

    void toChooserForANewGame() { ClickAt(*flow->winDialog(), kNewGame); }

    // Solves a fresh board in one, three or five shifts: a row shifted and shifted back first.
    QString winIn(int moves)
    {
        BoardScreen &board = newBoard();
        for (int detour = 1; detour < moves; detour += 2) {
            QTest::mouseClick(&board.leftArrows()(0), Qt::LeftButton);
            QTest::mouseClick(&board.rightArrows()(0), Qt::LeftButton);
        }
        QTest::mouseClick(&board.downArrows()(0), Qt::LeftButton);
        const QString line = scoreLine();
        toChooserForANewGame();
        return line;
    }

    ProgramFolder folder;
    RecordingSoundCues *cues = nullptr;
    ScriptedRandom *random = nullptr;
    std::unique_ptr<ScreenFlow> flow;
    std::chrono::nanoseconds now{0};
};

} // namespace

class ScoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_config.emplace();
        QVERIFY(chmod(QFile::encodeName(m_config->path()).constData(), 0711) == 0);
        m_folder = m_config->filePath(QStringLiteral("quilterama"));
        m_file = m_folder + QStringLiteral("/quilterama.conf");
    }

    // The shuffle counts none; the chooser over the board and a minimised window stop the clock.
    void movesAndTimeFromTheFirstShiftWithoutTheTimeAway()
    {
        Program program;
        BoardScreen &board = program.newBoard();
        program.now = 10s;
        QTest::mouseClick(&board.leftArrows()(0), Qt::LeftButton);
        program.now = 15s;
        QTest::mouseClick(board.changePictureButton(), Qt::LeftButton);
        QTRY_VERIFY(!board.isActiveWindow());
        program.now = 115s;
        board.activateWindow();
        QTRY_COMPARE(Form::activeScreen(), &board);
        program.now = 118s;
        QTest::mouseClick(&board.rightArrows()(0), Qt::LeftButton);
        board.showMinimized();
        program.now = 500s;
        board.Show();
        QTRY_VERIFY(board.isActiveWindow());
        program.now = 502s;
        QTest::mouseClick(&board.downArrows()(0), Qt::LeftButton);
        program.now = 600s; // the two seconds before the dialog are no play
        QCOMPARE(program.scoreLine(), u"3 moves in 0:10.0 (par 1) — First record!"_s);
    }

    // An undo and a redo are moves of their own, as a shift by a key is.
    void undoAndRedoCountOneEach()
    {
        Program program;
        BoardScreen &board = program.newBoard();
        QTest::mouseClick(&board.leftArrows()(0), Qt::LeftButton);
        SendKey(board, Qt::Key_Z, Qt::ControlModifier);
        SendKey(board, Qt::Key_Y, Qt::ControlModifier);
        SendKey(board, Qt::Key_Z, Qt::ControlModifier);
        QTest::mouseClick(&board.downArrows()(0), Qt::LeftButton);
        QCOMPARE(program.scoreLine(), u"5 moves in 0:00.0 (par 1) — First record!"_s);
    }

    // H and a right-click show the next move's arrow with the hint's cue; following them solves
    // the board, and a game won with hints says so and sets no record.
    void hintsLeadHomeAndSetNoRecord()
    {
        Program program(m_folder);
        QCOMPARE(program.winIn(3), u"3 moves in 0:00.0 (par 1) — First record!"_s);
        const QByteArray kept = ReadAll(m_file);

        BoardScreen &board = program.newBoard();
        QTest::mouseClick(&board.leftArrows()(1), Qt::LeftButton);
        program.cues->clear();
        bool byKey = true;
        for (int hint = 0; hint < 5 && board.game().acceptsMoves(); ++hint, byKey = !byKey) {
            if (byKey) {
                SendKey(board, Qt::Key_H);
            } else {
                QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                             board.tiles()(0).mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(&board.tiles()(0), &rightClick);
            }
            QVERIFY(board.hintFlash().flashing());
            QCOMPARE(program.cues->played().last(), SoundCue::Hint);
            QTest::mouseClick(ArrowUnder(board, board.hintFlash().geometry()), Qt::LeftButton);
            QVERIFY(!board.hintFlash().flashing());
        }
        QCOMPARE(board.game().phase(), BoardGame::Phase::SolvedWaiting);
        QCOMPARE(program.scoreLine(), u"3 moves in 0:00.0 (par 1) with 2 hints"_s);
        QCOMPARE(ReadAll(m_file), kept);
    }

    // The solve is in the history as soon as its move has landed: its score, the picture's name
    // and digest, the par and every move.
    void aSolveGoesIntoTheHistory()
    {
        Program program;
        program.winIn(3);
        const SolveHistoryFile::Reading reading
            = SolveHistoryFile(program.folder.player().historyFile()).read();
        QCOMPARE(reading.history.entries.size(), std::size_t(1));
        const HistoryEntry &solve = reading.history.entries.front();
        QCOMPARE(solve.solve, (Solve{{3, 2, 4}, 0ms, 3, 0, false}));
        QCOMPARE(solve.pictureName, std::string("colcha.bmp"));
        const std::optional<QByteArray> digest
            = PictureDigest(program.folder.picture(u"colcha.bmp"_s));
        QCOMPARE(QByteArray::fromStdString(solve.pictureDigest), digest->toHex());
        QCOMPARE(solve.par, std::optional<int>(1));
        QCOMPARE(solve.log.size(), std::size_t(3));
    }

    // S on the win dialog, then on the board: the statistics count the solve just made, in front
    // of a screen that takes no input meanwhile, and Escape goes back to it.
    void theStatisticsOpenFromTheWinDialogAndTheBoard()
    {
        Program program;
        BoardScreen &board = program.newBoard();
        QTest::mouseClick(&board.downArrows()(0), Qt::LeftButton);
        program.scoreLine();
        WinDialog &dialog = *program.flow->winDialog();
        QTest::keyClick(&dialog, Qt::Key_S);
        StatisticsScreen *statistics = program.flow->statistics();
        QVERIFY(statistics);
        QVERIFY(!dialog.Enabled());
        QTRY_VERIFY(statistics->historyShown());
        QCOMPARE(statistics->figureValues().front()->Caption(), u"1"_s);
        QTRY_COMPARE(Form::activeScreen(), statistics);
        QTest::keyClick(statistics, Qt::Key_Escape);
        QVERIFY(!program.flow->statistics());
        QVERIFY(dialog.Enabled());
        QTRY_COMPARE(Form::activeScreen(), &dialog);

        program.toChooserForANewGame();
        BoardScreen &next = program.newBoard();
        QTest::keyClick(&next, Qt::Key_S);
        QVERIFY(program.flow->statistics());
        QVERIFY(!next.Enabled());
        QTRY_COMPARE(Form::activeScreen(), program.flow->statistics());
        QTRY_VERIFY(program.flow->statistics()->historyShown());
        QTest::keyClick(program.flow->statistics(), Qt::Key_Escape);
        QVERIFY(!program.flow->statistics());
        QVERIFY(next.Enabled());
        QTRY_COMPARE(Form::activeScreen(), &next);
    }

    // P on the win dialog: the dealt position, then each move, paused, faster, move by move;
    // Escape back to the dialog, and nothing of it in the history or the records.
    void aWonGameReplaysAndCountsForNothing()
    {
        Program program;
        BoardScreen &board = program.newBoard();
        program.now = 1s;
        QTest::mouseClick(&board.leftArrows()(0), Qt::LeftButton);
        program.now = 2s;
        QTest::mouseClick(&board.rightArrows()(0), Qt::LeftButton);
        program.now = 3s;
        QTest::mouseClick(&board.downArrows()(0), Qt::LeftButton);
        program.scoreLine();
        const QString historyFile = program.folder.player().historyFile();
        const QByteArray history = ReadAll(historyFile);
        const QByteArray records = ReadAll(program.folder.player().settingsFile());
        WinDialog &dialog = *program.flow->winDialog();
        QTRY_COMPARE(Form::activeScreen(), &dialog);
        QTest::keyClick(&dialog, Qt::Key_P);
        QTRY_VERIFY(program.flow->replay());
        ReplayScreen &replay = *program.flow->replay();
        replay.setSlideDuration({});
        QVERIFY(!replay.numberedTiles());
        QVERIFY(!dialog.Enabled());
        SlotGrid dealt(3, 2);
        ApplyShift(dealt, {Shift::Direction::ColumnUp, 0});
        QCOMPARE(replay.shown(), dealt);
        QTest::keyClick(&replay, Qt::Key_Space);
        QVERIFY(replay.paused());
        QTest::keyClick(&replay, Qt::Key_Right);
        QCOMPARE(replay.movesShown(), std::size_t(1));
        QTest::keyClick(&replay, Qt::Key_Space);
        QTest::keyClick(&replay, Qt::Key_4);
        QCOMPARE(replay.speed(), 4);
        QCOMPARE(replay.stepTimer().interval(), 250);
        QTRY_VERIFY(replay.ended());
        QVERIFY(IsSolved(replay.shown()));
        QTest::keyClick(&replay, Qt::Key_Escape);
        QVERIFY(!program.flow->replay());
        QVERIFY(dialog.Enabled());
        QTRY_COMPARE(Form::activeScreen(), &dialog);
        QCOMPARE(ReadAll(historyFile), history);
        QCOMPARE(ReadAll(program.folder.player().settingsFile()), records);
    }

    // A listed solve whose picture has gone replays on numbered tiles.
    void aSolveWhosePictureIsGoneReplaysOnNumberedTiles()
    {
        Program program;
        program.winIn(1);
        QVERIFY(QFile::remove(program.folder.picture(u"colcha.bmp"_s)));
        ChooserScreen &chooser = *program.flow->chooser();
        QTRY_COMPARE(Form::activeScreen(), &chooser);
        QTest::keyClick(&chooser, Qt::Key_S);
        StatisticsScreen *statistics = program.flow->statistics();
        QVERIFY(statistics);
        QTRY_VERIFY(statistics->historyShown());
        QCOMPARE(statistics->solveList().count(), 1);
        emit statistics->solveList().itemActivated(statistics->solveList().item(0));
        QTRY_VERIFY(program.flow->replay());
        QVERIFY(program.flow->replay()->numberedTiles());
        QVERIFY(!statistics->Enabled());
    }

    void noHintOnASolvedBoard()
    {
        Program program;
        BoardScreen &board = program.newBoard();
        QTest::mouseClick(&board.downArrows()(0), Qt::LeftButton);
        program.cues->clear();
        SendKey(board, Qt::Key_H);
        QVERIFY(!board.hintFlash().flashing());
        QVERIFY(!program.cues->played().contains(SoundCue::Hint));
        QCOMPARE(program.scoreLine(), u"1 move in 0:00.0 (par 1) — First record!"_s);
    }

    void aMissingFileGetsTheFirstRecordAndKeepsIt()
    {
        {
            Program program(m_folder);
            QCOMPARE(program.winIn(3), u"3 moves in 0:00.0 (par 1) — First record!"_s);
            QCOMPARE(program.winIn(5), u"5 moves in 0:00.0 (par 1)"_s);
        }
        Program nextRun(m_folder);
        QCOMPARE(nextRun.winIn(3), u"3 moves in 0:00.0 (par 1)"_s);
        QCOMPARE(nextRun.winIn(1), u"1 move in 0:00.0 (par 1) — Fewest moves! Before: 3"_s);
    }

    void aBrokenFileIsNoRecordsAndIsRewritten()
    {
        QVERIFY(QDir().mkpath(m_folder));
        WriteAll(m_file,
                 QByteArray("[record-3x2-4]\ncheck=7\nmilliseconds=-1\nmoves=\xff\x01", 39));
        Program program(m_folder);
        QCOMPARE(program.winIn(5), u"5 moves in 0:00.0 (par 1) — First record!"_s);
        QCOMPARE(Program(m_folder).winIn(5), u"5 moves in 0:00.0 (par 1)"_s);
    }

    // Nothing can be kept: the games are still told their records against this run's.
    void aFolderThatCannotBeWrittenLosesNoGame()
    {
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(chmod(QFile::encodeName(m_folder).constData(), 0555) == 0);
        const OpeningAsPlayer player;
        Program program(m_folder);
        QCOMPARE(program.winIn(3), u"3 moves in 0:00.0 (par 1) — First record!"_s);
        QCOMPARE(program.winIn(3), u"3 moves in 0:00.0 (par 1)"_s);
        QCOMPARE(program.winIn(1), u"1 move in 0:00.0 (par 1) — Fewest moves! Before: 3"_s);
        QVERIFY(!QFile::exists(m_file));
    }

    // Each program sees the records the other has kept since its last game.
    void twoProgramsShareTheRecords()
    {
        Program first(m_folder);
        Program second(m_folder);
        QCOMPARE(first.winIn(5), u"5 moves in 0:00.0 (par 1) — First record!"_s);
        QCOMPARE(second.winIn(5), u"5 moves in 0:00.0 (par 1)"_s);
        QCOMPARE(second.winIn(1), u"1 move in 0:00.0 (par 1) — Fewest moves! Before: 5"_s);
        QCOMPARE(first.winIn(3), u"3 moves in 0:00.0 (par 1)"_s);
    }

private:
    // The arrow button that the hint's frame stands over.
    static CommandButton *ArrowUnder(BoardScreen &board, const QRect &frame)
    {
        for (const ControlArray<CommandButton> *strip :
             {&board.upArrows(), &board.leftArrows(), &board.rightArrows(), &board.downArrows()}) {
            for (int i = 0; i < strip->count(); ++i) {
                if ((*strip)(i).geometry() == frame)
                    return &(*strip)(i);
            }
        }
        qFatal("the hint's frame stands over no arrow");
    }

    std::optional<QTemporaryDir> m_config;
    QString m_folder;
    QString m_file;
};

QTEST_MAIN(ScoreTest)
#include "ScoreTest.moc"
