// A red and white lighthouse on the rocks at dusk, its beams sweeping over the sea.
#include "Pictures.h"

#include "Painting.h"
#include "Rng.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

// Builds a dusk seascape from back to front: sky, sea, light beams, rocks, house, tower and gulls,
// each covering part of what came before. The helpers share these fixed canvas coordinates, so
// moving the tower or the horizon also calls for a look at the rocks, house and foam, which use
// plain numbers. They also share the painter, which faro hands over without a pen; a helper that
// sets one clears it again before returning. Sky, sea, rocks and the final grain draw in turn from
// one Rng, so their order matters to the result.
constexpr double horizon = 560;
constexpr double towerFoot = 600;
constexpr double towerTop = 250;
constexpr double towerX = 210;

void paintSky(QPainter &painter, Rng &rng, QSizeF canvas)
{
    const QRectF sky(0, 0, canvas.width(), horizon);
    painter.fillRect(sky,
                     verticalGradient(sky,
                                      {{0, QColor(25, 30, 85)},
                                       {0.5, QColor(120, 70, 130)},
                                       {0.8, QColor(235, 125, 95)},
                                       {1, QColor(252, 200, 125)}}));
    for (int i = 0; i < 90; ++i) {
        // Stars keep to the top 40 percent of the sky, above y = 224, clear of the bright bands
        // near the horizon. Braces fix the order of the two draws, which parentheses would leave
        // to the compiler.
        const QPointF at{rng.range(0, canvas.width()), rng.range(0, horizon * 0.4)};
        const int brightness = 150 + rng.below(105);
        painter.setBrush(QColor(brightness, brightness, 255, 200));
        const double radius = rng.range(0.5, 1.4);
        painter.drawEllipse(at, radius, radius);
    }
    painter.setBrush(QColor(120, 60, 90, 120));
    for (int i = 0; i < 5; ++i) {
        const QRectF haze{rng.range(190, 480), rng.range(375, 490), rng.range(120, 280),
                          rng.range(10, 20)};
        painter.drawEllipse(haze);
    }
}

void paintSea(QPainter &painter, Rng &rng, QSizeF canvas)
{
    const QRectF sea(0, horizon, canvas.width(), canvas.height() - horizon);
    painter.fillRect(
        sea,
        verticalGradient(
            sea,
            {{0, QColor(150, 110, 140)}, {0.25, QColor(45, 60, 120)}, {1, QColor(15, 25, 60)}}));
    for (int i = 0; i < 300; ++i) {
        const double depth = rng.uniform();
        // Squaring depth crowds the glints towards the horizon, as distance does: on a canvas 800
        // high, depth 0.5 lands at 622, only about a quarter of the way down. Nearer glints are
        // also thicker and longer, from 8 up to 48 units.
        const double y = horizon + 2 + depth * depth * (canvas.height() - horizon);
        const double x = rng.range(-30, canvas.width());
        painter.setPen(QPen(rng.chance(0.5) ? QColor(250, 190, 150, 70) : QColor(200, 210, 255, 50),
                            0.6 + depth * 1.5));
        painter.drawLine(QPointF(x, y), QPointF(x + 8 + depth * 40, y));
    }
    painter.setPen(Qt::NoPen);
    // A ship far out, with its lights on.
    painter.setBrush(QColor(30, 25, 45));
    // The hull reaches from 2 above the horizon to 5 below it, so it sits in the water, and the
    // cabin's lower edge rests exactly on the deck.
    painter.drawPolygon(QPolygonF{QPointF(470, horizon - 2), QPointF(540, horizon - 2),
                                  QPointF(532, horizon + 5), QPointF(476, horizon + 5)});
    painter.drawRect(QRectF(495, horizon - 11, 22, 9));
    painter.setBrush(QColor(255, 230, 150));
    painter.drawEllipse(QPointF(500, horizon - 6), 1.5, 1.5);
    painter.drawEllipse(QPointF(510, horizon - 6), 1.5, 1.5);
}

