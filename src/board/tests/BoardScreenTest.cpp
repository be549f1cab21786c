// The board screen on a 1024 x 768 screen: build and teardown, the picture on the tiles and the
// preview, the shifts and their slides, input that arrives during a shift, the end of a game, and
// the mended faults (lost progress, a stale win dialog, a grid size changed behind the board and
// missing bitmaps).
#include "BoardFixture.h"

#include "core/Rotations.h"
#include "core/Shift.h"
#include "core/Shuffle.h"
#include "toolkit/Colours.h"

#include <QElapsedTimer>
#include <QPointer>

#include <chrono>
#include <random>

using namespace quilterama;
using namespace quilterama::testing;

namespace {

using Direction = Shift::Direction;

// The square of a stretched picture whose corner is at (x, y) twips, tile twips wide, in the
// picture's own pixels; the far edges are left out where rounding may cut them.
// A tile's image as plain pixels, whatever its device pixel ratio.
QImage Plain(const QImage &tileImage)
{
    // QImage equality compares the format as well as the pixels, so both sides of a comparison are
    // brought to RGB32 first.
    QImage copy = tileImage.convertToFormat(QImage::Format_RGB32);
    // Only this copy's ratio changes; the image passed in keeps its own.
    copy.setDevicePixelRatio(1);
    return copy;
}

// The square of the stretched picture under the home slot (x, y) twips from the board's origin:
// where that slot stands on the screen, in whole pixels, and as large as a tile's image.
QImage SliceOf(const LoadedPicture &picture, QPoint origin, int x, int y, int tile)
{
    // Picture pixels per twip. Multiplied by kTwipsPerPixel it becomes device pixels per logical
    // pixel, the ratio CoveredDevicePixels takes.
    const qreal scale = picture.pixelsPerTwipX();
    const int side = CoveredDevicePixels(tile, tile, scale * kTwipsPerPixel).width();
    // Each offset is aligned to a whole screen pixel while still in twips and only then scaled to
    // picture pixels. Scaling the raw twips could round to a neighbouring pixel, and the exact
    // comparison with the tile's image would fail.
    return Plain(picture.pixels().copy(qRound(PixelAlignedOffset(origin.x(), x) * scale),
                                       qRound(PixelAlignedOffset(origin.y(), y) * scale), side,
                                       side));
}

// The larger of the red and the green difference, not their sum; blue is not counted. For (10, 20,
// 0) and (12, 26, 90) the result is 6.
int ColourDistance(QRgb a, QRgb b)
{
    return std::max(std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)));
}

