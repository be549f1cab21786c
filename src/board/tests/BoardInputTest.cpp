// The board played from the keyboard, through the window system's queue: the cursor and its
// frames, Shift+arrows as the arrows shift, keys during a slide, undo and redo, the preview keys,
// the corner buttons' shortcuts and the key help.
#include "BoardFixture.h"

#include "board/KeyHelp.h"
#include "board/KeyboardCursorView.h"
#include "core/Rotations.h"
#include "core/Shift.h"
#include "media/GameActions.h"
#include "media/LanguageFile.h"

#include <QLabel>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

using Direction = Shift::Direction;

// Queues the key and handles the queue before returning, so the checks after it see the result.
// That is enough because the fixture slides in one frame; a test that sets a real slide duration
// has to wait for isIdle() instead.
void Press(QWidget &window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QueueKey(&window, key, modifiers);
    Settle();
}

// In twips, as the controls hold their places, so that it compares directly with the marks of the
// cursor view.
TwipRect RectOf(const Control &control)
{
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

} // namespace

// Each test builds its own Board, so cursor, history, cues and random script start afresh; the
// saved picture is what they share.
class BoardInputTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests. A failed check here stops the run, so no test meets
    // a missing picture.
    void initTestCase()
    {
        QVERIFY(m_pictures.isValid());
        m_gradient
            = SavePicture(m_pictures, QStringLiteral("gradient.png"), GradientPicture({400, 200}));
    }

    // Checks where the cursor stands through its column and row, then its frames twice: as
    // rectangles against the controls they surround, and as pixels in a grab of the board.
    void cursorShowsAtTheFirstKeyAndFramesItsSlotAndArrows()
    {
        Board fixture(4, 3);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        QVERIFY(!board.cursorView().isVisible());
        // Clicks never show it.
        QueueClick(&board.tiles()(5));
        // The tile's click brought up the preview, and this one puts it away again. Left showing,
        // it would cover the frame sampled below, and the later Space would hide it instead of
        // showing it.
        QueueClick(board.preview());
        Settle();
        QVERIFY(!board.cursorView().isVisible());

        // The first key shows the cursor without moving it: had it moved, Left would have wrapped
        // from column 0 to 3.
        Press(board, Qt::Key_Left);
        QVERIFY(board.cursorView().isVisible());
        QCOMPARE(board.keyboard().column(), 0);
        // Now the keys move, and both wrap: Left from column 0 to 3, Up from row 0 to 2.
        Press(board, Qt::Key_Left);
        Press(board, Qt::Key_Up);
        QCOMPARE(board.keyboard().column(), 3);
        QCOMPARE(board.keyboard().row(), 2);
        // The order is the tile, then the up, down, left and right arrows of the cursor's column
        // and row. The board is in order, so slot (3, 2) of four columns holds tile 2 * 4 + 3 =
        // 11.
        const std::array<TwipRect, 5> marks = board.cursorView().marks();
        QCOMPARE(marks[0], RectOf(board.tiles()(11)));
        QCOMPARE(marks[1], RectOf(board.upArrows()(3)));
        QCOMPARE(marks[2], RectOf(board.downArrows()(3)));
        QCOMPARE(marks[3], RectOf(board.leftArrows()(2)));
        QCOMPARE(marks[4], RectOf(board.rightArrows()(2)));

        // A dark line and a light one inside it, over the tile and over the arrows.
        const QImage screen = board.grab().toImage();
        for (const TwipRect &mark : {marks[0], marks[1], marks[3]}) {
            const QRect pixels = PixelRect(mark.left, mark.top, mark.width, mark.height);
            // Halfway down the left edge the frame's outermost pixel is dark, and three pixels
            // further in lies the light line. A change to the frame's line widths has to keep to
            // these two offsets or change them here.
            const QPoint edge(pixels.left(), pixels.center().y());
            QCOMPARE(QColor(screen.pixel(edge)), QColor(Qt::black));
            QCOMPARE(QColor(screen.pixel(edge + QPoint(3, 0))), QColor(Qt::white));
        }
        // The preview covers the frame on the tile, not those on the arrows.
        Press(board, Qt::Key_Space);
        const QImage previewed = board.grab().toImage();
        const QRect tile = PixelRect(marks[0].left, marks[0].top, marks[0].width, marks[0].height);
        // The same pixel was black in the grab before, so another colour shows that the preview is
        // painted above the frame.
        QVERIFY(QColor(previewed.pixel(tile.left(), tile.center().y())) != QColor(Qt::black));
        const QRect up = PixelRect(marks[1].left, marks[1].top, marks[1].width, marks[1].height);
        QCOMPARE(QColor(previewed.pixel(up.left(), up.center().y())), QColor(Qt::black));
    }

    // Shifts a column and a row from the keyboard, solves the board that way, and then checks that
    // further shifts are ignored and that the win closes an open key help.
    void shiftArrowsTakeTheArrowsPathUntilTheGameIsWon()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        QSignalSpy win(&board, &BoardScreen::winDialogDue);
        // The first Right shows the cursor at column 0, the second takes it to column 1. Space
        // then shows the preview, so that there is one for the shift to hide.
        Press(board, Qt::Key_Right);
        Press(board, Qt::Key_Right);
        Press(board, Qt::Key_Space);
        // Starts as true, so the check below also fails if no cue is played at all. The callback
        // reads the preview while the cue plays, which proves it is hidden by then and not merely
        // after the slide.
        bool previewAtCue = true;
        fixture.sounds.onPlay = [&](SoundCue) {
            previewAtCue = board.preview()->Visible();
        };

        Press(board, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(board.slotGrid(), Shifted({{Direction::ColumnUp, 1}}, 3, 2));
        QCOMPARE(fixture.sounds.played(), QList<SoundCue>{SoundCue::LineShifted});
        QVERIFY(!previewAtCue);
        QVERIFY(!board.preview()->Visible());
        // The cursor stays on its column and row, as the arrows stay where they are.
        QCOMPARE(board.keyboard().column(), 1);
        QCOMPARE(board.keyboard().row(), 0);

        // Left and right on row 0 cancel out, which leaves the column shift alone. The second
        // press carries the keypad modifier as well, which must not keep it from shifting.
        Press(board, Qt::Key_Left, Qt::ShiftModifier);
        Press(board, Qt::Key_Right, Qt::ShiftModifier | Qt::KeypadModifier);
        QCOMPARE(board.slotGrid(), Shifted({{Direction::ColumnUp, 1}}, 3, 2));
        // The board is not in order yet, so its arrows must still work.
        QVERIFY(board.upArrows()(0).Enabled());

        // The solving shift ends the game as a click would; then Shift+arrows shift nothing.
        Press(board, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(board.slotGrid(), Solved(3, 2));
        QCOMPARE(board.game().phase(), BoardGame::Phase::SolvedWaiting);
        QVERIFY(!board.downArrows()(1).Enabled());
        // The win dialog is due only when this timer fires, which leaves time for the presses
        // below on a board that is won but still in front.
        QVERIFY(board.winTimer()->Enabled());
        Press(board, Qt::Key_Down, Qt::ShiftModifier);
        Press(board, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(board.slotGrid(), Solved(3, 2));
        // Up, left, right and down made one cue each; the two presses after the win added none.
        QCOMPARE(fixture.sounds.played().size(), 4);
        Press(board, Qt::Key_F1);
        QVERIFY(board.keyHelp());
        // wait() reports only a signal that comes while it waits, so nothing before this line may
        // run long enough for the win timer to fire. By the time the signal has come, the key help
        // must be gone.
        QVERIFY(win.wait(4000));
        QVERIFY(!board.keyHelp());
    }

    // Keys that reach the window system while a line slides wait for it, in order with clicks.
    void keysDuringASlideRunAfterItInOrder()
    {
        // The keys can only arrive during a slide if it takes time, so this test sets the real
        // duration in place of the fixture's single frame.
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        board.setSlideDuration(kSlideDuration);
        QList<SlotGrid> atCue;
        // Keeps the arrangement at every cue, so that the order of the moves can be checked
        // afterwards and not just their sum.
        fixture.sounds.onPlay = [&](SoundCue) {
            atCue.append(board.slotGrid());
            if (atCue.size() == 1) {
                // Only the first cue queues the input, 40 ms into a slide of 150 ms, so it arrives
                // while the line is moving. Without the size check each later cue would queue the
                // five again.
                QTimer::singleShot(40, &board, [&] {
                    QueueKey(&board, Qt::Key_Right);
                    QueueKey(&board, Qt::Key_Up, Qt::ShiftModifier);
                    QueueClick(&board.rightArrows()(1));
                    QueueKey(&board, Qt::Key_Z, Qt::ControlModifier);
                    QueueKey(&board, Qt::Key_Space);
                });
            }
        };
        // This shift also wakes the cursor, at column 0, so the Right queued later moves it to
        // column 1 and the second shift takes that column.
        QueueKey(&board, Qt::Key_Up, Qt::ShiftModifier);
        // Four cues: two keyboard shifts, the arrow's click and the undo. The cursor key and Space
        // make none.
        QTRY_COMPARE_WITH_TIMEOUT(atCue.size(), 4, 5000);
        // Space was queued last, so a visible preview means the keys and the click before it have
        // been handled.
        QTRY_VERIFY(board.isIdle() && board.preview()->Visible());

        // Each cue with its own move made: the cursor's column, the arrow's row, then the undo.
        const Shift first{Direction::ColumnUp, 0};
        const Shift second{Direction::ColumnUp, 1};
        const Shift third{Direction::RowRight, 1};
        QCOMPARE(atCue[1], Shifted({first, second}, 3, 2));
        QCOMPARE(atCue[2], Shifted({first, second, third}, 3, 2));
        // The undo takes back the arrow's shift, the latest one, so the arrangement is that of the
        // second cue again.
        QCOMPARE(atCue[3], Shifted({first, second}, 3, 2));
        QCOMPARE(board.slotGrid(), Shifted({first, second}, 3, 2));
        QVERIFY(TilesStandOnTheirSlots(board, ScreenLayout(3, 2)));
        QCOMPARE(board.keyboard().column(), 1);
    }

    // Walks the history back and forth on one board, then drops the redo with a new shift, and at
    // last undoes everything to reach the win.
    void undoAndRedoRunTheReverseSlideUntilTheWin()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        QSignalSpy win(&board, &BoardScreen::winDialogDue);
        const Shift a{Direction::ColumnUp, 0};
        const Shift b{Direction::RowRight, 1};
        const Shift c{Direction::ColumnDown, 2};
        QueueClick(&board.upArrows()(0));
        QueueClick(&board.rightArrows()(1));
        QueueClick(&board.downArrows()(2));
        Settle();
        QCOMPARE(board.slotGrid(), Shifted({a, b, c}, 3, 2));
        // Shows the preview so that the first undo has one to hide.
        Press(board, Qt::Key_Space);
        // The rows run in order, each from where the one before left the board. done holds the
        // shifts then in force, and cues is the total so far, which starts from the three clicks:
        // the first undo makes it 4.
        const struct
        {
            int key;
            Qt::KeyboardModifiers modifiers;
            std::initializer_list<Shift> done;
            int cues;
        } steps[] = {
            {Qt::Key_Z, Qt::ControlModifier, {a, b}, 4},
            {Qt::Key_Z, Qt::ControlModifier, {a}, 5},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, {a, b}, 6},
            {Qt::Key_Y, Qt::ControlModifier, {a, b, c}, 7},
            // Nothing left to redo: no slide, no cue.
            {Qt::Key_Y, Qt::ControlModifier, {a, b, c}, 7},
            {Qt::Key_Z, Qt::ControlModifier, {a, b}, 8},
        };
        for (const auto &step : steps) {
            Press(board, step.key, step.modifiers);
            QCOMPARE(board.slotGrid(), Shifted(step.done, 3, 2));
            QCOMPARE(fixture.sounds.played().size(), step.cues);
            QVERIFY(TilesStandOnTheirSlots(board, ScreenLayout(3, 2)));
            QVERIFY(!board.preview()->Visible());
        }
        // A new shift drops what could have been redone.
        QueueClick(&board.leftArrows()(0));
        Settle();
        // The last undo left c to be redone. If the new shift had not dropped it, column 2 would
        // move here.
        Press(board, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(board.slotGrid(), Shifted({a, b, {Direction::RowLeft, 0}}, 3, 2));

        // Undoing back to the picture in order wins, and the won game cannot be taken back.
        for (int k = 0; k < 3; ++k)
            Press(board, Qt::Key_Z, Qt::ControlModifier);
        // Three undos take back the new shift, b and a, in that order.
        QCOMPARE(board.slotGrid(), Solved(3, 2));
        QCOMPARE(board.game().phase(), BoardGame::Phase::SolvedWaiting);
        QVERIFY(!board.upArrows()(0).Enabled());
        // Counted before the two keys, so that an undo or redo that slid a line and came back to
        // the same picture would still show as extra cues.
        const int cues = fixture.sounds.played().size();
        Press(board, Qt::Key_Z, Qt::ControlModifier);
        Press(board, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(board.slotGrid(), Solved(3, 2));
        QCOMPARE(fixture.sounds.played().size(), cues);
        QVERIFY(win.wait(4000));
    }

    // Both halves first make a shift that could be undone, so that an undo without effect proves
    // the history was cleared and not that it was empty from the start.
    void aShuffleOrANewPictureClearsTheHistory()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        QueueClick(&board.upArrows()(1));
        Settle();
        QVERIFY(board.game().canUndo());
        // One scripted turn for the shuffle to move a line by; the turns after it move nothing.
        fixture.random.script({KindDraw(3), LineDraw(0, 2)});
        Press(board, Qt::Key_F2);
        // Taken after the shuffle, whatever it made: a surviving history would move column 1 back
        // down at the Ctrl+Z and change it.
        const SlotGrid shuffled = board.slotGrid();
        Press(board, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(board.slotGrid(), shuffled);

        QueueClick(&board.upArrows()(1));
        Settle();
        QVERIFY(board.game().canUndo());
        // A board of another size, so the count of 12 tiles shows that the rebuild is done before
        // the key is pressed. The old shift must not be undone on the new tiles.
        fixture.choose(m_gradient, 4, 3);
        QTRY_COMPARE(board.tiles().count(), 12);
        Press(board, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(board.slotGrid(), Solved(4, 3));
        QVERIFY(!board.game().canUndo());
    }

    void previewKeys()
    {
        Board fixture(2, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        // The presses run in order on one board: Space, Return and the keypad's Enter turn the
        // preview on or off, while Escape hides it and leaves a hidden one hidden.
        const struct
        {
            int key;
            Qt::KeyboardModifiers modifiers;
            bool shown;
        } presses[] = {
            {Qt::Key_Escape, Qt::NoModifier, false},    {Qt::Key_Space, Qt::NoModifier, true},
            {Qt::Key_Space, Qt::NoModifier, false},     {Qt::Key_Return, Qt::NoModifier, true},
            {Qt::Key_Escape, Qt::NoModifier, false},    {Qt::Key_Enter, Qt::KeypadModifier, true},
            {Qt::Key_Enter, Qt::KeypadModifier, false},
        };
        for (const auto &press : presses) {
            Press(board, press.key, press.modifiers);
            QCOMPARE(board.preview()->Visible(), press.shown);
        }
        // A click on a focusable arrow used to take Space and Enter for itself.
        QueueClick(&board.leftArrows()(1));
        Settle();
        Press(board, Qt::Key_Return);
        QVERIFY(board.preview()->Visible());
        // The one cue is the click's own. Had Return pressed the arrow again, there would be two.
        QCOMPARE(fixture.sounds.played().size(), 1);
    }

    // Goes through the keys that stand for the new shuffle, the tile borders, the change of
    // picture and the exit, and watches the same effects and signals that the buttons have.
    void shortcutsPressTheCornerButtons()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        QSignalSpy change(&board, &BoardScreen::changePictureRequested);
        QSignalSpy exit(&board, &BoardScreen::exitRequested);

        // The casts give both pairs one type, which the braced list needs for the loop to compile.
        for (const auto &[key, modifiers] :
             {std::pair{int(Qt::Key_N), Qt::KeyboardModifiers(Qt::ControlModifier)},
              std::pair{int(Qt::Key_F2), Qt::KeyboardModifiers(Qt::NoModifier)}}) {
            // The second key starts from the arrangement the first one left, so the expected shift
            // is applied to this and not to the solved board.
            const SlotGrid before = board.slotGrid();
            // This turn moves row 1 to the right. The check for an exhausted script then shows
            // that the key really drew from it.
            fixture.random.script({KindDraw(4), LineDraw(1, 2)});
            Press(board, key, modifiers);
            QVERIFY(fixture.random.exhausted());
            QCOMPARE(board.slotGrid(), Shifted(before, {{Direction::RowRight, 1}}));
        }
        // B is a toggle; tile 5, the last of the six, stands for them all.
        Press(board, Qt::Key_B);
        QCOMPARE(board.tiles()(5).BorderStyle(), 1);
        Press(board, Qt::Key_B);
        QCOMPARE(board.tiles()(5).BorderStyle(), 0);
        Press(board, Qt::Key_O, Qt::ControlModifier);
        Press(board, Qt::Key_Backspace);
        // Ctrl+O and Backspace ask for the chooser once each, and neither may ask for the exit.
        QCOMPARE(change.count(), 2);
        QCOMPARE(exit.count(), 0);
        Press(board, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(exit.count(), 1);
    }

    // In the language file's words, in English where the file has none.
    // Every action of the board, of a held line and of the list itself, in the table's order:
    // its keys as the language says them, and beside them what it does.
    void keyHelpListsEveryKey_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<KeyHelpRow>>("rows"); // some of them, with their keys' names
        // The folder does not exist, so no language file can be read and the English words have to
        // come from the program itself.
        QTest::newRow("no language file")
            << QStringLiteral("/nonexistent") << QStringLiteral("Keys")
            << QList<KeyHelpRow>{{u"Arrow keys"_s, u"Move the cursor"_s},
                                 {u"Shift+arrow keys"_s, u"Shift the cursor's row or column"_s},
                                 {u"Ctrl+Shift+Z or Ctrl+Y"_s, u"Redo the shift undone last"_s},
                                 {u"H or right-click"_s, u"Show the next move"_s},
                                 {u"S"_s, u"Show the statistics of this grid and level"_s},
                                 {u"R"_s, u"Play the same shuffle again, for no record"_s},
                                 {u"Ctrl+V"_s, u"Play the shuffle of a copied code"_s},
                                 {u"F1, Escape or click"_s, u"Close this list"_s}};
        // The build defines this folder. The expected words are those of the shipped file, so a
        // change to its wording has to be made here too.
        QTest::newRow("the shipped Spanish file")
            << QStringLiteral(QUILTERAMA_PROGRAM_DIR) << QStringLiteral("Teclas")
            << QList<KeyHelpRow>{
                   {u"Flechas"_s, u"Mover el cursor"_s},
                   {u"Mayús+flechas"_s, u"Mover la fila o la columna del cursor"_s},
                   {u"Ctrl+Mayús+Z o Ctrl+Y"_s, u"Rehacer el último movimiento deshecho"_s},
                   {u"Ctrl+O o Retroceso"_s, u"Cambiar imagen"_s},
                   {u"H o clic derecho"_s, u"Mostrar el siguiente movimiento"_s},
                   {u"R"_s, u"Jugar la misma mezcla otra vez, sin récord"_s},
                   {u"F1, Escape o clic"_s, u"Cerrar esta lista"_s}};
    }

    // Checks the window twice: the sample rows with their exact key names, and then the whole list
    // against the action table.
    void keyHelpListsEveryKey()
    {
        QFETCH(QString, programFolder);
        QFETCH(QString, title);
        QFETCH(QList<KeyHelpRow>, rows);
        Board fixture(3, 2, programFolder);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        QVERIFY(!board.keyHelp());
        Press(board, Qt::Key_F1);
        const KeyHelpWindow *help = board.keyHelp();
        QVERIFY(help);
        // The reading below relies on the order of the labels: the title first, then the keys and
        // the action of each row in turn. Another label in the window would shift the pairs.
        const QList<QLabel *> labels = help->findChildren<QLabel *>();
        QCOMPARE(labels.first()->text(), title);
        QList<KeyHelpRow> shown;
        // Starts after the title and takes two labels a time: five labels give rows at 1 and 3.
        // The bound keeps a last label without a partner from being read past the end.
        for (qsizetype i = 1; i + 1 < labels.size(); i += 2)
            shown.append({labels.at(i)->text(), labels.at(i + 1)->text()});
        for (const KeyHelpRow &row : rows)
            QVERIFY2(shown.contains(row), qPrintable(row.keys));

        // The table's rows, each once, in its order.
        const LanguageTexts texts
            = ReadLanguageFile(programFolder + u"/configuracion/idioma.txt"_s);
        // Built from the table and the language file, not from the window, so an action added to
        // one of these three screens is expected here without a change to the test.
        QList<QString> listed;
        for (const ActionRow &row : ActionRows()) {
            if (row.screen == ActionScreen::Board || row.screen == ActionScreen::HeldLine
                || row.screen == ActionScreen::KeyHelp)
                listed.append(texts[row.line]);
        }
        // Compared first because a failed QCOMPARE leaves the test, which keeps the loop below
        // from reading past the shorter list.
        QCOMPARE(shown.size(), listed.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            QCOMPARE(shown.at(i).does, listed.at(i));
        // The list has to open over the board, not somewhere else on the screen.
        QVERIFY(help->geometry().intersects(board.geometry()));
    }

    // Opens the list again for each way of closing it, and checks that it is open before most of
    // them, so that a list that never opened does not pass as closed.
    void keyHelpClosesByF1EscapeOrAClick()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        Press(board, Qt::Key_F1);
        QVERIFY(board.keyHelp());
        // The key help takes the focus, so the closing keys are sent to the active window, as the
        // window system would send them, and not to the board.
        QCOMPARE(QApplication::activeWindow(), board.keyHelp());
        Press(*QApplication::activeWindow(), Qt::Key_F1);
        QVERIFY(!board.keyHelp());
        Press(board, Qt::Key_F1);
        QVERIFY(board.keyHelp());
        // While it is open the board takes no keys; Escape closes it and nothing else.
        Press(*QApplication::activeWindow(), Qt::Key_Space);
        QVERIFY(board.keyHelp());
        QVERIFY(!board.preview()->Visible());
        Press(*QApplication::activeWindow(), Qt::Key_Escape);
        QVERIFY(!board.keyHelp());
        // Space was swallowed by the list and not kept for later: the preview is still hidden once
        // the board is active again.
        QVERIFY(!board.preview()->Visible());

        Press(board, Qt::Key_F1);
        QVERIFY(board.keyHelp());
        QueueClick(QApplication::activeWindow());
        Settle();
        QVERIFY(!board.keyHelp());
        Press(board, Qt::Key_F1);
        // This click goes to a button of the board and not to the list, and must close the list as
        // well.
        QueueClick(board.bordersButton());
        Settle();
        QVERIFY(!board.keyHelp());
    }

private:
    // Deletes the folder and the picture in it when destroyed, so it has to be a member that lasts
    // as long as the tests and not a local of initTestCase.
    QTemporaryDir m_pictures;
    QString m_gradient;
};

// Makes the application object the widgets need and runs the private slots as tests. The include
// after it brings in the meta-object code, which a Q_OBJECT class defined in a source file needs.
QTEST_MAIN(BoardInputTest)
#include "BoardInputTest.moc"
