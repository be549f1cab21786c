// The board on whatever screen the test runs on (a high-DPI one, 16:9, 21:9 wider than 32,767
// twips): every grid lays out without a negative size, tiles are sliced at device resolution,
// and lines slide onto their slots however far right they lie.
#include "BoardFixture.h"

#include "core/Rotations.h"

#include <limits>

using namespace quilterama;
using namespace quilterama::testing;

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pictures.isValid());
        m_picture
            = SavePicture(m_pictures, QStringLiteral("gradient.png"), GradientPicture({640, 400}));
    }

    void everyGridLaysOutWithoutANegativeSize()
    {
        Board fixture(2, 2);
        Form3 &board = fixture.show(m_picture);
        for (int columns = 2; columns <= 7; ++columns) {
            for (int rows = 2; rows <= columns; ++rows) {
                fixture.choose(m_picture, columns, rows);
                const BoardLayout layout = ScreenLayout(columns, rows);
                QVERIFY(TilesStandOnTheirSlots(board, layout));
                QCOMPARE(board.Command3.count(), rows);
                for (const Control *control : board.client()->findChildren<Control *>()) {
                    QVERIFY2(control->Width() >= 0 && control->Height() >= 0,
                             qPrintable(QStringLiteral("%1 x %2").arg(columns).arg(rows)));
                }
                QVERIFY(layout.stripDepth >= MinimumStripDepth(ScreenHeight()));
                QCOMPARE(board.Command5->Height(), layout.exit.height);
                QVERIFY(board.Command5->Height() >= MinimumCornerHeight(ScreenHeight()));
                QCOMPARE(board.Command1(0).Height(), layout.stripDepth);
            }
        }
    }

    void tilesAreSlicedAtDeviceResolution()
    {
        Board fixture(4, 2);
        Form3 &board = fixture.show(m_picture);
        const qreal ratio = board.devicePixelRatioF();
        const int tile = board.Picture1(0).Width();
        const LoadedPicture stretched = board.Picture2->Picture();
        QCOMPARE(stretched.pixels().size(), DevicePixelSize(4 * tile, 2 * tile, ratio));
        const qreal scale = ratio / kTwipsPerPixel;
        const int left = board.Picture1(0).Left();
        const int top = board.Picture1(0).Top();
        // Each slice, the last column's included, is the square under its slot, pixel for pixel.
        for (int k : {0, 3, 6, 7}) {
            QImage slice = board.Picture1(k).Image().pixels().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(slice.size(), DevicePixelSize(tile, tile, ratio));
            slice.setDevicePixelRatio(1);
            const QRect square(qRound(PixelAlignedOffset(left, k % 4 * tile) * scale),
                               qRound(PixelAlignedOffset(top, k / 4 * tile) * scale), slice.width(),
                               slice.height());
            QImage expected = stretched.pixels().copy(square).convertToFormat(QImage::Format_RGB32);
            expected.setDevicePixelRatio(1);
            QCOMPARE(slice, expected);
        }
    }

    void linesSlideOntoTheirSlotsAcrossTheWholeWidth()
    {
        Board fixture(7, 2);
        Form3 &board = fixture.show(m_picture);
        const BoardLayout layout = ScreenLayout(7, 2);
        if (ScreenWidth() > std::numeric_limits<short>::max())
            QVERIFY(layout.slotLeft(6) > std::numeric_limits<short>::max());
        SlotGrid expected;
        ResetSlotGrid(expected, 7, 2);
        const struct
        {
            ControlArray<CommandButton> &strip;
            Shift shift;
        } moves[] = {
            {board.Command3, {Shift::Direction::RowRight, 0}},
            {board.Command3, {Shift::Direction::RowRight, 0}},
            {board.Command2, {Shift::Direction::RowLeft, 1}},
            {board.Command1, {Shift::Direction::ColumnUp, 6}},
            {board.Command4, {Shift::Direction::ColumnDown, 5}},
        };
        for (const auto &move : moves) {
            QTest::mouseClick(&move.strip(move.shift.line), Qt::LeftButton);
            ApplyShift(expected, move.shift, 7, 2);
            QCOMPARE(board.slotGrid(), expected);
            QVERIFY(TilesStandOnTheirSlots(board, layout));
        }
    }

private:
    QTemporaryDir m_pictures;
    QString m_picture;
};

QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
