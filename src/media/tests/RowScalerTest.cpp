// Area averaging of pictures that arrive a row at a time.
#include "media/RowScaler.h"

#include <QtTest>

#include <cstdint>
#include <vector>

using namespace quilterama;

namespace {

// Scales a picture of grey levels, given row by row, and reads the result's grey levels back.
QList<QList<int>> scaled(const QList<QList<int>> &rows, QSize target,
                         RowScaler::Order order = RowScaler::Order::TopDown)
{
    // The width is taken from the first row, so there must be at least one row, and all must be
    // equally long: addRow gets a pointer and no length.
    const QSize source(int(rows.first().size()), int(rows.size()));
    RowScaler scaler(source, target, RowScaler::Pixels::Rgbx, order);
    for (const QList<int> &row : rows) {
        std::vector<std::uint8_t> pixels;
        // Each grey fills three bytes, and the fourth is 0: read as alpha it would make every
        // pixel transparent, so correct levels also show that Rgbx ignores it.
        for (int grey : row)
            pixels.insert(pixels.end(),
                          {std::uint8_t(grey), std::uint8_t(grey), std::uint8_t(grey), 0});
        // The vector is gone after this turn of the loop, so the scaler must be done with the row
        // when addRow returns.
        scaler.addRow(pixels.data());
    }
    // A null picture has no height, so it gives an empty list, which matches no expected result.
    const QImage picture = scaler.picture();
    QList<QList<int>> levels;
    for (int y = 0; y < picture.height(); ++y) {
        QList<int> line;
        for (int x = 0; x < picture.width(); ++x)
            line.append(qRed(picture.pixel(x, y)));
        levels.append(line);
    }
    return levels;
}

} // namespace

using Levels = QList<QList<int>>;

// Checks RowScaler with pictures small enough to work out by hand. The scaled() helper serves the
// grey tables; the tests of transparency and of missing rows feed a scaler directly.
class RowScalerTest : public QObject
{
    Q_OBJECT

private slots:
    void averagesTheAreaEachPixelCovers_data()
    {
        QTest::addColumn<Levels>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<Levels>("expected");
        // Each target pixel covers 2x2 source pixels: (0 + 100 + 100 + 0) / 4 = 50 and (200 + 40 +
        // 40 + 40) / 4 = 80.
        QTest::newRow("halved") << Levels{{0, 100, 200, 40}, {100, 0, 40, 40}} << QSize(2, 1)
                                << Levels{{50, 80}};
        // Three into two: the middle pixel is shared, a third to each side.
        QTest::newRow("three into two") << Levels{{0, 90, 180}} << QSize(2, 1) << Levels{{30, 150}};
        // Each target row covers one and a half source rows: (0 + 90 * 0.5) / 1.5 = 30 and (90 *
        // 0.5 + 180) / 1.5 = 150.
        QTest::newRow("rows three into two")
            << Levels{{0}, {90}, {180}} << QSize(1, 2) << Levels{{30}, {150}};
        QTest::newRow("unchanged")
            << Levels{{1, 2}, {3, 4}} << QSize(2, 2) << Levels{{1, 2}, {3, 4}};
        QTest::newRow("to one pixel")
            << Levels{{10, 20, 30}, {40, 50, 60}} << QSize(1, 1) << Levels{{35}};
        // The width is halved while the height stays, so neither side may borrow the other's
        // ratio.
        QTest::newRow("each side its own")
            << Levels{{0, 0, 255, 255}, {0, 0, 255, 255}, {255, 255, 0, 0}} << QSize(2, 3)
            << Levels{{0, 255}, {0, 255}, {255, 0}};
    }

    void averagesTheAreaEachPixelCovers()
    {
        QFETCH(Levels, source);
        QFETCH(QSize, target);
        QFETCH(Levels, expected);
        QCOMPARE(scaled(source, target), expected);
    }

    void rowsFromTheBottomFillItFromTheBottom()
    {
        // The first row given, 0, is the bottom one, so the 30 ends up below the 150. The expected
        // value is in parentheses because braces do not protect commas in a macro's arguments.
        QCOMPARE(scaled(Levels{{0}, {90}, {180}}, QSize(1, 2), RowScaler::Order::BottomUp),
                 (Levels{{150}, {30}}));
    }

    // Red and blue side by side, the blue one transparent: the mean is red, half covered.
    void aTransparentPixelsColourCountsForNothing()
    {
        RowScaler scaler(QSize(2, 1), QSize(1, 1), RowScaler::Pixels::Rgba);
        const std::uint8_t row[8] = {255, 0, 0, 255, 0, 0, 255, 0};
        scaler.addRow(row);
        const QImage picture = scaler.picture();
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
        // Alpha is (255 + 0) / 2 = 127.5, rounded to 128. The colour is weighted by alpha, so blue
        // adds nothing and red stays at 255.
        QCOMPARE(picture.pixelColor(0, 0), QColor(255, 0, 0, 128));
    }

    void isNoPictureUntilEveryRowCame()
    {
        RowScaler scaler(QSize(2, 2), QSize(1, 1));
        const std::uint8_t row[8] = {};
        scaler.addRow(row);
        // One row of two has come, and half a result must not pass for a picture.
        QVERIFY(scaler.picture().isNull());
        scaler.addRow(row);
        QCOMPARE(scaler.picture().size(), QSize(1, 1));
    }
};

QTEST_GUILESS_MAIN(RowScalerTest)
#include "RowScalerTest.moc"
