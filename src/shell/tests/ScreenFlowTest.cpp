// The screen flow: what each screen's event shows, enables, disables or unloads, and when the
// program ends, with the cues in the order they are asked for.
#include "CountedPictureFormat.h"
#include "support/Clicks.h"
#include "support/FileBytes.h"
#include "support/ProgramFolder.h"
#include "support/ScreenPlaces.h"
#include "support/ScriptedRandom.h"
#include "support/SoundCueDoubles.h"

#include "shell/ScreenFlow.h"
#include "toolkit/Label.h"
#include "toolkit/Program.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtPlugin>
#include <QtTest>

#include <functional>
#include <optional>

Q_IMPORT_PLUGIN(CountedPictureFormat)

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr SoundCue kStartCue = SoundCue::Start;
constexpr SoundCue kShiftCue = SoundCue::LineShifted;
constexpr SoundCue kWinCue = SoundCue::Won;

// A flow over a program folder of its own, with its cues recorded.
struct Program
{
    Program()
    {
        folder.writeLanguageFile(SampleLanguageFile());
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(CountedPictureFormat::save(picturePath(), picture));
        auto recording = std::make_unique<RecordingSoundCues>();
        cues = recording.get();
        // Every turn of a shuffle makes no move, so a new board stays solved.
        auto noMoves = std::make_unique<ScriptedRandom>();
        noMoves->thenAlways(kNoMoveDraw);
        flow = std::make_unique<ScreenFlow>(folder.assets(), folder.player(), std::move(recording),
                                            std::move(noMoves));
    }

    // From the start to the chooser in front.
    ChooserScreen &toChooser()
    {
        flow->start();
        ClickAt(*flow->splash(), kSplashPicture);
        return *flow->chooser();
    }

    void choosePicture() { ClickAt(*flow->chooser(), kFirstThumbnail); }

    // The one picture of the folder, whose decodes are counted.
    QString picturePath() const { return folder.assets().path(u"\\imagenes\\colcha.qcnt"); }

    // Plays the board to its win: once the shuffle has run, the first column of the 3 x 2 board
    // is shifted up twice, which brings its two tiles home; the win dialog follows.
    void winGame()
    {
        BoardScreen &board = *flow->board();
        board.setSlideDuration({});
        QTRY_VERIFY(!board.shuffleTimer()->Enabled());
        QTest::mouseClick(&board.upArrows()(0), Qt::LeftButton);
        QTest::mouseClick(&board.upArrows()(0), Qt::LeftButton);
        QTRY_VERIFY(flow->winDialog());
    }

    ProgramFolder folder;
    RecordingSoundCues *cues = nullptr;
    std::unique_ptr<ScreenFlow> flow;
};

// What one step costs the board screen: pictures decoded, and controls created on it.
struct BoardCost
{
    int decodes = 0;
    int controls = 0;
    friend bool operator==(const BoardCost &, const BoardCost &) = default;
};

// Counts every control added to a board screen's client area, the designed ones included.
class BoardControlCensus : public QObject
{
public:
    int created = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && watched->parent()
            && qobject_cast<BoardScreen *>(watched->parent())
            && watched == static_cast<BoardScreen *>(watched->parent())->client())
            ++created;
        return false;
    }
};

BoardCost CostOf(const std::function<void()> &step)
{
    BoardControlCensus census;
    qApp->installEventFilter(&census);
    CountedPictureFormat::resetDecodes();
    step();
    QTest::qWait(50);
    qApp->removeEventFilter(&census);
    return {CountedPictureFormat::decodes(), census.created};
}

QString WinMessage(const WinDialog &dialog)
{
    return ControlAt<Label>(dialog, kWinMessage)->Caption();
}

} // namespace

class ScreenFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_ends = 0;
        setEndProgramHandler([this] { ++m_ends; });
    }

    void cleanup() { setEndProgramHandler({}); }

    void programStartsOnTheSplashAlone()
    {
        Program program;
        program.flow->start();
        SplashScreen *splash = program.flow->splash();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(Form::activeScreen(), splash);
        QCOMPARE(splash->frameGeometry(), QRect(293, 86, 437, 596));
        QVERIFY(!program.flow->chooser() && !program.flow->board() && !program.flow->winDialog());
        QCOMPARE(program.cues->played(), QList<SoundCue>{kStartCue});
    }

    void splashPictureLeadsToTheChooserAndTheSplashGoes()
    {
        Program program;
        program.flow->start();
        QPointer<SplashScreen> splash = program.flow->splash();
        ClickAt(*splash, kSplashTitle);
        QVERIFY(!program.flow->chooser());
        QVERIFY(splash->isVisible());

        ClickAt(*splash, kSplashPicture);
        ChooserScreen *chooser = program.flow->chooser();
        QVERIFY(chooser && chooser->isVisible());
        QCOMPARE(Form::activeScreen(), chooser);
        // The client is 10245 x 7695 twips, 683 x 513 pixels, in a one-pixel frame: 10275 x 7725
        // twips. (15360 - 10275) \ 2 = 2542 twips and (11520 - 7725) \ 2 = 1897 twips.
        QCOMPARE(chooser->frameGeometry(), QRect(169, 126, 685, 515));
        QVERIFY(!program.flow->splash());
        QTRY_VERIFY(splash.isNull());
        QVERIFY(!program.flow->board());
        QCOMPARE(program.cues->played(), QList<SoundCue>{kStartCue});
        QCOMPARE(m_ends, 0);
    }

    void closingTheSplashEndsTheProgram()
    {
        Program program;
        program.flow->start();
        QVERIFY(!program.flow->splash()->close());
        QCOMPARE(m_ends, 1);
    }

    void closingTheChooserEndsTheProgram()
    {
        Program program;
        QPointer<ChooserScreen> chooser = &program.toChooser();
        QVERIFY(!chooser->close());
        QVERIFY(!program.flow->chooser());
        QCOMPARE(m_ends, 1);
    }

    void chosenPictureEnablesAndShowsTheBoard()
    {
        Program program;
        ChooserScreen &chooser = program.toChooser();
        program.choosePicture();
        // The chooser wrote the flow's own settings.
        QVERIFY(
            QString::fromStdString(program.flow->settings().PicturePath).endsWith(u"colcha.qcnt"));
        BoardScreen *board = program.flow->board();
        QVERIFY(board && board->isVisible() && board->Enabled());
        QCOMPARE(Form::activeScreen(), board);
        QCOMPARE(board->frameGeometry(), QRect(0, 0, 1024, 768));

        QTest::mouseClick(board->changePictureButton(), Qt::LeftButton);
        QCOMPARE(Form::activeScreen(), &chooser);
        QVERIFY(board->isVisible() && board->Enabled());

        // Chosen again, the same board comes to the front.
        program.choosePicture();
        QCOMPARE(program.flow->board(), board);
        QCOMPARE(Form::activeScreen(), board);

        QTest::mouseClick(board->exitButton(), Qt::LeftButton);
        QCOMPARE(m_ends, 1);
    }

    // A picture named on the command line: no splash and no chooser until the player asks for
    // another picture; the board is built with the remembered settings.
    void pictureFromOutsideStartsAGameAtOnce()
    {
        Program program;
        const PlayerFiles player = program.folder.player();
        QDir().mkpath(player.configFolder());
        WriteAll(player.settingsFile(), "[settings]\ncolumns=5\nrows=4\n");
        QTemporaryDir elsewhere;
        QImage photo(50, 40, QImage::Format_RGB32);
        photo.fill(Qt::darkRed);
        QVERIFY(photo.save(elsewhere.filePath(u"foto.png"_s)));

        program.flow->startOnPicture(elsewhere.filePath(u"foto.png"_s));
        QVERIFY(!program.flow->splash());
        QVERIFY(program.cues->played().isEmpty());
        ChooserScreen *chooser = program.flow->chooser();
        QVERIFY(chooser && !chooser->isVisible());
        BoardScreen *board = program.flow->board();
        QVERIFY(board && board->isVisible());
        QCOMPARE(Form::activeScreen(), board);
        QCOMPARE(program.flow->settings().PicturePath,
                 elsewhere.filePath(u"foto.png"_s).toStdString());
        QCOMPARE(board->tiles().count(), 5 * 4);

        QTest::mouseClick(board->changePictureButton(), Qt::LeftButton);
        QVERIFY(chooser->isVisible());
        QCOMPARE(Form::activeScreen(), chooser);
        // Centred by its load step, though it was loaded hidden.
        QCOMPARE(chooser->frameGeometry(), QRect(169, 126, 685, 515));
        QCOMPARE(m_ends, 0);
    }

    // The chooser's line and the terminal say why, at once: a pipe is never waited on.
    void pathFromOutsideThatIsNoPictureShowsTheChooser_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text") << u"configuracion/idioma.txt"_s << u"Not a picture: idioma.txt"_s
                              << u"not a picture"_s;
        QTest::newRow("missing") << u"imagenes/nada.jpg"_s << u"Not found: nada.jpg"_s
                                 << u"not found"_s;
        QTest::newRow("folder") << u"imagenes"_s << u"Not a regular file: imagenes"_s
                                << u"not a regular file"_s;
        QTest::newRow("named pipe")
            << u"tubo.png"_s << u"Not a regular file: tubo.png"_s << u"not a regular file"_s;
        QTest::newRow("cut off") << u"roto.png"_s << u"Not a picture: roto.png"_s
                                 << u"not a picture"_s;
    }

    void pathFromOutsideThatIsNoPictureShowsTheChooser()
    {
        QFETCH(QString, relative);
        QFETCH(QString, line);
        QFETCH(QString, reason);
        Program program;
        program.folder.write(u"roto.png"_s, QByteArray("\x89PNG\r\n\x1a\n", 8));
        program.folder.makeFifo(u"tubo.png"_s);
        const QString path = program.folder.filePath(relative);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"quilterama: %1: %2"_s.arg(path, reason)));
        program.flow->startOnPicture(path);
        ChooserScreen *chooser = program.flow->chooser();
        QVERIFY(chooser && chooser->isVisible());
        QCOMPARE(Form::activeScreen(), chooser);
        QVERIFY(!program.flow->splash() && !program.flow->board());
        QVERIFY(chooser->filesLeftOutLabel()->Visible());
        QCOMPARE(chooser->filesLeftOutLabel()->Caption(), line);
    }

    // Qt would take ":foto.png" for one of its resources; from outside it is the working
    // folder's file of that name.
    void relativePathFromOutsideIsTheWorkingFoldersFile()
    {
        Program program;
        QImage photo(50, 40, QImage::Format_RGB32);
        photo.fill(Qt::darkRed);
        QVERIFY(photo.save(program.folder.filePath(u":foto.png"_s), "PNG"));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(program.folder.path()));
        program.flow->startOnPicture(u":foto.png"_s);
        QDir::setCurrent(before);
        QVERIFY(program.flow->board() && program.flow->board()->isVisible());
        QCOMPARE(program.flow->settings().PicturePath,
                 program.folder.filePath(u":foto.png"_s).toStdString());
    }

    void closedBoardIsLoadedAnewByTheNextPicture()
    {
        Program program;
        program.toChooser();
        program.choosePicture();
        QPointer<BoardScreen> first = program.flow->board();
        QVERIFY(!first->close());
        QVERIFY(!program.flow->board());
        QTRY_VERIFY(first.isNull());
        program.choosePicture();
        QVERIFY(program.flow->board() && program.flow->board()->isVisible());
        QCOMPARE(m_ends, 0);
    }

    void winDialogOverTheDisabledBoardReadsTheFileAtEveryWin()
    {
        Program program;
        ChooserScreen &chooser = program.toChooser();
        program.choosePicture();
        BoardScreen &board = *program.flow->board();
        program.winGame();
        QPointer<WinDialog> dialog = program.flow->winDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(Form::activeScreen(), dialog.data());
        QCOMPARE(dialog->frameGeometry(), QRect(205, 167, 614, 433));
        QCOMPARE(WinMessage(*dialog), QStringLiteral("¡Enhorabuena!"));
        QVERIFY(!board.Enabled());
        QTest::mouseClick(board.exitButton(), Qt::LeftButton);
        QCOMPARE(m_ends, 0);

        program.folder.writeLanguageFile("Otra vez ganaste\n");
        ClickAt(*dialog, kNewGame);
        QCOMPARE(Form::activeScreen(), &chooser);
        QVERIFY(!program.flow->winDialog());
        QTRY_VERIFY(dialog.isNull());
        // The board waits, disabled, behind the chooser until a picture is chosen.
        QVERIFY(board.isVisible() && !board.Enabled());

        program.choosePicture();
        QVERIFY(board.Enabled());
        program.winGame();
        QCOMPARE(program.flow->board(), &board);
        QCOMPARE(WinMessage(*program.flow->winDialog()), QStringLiteral("Otra vez ganaste"));
        QCOMPARE(program.cues->played(),
                 (QList<SoundCue>{kStartCue, kShiftCue, kShiftCue, kWinCue, kShiftCue, kShiftCue,
                                  kWinCue}));
        QCOMPARE(m_ends, 0);

        ClickAt(*program.flow->winDialog(), kEnd);
        QCOMPARE(m_ends, 1);
        QVERIFY(program.flow->winDialog());
    }

    // Every way a picture reaches the board, in one session: each chosen picture is decoded once
    // and builds one board, and nothing else decodes or builds. A 3 x 2 board screen is made with
    // 14 widgets (its 11 designed controls, the shadow of a wrapping tile, the keyboard cursor's
    // frames and the hint's frame), and its build loads 11 more controls.
    void everyChosenPictureIsDecodedAndBuiltOnce()
    {
        Program program;
        ChooserScreen &chooser = program.toChooser();
        const auto toChooser = [&] {
            QTest::mouseClick(program.flow->board()->changePictureButton(), Qt::LeftButton);
        };
        const auto activateBoard = [&] {
            BoardScreen *board = program.flow->board();
            board->activateWindow();
            QTRY_COMPARE(Form::activeScreen(), board);
        };
        const auto closeBoard = [&] {
            QPointer<BoardScreen> board = program.flow->board();
            QVERIFY(!board->close());
            QTRY_VERIFY(board.isNull());
        };
        const auto toChooserOverDisabledBoard = [&] {
            program.winGame();
            ClickAt(*program.flow->winDialog(), kNewGame);
        };
        const auto breakPicture = [&] {
            QFile file(program.picturePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("QCNT not a picture any more");
        };
        const auto choose = [&] {
            program.choosePicture();
        };
        const auto nothing = [] {
        };

        const struct
        {
            const char *path;
            std::function<void()> before;
            std::function<void()> step;
            BoardCost cost;
        } paths[] = {
            {"first picture: the board loads", nothing, choose, {1, 25}},
            {"board activated over the chooser, first game", toChooser, activateBoard, {0, 0}},
            {"picture chosen over the board", toChooser, choose, {1, 11}},
            {"board activated over the chooser, later game", toChooser, activateBoard, {0, 0}},
            {"picture chosen over the board after a win",
             toChooserOverDisabledBoard,
             choose,
             {1, 11}},
            {"picture chosen after the board was closed", closeBoard, choose, {1, 25}},
            {"picture that no longer decodes",
             [&] {
                 toChooser();
                 breakPicture();
             },
             choose,
             {0, 0}},
        };
        for (const auto &path : paths) {
            path.before();
            const BoardCost cost = CostOf(path.step);
            qInfo("%s: %d decodes, %d controls created", path.path, cost.decodes, cost.controls);
            QVERIFY2(cost == path.cost, path.path);
        }
        // The refused picture started no game: the chooser is still in front, as it was.
        QCOMPARE(Form::activeScreen(), &chooser);
        QVERIFY(program.flow->board()->Enabled());
    }

    void aPictureThatNoLongerDecodesStartsNoGame_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("boardFirst");
        // Empty content stands for a file deleted since its page was shown.
        QTest::newRow("deleted, first game") << QByteArray() << false;
        QTest::newRow("not a picture, first game") << QByteArray("no longer a picture") << false;
        QTest::newRow("cut off, first game") << QByteArray("cut") << false;
        QTest::newRow("cut off, over a board") << QByteArray("cut") << true;
    }

    void aPictureThatNoLongerDecodesStartsNoGame()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, boardFirst);
        Program program;
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(Qt::darkMagenta);
        const QString jpeg = program.folder.assets().path(u"\\imagenes\\a-photo.jpg");
        QVERIFY(photo.save(jpeg, "JPEG", 90));
        ChooserScreen &chooser = program.toChooser();
        if (boardFirst) {
            // The counted picture, second on the page, starts a game first.
            ClickAt(chooser, kSecondThumbnail);
            QTest::mouseClick(program.flow->board()->changePictureButton(), Qt::LeftButton);
        }
        const GameSettings before = program.flow->settings();
        const std::optional<SlotGrid> grid
            = boardFirst ? std::optional(program.flow->board()->slotGrid()) : std::nullopt;
        QFile file(jpeg);
        if (content.isEmpty()) {
            QVERIFY(file.remove());
        } else {
            QVERIFY(file.open(QIODevice::ReadWrite));
            const QByteArray whole = file.readAll();
            file.resize(0);
            file.write(content == "cut" ? whole.left(whole.size() / 2) : content);
            file.close();
        }
        program.choosePicture();
        QCOMPARE(Form::activeScreen(), &chooser);
        QCOMPARE(program.flow->settings().PicturePath, before.PicturePath);
        QCOMPARE(chooser.pageOffset(), 0);
        QVERIFY(!chooser.thumbnails()(0).Picture().isNull());
        if (boardFirst)
            QCOMPARE(program.flow->board()->slotGrid(), *grid);
        else
            QVERIFY(!program.flow->board());
    }

    void closedWinDialogActsAsItsNewGameButton()
    {
        Program program;
        ChooserScreen &chooser = program.toChooser();
        program.choosePicture();
        BoardScreen &board = *program.flow->board();
        program.winGame();
        QVERIFY(!program.flow->winDialog()->close());
        QVERIFY(!program.flow->winDialog());
        QCOMPARE(Form::activeScreen(), &chooser);
        QVERIFY(!board.Enabled());
        QCOMPARE(m_ends, 0);
    }

    // A window manager raises whatever is clicked: the disabled board has the screen that stands
    // for it kept in front of it, and hands its activation on to that screen.
    void disabledBoardStaysBehindTheScreenThatDisabledIt()
    {
        Program program;
        ChooserScreen &chooser = program.toChooser();
        program.choosePicture();
        BoardScreen &board = *program.flow->board();
        const auto keptInFrontOf = [](const Form &front) {
            return front.windowHandle() ? front.windowHandle()->transientParent() : nullptr;
        };
        // As the window manager does for a click on it.
        const auto activateBoard = [&board] {
            board.activateWindow();
        };
        QCOMPARE(keptInFrontOf(chooser), nullptr);

        program.winGame();
        WinDialog &dialog = *program.flow->winDialog();
        QCOMPARE(keptInFrontOf(dialog), board.windowHandle());
        QCOMPARE(keptInFrontOf(chooser), nullptr);
        activateBoard();
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);

        ClickAt(dialog, kNewGame);
        QCOMPARE(keptInFrontOf(chooser), board.windowHandle());
        activateBoard();
        QTRY_COMPARE(QApplication::activeWindow(), &chooser);
        QCOMPARE(Form::activeScreen(), &chooser);

        // The enabled board is the player's to bring forward again.
        program.choosePicture();
        QCOMPARE(keptInFrontOf(chooser), nullptr);
        QCOMPARE(Form::activeScreen(), &board);
        QTest::mouseClick(board.changePictureButton(), Qt::LeftButton);
        QCOMPARE(Form::activeScreen(), &chooser);
        activateBoard();
        QTRY_COMPARE(Form::activeScreen(), &board);
    }

    void escapeInTheChooserReturnsOnlyToAGameInProgress()
    {
        Program program;
        ChooserScreen &chooser = program.toChooser();
        SendKey(chooser, Qt::Key_Escape);
        QCOMPARE(Form::activeScreen(), &chooser);
        QVERIFY(!program.flow->board());

        program.choosePicture();
        BoardScreen &board = *program.flow->board();
        board.setSlideDuration({});
        QTRY_VERIFY(!board.shuffleTimer()->Enabled());
        QTest::mouseClick(&board.upArrows()(2), Qt::LeftButton);
        const SlotGrid shifted = board.slotGrid();
        QTest::mouseClick(board.changePictureButton(), Qt::LeftButton);
        // A size changed in the chooser waits for the next picture.
        QTest::mouseClick(&chooser.sizeButtons()(0), Qt::LeftButton);
        SendKey(chooser, Qt::Key_Escape);
        QCOMPARE(Form::activeScreen(), &board);
        QCOMPARE(board.slotGrid(), shifted);
        QCOMPARE(board.tiles().count(), 6);
        QVERIFY(!board.shuffleTimer()->Enabled());

        QTest::mouseClick(board.changePictureButton(), Qt::LeftButton);
        QTest::mouseClick(&chooser.sizeButtons()(0), Qt::LeftButton);
        program.choosePicture();
        program.winGame();
        ClickAt(*program.flow->winDialog(), kNewGame);
        SendKey(chooser, Qt::Key_Escape);
        QCOMPARE(Form::activeScreen(), &chooser);
        QCOMPARE(QApplication::activeWindow(), &chooser);
        QVERIFY(!board.Enabled());
    }

    // The win wait goes on behind the chooser: a look at it and back leaves the dialog due, and
    // it opens once, over the chooser.
    void aChangeOfPictureInTheWinWaitLeavesTheDialogDue()
    {
        Program program;
        ChooserScreen &chooser = program.toChooser();
        program.choosePicture();
        BoardScreen &board = *program.flow->board();
        board.setSlideDuration({});
        // Neither the shuffle's second nor the dialog's two are what this test is about.
        board.shuffleTimer()->setInterval(0);
        board.winTimer()->setInterval(300);
        QTRY_VERIFY(!board.shuffleTimer()->Enabled());
        QTest::mouseClick(&board.upArrows()(0), Qt::LeftButton);
        QTest::mouseClick(&board.upArrows()(0), Qt::LeftButton);
        QVERIFY(board.winTimer()->Enabled());
        QTest::mouseClick(board.changePictureButton(), Qt::LeftButton);
        SendKey(chooser, Qt::Key_Escape);
        QCOMPARE(Form::activeScreen(), &board);
        QTest::mouseClick(board.changePictureButton(), Qt::LeftButton);
        QCOMPARE(Form::activeScreen(), &chooser);

        QTRY_VERIFY(program.flow->winDialog());
        QCOMPARE(Form::activeScreen(), program.flow->winDialog());
        QVERIFY(!board.Enabled());
        QTest::qWait(400);
        QCOMPARE(program.cues->played().count(kWinCue), 1);
    }

    // Escape in the chooser after a won game leaves the board behind: not brought forward, not
    // even for a moment.
    void escapeNeverBringsAWonGamesBoardForward()
    {
        Program program;
        ChooserScreen &chooser = program.toChooser();
        program.choosePicture();
        BoardScreen &board = *program.flow->board();
        board.shuffleTimer()->setInterval(0);
        board.winTimer()->setInterval(0);
        program.winGame();
        ClickAt(*program.flow->winDialog(), kNewGame);
        QTRY_COMPARE(QGuiApplication::focusWindow(), chooser.windowHandle());
        QSignalSpy focused(qApp, &QGuiApplication::focusWindowChanged);
        SendKey(chooser, Qt::Key_Escape);
        QTest::qWait(50);
        for (const QList<QVariant> &change : focused)
            QVERIFY(change.first().value<QWindow *>() != board.windowHandle());
        QCOMPARE(Form::activeScreen(), &chooser);
    }

    // Ctrl+Q is a way out of every screen: from the splash, from the chooser alone, and from
    // the chooser over a game, without going back to it; nothing else ends the program there.
    void ctrlQOnTheSplashOrTheChooserEndsTheProgram()
    {
        Program program;
        program.flow->start();
        SplashScreen &splash = *program.flow->splash();
        QVERIFY(QTest::qWaitForWindowActive(&splash));
        SendKey(splash, Qt::Key_Q);
        QCOMPARE(m_ends, 0);
        SendKey(splash, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(m_ends, 1);

        ClickAt(splash, kSplashPicture);
        ChooserScreen &chooser = *program.flow->chooser();
        SendKey(chooser, Qt::Key_Q);
        SendKey(chooser, Qt::Key_Escape);
        QCOMPARE(m_ends, 1);
        SendKey(chooser, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(m_ends, 2);

        program.choosePicture();
        BoardScreen &board = *program.flow->board();
        QTest::mouseClick(board.changePictureButton(), Qt::LeftButton);
        QCOMPARE(Form::activeScreen(), &chooser);
        SendKey(chooser, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(m_ends, 3);
        QCOMPARE(Form::activeScreen(), &chooser);
    }

private:
    int m_ends = 0;
};

QTEST_MAIN(ScreenFlowTest)
#include "ScreenFlowTest.moc"
