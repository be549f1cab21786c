// Tests of the chooser from the keyboard: where the arrows move the focus, and Tab, Enter, Space,
// the page keys, typed column counts and Escape, all sent through the window system's queue.
#include "ChooserFixture.h"

#include "chooser/FocusNavigation.h"

#include <QSignalSpy>
#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// The tests with a window fill a program folder, load the chooser over it, wait until the window
// is active and then send keys. They check the result in the focused widget, the settings, the
// captions, the recorded cues and the counted signals. The rule for the arrows is also tested
// alone, by calling NextFocus on the designed rectangles without a window. The recorder keeps its
// cues until it is cleared, so a test that prepares its state with clicks or keys clears it before
// the steps whose cues it counts.
constexpr SoundCue kSelectorCue = SoundCue::GridSizeChanged;
constexpr SoundCue kLevelCue = SoundCue::LevelChosen;
constexpr SoundCue kPageCue = SoundCue::PageTurned;

// The grid's columns and rows, to compare in one go.
QList<int> gridSize(const GameSettings &settings)
{
    return {settings.ColumnCount, settings.RowCount};
}

// Writes p00.png, p01.png and so on. The number is padded to two digits so that sorting by name
// keeps the order of k past 9, which lets the tests take frame 3 of the first page for p03.png.
// The hue moves 29 degrees a picture and wraps at 360: picture 12 has hue 348 and picture 13 has
// 17, so the pictures differ in colour.
void FillFolder(const ProgramFolder &folder, int count)
{
    for (int k = 0; k < count; ++k) {
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(k * 29 % 360, 255, 200));
        folder.savePicture(u"p%1.png"_s.arg(k, 2, 10, QChar(u'0')), image, "PNG");
    }
}

// The chooser's places as designed, thumbnails 2000 x 1500: selectors, levels, the nine frames,
// back, forward.
QList<QRect> DesignedPlaces()
{
    // The order of this list is the order of the Place values below, which the tests use as
    // indexes into it; a place added here needs its value at the same position there.
    QList<QRect> places{{1800, 480, 855, 735}, {1800, 1680, 855, 735}};
    for (int k = 0; k < 5; ++k)
        places.append({120, 2880 + 720 * k, 2535, 615});
    // Frames run row by row, three to a row: frame 5 is in column 2 of row 1, so its corner is at
    // x 2880 + 4800 = 7680 and y 360 + 2040 = 2400.
    for (int k = 0; k < 9; ++k)
        places.append({2880 + 2400 * (k % 3), 360 + 2040 * (k / 3), 2000, 1500});
    places.append({5040, 6480, 1215, 1095});
    places.append({6600, 6480, 1215, 1095});
    return places;
}

// Indexes into DesignedPlaces. The gaps leave room for the levels and frames that have no name of
// their own: Level0 is 2 and Level4 is 6, Frame0 is 7 and Frame8 is 15, so Back is 16 and Forward
// 17, the last of 18 places. Frame k is written Frame0 + k.
enum Place {
    Columns,
    Rows,
    Level0,
    Level4 = Level0 + 4,
    Frame0,
    Frame8 = Frame0 + 8,
    Back,
    Forward
};

