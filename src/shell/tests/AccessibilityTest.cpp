// What a screen reader finds on every screen of a game: the accessibility tree of each screen
// walked from its window, with no control that takes a click or the focus left without a name;
// and every control of an action named and tipped as the table of actions says.
#include "support/Clicks.h"
#include "support/ProgramFolder.h"
#include "support/ScreenPlaces.h"
#include "support/ScriptedRandom.h"
#include "support/SessionLocale.h"
#include "support/SoundCueDoubles.h"

#include "media/GameActions.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "shell/ScreenFlow.h"
#include "shell/WinDialog.h"
#include "toolkit/CommandButton.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Program.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include <algorithm>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// Either sign is enough: a picture that can be pressed but never takes the focus counts, and so
// does a field that takes the focus but has no press action. A node without actions gives a null
// action interface, hence the test before its names are read.
bool IsInteractive(QAccessibleInterface *node)
{
    const QAccessibleActionInterface *actions = node->actionInterface();
    const bool presses
        = actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
    return presses || node->state().focusable;
}

// The names of the shown controls below a node, and those of them that take input but are
// nameless, by class.
struct Walk
{
    QStringList names;
    QStringList nameless;

    // Goes depth first and records only what lies below the node it is given, so the name of the
    // screen's own window is not among the names.
    void visit(QAccessibleInterface *node)
    {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            // An invisible child is dropped with everything below it. A disabled one is kept,
            // since only visibility is asked about.
            if (!child || child->state().invisible)
                continue;
            const QString name = child->text(QAccessible::Name);
            if (!name.isEmpty())
                names.append(name);
            else if (IsInteractive(child))
                nameless.append(QString::fromLatin1(child->object()->metaObject()->className()));
            // Descends whether or not the child had a name, so a nameless container that takes no
            // input is passed over while its controls are still found.
            visit(child);
        }
    }
};

// Stops the whole run when there is no interface. An empty walk would have an empty nameless list,
// and the tests would take that for a screen with every control named.
Walk WalkScreen(Form &screen)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&screen);
    if (!window)
        qFatal("no accessible interface for a screen");
    Walk walk;
    walk.visit(window);
    return walk;
}

// A program at its start, over a folder with a few pictures.
struct Program
{
    explicit Program(ProgramFolder::Content content = ProgramFolder::Content::Empty)
        : folder(content)
    {
        for (const char *name : {"faro.bmp", "globos.bmp", "mosaico.bmp"}) {
            QImage picture(60, 40, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            folder.savePicture(QString::fromLatin1(name), picture);
        }
        // Every turn of a shuffle makes no move, so a new board stays solved.
        auto noMoves = std::make_unique<ScriptedRandom>();
        // Scripted before the flow takes ownership; after the move below, noMoves is null.
        noMoves->thenAlways(kNoMoveDraw);
        flow
            = std::make_unique<ScreenFlow>(folder.assets(), folder.player(),
                                           std::make_unique<SilentSoundCues>(), std::move(noMoves));
        flow->start();
    }

    // Declared before the flow, so it is destroyed after it: the flow is built with this folder's
    // assets and player files.
    ProgramFolder folder;
    std::unique_ptr<ScreenFlow> flow;
};

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every test function and every data row, and cleanup after each, also
    // after a failure. Each Program is a local of its test, so it is gone before cleanup takes the
    // handler that does nothing back out.
    void init()
    {
        setEndProgramHandler([] {});
    }
    void cleanup() { setEndProgramHandler({}); }