void paintBeams(QPainter &painter)
{
    // The lamp lies at y = 218, inside the lantern room that paintTower later draws from 200 to
    // 242. Both beams start here and are covered by the tower at their root.
    const QPointF lamp(towerX, towerTop - 32);
    for (const double reach : {640.0, -420.0}) {
        // The fade runs sideways over the full reach and is fully transparent where the polygon
        // ends, so the beam has no visible far edge. A negative reach points it left.
        QLinearGradient fade(lamp, lamp + QPointF(reach, 0));
        fade.setColorAt(0, QColor(255, 245, 180, 150));
        fade.setColorAt(1, QColor(255, 245, 180, 0));
        painter.setBrush(fade);
        painter.drawPolygon(QPolygonF{lamp, lamp + QPointF(reach, -70), lamp + QPointF(reach, 55)});
    }
    paintGlow(painter, lamp, 70, QColor(255, 240, 170, 220));
}

void paintRocks(QPainter &painter, Rng &rng, QSizeF canvas)
{
    QPainterPath rocks;
    rocks.moveTo(0, 520);
    rocks.lineTo(60, 540);
    rocks.lineTo(110, 580);
    rocks.lineTo(170, 590);
    rocks.lineTo(260, 585);
    rocks.lineTo(330, 610);
    rocks.lineTo(400, 660);
    rocks.lineTo(450, 720);
    rocks.lineTo(520, 760);
    rocks.lineTo(560, canvas.height());
    rocks.lineTo(0, canvas.height());
    rocks.closeSubpath();
    painter.setBrush(verticalGradient(QRectF(0, 520, 560, 280),
                                      {{0, QColor(95, 80, 80)}, {1, QColor(40, 32, 35)}}));
    painter.drawPath(rocks);
    // Facets of lighter and darker stone.
    painter.save();
    // The clip holds until restore, so facets, grass and stones show only inside the rock outline.
    painter.setClipPath(rocks);
    for (int i = 0; i < 60; ++i) {
        const QPointF at{rng.range(0, 560), rng.range(540, canvas.height())};
        const double size = rng.range(15, 45);
        painter.setBrush(rng.chance(0.5) ? QColor(150, 125, 120, 70) : QColor(20, 15, 20, 70));
        painter.drawPolygon(
            QPolygonF{at, at + QPointF(size, size * 0.3), at + QPointF(size * 0.4, size * 0.8)});
    }
    // Tufts of grass along the crest, and a path of stepping stones down from the door.
    for (int i = 0; i < 400; ++i) {
        const double t = rng.uniform();
        // The fraction is measured along the whole closed outline, bottom and left edge included.
        // On a canvas 800 high that is about 1494 units, so the range 0.02 to 0.30 runs from near
        // the left edge to just past the point (400, 660). Changing the outline shifts where the
        // grass grows.
        const QPointF crest = rocks.pointAtPercent(0.02 + t * 0.28);
        const QPointF foot = crest + QPointF(0, rng.range(0, 14));
        painter.setPen(QPen(QColor{70 + rng.below(40), 110 + rng.below(50), 50, 200}, 1.4,
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(foot, foot + QPointF{rng.range(-3, 3), -rng.range(4, 10)});
    }
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        // Stones step left and down and grow as they come nearer: the first lies near (205, 625),
        // just below the door, the last near (73, 781) and 23 wide in radius.
        const QPointF stone(205 - i * 22 + rng.range(-4, 4), 625 + i * 26);
        painter.setBrush(QColor(175, 160, 145));
        painter.drawEllipse(stone, 14 + i * 1.5, 6 + i * 0.8);
    }
    painter.restore();
    // Foam where the waves break on the rocks.
    for (int i = 0; i < 80; ++i) {
        const double t = rng.uniform();
        // A straight line from (330, 610) to (560, 800) stands in for the lower slope. The foam
        // comes after restore, so it can spill past the rocks onto the sea.
        const QPointF on(330 + t * 230, 610 + t * 190);
        painter.setBrush(QColor(240, 240, 250, 120 + rng.below(100)));
        const QRectF spray{on.x() + rng.range(-10, 15), on.y() + rng.range(-8, 4), rng.range(6, 20),
                           rng.range(4, 10)};
        painter.drawEllipse(spray);
    }
}

void paintTower(QPainter &painter)
{
    const double footHalf = 48;
    const double topHalf = 30;
    // Half-width grows evenly from 30 at the top to 48 at the foot. At y = 300, the first joint
    // between bands, it is 30 + 18 * 50 / 350, about 32.6. Neighbouring bands take the same value
    // at their joint, so the sides stay straight.
    auto halfAt = [&](double y) {
        return topHalf + (footHalf - topHalf) * (y - towerTop) / (towerFoot - towerTop);
    };
    constexpr int bands = 7;
    for (int band = 0; band < bands; ++band) {
        const double y0 = towerTop + (towerFoot - towerTop) * band / bands;
        const double y1 = towerTop + (towerFoot - towerTop) * (band + 1) / bands;
        // Spans the foot's width for each band, not the band's own, so light and shade line up
        // down the tower.
        QLinearGradient round(towerX - footHalf, 0, towerX + footHalf, 0);
        const QColor base = band % 2 == 0 ? QColor(205, 40, 40) : QColor(245, 240, 232);
        round.setColorAt(0, base.lighter(112));
        round.setColorAt(0.6, base);
        round.setColorAt(1, base.darker(170));
        painter.setBrush(round);
        painter.drawPolygon(
            QPolygonF{QPointF(towerX - halfAt(y0), y0), QPointF(towerX + halfAt(y0), y0),
                      QPointF(towerX + halfAt(y1), y1), QPointF(towerX - halfAt(y1), y1)});
    }
    painter.setBrush(QColor(50, 40, 45));
    painter.drawRect(QRectF(towerX - 9, towerFoot - 34, 18, 34));
    painter.drawRect(QRectF(towerX - 6, 360, 12, 18));
    painter.drawRect(QRectF(towerX - 6, 470, 12, 18));
    // Gallery, lantern room and dome.
    painter.setBrush(QColor(40, 40, 50));
    painter.drawRect(QRectF(towerX - 42, towerTop - 8, 84, 10));
    painter.setPen(QPen(QColor(40, 40, 50), 2));
    // Nine posts, ten apart. The lantern room is painted afterwards and hides those in the middle.
    for (double x = towerX - 40; x <= towerX + 40; x += 10)
        painter.drawLine(QPointF(x, towerTop - 8), QPointF(x, towerTop - 22));
    painter.drawLine(QPointF(towerX - 42, towerTop - 22), QPointF(towerX + 42, towerTop - 22));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 235, 150));
    painter.drawRect(QRectF(towerX - 22, towerTop - 50, 44, 42));
    painter.setBrush(QColor(40, 40, 50));
    painter.drawRect(QRectF(towerX - 2, towerTop - 50, 4, 42));
    QPainterPath dome;
    dome.moveTo(towerX - 28, towerTop - 50);
    dome.quadTo(towerX, towerTop - 95, towerX + 28, towerTop - 50);
    dome.closeSubpath();
    painter.setBrush(QColor(180, 35, 35));
    painter.drawPath(dome);
    painter.drawRect(QRectF(towerX - 2, towerTop - 100, 4, 20));
}