// Asks the window for its focus widget, which Qt remembers even while the window is inactive. A
// right answer here therefore does not show that keys would arrive, which is why the tests wait
// for the active window as well.
QWidget *Focused(const Chooser &chooser)
{
    return chooser.form->focusWidget();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each window test builds its own folder and chooser, so no setting or
// focus carries over to the next.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowsMoveToTheNearestPlaceThatWay_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<FocusDirection>("direction");
        QTest::addColumn<int>("to");
        using enum FocusDirection;
        // The cells must have exactly the column's type, int, so a bare Place value is cast; a sum
        // such as Frame0 + 6 is an int already.
        QTest::newRow("columns, right, first frame") << int(Columns) << Right << int(Frame0);
        QTest::newRow("rows, down, easiest level") << int(Rows) << Down << int(Level0);
        QTest::newRow("easiest level, up, rows") << int(Level0) << Up << int(Rows);
        // The hardest level spans y 5760 to 6375 and the bottom row of frames 4440 to 5940, so
        // these two overlap in height, while the rows above end well before the level begins.
        QTest::newRow("hardest level, right, bottom row") << int(Level4) << Right << Frame0 + 6;
        QTest::newRow("hardest level, down, back") << int(Level4) << Down << int(Back);
        QTest::newRow("columns, up, stays") << int(Columns) << Up << int(Columns);
        QTest::newRow("columns, left, stays") << int(Columns) << Left << int(Columns);
        QTest::newRow("frame 3, left, easiest level") << Frame0 + 3 << Left << int(Level0);
        QTest::newRow("frame 0, right, frame 1") << int(Frame0) << Right << Frame0 + 1;
        QTest::newRow("frame 2, right, stays") << Frame0 + 2 << Right << Frame0 + 2;
        QTest::newRow("frame 1, down, frame 4") << Frame0 + 1 << Down << Frame0 + 4;
        // Frame 7 lies between the two buttons. Its middle is at x 6280, back's at about 5647 and
        // forward's at about 7207, so back is nearer. Going up from forward, frame 7 is again
        // nearer than frame 8, whose middle is at 8680. Down and then up therefore need not
        // retrace the same path.
        QTest::newRow("frame 7, down, back") << Frame0 + 7 << Down << int(Back);
        QTest::newRow("frame 8, down, forward") << int(Frame8) << Down << int(Forward);
        QTest::newRow("forward, up, frame 7") << int(Forward) << Up << Frame0 + 7;
        QTest::newRow("back, right, forward") << int(Back) << Right << int(Forward);
    }

    // Works on rectangles and indexes only. A direction with no place in it gives back the index
    // it started from, as the rows named "stays" expect.
    void arrowsMoveToTheNearestPlaceThatWay()
    {
        QFETCH(int, from);
        QFETCH(FocusDirection, direction);
        QFETCH(int, to);
        QCOMPARE(NextFocus(DesignedPlaces(), from, direction), to);
    }

    void aMissingPlaceIsSteppedOver()
    {
        QList<QRect> places = DesignedPlaces();
        // Taking out frame 4 moves the later places down by one index, so Frame0 + 6 in the
        // shortened list is frame 7, the one straight below the gap. The focus must not turn aside
        // to frame 3 or 5.
        places.removeAt(Frame0 + 4);
        QCOMPARE(NextFocus(places, Frame0 + 1, FocusDirection::Down), Frame0 + 6);
    }

    void tabGoesThroughSettingsPicturesAndTheButtonsThatCanBeClicked()
    {
        ProgramFolder folder;
        FillFolder(folder, 4);
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The list below starts with the place after the column selector, so the focus has to be
        // there first.
        QTRY_COMPARE(Focused(chooser), &form.sizeButtons()(0));

        // The back button is disabled on the first page, frames 4 to 8 are empty.
        const QList<QWidget *> order{
            &form.sizeButtons()(1),  &form.levelButtons()(0), &form.levelButtons()(1),
            &form.levelButtons()(2), &form.levelButtons()(3), &form.levelButtons()(4),
            &form.thumbnails()(0),   &form.thumbnails()(1),   &form.thumbnails()(2),
            &form.thumbnails()(3),   form.nextPageButton(),   &form.sizeButtons()(0)};
        // Twelve presses make one full round: the last one leads from the next page button to the
        // column selector, where the round began.
        for (QWidget *next : order) {
            SendKey(form, Qt::Key_Tab);
            QCOMPARE(Focused(chooser), next);
        }
        // Qt reports Shift+Tab as its own key, Backtab, with Shift held. From the first place it
        // wraps to the last.
        SendKey(form, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(chooser), form.nextPageButton());
    }

    void arrowsEnterAndSpaceSetUpAndStartAGame()
    {
        ProgramFolder folder;
        FillFolder(folder, 5);
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QSignalSpy chosen(&*chooser.form, &ChooserScreen::pictureChosen);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_COMPARE(Focused(chooser), &form.sizeButtons()(0));

        // The load leaves three columns, so one press on the selector makes four.
        SendKey(form, Qt::Key_Return);
        QCOMPARE(chooser.settings.ColumnCount, 4);
        SendKey(form, Qt::Key_Down);
        SendKey(form, Qt::Key_Space);
        QCOMPARE(chooser.settings.RowCount, 3);
        QCOMPARE(form.sizeButtons()(1).Caption(), u"3"_s);
        // From the row selector, three steps down pass the first two levels and stop on the third.
        // Moving there does not choose it: the easiest level keeps its highlight until Space is
        // pressed.
        for (int i = 0; i < 3; ++i)
            SendKey(form, Qt::Key_Down);
        QCOMPARE(Focused(chooser), &form.levelButtons()(2));
        QVERIFY(form.levelButtons()(0).Chosen());
        SendKey(form, Qt::Key_Space);
        QCOMPARE(chooser.settings.ShuffleMoves, 12);
        // A screen reader learns of the highlight as the chosen option.
        QVERIFY(form.levelButtons()(2).Chosen() && !form.levelButtons()(0).Chosen());
        // Return and the two presses of Space changed a setting each and played one cue each; the
        // arrow keys play none.
        QCOMPARE(chooser.sounds.played(), (QList<SoundCue>{kSelectorCue, kSelectorCue, kLevelCue}));
        QCOMPARE(chosen.count(), 0);

        // Five pictures leave the bottom row empty, so the first press goes from the level to
        // frame 3 in the middle row and the second to frame 4.
        SendKey(form, Qt::Key_Right);
        SendKey(form, Qt::Key_Right);
        QCOMPARE(Focused(chooser), &form.thumbnails()(4));
        // Below frame 4 the frame is empty: the next place down is the forward button.
        SendKey(form, Qt::Key_Down);
        QCOMPARE(Focused(chooser), form.nextPageButton());
        SendKey(form, Qt::Key_Up);
        SendKey(form, Qt::Key_Left);
        QCOMPARE(Focused(chooser), &form.thumbnails()(3));
        // Enter on the keypad is a different key from Return and carries the keypad modifier; both
        // have to work. On a picture it emits pictureChosen with the path of that picture's file.
        SendKey(form, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), folder.picture(u"p03.png"_s));
    }

    void pageKeysFollowThePageButtonsAndKeepTheFocusOnThePictures()
    {
        ProgramFolder folder;
        FillFolder(folder, 12);
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Frame 5 is filled on the first page but empty on the second, where only frames 0 to 2
        // hold a picture, so turning the page cannot leave the focus where it is.
        form.thumbnails()(5).setFocus();
        QTRY_COMPARE(Focused(chooser), &form.thumbnails()(5));

        // The back button is disabled on the first page, so Page Up does nothing there.
        SendKey(form, Qt::Key_PageUp);
        QCOMPARE(form.pageOffset(), 0);
        QVERIFY(chooser.sounds.played().isEmpty());

        // The second page holds three pictures: the focus goes to the last of them.
        SendKey(form, Qt::Key_PageDown);
        QCOMPARE(form.pageOffset(), 9);
        QCOMPARE(Focused(chooser), &form.thumbnails()(2));
        // With 12 pictures there is no page after offset 9. The key still acts as a click on the
        // next button: the offset stays, the button becomes disabled and no cue is played.
        SendKey(form, Qt::Key_PageDown);
        QCOMPARE(form.pageOffset(), 9);
        QVERIFY(!form.nextPageButton()->Enabled());
        QCOMPARE(Focused(chooser), &form.thumbnails()(2));

        SendKey(form, Qt::Key_PageUp);
        QCOMPARE(form.pageOffset(), 0);
        QCOMPARE(Focused(chooser), &form.thumbnails()(2));
        QVERIFY(form.nextPageButton()->Enabled());
        // Back on the first page the back button stays enabled until it is clicked there.
        SendKey(form, Qt::Key_PageUp);
        QCOMPARE(form.pageOffset(), 0);
        QVERIFY(!form.previousPageButton()->Enabled());
        // Four page keys reached an enabled button, but only two of them turned a page, so there
        // are two cues.
        QCOMPARE(chooser.sounds.played(), (QList<SoundCue>{kPageCue, kPageCue}));
    }

    // A count of 2 to 7 is taken; rows above it come down to it.
    void digitsTypeTheColumnCountAndBringTheRowsDown()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));

        SendKey(form, Qt::Key_6);
        QCOMPARE(chooser.settings.ColumnCount, 6);
        QCOMPARE(form.sizeButtons()(0).Caption(), u"6"_s);
        QCOMPARE(chooser.sounds.played(), QList<SoundCue>{kSelectorCue});
        SendKey(form, Qt::Key_2, Qt::KeypadModifier);
        QCOMPARE(chooser.settings.ColumnCount, 2);
        // Seven columns give the rows room to go up to 7. With both counts at 7, typing 4 below
        // has rows to bring down.
        SendKey(form, Qt::Key_7);
        for (int i = 0; i < 6; ++i)
            ClickCentre(form.sizeButtons()(1));
        QCOMPARE(chooser.settings.RowCount, 7);
        chooser.sounds.clear();

        SendKey(form, Qt::Key_4);
        QCOMPARE(chooser.settings.ColumnCount, 4);
        QCOMPARE(chooser.settings.RowCount, 4);
        QCOMPARE(form.sizeButtons()(0).Caption(), u"4"_s);
        QCOMPARE(form.sizeButtons()(1).Caption(), u"4"_s);
        // One key plays one cue, although it changed both counts.
        QCOMPARE(chooser.sounds.played(), QList<SoundCue>{kSelectorCue});
        chooser.sounds.clear();

        // Counts out of range and a digit with Ctrl leave all as it was.
        for (const int key : {Qt::Key_1, Qt::Key_8, Qt::Key_9, Qt::Key_0})
            SendKey(form, key);
        SendKey(form, Qt::Key_7, Qt::ControlModifier);
        QCOMPARE(chooser.settings.ColumnCount, 4);
        QVERIFY(chooser.sounds.played().isEmpty());
        // A valid digit still works after the refused ones, and takes the rows from 4 to 3 with
        // it.
        SendKey(form, Qt::Key_3);
        QCOMPARE(chooser.settings.ColumnCount, 3);
        QCOMPARE(chooser.settings.RowCount, 3);
    }

    // Minus steps the focused size selector down, as its right-click does; elsewhere it does
    // nothing.
    void minusStepsTheFocusedSizeDown()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Five columns and three clicks on the rows give a grid of 5 by 5, from which a step down
        // of either size shows.
        SendKey(form, Qt::Key_5);
        for (int i = 0; i < 3; ++i)
            ClickCentre(form.sizeButtons()(1));
        chooser.sounds.clear();

        form.levelButtons()(2).setFocus();
        SendKey(form, Qt::Key_Minus);
        QCOMPARE(gridSize(chooser.settings), (QList<int>{5, 5}));
        QVERIFY(chooser.sounds.played().isEmpty());
        form.sizeButtons()(1).setFocus();
        SendKey(form, Qt::Key_Minus);
        QCOMPARE(gridSize(chooser.settings), (QList<int>{5, 4}));
        form.sizeButtons()(0).setFocus();
        // The first press takes the columns from 5 to 4, which the 4 rows still fit. The second
        // takes them to 3 and brings the rows down to 3 as well. With the press on the rows
        // before, that makes three cues.
        SendKey(form, Qt::Key_Minus, Qt::KeypadModifier);
        SendKey(form, Qt::Key_Minus);
        QCOMPARE(gridSize(chooser.settings), (QList<int>{3, 3}));
        QCOMPARE(form.sizeButtons()(0).Caption(), u"3"_s);
        QCOMPARE(form.sizeButtons()(1).Caption(), u"3"_s);
        QCOMPARE(chooser.sounds.played(), QList<SoundCue>(3, kSelectorCue));
    }

    // Ctrl+Q asks to end the program whatever has the focus; Escape asks only for the game back.
    void ctrlQAsksToEndAndEscapeForTheGame()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QSignalSpy exit(&form, &ChooserScreen::exitRequested);
        QSignalSpy back(&form, &ChooserScreen::returnToGameRequested);
        form.sizeButtons()(0).setFocus();
        // Q without Ctrl must do nothing, so after these two keys the only signal is the one from
        // Escape.
        SendKey(form, Qt::Key_Q);
        SendKey(form, Qt::Key_Escape);
        QCOMPARE(exit.count(), 0);
        QCOMPARE(back.count(), 1);
        form.thumbnails()(0).setFocus();
        SendKey(form, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(exit.count(), 1);
        QCOMPARE(back.count(), 1);
    }

    void escapeAsksForTheGameBack()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        QSignalSpy back(&*chooser.form, &ChooserScreen::returnToGameRequested);
        QVERIFY(QTest::qWaitForWindowActive(&*chooser.form));
        SendKey(*chooser.form, Qt::Key_Escape);
        QCOMPARE(back.count(), 1);
        // Three is the count the load sets, so Escape changed no setting.
        QCOMPARE(chooser.settings.ColumnCount, 3);
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