    // Plays one program through in order: splash, chooser, three boards with a return to the
    // chooser after each, then a last board up to its win dialog. Each step needs the screen the
    // one before it opened.
    void everyScreenNamesEveryControlThatTakesInput()
    {
        Program program;
        Walk splash = WalkScreen(*program.flow->splash());
        // Compared with an empty list rather than tested for emptiness, so that a failure prints
        // the class of a nameless control.
        QCOMPARE(splash.nameless, QStringList());
        QVERIFY(splash.names.contains(QStringLiteral("Start")));

        ClickAt(*program.flow->splash(), kSplashPicture);
        // This reference is used again after every board, so the chooser has to stay the same
        // object through all the games.
        ChooserScreen &chooser = *program.flow->chooser();
        Walk browser = WalkScreen(chooser);
        QCOMPARE(browser.nameless, QStringList());
        for (const char *name : {"Columns: 3", "Rows: 2", "faro.bmp", "globos.bmp", "mosaico.bmp",
                                 "Next page", "Difficulty 1", "Difficulty 5"})
            QVERIFY2(browser.names.contains(QString::fromLatin1(name)), name);
        // The back button is disabled, not hidden: it is named too.
        QVERIFY(browser.names.contains(QStringLiteral("Previous page")));

        // Boards of the smallest size, the start size and the largest.
        for (const auto &[columns, rows] : {std::pair{2, 2}, std::pair{3, 2}, std::pair{7, 7}}) {
            // Clicks only count upwards, so the first board, 2 columns from a start at 3, relies
            // on the count coming round: 3, 4, 5, 6, 7, 2. The loop has no other end than reaching
            // the size. For the 7 x 7 board it takes 4 clicks here, from 3, and 5 for the rows,
            // from 2.
            while (program.flow->settings().ColumnCount != columns)
                QTest::mouseClick(&chooser.sizeButtons()(0), Qt::LeftButton);
            while (program.flow->settings().RowCount != rows)
                QTest::mouseClick(&chooser.sizeButtons()(1), Qt::LeftButton);
            ClickAt(chooser, kFirstThumbnail);
            // Fetched anew in each round, as every click on a thumbnail starts another game.
            BoardScreen &board = *program.flow->board();
            QTRY_VERIFY(!board.shuffleTimer()->Enabled());
            const Walk walk = WalkScreen(board);
            QCOMPARE(walk.nameless, QStringList());
            for (const char *name :
                 {"Shuffle", "Show or hide the borders", "Change picture", "Exit"})
                QVERIFY2(walk.names.contains(QString::fromLatin1(name)), name);
            // Each column has an arrow at both ends, and so has each row: a 3 x 2 board gives 6
            // column names, 4 row names and 6 tiles. The filter matches any name containing the
            // text, so another control whose name held one of these phrases would upset the count.
            QCOMPARE(walk.names.filter(QStringLiteral("Shift column")).size(), 2 * columns);
            QCOMPARE(walk.names.filter(QStringLiteral("Shift row")).size(), 2 * rows);
            // The last column and row are looked for by the count itself, which holds only if the
            // names number them from 1.
            QVERIFY(walk.names.contains(QStringLiteral("Shift column %1 up").arg(columns)));
            QVERIFY(walk.names.contains(QStringLiteral("Shift row %1 right").arg(rows)));
            QCOMPARE(walk.names.filter(QStringLiteral("Tile")).size(), columns * rows);
            QTest::mouseClick(board.changePictureButton(), Qt::LeftButton);
        }
        // The selectors are named by their values, so their names must have followed the clicks
        // from the 3 and 2 seen at the start.
        const Walk again = WalkScreen(chooser);
        QVERIFY(again.names.contains(QStringLiteral("Columns: 7")));
        QVERIFY(again.names.contains(QStringLiteral("Rows: 7")));

        // Two of the 7 x 7 board's columns shifted up twice each leave it solved.
        ClickAt(chooser, kFirstThumbnail);
        BoardScreen &board = *program.flow->board();
        board.setSlideDuration({});
        QTRY_VERIFY(!board.shuffleTimer()->Enabled());
        // The same arrow is clicked seven times. A column of 7 tiles moves one place each time and
        // is back in order after the seventh, which wins the game.
        for (int i = 0; i < 7; ++i)
            QTest::mouseClick(&board.upArrows()(0), Qt::LeftButton);
        // The dialog's pointer is null until the win has been handled, so the event loop has to
        // run before it is followed.
        QTRY_VERIFY(program.flow->winDialog());
        const Walk dialog = WalkScreen(*program.flow->winDialog());
        QCOMPARE(dialog.nameless, QStringList());
        QVERIFY(dialog.names.contains(QStringLiteral("New game")));
        QVERIFY(dialog.names.contains(QStringLiteral("Exit")));
    }

