// A line of three tiles shown at travels either way and landed: every tile where the travel puts
// it, nothing drawn beyond the board's edge, and the part that left the board entering at the
// far end, as a slide and a line dragged by the pointer show it.
#include "board/LineSlide.h"
#include "board/TileShadow.h"
#include "toolkit/PictureBox.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace quilterama;

namespace {

// Pixels: tiles of 100 at 100 apart from (100, 100), on a white ground of 600 x 600.
constexpr int kTile = 1500;
constexpr int kOrigin = 1500;
const QRgb kColours[] = {qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255)};
// The same as the controls take them, 00BBGGRR.
const std::uint32_t kBackColours[] = {0x000000FF, 0x0000A000, 0x00FF0000};
const QRgb kGround = qRgb(255, 255, 255);

struct Line
{
    explicit Line(bool column)
    {
        ground.resize(600, 600);
        QPalette palette = ground.palette();
        palette.setColor(QPalette::Window, Qt::white);
        ground.setPalette(palette);
        ground.setAutoFillBackground(true);
        for (int i = 0; i < 3; ++i) {
            auto *tile = new PictureBox(&ground);
            const int along = kOrigin + i * kTile;
            tile->Move(column ? kOrigin : along, column ? along : kOrigin, kTile, kTile);
            tile->setBackColor(kBackColours[i]);
            tiles.push_back(tile);
        }
        shadow = new TileShadow(&ground);
        ground.show();
        slide = std::make_unique<LineSlide>(tiles, column, *shadow);
    }

    QRgb pixelAt(int x, int y) { return ground.grab().toImage().pixel(x, y); }

    QWidget ground;
    std::vector<PictureBox *> tiles;
    TileShadow *shadow = nullptr;
    std::unique_ptr<LineSlide> slide;
};

} // namespace

class LineSlideTest : public QObject
{
    Q_OBJECT

private slots:
    void lineLooksWholeAtEveryTravel_data()
    {
        QTest::addColumn<bool>("column");
        QTest::addColumn<int>("travel");
        QTest::newRow("row, half a tile right") << false << kTile / 2;
        QTest::newRow("row, a quarter left") << false << -kTile / 4;
        QTest::newRow("row, a whole tile right") << false << kTile;
        QTest::newRow("row, a whole tile left") << false << -kTile;
        QTest::newRow("column, half a tile up") << true << -kTile / 2;
        QTest::newRow("column, a fifth down") << true << kTile / 5;
    }

    void lineLooksWholeAtEveryTravel()
    {
        QFETCH(bool, column);
        QFETCH(int, travel);
        Line line(column);
        line.slide->showTravel(travel);
        for (int i = 0; i < 3; ++i) {
            const PictureBox &tile = *line.tiles[i];
            QCOMPARE(column ? tile.Top() : tile.Left(), kOrigin + i * kTile + travel);
        }
        // Along the line in pixels: the board spans 100 to 400.
        const int moved = travel / 15;
        const auto at = [&](int along) {
            return column ? line.pixelAt(150, along) : line.pixelAt(along, 150);
        };
        const QRgb leaving = travel > 0 ? kColours[2] : kColours[0];
        // Nothing beyond either edge of the board.
        QCOMPARE(at(95), kGround);
        QCOMPARE(at(405), kGround);
        // The part that left at one end enters at the other, as wide as it travelled.
        if (travel > 0) {
            QCOMPARE(at(100 + moved - 3), leaving);
            QCOMPARE(at(100 + moved + 3), kColours[0]);
            QCOMPARE(at(397), moved == 100 ? kColours[1] : leaving);
        } else {
            QCOMPARE(at(400 + moved + 3), leaving);
            QCOMPARE(at(400 + moved - 3), kColours[2]);
            QCOMPARE(at(103), moved == -100 ? kColours[1] : leaving);
        }
    }

    // A line dragged further than a tile: the tile that stands across an end of the board is
    // cut there and enters at the other end, every other tile whole inside.
    void aDraggedLineWrapsBeyondOneTile_data()
    {
        QTest::addColumn<int>("travel");
        QTest::addColumn<QList<int>>("tilesAlong"); // which tile shows at 125, 175, ... 375
        QTest::newRow("a tile and a half right") << kTile * 3 / 2 << QList<int>{1, 2, 2, 0, 0, 1};
        QTest::newRow("two and a quarter left") << -kTile * 9 / 4 << QList<int>{2, 0, 0, 1, 1, 2};
        QTest::newRow("a whole lap") << 3 * kTile << QList<int>{0, 0, 1, 1, 2, 2};
        QTest::newRow("a lap and a half back") << -kTile * 9 / 2 << QList<int>{1, 2, 2, 0, 0, 1};
    }

    void aDraggedLineWrapsBeyondOneTile()
    {
        QFETCH(int, travel);
        QFETCH(QList<int>, tilesAlong);
        Line line(false);
        line.slide->showTravel(kTile / 3);
        line.slide->showTravel(travel);
        for (int k = 0; k < tilesAlong.size(); ++k)
            QCOMPARE(line.pixelAt(125 + 50 * k, 150), kColours[tilesAlong[k]]);
        QCOMPARE(line.pixelAt(95, 150), kGround);
        QCOMPARE(line.pixelAt(405, 150), kGround);
        int cut = 0;
        for (const PictureBox *tile : line.tiles) {
            cut += tile->mask().isEmpty() ? 0 : 1;
            QVERIFY(tile->Left() > kOrigin - kTile && tile->Left() < kOrigin + 3 * kTile);
        }
        QCOMPARE(cut, travel % (3 * kTile) == 0 ? 0 : 1);
        line.slide->land(0);
        QCOMPARE(line.tiles[2]->Left(), kOrigin + 2 * kTile);
        QVERIFY(!line.shadow->isVisible());
    }

    void landingPutsEveryTileOnASlot_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<int>>("places");
        QTest::newRow("one slot on") << 1 << QList<int>{1, 2, 0};
        QTest::newRow("one slot back") << -1 << QList<int>{2, 0, 1};
        QTest::newRow("back where they stood") << 0 << QList<int>{0, 1, 2};
    }

    void landingPutsEveryTileOnASlot()
    {
        QFETCH(int, steps);
        QFETCH(QList<int>, places);
        Line line(false);
        // Partway, wrapping at the end the landing does not go to: a drag let go.
        line.slide->showTravel(steps > 0 ? kTile * 3 / 4 : -kTile / 3);
        line.slide->land(steps);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(line.tiles[i]->Left(), kOrigin + places[i] * kTile);
            QCOMPARE(line.tiles[i]->Top(), kOrigin);
            QVERIFY(line.tiles[i]->mask().isEmpty());
        }
        QVERIFY(!line.shadow->isVisible());
        QCOMPARE(line.pixelAt(100 + 50 + 100 * places[0], 150), kColours[0]);
    }
};

QTEST_MAIN(LineSlideTest)
#include "LineSlideTest.moc"
