// Twips to pixels, the screen in twips, and the centring rule.
#include "toolkit/Centring.h"
#include "toolkit/Twips.h"

#include <QtTest>

using namespace quilterama;

// Pins down with fixed numbers how lengths in twips become pixels, at 15 twips to the pixel, and
// how windows are placed on the screen. Qt Test pairs a function ending in _data with the test of
// the same name: the table is filled first, then the test runs once per row and fetches the
// columns by name. Positions round to the nearest pixel while extents round up, and the tile,
// offset and device size checks rest on that difference.
class GeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void pixelPositionIsNearest_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("whole") << 2100 << 140;
        // 2200 / 15 is 146.67, so the nearest pixel is 147, while 5750 / 15 is 383.33 and goes
        // down to 383. Below zero, -1930 / 15 is -128.67 and goes to -129.
        QTest::newRow("two thirds up") << 2200 << 147;
        QTest::newRow("one third down") << 5750 << 383;
        QTest::newRow("negative") << -1930 << -129;
        QTest::newRow("zero") << 0 << 0;
    }
    void pixelPositionIsNearest()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(PixelPosition(twips), pixels);
    }

    void pixelExtentRoundsUpSoNeighboursMeet_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("whole") << 6525 << 435;
        QTest::newRow("a third over") << 3650 << 244;
        QTest::newRow("one twip") << 1 << 1;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("negative is empty") << -300 << 0;
    }
    void pixelExtentRoundsUpSoNeighboursMeet()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(PixelExtent(twips), pixels);
    }

    void tilesLaidEdgeToEdgeLeaveNoGap()
    {
        // Tiles of 3650 twips from 2200: each rectangle reaches the next one's left edge.
        for (int k = 0; k < 6; ++k) {
            const QRect tile = PixelRect(2200 + 3650 * k, 0, 3650, 3650);
            const QRect next = PixelRect(2200 + 3650 * (k + 1), 0, 3650, 3650);
            // QRect's right() is the last column inside the rectangle, hence the + 1. Extents
            // rounded to the nearest pixel would fail at k = 2: that tile starts at 633 and 243
            // more reaches 876, but the next one starts at 877 (13150 / 15 is 876.67).
            QVERIFY2(tile.right() + 1 >= next.left(), qPrintable(QString::number(k)));
        }
    }

    void offsetsFollowWhereControlsStand()
    {
        // 7300 twips alone are 486.67 pixels, but from a board at 2200 the slot stands 486
        // pixels along: 2200 and 9500 twips round to pixels 147 and 633.
        QCOMPARE(PixelAlignedOffset(2200, 7300), 486 * 15);
        QCOMPARE(PixelAlignedOffset(2200, 3650), 243 * 15);
        QCOMPARE(PixelAlignedOffset(2100, 0), 0);
    }

    void deviceSizeFollowsPixelRatio()
    {
        QCOMPARE(DevicePixelSize(3650, 3650, 1.0), QSize(244, 244));
        // The ratio is applied before rounding up: 3650 twips are 486.67 device pixels at ratio 2,
        // so 487 and not twice 244.
        QCOMPARE(DevicePixelSize(3650, 3650, 2.0), QSize(487, 487));
        QCOMPARE(DevicePixelSize(-15, 30, 1.0), QSize(0, 2));
        // A control covers its whole pixels: 3650 twips are 244 of them, 488 device pixels.
        QCOMPARE(CoveredDevicePixels(3650, 3650, 1.0), QSize(244, 244));
        QCOMPARE(CoveredDevicePixels(3650, 3645, 2.0), QSize(488, 486));
        QCOMPARE(CoveredDevicePixels(-15, 30, 2.0), QSize(0, 4));
    }

    void screenIsMeasuredInTwips()
    {
        QCOMPARE(ScreenWidth(), 15360);
        QCOMPARE(ScreenHeight(), 11520);
    }

    void centringLosesOddHalfTowardZero_data()
    {
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("window");
        QTest::addColumn<int>("position");
        // (1000 - 255) / 2 is 372.5 and drops to 372. With the larger window in the next row the
        // half is -367.5, which goes up to -367 and not down to -368.
        QTest::newRow("odd difference") << 1000.0 << 255.0 << 372;
        QTest::newRow("window larger than screen") << 1000.0 << 1735.0 << -367;
        QTest::newRow("even difference") << 15360.0 << 6555.0 << 4402;
        QTest::newRow("fraction rounds to even first") << 100.5 << 0.0 << 50;
    }
    void centringLosesOddHalfTowardZero()
    {
        QFETCH(double, screen);
        QFETCH(double, window);
        QFETCH(int, position);
        QCOMPARE(CentredPosition(screen, window), position);
    }

    void fixedWindowsStayInSight_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("freeStart");
        QTest::addColumn<int>("freeExtent");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("position");
        QTest::newRow("fits: centred as designed") << 15360 << 0 << 15360 << 6555 << 4402;
        QTest::newRow("fits exactly") << 8100 << 0 << 8100 << 8100 << 0;
        // The splash, 596 pixels high, on 1920 x 1080 at scale 2: 540 pixels.
        QTest::newRow("too high: at the top") << 8100 << 0 << 8100 << 8940 << 0;
        QTest::newRow("too high for the free part: below the panel")
            << 11520 << 600 << 10920 << 11000 << 600;
        // Centring gives (11520 - 9000) / 2 = 1260, which is under a panel that ends at 1500, so
        // the window starts at 1500.
        QTest::newRow("fits the free part: kept below the panel")
            << 11520 << 1500 << 10020 << 9000 << 1500;
        // Centred at 1260 the window would end at 10260, past the end of the free part at 10020,
        // so it moves back to 10020 - 9000 = 1020.
        QTest::newRow("fits the free part: kept above the panel")
            << 11520 << 0 << 10020 << 9000 << 1020;
        QTest::newRow("panel far from the middle: centred")
            << 11520 << 450 << 11070 << 6000 << 2760;
    }
    void fixedWindowsStayInSight()
    {
        QFETCH(int, screen);
        QFETCH(int, freeStart);
        QFETCH(int, freeExtent);
        QFETCH(int, window);
        QFETCH(int, position);
        QCOMPARE(FixedWindowPosition(screen, freeStart, freeExtent, window), position);
    }
};

QTEST_MAIN(GeometryTest)
#include "GeometryTest.moc"