    // QtTest calls this first and then runs the test of the same name once for each row. The
    // column names and types here must agree with the QFETCH lines there.
    void namesAreInTheLanguageOfTheFile_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<QStringList>("splash");
        QTest::addColumn<QStringList>("chooser");
        QTest::addColumn<QStringList>("board");
        // The board's names suit the start size, 3 x 2, so the last tile is 6 of 6. It is in its
        // place only because the scripted shuffle moves nothing.
        QTest::newRow("the shipped Spanish file")
            << true << QStringList{QStringLiteral("Empezar")}
            << QStringList{QStringLiteral("Columnas: 3"), QStringLiteral("Muy fácil"),
                           QStringLiteral("Página siguiente")}
            << QStringList{QStringLiteral("Mover la columna 2 hacia arriba"),
                           QStringLiteral("Mover la fila 1 a la derecha"),
                           QStringLiteral("Mezclar"), QStringLiteral("Pieza 6 de 6, en su sitio")};
        // Eight lines: the captions in Spanish, every other name in English.
        QTest::newRow("an eight-line file")
            << false << QStringList{QStringLiteral("Start")}
            << QStringList{QStringLiteral("Columns: 3"), QStringLiteral("Muy fácil"),
                           QStringLiteral("Next page")}
            << QStringList{QStringLiteral("Shift column 2 up"), QStringLiteral("Shift row 1 right"),
                           QStringLiteral("Shuffle"), QStringLiteral("Tile 6 of 6, in place")};
    }

    void namesAreInTheLanguageOfTheFile()
    {
        QFETCH(bool, shipped);
        QFETCH(QStringList, splash);
        QFETCH(QStringList, chooser);
        QFETCH(QStringList, board);
        Program program(shipped ? ProgramFolder::Content::Shipped : ProgramFolder::Content::Empty);
        // Written after the Program's constructor has started the flow, and before any screen is
        // walked.
        if (!shipped)
            program.folder.writeLanguageFile(SampleLanguageFile());
        // Asks only that the listed names are there; a screen may have others. It returns a bool
        // because QVERIFY leaves with a plain return, which a function with a result cannot use.
        const auto has = [](const Walk &walk, const QStringList &names) {
            for (const QString &name : names) {
                if (!walk.names.contains(name))
                    return false;
            }
            return true;
        };
        QVERIFY(has(WalkScreen(*program.flow->splash()), splash));
        ClickAt(*program.flow->splash(), kSplashPicture);
        QVERIFY(has(WalkScreen(*program.flow->chooser()), chooser));
        ClickAt(*program.flow->chooser(), kFirstThumbnail);
        // There is no wait for the shuffle here: with no moves drawn, the tiles are in place at
        // any moment of it.
        QVERIFY(has(WalkScreen(*program.flow->board()), board));
    }

    // Every control that does an action of the table is named by the action's line, and its
    // tooltip says that line with the keys, in the language of the file; the size selectors, named
    // by their values, tell how they change. A resting pointer shows the tooltip.
    void controlsAreNamedAndTippedByTheirActions()
    {
        // Set before the Program is made and, as the first local, the last to be destroyed.
        const SessionLocale spanish("es_ES.UTF-8");
        Program program(ProgramFolder::Content::Shipped);
        // Chosen and read the way the win dialog does it, so most expected texts come from the
        // file. The few spelled out below also pin the wording and the keys.
        const LanguageTexts texts = ReadLanguageFile(
            ChosenLanguageFile(program.folder.assets(), program.folder.player()));
        struct Named
        {
            QWidget *control;
            ActionScreen screen;
            GameAction action;
            // Actions without a control of their own that its tooltip tells too.
            QList<GameAction> alsoTold = {};
        };
        // Kept only to be counted at the end. Its widget pointers are not followed again, as a
        // screen may be gone by then.
        QList<Named> checked;
        // A failed comparison returns from this lambda only: the test is marked as failed but goes
        // on to the next screen, and the failed batch is not added to the count.
        const auto check = [&](const QList<Named> &controls) {
            for (const Named &named : controls) {
                const ActionRow &row = ActionRowOf(named.screen, named.action);
                QVERIFY(row.control);
                QCOMPARE(named.control->accessibleName(), texts[row.line]);
                // The control's own action comes first, then one line for each action it also
                // tells, in the order given. The shuffle button, with three more, has four lines.
                QStringList tips{ActionTip(named.screen, {named.action}, texts)};
                for (const GameAction told : named.alsoTold)
                    tips << ActionTip(named.screen, {told}, texts);
                QCOMPARE(named.control->toolTip(), tips.join(u'\n'));
            }
            checked << controls;
        };
        using enum ActionScreen;
        using enum GameAction;
        check({{ControlAt<ImageControl>(*program.flow->splash(), kSplashPicture), Splash, Start}});
        ClickAt(*program.flow->splash(), kSplashPicture);

        ChooserScreen &chooser = *program.flow->chooser();
        check({{chooser.previousPageButton(), Chooser, PreviousPage},
               {chooser.nextPageButton(), Chooser, NextPage}});
        QCOMPARE(chooser.nextPageButton()->toolTip(), u"Página siguiente (Av Pág)"_s);
        // The selectors do not go through check, which wants the action's line as the name, while
        // theirs is the current size.
        QCOMPARE(chooser.sizeButtons()(0).toolTip(),
                 u"Subir el tamaño en uno (clic)\n"
                 u"Bajar el tamaño en uno (menos, clic derecho o Mayús+clic)\n"
                 u"Fijar el número de columnas (2–7)"_s);
        QCOMPARE(chooser.sizeButtons()(1).toolTip(), ActionTip(Chooser, {SizeUp, SizeDown}, texts));

        ClickAt(chooser, kFirstThumbnail);
        BoardScreen &board = *program.flow->board();
        check({{board.shuffleButton(), Board, Shuffle, {Retry, CopyCode, PasteCode}},
               {board.bordersButton(), Board, Borders, {Numbers}},
               {board.changePictureButton(), Board, ChangePicture},
               {board.exitButton(), Board, Exit}});
        QCOMPARE(board.shuffleButton()->toolTip(),
                 u"Mezclar (Ctrl+N o F2)\n"
                 u"Jugar la misma mezcla otra vez, sin récord (R)\n"
                 u"Copiar el código de la mezcla (Ctrl+C)\n"
                 u"Jugar la mezcla de un código copiado (Ctrl+V)"_s);
        QWidget *button = board.bordersButton();
        // This is the event Qt sends when the pointer has rested on a widget. Sending it directly
        // does without moving the pointer and waiting out the delay.
        QHelpEvent rest(QEvent::ToolTip, button->rect().center(),
                        button->mapToGlobal(button->rect().center()));
        QApplication::sendEvent(button, &rest);
        // Must come before the text is compared, since QToolTip gives an empty text while no tip
        // is visible.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 u"Mostrar u ocultar los bordes (B)\n"
                 u"Mostrar u ocultar los números de las piezas (N)"_s);

        // The shuffle makes no move: a column shifted all the way round solves the board.
        board.setSlideDuration({});
        QTRY_VERIFY(!board.shuffleTimer()->Enabled());
        // A column holds as many tiles as there are rows, so two clicks do it on the 3 x 2 board.
        for (int i = 0; i < program.flow->settings().RowCount; ++i)
            QTest::mouseClick(&board.upArrows()(0), Qt::LeftButton);
        QTRY_VERIFY(program.flow->winDialog());
        // The qualified name is needed: the using enum above brings in the enumerator WinDialog,
        // which hides the class of that name.
        quilterama::WinDialog &dialog = *program.flow->winDialog();
        check({{ControlAt<CommandButton>(dialog, kNewGame), WinDialog, NewGame, {Retry, CopyCode}},
               {ControlAt<CommandButton>(dialog, kEnd), WinDialog, Exit}});

        // No control of the table is left unchecked.
        const auto controlRows = std::count_if(ActionRows().begin(), ActionRows().end(),
                                               [](const ActionRow &row) { return row.control; });
        // The batches come to 1 + 2 + 4 + 2 = 9. As check accepts only rows marked as having a
        // control, a new row so marked fails here until its control is added to a batch; listing
        // one control twice would hide a missing one.
        QCOMPARE(checked.size(), controlRows);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