void paintKeepersHouse(QPainter &painter)
{
    painter.setBrush(QColor(235, 230, 220));
    painter.drawRect(QRectF(260, 545, 90, 50));
    painter.setBrush(QColor(120, 40, 35));
    // The eaves overlap the wall by 2 so no gap shows. The left tip at 252 runs behind the tower,
    // which is painted later and reaches to about 255 there.
    painter.drawPolygon(QPolygonF{QPointF(252, 547), QPointF(305, 515), QPointF(358, 547)});
    painter.setBrush(QColor(255, 210, 110));
    painter.drawRect(QRectF(275, 560, 16, 14));
    painter.drawRect(QRectF(318, 560, 16, 14));
}

void paintGulls(QPainter &painter)
{
    painter.setPen(QPen(QColor(245, 240, 240), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF gulls[] = {{420, 300}, {470, 270}, {380, 250}};
    for (const QPointF &at : gulls) {
        painter.drawPath(birdWings(at, QPointF(14, 4), QPointF(7, 9)));
    }
    painter.setPen(Qt::NoPen);
}

} // namespace

QImage faro(QSize size)
{
    Rng rng(8008);
    QImage image = paintScaled(size, 600, [&](QPainter &painter, QSizeF canvas) {
        painter.setPen(Qt::NoPen);
        paintSky(painter, rng, canvas);
        paintSea(painter, rng, canvas);
        paintBeams(painter);
        paintRocks(painter, rng, canvas);
        paintKeepersHouse(painter);
        paintTower(painter);
        paintGulls(painter);
    });
    addGrain(image, rng, 2);
    return image;
}
