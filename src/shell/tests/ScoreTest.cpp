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
#include "media/PlayerFiles.h"
#include "shell/ScreenFlow.h"
#include "toolkit/Label.h"

#include <QContextMenuEvent>
#include <QFile>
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
        QCOMPARE(program.scoreLine(), u"3 moves in 0:10.0 — First record!"_s);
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
        QCOMPARE(program.scoreLine(), u"5 moves in 0:00.0 — First record!"_s);
    }

    // H and a right-click show the next move's arrow with the hint's cue; following them solves
    // the board, and a game won with hints says so and sets no record.
    void hintsLeadHomeAndSetNoRecord()
    {
        Program program(m_folder);
        QCOMPARE(program.winIn(3), u"3 moves in 0:00.0 — First record!"_s);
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
        QCOMPARE(program.scoreLine(), u"3 moves in 0:00.0 with 2 hints"_s);
        QCOMPARE(ReadAll(m_file), kept);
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
        QCOMPARE(program.scoreLine(), u"1 move in 0:00.0 — First record!"_s);
    }

    void aMissingFileGetsTheFirstRecordAndKeepsIt()
    {
        {
            Program program(m_folder);
            QCOMPARE(program.winIn(3), u"3 moves in 0:00.0 — First record!"_s);
            QCOMPARE(program.winIn(5), u"5 moves in 0:00.0"_s);
        }
        Program nextRun(m_folder);
        QCOMPARE(nextRun.winIn(3), u"3 moves in 0:00.0"_s);
        QCOMPARE(nextRun.winIn(1), u"1 move in 0:00.0 — Fewest moves! Before: 3"_s);
    }

    void aBrokenFileIsNoRecordsAndIsRewritten()
    {
        QVERIFY(QDir().mkpath(m_folder));
        WriteAll(m_file,
                 QByteArray("[record-3x2-4]\ncheck=7\nmilliseconds=-1\nmoves=\xff\x01", 39));
        Program program(m_folder);
        QCOMPARE(program.winIn(5), u"5 moves in 0:00.0 — First record!"_s);
        QCOMPARE(Program(m_folder).winIn(5), u"5 moves in 0:00.0"_s);
    }

    // Nothing can be kept: the games are still told their records against this run's.
    void aFolderThatCannotBeWrittenLosesNoGame()
    {
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(chmod(QFile::encodeName(m_folder).constData(), 0555) == 0);
        const OpeningAsPlayer player;
        Program program(m_folder);
        QCOMPARE(program.winIn(3), u"3 moves in 0:00.0 — First record!"_s);
        QCOMPARE(program.winIn(3), u"3 moves in 0:00.0"_s);
        QCOMPARE(program.winIn(1), u"1 move in 0:00.0 — Fewest moves! Before: 3"_s);
        QVERIFY(!QFile::exists(m_file));
    }

    // Each program sees the records the other has kept since its last game.
    void twoProgramsShareTheRecords()
    {
        Program first(m_folder);
        Program second(m_folder);
        QCOMPARE(first.winIn(5), u"5 moves in 0:00.0 — First record!"_s);
        QCOMPARE(second.winIn(5), u"5 moves in 0:00.0"_s);
        QCOMPARE(second.winIn(1), u"1 move in 0:00.0 — Fewest moves! Before: 5"_s);
        QCOMPARE(first.winIn(3), u"3 moves in 0:00.0"_s);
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