// The smallest rectangle holding every pixel that is not transparent.
QRect InkBounds(const QImage &image)
{
    // Starts as a null rectangle, which vanishes in the first union. Ink at (2, 3) and (5, 4)
    // gives a rectangle of 4 x 2 at (2, 3). An image without ink leaves it null, 0 x 0, so a
    // minimum size asked of it fails; an image without transparency gives its whole area.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// Each test builds its own Board, so no game, script or setting passes from one to the next; they
// share only the picture files. Where a test leaves the slide duration alone, it checks the tiles
// right after the click. Where it sets kSlideDuration, it has to wait for isIdle() before it asks
// where the tiles have landed. The expected grid is kept beside the screen with ApplyShift, so the
// game and the tiles' places are checked against a model of their own.
class BoardScreenTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, and a failure here keeps them from running, so they
    // can rely on the picture paths without checking them.
    void initTestCase()
    {
        QVERIFY(m_pictures.isValid());
        m_gradient
            = SavePicture(m_pictures, QStringLiteral("gradient.png"), GradientPicture({400, 200}));
        // Mirrored and square, so it differs from the gradient in both content and shape when a
        // test changes pictures.
        m_other = SavePicture(m_pictures, QStringLiteral("other.png"),
                              GradientPicture({300, 300}).mirrored(true, false));
        // Far larger than the 1024 x 768 screen, so decoding it at board size can be told from
        // keeping it whole.
        QImage photo = GradientPicture({4000, 3000});
        m_photo = m_pictures.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(photo.save(m_photo, "JPEG", 90));
    }

    // Qt Test calls this before the test of the same name and then runs that test once for each
    // row.
    void buildPlacesEveryControlByTheLayout_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        // The grids with unequal sides would show up columns and rows that have been swapped; the
        // square ones could not.
        QTest::newRow("3 x 2") << 3 << 2;
        QTest::newRow("2 x 2") << 2 << 2;
        QTest::newRow("7 x 7") << 7 << 7;
        QTest::newRow("7 x 2") << 7 << 2;
        QTest::newRow("5 x 3") << 5 << 3;
    }

    void buildPlacesEveryControlByTheLayout()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        Board fixture(columns, rows);
        BoardScreen &board = fixture.show(m_gradient);
        const BoardLayout layout = ScreenLayout(columns, rows);
        QVERIFY(TilesStandOnTheirSlots(board, layout));
        // The board is built solved. The shuffle timer is running but has not ticked yet, so this
        // has to be checked before the test waits for anything.
        QCOMPARE(board.slotGrid(), Solved(columns, rows));
        QCOMPARE(board.tiles().count(), columns * rows);
        for (int k = 0; k < columns * rows; ++k)
            QVERIFY(board.tiles()(k).Visible());

        // Reads the place back from the control in twips, the unit of the layout, so no rounding
        // to pixels comes between the two.
        const auto rectOf = [](const Control &control) {
            return TwipRect{control.Left(), control.Top(), control.Width(), control.Height()};
        };
        // The up and down arrows run along the columns: one for each, as wide as a tile and as
        // deep as the strip.
        for (int i = 0; i < columns; ++i) {
            QCOMPARE(
                rectOf(board.upArrows()(i)),
                (TwipRect{layout.slotLeft(i), layout.upArrow.top, layout.tile, layout.stripDepth}));
            QCOMPARE(rectOf(board.downArrows()(i)),
                     (TwipRect{layout.slotLeft(i), layout.downArrow.top, layout.tile,
                               layout.stripDepth}));
            QVERIFY(board.upArrows()(i).Visible() && board.upArrows()(i).Enabled());
        }
        // The left and right arrows run along the rows, with the two measures exchanged: strip
        // deep and a tile high.
        for (int j = 0; j < rows; ++j) {
            QCOMPARE(rectOf(board.leftArrows()(j)),
                     (TwipRect{layout.leftArrow.left, layout.slotTop(j), layout.stripDepth,
                               layout.tile}));
            QCOMPARE(rectOf(board.rightArrows()(j)),
                     (TwipRect{layout.rightArrow.left, layout.slotTop(j), layout.stripDepth,
                               layout.tile}));
            QVERIFY(board.rightArrows()(j).Visible() && board.rightArrows()(j).Enabled());
        }
        QCOMPARE(board.upArrows().count(), columns);
        QCOMPARE(board.leftArrows().count(), rows);
        // The designed arrow pictures, copied by every loaded arrow.
        QCOMPARE(board.upArrows()(columns - 1).Picture().naturalSize(), QSize(82, 49));
        // The first arrow of one strip and the last of its partner are looked at, so both ends of
        // the index range are covered. Arrows over columns are 82 x 49, arrows beside rows 41 x
        // 82.
        QCOMPARE(board.downArrows()(0).Picture().naturalSize(), QSize(82, 49));
        QCOMPARE(board.leftArrows()(rows - 1).Picture().naturalSize(), QSize(41, 82));
        QCOMPARE(board.rightArrows()(0).Picture().naturalSize(), QSize(41, 82));
        QCOMPARE(rectOf(*board.exitButton()), layout.exit);
        QCOMPARE(rectOf(*board.changePictureButton()), layout.changePicture);
        QCOMPARE(rectOf(*board.bordersButton()), layout.borders);
        QCOMPARE(rectOf(*board.shuffleButton()), layout.shuffle);
        // The preview already has the size of the whole board while hidden, so showing it needs no
        // further layout.
        QCOMPARE(rectOf(*board.preview()),
                 (TwipRect{layout.left, layout.top, layout.boardWidth(), layout.boardHeight()}));
        QVERIFY(!board.preview()->Visible());
        QVERIFY(board.shuffleTimer()->Enabled());
    }

    // Tiles are numbered row by row from 0. With four columns tile 6 belongs in column 6 % 4 = 2
    // and row 6 / 4 = 1, so its square starts at (2t, t).
    void tileSixOfFourColumnsShowsItsSquare()
    {
        Board fixture(4, 2);
        BoardScreen &board = fixture.show(m_gradient);
        const int tile = board.tiles()(0).Width();
        const LoadedPicture stretched = board.preview()->Picture();
        // Copied from the square at (2t, t) of the stretched picture, pixel for pixel.
        const QImage six = board.tiles()(6).Image().pixels();
        QCOMPARE(six.size(), CoveredDevicePixels(tile, tile, board.devicePixelRatioF()));
        const QPoint origin(board.tiles()(0).Left(), board.tiles()(0).Top());
        QCOMPARE(Plain(six), SliceOf(stretched, origin, 2 * tile, tile, tile));
        // The last column's tiles reach the picture's last pixel: no blank strip at the edge.
        const QImage last = board.tiles()(7).Image().pixels();
        // Tile 7 has column 3 and row 1, the last of both.
        QCOMPARE(Plain(last), SliceOf(stretched, origin, 3 * tile, tile, tile));
        // The offset in twips divided by kTwipsPerPixel gives logical pixels. With the tile's
        // logical width added, it must reach the picture's logical width exactly, neither short of
        // it nor beyond.
        QCOMPARE(PixelAlignedOffset(origin.x(), 3 * tile) / kTwipsPerPixel
                     + last.deviceIndependentSize().width(),
                 stretched.pixels().deviceIndependentSize().width());
        // Which is where the file's picture has that square.
        const QImage source(m_gradient);
        // Five pixels inside the square, away from its edges. In the 400 x 200 gradient this is (2
        // * 400 / 4 + 5, 200 / 2 + 5) = (205, 105).
        const QPoint inSource(2 * source.width() / 4 + 5, source.height() / 2 + 5);
        // The same five source pixels measured in the stretched picture: if that were 800 wide, 5
        // * 800 / 400 = 10. One factor serves both directions because the 4 x 2 board and the 400
        // x 200 picture are both 2:1.
        const int pixel = qRound(5.0 * stretched.pixels().width() / source.width());
        // Stretching blends neighbouring pixels, so a small difference is allowed here, while the
        // slices above must match exactly.
        QVERIFY(ColourDistance(six.pixel(pixel, pixel), source.pixel(inSource)) <= 4);

        // After a shift tile 6 shows the same square at its new place.
        QTest::mouseClick(&board.leftArrows()(1), Qt::LeftButton);
        // Row 1 held 4 5 6 7 and now holds 5 6 7 4. The grid is read as at(column, row), so tile 6
        // is at (1, 1).
        QCOMPARE(board.slotGrid().at(1, 1), 6);
        const BoardLayout layout = ScreenLayout(4, 2);
        const QImage screen = board.grab().toImage();
        // A point 60 pixels in from the corner of slot (1, 1) on the screen, to be compared with
        // the pixel at (60, 60) of the tile's own image.
        const QPoint centre(PixelPosition(layout.slotLeft(1)) + 60,
                            PixelPosition(layout.slotTop(1)) + 60);
        QCOMPARE(screen.pixel(centre), six.pixel(60, 60));
    }

    void largePictureIsDecodedAtBoardSize()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_photo);
        const BoardLayout layout = ScreenLayout(3, 2);
        // The size in device pixels, so it grows with the screen's pixel ratio.
        const QSize boardPixels = BoardPictureSize(layout, board.devicePixelRatioF());
        QCOMPARE(board.picture()->Picture().pixels().size(), boardPixels);
        // The natural size is still the file's, although far fewer pixels are held. Code that
        // wants the number of pixels in memory has to ask pixels() and not naturalSize().
        QCOMPARE(board.picture()->Picture().naturalSize(), QSize(4000, 3000));
        // The control takes its width from the natural size at 15 twips to the pixel: 60000 twips,
        // not the width of the decoded image.
        QCOMPARE(board.picture()->Width(), 4000 * 15);
        // Stretched to the board's 3:2 whatever the picture's own 4:3.
        QCOMPARE(board.preview()->Picture().pixels().size(), boardPixels);
    }

    void smallPictureIsStretchedSmoothly()
    {
        // One black and one white pixel. Stretched without smoothing, they would leave a hard edge
        // with nothing but 0 and 255 on either side.
        QImage halves(2, 1, QImage::Format_RGB32);
        halves.setPixel(0, 0, qRgb(0, 0, 0));
        halves.setPixel(1, 0, qRgb(255, 255, 255));
        Board fixture(2, 2);
        BoardScreen &board
            = fixture.show(SavePicture(m_pictures, QStringLiteral("halves.png"), halves));
        const QImage stretched = board.preview()->Picture().pixels();
        const int middle = stretched.width() / 2;
        // The picture is pure grey, so the red channel alone tells the brightness. Smoothing puts
        // a value between the two ends in the middle; the wide bounds leave the exact filter open.
        const int grey = qRed(stretched.pixel(middle, stretched.height() / 2));
        QVERIFY2(grey > 40 && grey < 215, qPrintable(QString::number(grey)));
    }

    void previewCoversTheBoardUntilClicked()
    {
        Board fixture(2, 2);
        BoardScreen &board = fixture.show(m_gradient);
        const BoardLayout layout = ScreenLayout(2, 2);
        // A click on a tile opens the preview; it moves nothing.
        QTest::mouseClick(&board.tiles()(3), Qt::LeftButton);
        QVERIFY(board.preview()->Visible());
        QCOMPARE(board.preview()->Width(), 2 * layout.tile);
        QCOMPARE(board.preview()->Height(), 2 * layout.tile);
        // Ten pixels inside slot (1, 1), clear of the slot's edges.
        const QPoint inBoard(PixelPosition(layout.slotLeft(1)) + 10,
                             PixelPosition(layout.slotTop(1)) + 10);
        // childAt() returns the topmost visible child, so this proves that the preview lies above
        // the tiles, which its visibility alone would not.
        QCOMPARE(board.client()->childAt(inBoard), board.preview());

        // Neither the borders nor a shuffle hide it.
        fixture.random.script({KindDraw(1), LineDraw(0, 2)});
        QTest::mouseClick(board.bordersButton(), Qt::LeftButton);
        QTest::mouseClick(board.shuffleButton(), Qt::LeftButton);
        QVERIFY(board.preview()->Visible());

        QTest::mouseClick(board.preview(), Qt::LeftButton);
        QVERIFY(!board.preview()->Visible());
        // The tile expected here is read from the grid, since the shuffle under the preview may
        // have changed what stands in the slot.
        QCOMPARE(board.client()->childAt(inBoard), &board.tiles()(board.slotGrid().at(1, 1)));
    }

    void arrowCuePlaysBeforeTheSlideAndTheShuffleIsSilent()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_gradient);
        // Opens the preview, so that the arrow has something to hide before its cue.
        QTest::mouseClick(&board.tiles()(0), Qt::LeftButton);
        // Each of these starts with the opposite of what is expected, so the test fails if the cue
        // never plays and the handler never runs.
        bool previewShownAtCue = true;
        bool tilesHomeAtCue = false;
        SlotGrid gameAtCue = Solved(3, 2);
        // The handler runs while the cue is being played, inside the click. It catches a moment
        // that is gone by the time mouseClick() returns.
        fixture.sounds.onPlay = [&](SoundCue) {
            previewShownAtCue = board.preview()->Visible();
            tilesHomeAtCue = TilesStandAs(board, ScreenLayout(3, 2), Solved(3, 2));
            gameAtCue = board.slotGrid();
        };
        QTest::mouseClick(&board.rightArrows()(1), Qt::LeftButton);
        QCOMPARE(fixture.sounds.played(), QList<SoundCue>{SoundCue::LineShifted});
        QVERIFY(!previewShownAtCue);
        // The game has moved at once; its line is yet to slide.
        QVERIFY(tilesHomeAtCue);
        QCOMPARE(gameAtCue, Shifted({{Direction::RowRight, 1}}, 3, 2));

        fixture.random.script({KindDraw(2), LineDraw(1, 3), KindDraw(3), LineDraw(0, 2)});
        QTest::mouseClick(board.shuffleButton(), Qt::LeftButton);
        // Both scripted turns, column 1 down and row 0 left, have been drawn. The count of cues
        // below therefore stays at one because a shuffle is silent, not because it did nothing.
        QVERIFY(fixture.random.exhausted());
        QCOMPARE(fixture.sounds.played().size(), 1);
    }

    // Makes each of 200 drawn shifts both on the screen and on a grid of its own and compares the
    // two after every one, so a tile that drifts or is lost shows at the move that caused it.
    void tilesStayOnTheirSlotsAfterManyShifts()
    {
        Board fixture(5, 3);
        BoardScreen &board = fixture.show(m_gradient);
        const BoardLayout layout = ScreenLayout(5, 3);
        SlotGrid expected = Solved(5, 3);
        // The seed is fixed and the generator's output is laid down by the C++ standard, so every
        // run makes the same moves and a failure can be repeated.
        std::mt19937 draws(20261231);
        for (int move = 0; move < 200; ++move) {
            // Relies on the four directions having the values 0 to 3. The array of strips below is
            // indexed by the same value and has to stay in that order: up, down, left, right.
            const auto direction = static_cast<Direction>(draws() % 4);
            const bool column
                = direction == Direction::ColumnUp || direction == Direction::ColumnDown;
            // Only lines that exist are drawn: 0 to 4 for a column, 0 to 2 for a row.
            const int line = static_cast<int>(draws() % (column ? 5 : 3));
            const ControlArray<CommandButton> *strips[] = {
                &board.upArrows(), &board.downArrows(), &board.leftArrows(), &board.rightArrows()};
            QTest::mouseClick(&(*strips[static_cast<int>(direction)])(line), Qt::LeftButton);
            ApplyShift(expected, {direction, line});
            QCOMPARE(board.slotGrid(), expected);
            QVERIFY(TilesStandOnTheirSlots(board, layout));
            if (IsSolved(expected)) {
                // A won game disables the arrows: start the next one.
                fixture.choose(m_gradient, 5, 3);
                // The new board starts solved, so the model starts over with it.
                expected = Solved(5, 3);
            }
        }
        // Each tile is still there exactly once.
        QVERIFY(IsPermutation(board.slotGrid(), 5, 3));
    }

    // A click returns at once, with the game moved; the line then slides there frame by frame,
    // on the step, never drawn over the arrows, and lands on its slots. Its pace is measured by
    // board_bench.
    void slideShowsTheLineOnItsWayWithoutHoldingTheClick()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_gradient);
        // Set after show() and before the click, so the shift that follows takes time and its
        // frames can be seen.
        board.setSlideDuration(kSlideDuration);
        const BoardLayout layout = ScreenLayout(3, 2);
        const int tile = layout.tile;

        // Every repaint of the column's tiles.
        struct Paint
        {
            // The tile's index, not the width in twips that the same name has outside this struct.
            int tile;
            // In twips, while the shown rectangle below is in pixels.
            int top;
            // What the tile shows, in the client's pixels.
            QRect shown;
        };
        QList<Paint> paints;
        // Sees events before the tile does and returns false for all of them, so the tiles still
        // paint themselves as usual.
        struct Recorder : QObject
        {
            std::function<void(QObject *)> seen;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    seen(watched);
                return false;
            }
        } recorder;
        recorder.seen = [&](QObject *watched) {
            // Tiles 0 and 3 make up column 0 of a 3 x 2 board, the line that will move.
            for (int k : {0, 3}) {
                if (watched == &board.tiles()(k)) {
                    const PictureBox &box = board.tiles()(k);
                    const QRegion mask = box.mask();
                    // QWidget::mask() is empty when no mask is set, which means that the whole
                    // tile shows, not that none of it does. The rectangle is then moved by the
                    // tile's position, to be compared with the board's area in the same
                    // coordinates.
                    const QRect shown = (mask.isEmpty() ? QRegion(box.rect()) : mask)
                                            .intersected(box.rect())
                                            .boundingRect()
                                            .translated(box.pos());
                    paints.append({k, box.Top(), shown});
                }
            }
        };
        // The filters have to be in place before the click, or the first frames would be missed.
        board.tiles()(0).installEventFilter(&recorder);
        board.tiles()(3).installEventFilter(&recorder);
        QTest::mouseClick(&board.upArrows()(0), Qt::LeftButton);
        // The game already holds the result while the tiles still stand at home: the slide only
        // brings the screen after the grid.
        QCOMPARE(board.slotGrid(), Shifted({{Direction::ColumnUp, 0}}, 3, 2));
        QVERIFY(!board.isIdle());
        QVERIFY(TilesStandAs(board, layout, Solved(3, 2)));
        // Runs the event loop until the line has landed; without it no frame would be drawn.
        QTRY_VERIFY(board.isIdle());
        // More than two repaints mean that there were frames on the way, not just a start and an
        // end.
        QVERIFY(paints.size() > 2);
        const QRect boardPixels
            = PixelRect(layout.left, layout.top, layout.boardWidth(), layout.boardHeight());
        int previousTravel = 0;
        for (const Paint &paint : paints) {
            // The wrapping tile never shows over the up arrows.
            QVERIFY(paint.shown.isEmpty() || boardPixels.contains(paint.shown));
            // Tile 0 starts in row 0 and tile 3 in row 1, so each is measured from its own slot.
            const int home = paint.tile == 0 ? layout.slotTop(0) : layout.slotTop(1);
            // Tops shrink on the way up, so upward travel counts as positive: 0 at home, one
            // tile's height when landed.
            const int travel = home - paint.top;
            // Tile 0 leaves at the top and ends in row 1. Measured from its home that would be
            // minus one tile and would fail the range below.
            if (paint.tile == 0 && paint.top == layout.slotTop(1))
                continue; // the tile pushed over the edge, at the far end
            QVERIFY2(travel % kAnimationStep == 0 && travel >= 0 && travel <= tile,
                     qPrintable(QString::number(travel)));
            // Tile 3 makes the plain way up. Its travel may repeat, since a frame can be painted
            // twice, but it may never go back.
            if (paint.tile == 3) {
                QVERIFY(travel >= previousTravel);
                previousTravel = travel;
            }
        }
        // The last repaint of tile 3 shows it a full tile up, so the landing itself was drawn too.
        QCOMPARE(previousTravel, tile);
        QVERIFY(TilesStandOnTheirSlots(board, layout));
    }

    void inputDuringAShiftIsHandledAfterItInOrder()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_gradient);
        board.setSlideDuration(kSlideDuration);
        // The state at the moment of a cue: whether the board is at rest, and the game's grid with
        // that move already made.
        struct Seen
        {
            bool idle;
            SlotGrid grid;
        };
        QList<Seen> seen;
        fixture.sounds.onPlay = [&](SoundCue) {
            seen.append({board.isIdle(), board.slotGrid()});
            // Only the first cue sends the further input; otherwise every cue would add more, and
            // the count would not stop at three.
            if (seen.size() == 1) {
                // A click and a key press that reach the window system while the column slides.
                QTimer::singleShot(40, &board, [&] {
                    // Both are queued, not delivered on the spot, so they meet a board that is
                    // still sliding. The cursor stands in row 0, so Shift with Left moves the same
                    // row as the arrow.
                    QueueClick(&board.leftArrows()(0));
                    QueueKey(&board, Qt::Key_Left, Qt::ShiftModifier);
                });
            }
        };
        QueueClick(&board.upArrows()(0));
        // One cue for each shift: had an input been dropped during the slide, the count would
        // never reach three.
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 3, 5000);
        QTRY_VERIFY(board.isIdle());

        // Each cue with its own move made, the slide before it landed.
        SlotGrid expected = Solved(3, 2);
        // From 0 1 2 / 3 4 5, column 0 up gives 3 1 2 / 0 4 5. The first row shift gives 1 2 3 / 0
        // 4 5 and the second 2 3 1 / 0 4 5.
        ApplyShift(expected, {Direction::ColumnUp, 0});
        QCOMPARE(seen[0].grid, expected);
        ApplyShift(expected, {Direction::RowLeft, 0});
        // The second shift found the board at rest, so the column had landed before the click was
        // handled.
        QVERIFY(seen[1].idle);
        QCOMPARE(seen[1].grid, expected);
        ApplyShift(expected, {Direction::RowLeft, 0});
        QCOMPARE(seen[2].grid, expected);
        QCOMPARE(board.slotGrid(), expected);
        QVERIFY(TilesStandOnTheirSlots(board, ScreenLayout(3, 2)));
    }

    void clickDuringAShuffleIsHandledAfterIt()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_gradient);
        board.setSlideDuration(kSlideDuration);
        // Four turns of two numbers each: column 0 up, row 1 right, column 2 down, row 0 left.
        const std::initializer_list<float> turns
            = {KindDraw(1), LineDraw(0, 3), KindDraw(4), LineDraw(1, 2),
               KindDraw(2), LineDraw(2, 3), KindDraw(3), LineDraw(0, 2)};
        fixture.random.script(turns);
        // A second generator with the same numbers runs the shuffle without a screen. It gives the
        // expected grid without using any of the screen's script.
        ScriptedRandom headless(turns);
        SlotGrid expected = Solved(3, 2);
        // The shuffle is called once, before the first pass, so changing the grid in the body does
        // not draw again. A turn may be empty, and it then moves nothing. The four turns lead from
        // 0 1 2 / 3 4 5 to 1 4 3 / 5 0 2.
        for (const ShuffleTurn &turn : quilterama::Shuffle(headless, 4, expected)) {
            if (turn)
                ApplyShift(expected, *turn);
        }

        bool idleAtCue = false;
        bool shuffleShownAtCue = false;
        fixture.sounds.onPlay = [&](SoundCue) {
            idleAtCue = board.isIdle();
            // Compares the tiles, not the game: the grid already holds the arrow's shift at its
            // cue, while the tiles still show the shuffle's result.
            shuffleShownAtCue = TilesStandAs(board, ScreenLayout(3, 2), expected);
        };
        // Queued, so that the shuffle runs from the event loop and the arrow's click comes while
        // its slides are under way.
        QueueClick(board.shuffleButton());
        QTimer::singleShot(60, &board, [&] { QueueClick(&board.downArrows()(1)); });
        // One cue in all, the arrow's, since the shuffle plays none.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.sounds.played().size(), 1, 5000);
        QVERIFY(idleAtCue);
        QVERIFY(shuffleShownAtCue);
        // Applied to the shuffled grid, it gives 1 0 3 / 5 4 2. The click was kept and made after
        // the shuffle, not before it or in its midst.
        ApplyShift(expected, {Direction::ColumnDown, 1});
        QCOMPARE(board.slotGrid(), expected);
        QTRY_VERIFY(board.isIdle());
        QVERIFY(TilesStandOnTheirSlots(board, ScreenLayout(3, 2)));
    }

    void checkSolvedDisablesExactlyTheArrows()
    {
        Board fixture(5, 3);
        BoardScreen &board = fixture.show(m_gradient);
        // Column 2 goes up here and down again below, which leaves the grid solved after exactly
        // two shifts.
        QTest::mouseClick(&board.upArrows()(2), Qt::LeftButton);
        QVERIFY(board.upArrows()(4).Enabled() && board.rightArrows()(2).Enabled());
        QVERIFY(!board.winTimer()->Enabled());

        QTest::mouseClick(&board.downArrows()(2), Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            QVERIFY(!board.upArrows()(i).Enabled() && !board.downArrows()(i).Enabled());
        for (int j = 0; j < 3; ++j)
            QVERIFY(!board.leftArrows()(j).Enabled() && !board.rightArrows()(j).Enabled());
        QVERIFY(board.winTimer()->Enabled());
        QCOMPARE(board.game().phase(), BoardGame::Phase::SolvedWaiting);
        // The win disables nothing but the arrows: the corner buttons and the tiles go on taking
        // clicks during the wait.
        for (const Control *other : {static_cast<Control *>(board.exitButton()),
                                     static_cast<Control *>(board.shuffleButton()),
                                     static_cast<Control *>(board.bordersButton()),
                                     static_cast<Control *>(board.changePictureButton()),
                                     static_cast<Control *>(&board.tiles()(7))})
            QVERIFY(other->Enabled());

        // A shuffle after the win scrambles the board but leaves the win due.
        fixture.random.script({KindDraw(1), LineDraw(0, 5)});
        QTest::mouseClick(board.shuffleButton(), Qt::LeftButton);
        QVERIFY(board.slotGrid() != Solved(5, 3));
        // The arrows stay disabled although the grid is no longer solved. They follow the phase of
        // the game, not the state of the tiles.
        QVERIFY(!board.upArrows()(0).Enabled() && !board.rightArrows()(2).Enabled());
        QVERIFY(board.winTimer()->Enabled());
        QCOMPARE(board.game().phase(), BoardGame::Phase::SolvedWaiting);
    }

    // The win timer's ticks wait for a shuffle's slides in the win wait: the dialog opens once,
    // over a board at rest, its arrows still disabled.
    void aShuffleInTheWinWaitHoldsTheDialogUntilItsSlidesHaveLanded()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_gradient);
        QSignalSpy win(&board, &BoardScreen::winDialogDue);
        bool idleAtDialog = false;
        // Runs at the signal itself; asking isIdle() after the wait would tell only about a later
        // moment.
        connect(&board, &BoardScreen::winDialogDue, [&] { idleAtDialog = board.isIdle(); });
        // With no slide duration set yet, these two clicks solve the board and start the win timer
        // at once.
        QTest::mouseClick(&board.upArrows()(0), Qt::LeftButton);
        QTest::mouseClick(&board.downArrows()(0), Qt::LeftButton);
        // Short enough that the timer ticks while the four slides run; at its usual two seconds
        // they might be over before the first tick.
        board.winTimer()->setInterval(100);
        // Only now, after the win, so that just the shuffle slides.
        board.setSlideDuration(kSlideDuration);
        fixture.random.script({KindDraw(1), LineDraw(0, 3), KindDraw(4), LineDraw(1, 2),
                               KindDraw(2), LineDraw(2, 3), KindDraw(3), LineDraw(0, 2)});
        QTest::mouseClick(board.shuffleButton(), Qt::LeftButton);
        QVERIFY(!board.isIdle());
        QVERIFY(!board.upArrows()(0).Enabled());
        QVERIFY(win.wait(3000));
        QVERIFY(idleAtDialog);
        QVERIFY(board.slotGrid() != Solved(3, 2));
        QVERIFY(!board.upArrows()(0).Enabled() && !board.leftArrows()(1).Enabled());
        QCOMPARE(board.game().phase(), BoardGame::Phase::Won);
        // Three more intervals of 100 ms, enough for a second dialog to show itself if the timer
        // were still running.
        QTest::qWait(300);
        QCOMPARE(win.count(), 1);
    }

    // A game never starts with the picture whole: the first round of turns here makes no move, so
    // the deal draws on from the same numbers, unreseeded, and only the second round's move stands.
    void shuffleThatLeavesTheBoardSolvedShufflesAgain()
    {
        Board fixture(3, 2);
        fixture.random.script({kNoMoveDraw, kNoMoveDraw, kNoMoveDraw, kNoMoveDraw});
        fixture.random.script({KindDraw(3), LineDraw(1, 2), kNoMoveDraw, kNoMoveDraw, kNoMoveDraw});
        BoardScreen &board = fixture.show(m_gradient);
        // The deal runs on the timer's tick and switches the timer off, so this waits for the
        // deal.
        QTRY_VERIFY_WITH_TIMEOUT(!board.shuffleTimer()->Enabled(), 3000);
        // One S for the seeding, then nine draws. An empty turn takes one number and a move takes
        // two, so the first round of four turns uses 4 and the second 2 + 3 = 5.
        QCOMPARE(fixture.random.log(), std::string("Snnnnnnnnn"));
        SlotGrid expected = Solved(3, 2);
        ApplyShift(expected, {Direction::RowLeft, 1});
        QCOMPARE(board.slotGrid(), expected);
        // The solved grid between the two rounds was not taken for a win.
        QVERIFY(!board.winTimer()->Enabled());
        QVERIFY(board.upArrows()(0).Enabled());
        QVERIFY(board.isIdle());
        QCOMPARE(board.game().phase(), BoardGame::Phase::Playing);

        // The shuffle button too: one that brings every tile home is shuffled over.
        fixture.random.script({KindDraw(4), LineDraw(1, 2), kNoMoveDraw, kNoMoveDraw, kNoMoveDraw});
        fixture.random.script({KindDraw(2), LineDraw(2, 3), kNoMoveDraw, kNoMoveDraw, kNoMoveDraw});
        // The board stands at 0 1 2 / 4 5 3. The first round moves row 1 right, which brings every
        // tile home, and so the second round has to follow.
        QTest::mouseClick(board.shuffleButton(), Qt::LeftButton);
        QVERIFY(fixture.random.exhausted());
        // Counted from the solved grid, because the first round undid the earlier shift. Column 2
        // down then gives 0 1 5 / 3 4 2.
        expected = Solved(3, 2);
        ApplyShift(expected, {Direction::ColumnDown, 2});
        QCOMPARE(board.slotGrid(), expected);
    }

    // A chosen picture gives a board that shuffles after a second, can be solved with the
    // arrows, and announces the win two seconds after the solving shift has landed. The shuffle
    // takes longer than the shuffle timer's interval, and still runs once.
    void aGameFromShuffleToWin()
    {
        Board fixture(3, 2);
        // Matches the script: six turns that move column 0 up and down and cancel out, one empty
        // turn and one that moves column 1 up. That is 12 + 1 + 2 = 15 numbers.
        fixture.settings.ShuffleMoves = 8;
        const float up = KindDraw(1);
        const float down = KindDraw(2);
        const float first = LineDraw(0, 3);
        fixture.random.script({up, first, down, first, up, first, down, first, up, first, down,
                               first, kNoMoveDraw, up, LineDraw(1, 3)});
        QElapsedTimer sinceLoad;
        // Started before the board is shown, so the time for loading can only lengthen the
        // measured wait, never shorten it.
        sinceLoad.start();
        BoardScreen &board = fixture.show(m_gradient);
        board.setSlideDuration(kSlideDuration);
        QSignalSpy win(&board, &BoardScreen::winDialogDue);
        // The seeding marks the beginning of the deal and so the end of the first second.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.random.reseeds(), 1, 3000);
        // Ten milliseconds of slack under the full second, for a timer that fires slightly early.
        QVERIFY(sinceLoad.elapsed() >= 990);
        // Both conditions are needed: the numbers can all be drawn while the last tile is still
        // sliding.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.random.exhausted() && board.isIdle(), 5000);
        SlotGrid scrambled = Solved(3, 2);
        ApplyShift(scrambled, {Direction::ColumnUp, 1});
        QCOMPARE(board.slotGrid(), scrambled);
        QVERIFY(!board.shuffleTimer()->Enabled());

        QElapsedTimer sinceLanded;
        // Connected before the solving click, as the clock has to start with the signal and not
        // with the press.
        connect(&board, &BoardScreen::gameSolved, [&] { sinceLanded.start(); });
        // Undoes the one shift left over from the shuffle, column 1 up.
        QTest::mouseClick(&board.downArrows()(1), Qt::LeftButton);
        // Solved at once; the arrows and the win timer wait for the line to land.
        QCOMPARE(board.game().phase(), BoardGame::Phase::SolvedWaiting);
        // From here to the landing the phase is ahead of the screen: the game counts as solved,
        // but the arrows still look as they did.
        QVERIFY(!board.isIdle());
        QVERIFY(!board.winTimer()->Enabled());
        QVERIFY(board.downArrows()(1).Enabled());
        QTRY_VERIFY(board.isIdle());
        QVERIFY(board.winTimer()->Enabled());
        QVERIFY(!board.downArrows()(1).Enabled());
        QVERIFY(win.wait(4000));
        QVERIFY2(sinceLanded.elapsed() >= 1990, qPrintable(QString::number(sinceLanded.elapsed())));
        QCOMPARE(win.count(), 1);
        QVERIFY(!board.winTimer()->Enabled());
        QCOMPARE(board.game().phase(), BoardGame::Phase::Won);
        // Still one seeding in the whole game, so the timer did not deal a second time while the
        // long shuffle ran.
        QCOMPARE(fixture.random.reseeds(), 1);
    }

    void teardownLeavesExactlyTheNewBoardsElements()
    {
        Board fixture(7, 7);
        BoardScreen &board = fixture.show(m_gradient);
        // A QPointer turns null when its object is destroyed. These two are the last tile of 49
        // and the last arrow of 7, which a 3 x 2 board has no place for.
        QPointer<PictureBox> lastTile = &board.tiles()(48);
        QPointer<CommandButton> lastArrow = &board.rightArrows()(6);
        // A game won just before the rebuild: its win would still be due.
        QTest::mouseClick(&board.leftArrows()(6), Qt::LeftButton);
        QTest::mouseClick(&board.rightArrows()(6), Qt::LeftButton);
        QVERIFY(board.winTimer()->Enabled());

        fixture.choose(m_other, 3, 2);
        // Already null when choose() returns: the old elements have been deleted, not hidden or
        // left for later.
        QVERIFY(lastTile.isNull() && lastArrow.isNull());
        QCOMPARE(board.tiles().count(), 6);
        QCOMPARE(board.upArrows().count(), 3);
        QCOMPARE(board.downArrows().count(), 3);
        QCOMPARE(board.leftArrows().count(), 2);
        QCOMPARE(board.rightArrows().count(), 2);
        // Counts the widgets themselves, so an old tile missing from the control array but still
        // lying on the board would be found. Beside the six tiles there are two more picture
        // boxes.
        QCOMPARE(board.client()->findChildren<PictureBox *>(Qt::FindDirectChildrenOnly).size(),
                 6 + 2);
        // Ten arrows for a 3 x 2 board and the four corner buttons, 14 in all.
        QCOMPARE(board.client()->findChildren<CommandButton *>(Qt::FindDirectChildrenOnly).size(),
                 3 + 3 + 2 + 2 + 4);
        QVERIFY(TilesStandOnTheirSlots(board, ScreenLayout(3, 2)));
        QVERIFY(board.upArrows()(0).Enabled() && board.rightArrows()(1).Enabled());
        // The win due from the previous board is cancelled: it never covers the new one.
        QVERIFY(!board.winTimer()->Enabled());
        QCOMPARE(board.game().phase(), BoardGame::Phase::NotShuffled);
        QVERIFY(board.shuffleTimer()->Enabled());
    }

    void rebuildIsConsumedSoAGameSurvivesALookAtTheChooser()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_gradient);
        QTest::mouseClick(&board.upArrows()(1), Qt::LeftButton);
        // The grid after one shift; a board built again would be solved instead.
        const SlotGrid inProgress = board.slotGrid();
        fixture.reactivate();
        QCOMPARE(board.slotGrid(), inProgress);

        // The second picture rebuilds once, and the game on it survives later activations.
        fixture.choose(m_other, 4, 2);
        QCOMPARE(board.slotGrid(), Solved(4, 2));
        QTest::mouseClick(&board.leftArrows()(1), Qt::LeftButton);
        const SlotGrid second = board.slotGrid();
        // Switched off by hand as a marker: a rebuild would start it again, so finding it still
        // off below shows that there was none. It also keeps the deal from changing the grid
        // meanwhile.
        board.shuffleTimer()->setEnabled(false);
        fixture.reactivate();
        fixture.reactivate();
        QCOMPARE(board.slotGrid(), second);
        QVERIFY(!board.shuffleTimer()->Enabled());
        QVERIFY(TilesStandOnTheirSlots(board, ScreenLayout(4, 2)));
    }

    void boardKeepsTheSizeItWasBuiltFor()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_gradient);
        // The chooser changes the grid size; the board is not rebuilt.
        fixture.settings.ColumnCount = 7;
        // Only the settings change, with no new picture chosen, so activating the screen again
        // gives it no reason to rebuild.
        fixture.settings.RowCount = 7;
        fixture.reactivate();

        QTest::mouseClick(&board.upArrows()(2), Qt::LeftButton);
        QTest::mouseClick(&board.rightArrows()(1), Qt::LeftButton);
        // Draws just below 1 pick the last line of the built board, not of a 7 x 7 one.
        fixture.random.script({KindDraw(2), 0.999f, KindDraw(4), 0.999f});
        QTest::mouseClick(board.shuffleButton(), Qt::LeftButton);
        QTest::mouseClick(board.bordersButton(), Qt::LeftButton);
        // Opens the preview, whose size is checked below along with the tiles.
        QTest::mouseClick(&board.tiles()(4), Qt::LeftButton);

        // Two shifts by hand and two by the shuffle, traced from 0 1 2 / 3 4 5: 0 1 5 / 3 4 2,
        // then 0 1 5 / 2 3 4, then 0 1 4 / 2 3 5, and last 0 1 4 / 5 2 3.
        SlotGrid expected = Solved(3, 2);
        ApplyShift(expected, {Direction::ColumnUp, 2});
        ApplyShift(expected, {Direction::RowRight, 1});
        ApplyShift(expected, {Direction::ColumnDown, 2});
        ApplyShift(expected, {Direction::RowRight, 1});
        QCOMPARE(board.slotGrid(), expected);
        QVERIFY(IsPermutation(board.slotGrid(), 3, 2));
        QVERIFY(TilesStandOnTheirSlots(board, ScreenLayout(3, 2)));
        for (int k = 0; k < 6; ++k)
            QCOMPARE(board.tiles()(k).BorderStyle(), 1);
        QCOMPARE(board.preview()->Width(), ScreenLayout(3, 2).boardWidth());
        QCOMPARE(board.preview()->Height(), ScreenLayout(3, 2).boardHeight());

        // Solving it ends the game on the built board's arrows.
        QTest::mouseClick(&board.leftArrows()(1), Qt::LeftButton);
        // The four moves are undone with the opposite arrows in reverse order. In any other order
        // the lines, which cross at column 2 and row 1, would not come home.
        QTest::mouseClick(&board.upArrows()(2), Qt::LeftButton);
        QTest::mouseClick(&board.leftArrows()(1), Qt::LeftButton);
        QTest::mouseClick(&board.downArrows()(2), Qt::LeftButton);
        QCOMPARE(board.slotGrid(), Solved(3, 2));
        QVERIFY(board.winTimer()->Enabled());
        QVERIFY(!board.upArrows()(2).Enabled() && !board.rightArrows()(1).Enabled());
    }

    void bordersToggleAndCarryOverToTheNextBoard()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_gradient);
        QTest::mouseClick(board.bordersButton(), Qt::LeftButton);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(board.tiles()(k).BorderStyle(), 1);
        // A larger board, so its tiles include some that did not exist when the borders were
        // switched on.
        fixture.choose(m_other, 4, 3);
        for (int k = 0; k < 12; ++k)
            QCOMPARE(board.tiles()(k).BorderStyle(), 1);
        // One click is enough to take them off, so the choice itself was carried over and not only
        // the look of the tiles.
        QTest::mouseClick(board.bordersButton(), Qt::LeftButton);
        for (int k = 0; k < 12; ++k)
            QCOMPARE(board.tiles()(k).BorderStyle(), 0);
    }

    void cornerButtonsShowTheProgramsBitmaps()
    {
        Board fixture(3, 2, QStringLiteral(QUILTERAMA_ASSETS_DIR));
        BoardScreen &board = fixture.show(m_gradient);
        const struct
        {
            const CommandButton *button;
            const char *file;
        } corners[] = {
            {board.shuffleButton(), "remover.bmp"},
            {board.bordersButton(), "lineas.bmp"},
            {board.changePictureButton(), "cambiar.bmp"},
            {board.exitButton(), "salir.bmp"},
        };
        for (const auto &corner : corners) {
            // The macro has to expand to a string literal, since the rest of the path is joined to
            // it when the code is compiled.
            const QImage bitmap(QStringLiteral(QUILTERAMA_ASSETS_DIR "/configuracion/")
                                + corner.file);
            // Two null images count as equal, so without this a bitmap missing on both sides would
            // pass the comparison.
            QVERIFY(!bitmap.isNull());
            QCOMPARE(corner.button->Picture().pixels(), bitmap);
        }
    }

    void cornerButtonsWithoutTheirBitmapsShowDrawnSymbols()
    {
        QTemporaryDir program;
        // Only one of the four bitmaps is put into this folder, so the board has to choose between
        // file and drawing for each button by itself.
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("configuracion")));
        QImage exit(30, 20, QImage::Format_RGB32);
        exit.fill(Qt::red);
        // Saved before the fixture is made, so that the file is there when the board looks for it.
        QVERIFY(exit.save(program.filePath(QStringLiteral("configuracion/salir.bmp")), "BMP"));

        Board fixture(3, 2, program.path());
        BoardScreen &board = fixture.show(m_gradient);
        // A bitmap read back from a file may have another format, and equality would fail on that
        // alone, so it is brought to RGB32 like the original.
        QCOMPARE(board.exitButton()->Picture().pixels().convertToFormat(QImage::Format_RGB32),
                 exit);
        // As large as the program's own bitmaps, and drawn out as far towards their edges.
        const QSize bitmap
            = QImage(QStringLiteral(QUILTERAMA_ASSETS_DIR "/configuracion/salir.bmp")).size();
        // The three buttons whose files are absent; the exit button has its own.
        for (const CommandButton *drawn :
             {board.shuffleButton(), board.bordersButton(), board.changePictureButton()}) {
            QVERIFY(!drawn->Picture().isNull());
            QCOMPARE(drawn->Picture().naturalSize(), bitmap);
            // Measures the drawn symbol without the clear margin around it. For a bitmap of 40 x
            // 40 it would have to be at least 30 wide and 25 high. A blank picture has no ink and
            // fails.
            const QRect ink = InkBounds(drawn->Picture().pixels());
            QVERIFY2(ink.width() >= bitmap.width() * 3 / 4
                         && ink.height() >= bitmap.height() * 5 / 8,
                     qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
        }
        // The rest of the test shows that each button still does its work, whether its picture
        // came from a file or was drawn.
        QSignalSpy changePicture(&board, &BoardScreen::changePictureRequested);
        QSignalSpy exitRequested(&board, &BoardScreen::exitRequested);
        fixture.random.script({KindDraw(3), LineDraw(1, 2)});
        QTest::mouseClick(board.shuffleButton(), Qt::LeftButton);
        QTest::mouseClick(board.bordersButton(), Qt::LeftButton);
        QTest::mouseClick(board.changePictureButton(), Qt::LeftButton);
        QTest::mouseClick(board.exitButton(), Qt::LeftButton);
        // The scripted turn moves row 1 left: 3 4 5 becomes 4 5 3, so tile 4 stands in its first
        // column.
        QCOMPARE(board.slotGrid().at(0, 1), 4);
        QCOMPARE(board.tiles()(0).BorderStyle(), 1);
        QCOMPARE(changePicture.count(), 1);
        QCOMPARE(exitRequested.count(), 1);
    }

private:
    // Deletes the folder and the pictures in it when the test object goes, so the paths below are
    // good only as long as it lives.
    QTemporaryDir m_pictures;
    QString m_gradient;
    QString m_other;
    QString m_photo;
};

// Supplies main() with a QApplication, which widgets need. As the class with Q_OBJECT stands in a
// .cpp, the moc file has to be included after it.
QTEST_MAIN(BoardScreenTest)
#include "BoardScreenTest.moc"
