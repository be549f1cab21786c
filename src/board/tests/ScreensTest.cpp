// The board on whatever screen the test runs on (a high-DPI one, 16:9, 21:9 wider than 32,767
// twips): every grid lays out without a negative size, tiles are sliced at device resolution,
// the board holds its picture once at any pixel ratio, and lines slide onto their slots however
// far right they lie.
#include "BoardFixture.h"

#include "board/BoardPicture.h"
#include "board/KeyHelp.h"

#include "core/Rotations.h"

#include <QLabel>

#include <algorithm>
#include <limits>

using namespace quilterama;
using namespace quilterama::testing;

namespace {

// An image's pixels as they are, whatever their format and pixel ratio.
QImage Plain(const QImage &image)
{
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    copy.setDevicePixelRatio(1);
    return copy;
}

// The part of a grab of the board that a control covers with an image of that size.
QImage Under(const QImage &screen, const BoardScreen &board, const QWidget &control, QSize size)
{
    const QPoint corner = control.mapTo(&board, QPoint(0, 0)) * screen.devicePixelRatio();
    return Plain(screen.copy(QRect(corner, size)));
}

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pictures.isValid());
        m_picture
            = SavePicture(m_pictures, QStringLiteral("gradient.png"), GradientPicture({640, 400}));
        // Larger than any board's pixels, so that the board decodes it at its own size.
        m_photo = m_pictures.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(GradientPicture({4000, 3000}).save(m_photo, "JPEG", 90));
    }

    void everyGridLaysOutWithoutANegativeSize()
    {
        Board fixture(2, 2);
        BoardScreen &board = fixture.show(m_picture);
        for (int columns = 2; columns <= 7; ++columns) {
            for (int rows = 2; rows <= columns; ++rows) {
                fixture.choose(m_picture, columns, rows);
                const BoardLayout layout = ScreenLayout(columns, rows);
                QVERIFY(TilesStandOnTheirSlots(board, layout));
                QCOMPARE(board.rightArrows().count(), rows);
                for (const Control *control : board.client()->findChildren<Control *>()) {
                    QVERIFY2(control->Width() >= 0 && control->Height() >= 0,
                             qPrintable(QStringLiteral("%1 x %2").arg(columns).arg(rows)));
                }
                QVERIFY(layout.stripDepth >= MinimumStripDepth(ScreenHeight()));
                QCOMPARE(board.exitButton()->Height(), layout.exit.height);
                QVERIFY(board.exitButton()->Height() >= MinimumCornerHeight(ScreenHeight()));
                QCOMPARE(board.upArrows()(0).Height(), layout.stripDepth);
            }
        }
    }

    void tilesAreSlicedAtDeviceResolution()
    {
        Board fixture(4, 2);
        BoardScreen &board = fixture.show(m_picture);
        const qreal ratio = board.devicePixelRatioF();
        const int tile = board.tiles()(0).Width();
        const LoadedPicture stretched = board.preview()->Picture();
        QCOMPARE(stretched.pixels().size(), BoardPictureSize(ScreenLayout(4, 2), ratio));
        const qreal scale = ratio / kTwipsPerPixel;
        const int left = board.tiles()(0).Left();
        const int top = board.tiles()(0).Top();
        // Each slice, the last row's and column's included, is the square under its slot as large
        // as the tile covers, pixel for pixel: the picture's own pixels, none of them copied.
        const QImage &pixels = stretched.pixels();
        for (int k : {0, 3, 6, 7}) {
            const QImage image = board.tiles()(k).Image().pixels();
            QCOMPARE(image.size(), CoveredDevicePixels(tile, tile, ratio));
            const QRect square(qRound(PixelAlignedOffset(left, k % 4 * tile) * scale),
                               qRound(PixelAlignedOffset(top, k / 4 * tile) * scale), image.width(),
                               image.height());
            QVERIFY2(pixels.rect().contains(square), qPrintable(QString::number(k)));
            QVERIFY2(image.constBits() == pixels.constScanLine(square.top()) + square.left() * 4,
                     qPrintable(QString::number(k)));
            QCOMPARE(Plain(image), Plain(pixels.copy(square)));
        }
    }

    // The stretched picture and every tile point into the decode's pixels, and the screen shows
    // those pixels one to one, the preview's as well as the tiles': the solved board is the
    // picture to its last device pixel, with no seam between tiles.
    void theBoardHoldsItsPictureOnce()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_photo);
        const qreal ratio = board.devicePixelRatioF();
        const QImage &held = board.picture()->Picture().pixels();
        const QImage stretched = board.preview()->Picture().pixels();
        QCOMPARE(stretched.constBits(), held.constBits());
        QCOMPARE(stretched.devicePixelRatio(), ratio);
        const uchar *begin = held.constBits();
        const uchar *end = begin + held.sizeInBytes();
        QRect tiles;
        for (int k = 0; k < 6; ++k) {
            const QImage image = board.tiles()(k).Image().pixels();
            QVERIFY2(image.constBits() >= begin && image.constBits() < end,
                     qPrintable(QString::number(k)));
            QCOMPARE(image.devicePixelRatio(), ratio);
            tiles |= board.tiles()(k).geometry();
        }
        QImage screen = board.grab().toImage();
        const QSize shown = tiles.size() * ratio;
        QCOMPARE(Under(screen, board, board.tiles()(0), shown), Plain(stretched.copy({{}, shown})));

        QTest::mouseClick(&board.tiles()(0), Qt::LeftButton);
        QVERIFY(board.preview()->Visible());
        screen = board.grab().toImage();
        const QSize preview = stretched.size().boundedTo(board.preview()->size() * ratio);
        QCOMPARE(Under(screen, board, *board.preview(), preview),
                 Plain(stretched.copy({{}, preview})));
    }

    // A tile's shared pixels are read-only at any ratio: what is drawn into it, stretched or
    // copied pixel for pixel, goes into a copy of its own.
    void drawingIntoATileLeavesThePictureAlone()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.show(m_photo);
        const QImage &held = board.picture()->Picture().pixels();
        const QImage before = held.copy();
        QImage black(DevicePixelSize(150, 150, board.devicePixelRatioF()), QImage::Format_RGB32);
        black.fill(Qt::black);
        black.setDevicePixelRatio(board.devicePixelRatioF());
        const LoadedPicture square(black);
        PictureBox &stretched = board.tiles()(0);
        stretched.PaintPicture(square, 0, 0, stretched.ScaleWidth(), stretched.ScaleHeight());
        PictureBox &copied = board.tiles()(4);
        copied.PaintPicture(square, 150, 150, 150, 150, 0, 0, 150, 150);
        for (const PictureBox *tile : {&stretched, &copied}) {
            const QImage image = tile->Image().pixels();
            QCOMPARE(image.devicePixelRatio(), board.devicePixelRatioF());
            const int inside = qRound(200 * board.devicePixelRatioF() / kTwipsPerPixel);
            QCOMPARE(image.pixel(inside, inside), qRgb(0, 0, 0));
        }
        QCOMPARE(held, before);
    }

    // Its lines as large as the chooser's captions on the design's screen and larger on a higher
    // one, the whole list on the screen.
    void keyHelpIsSizedWithTheScreen()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_picture);
        SendKey(board, Qt::Key_F1);
        const KeyHelpWindow *help = board.keyHelp();
        QVERIFY(help);
        const qreal points = std::max(14.0, 14.0 * ScreenHeight() / 11520);
        const QList<QLabel *> lines = help->findChildren<QLabel *>();
        QCOMPARE(lines.size(), 19);
        for (const QLabel *line : lines.mid(1))
            QCOMPARE(line->font().pointSizeF(), points);
        QVERIFY(lines.first()->font().pointSizeF() > points);
        QVERIFY(board.geometry().contains(help->geometry()));
        for (const QLabel *line : lines)
            QVERIFY(line->width() >= line->sizeHint().width());
    }

    void linesSlideOntoTheirSlotsAcrossTheWholeWidth()
    {
        Board fixture(7, 2);
        BoardScreen &board = fixture.show(m_picture);
        const BoardLayout layout = ScreenLayout(7, 2);
        if (ScreenWidth() > std::numeric_limits<short>::max())
            QVERIFY(layout.slotLeft(6) > std::numeric_limits<short>::max());
        SlotGrid expected(7, 2);
        const struct
        {
            const ControlArray<CommandButton> &strip;
            Shift shift;
        } moves[] = {
            {board.rightArrows(), {Shift::Direction::RowRight, 0}},
            {board.rightArrows(), {Shift::Direction::RowRight, 0}},
            {board.leftArrows(), {Shift::Direction::RowLeft, 1}},
            {board.upArrows(), {Shift::Direction::ColumnUp, 6}},
            {board.downArrows(), {Shift::Direction::ColumnDown, 5}},
        };
        for (const auto &move : moves) {
            QTest::mouseClick(&move.strip(move.shift.line), Qt::LeftButton);
            ApplyShift(expected, move.shift);
            QCOMPARE(board.slotGrid(), expected);
            QVERIFY(TilesStandOnTheirSlots(board, layout));
        }
    }

private:
    QTemporaryDir m_pictures;
    QString m_picture;
    QString m_photo;
};

QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
