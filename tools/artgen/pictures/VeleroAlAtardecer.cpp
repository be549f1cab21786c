// A sailing boat crossing the path of the setting sun, under a sky turning from violet to gold.
#include "Pictures.h"

#include "Painting.h"
#include "Rng.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

// Paints a sunset at sea from back to front: sky, land, water, boat, birds. The horizon and the
// sun's position are shared, so the sky, the coast and the glitter on the water stay aligned when
// either changes; the boat has fixed coordinates. The sea is an opaque fill that also trims
// whatever the sky and land leave below the horizon, so it has to come after them and before the
// boat.
constexpr double horizon = 560;
const QPointF sun(1000, 520);

void paintSky(QPainter &painter, Rng &rng, QSizeF canvas)
{
    const QRectF sky(0, 0, canvas.width(), horizon);
    painter.fillRect(sky,
                     verticalGradient(sky,
                                      {{0, QColor(50, 30, 95)},
                                       {0.4, QColor(180, 70, 110)},
                                       {0.75, QColor(245, 140, 70)},
                                       {1, QColor(255, 205, 110)}}));
    // The glow reaches far below the horizon; the sea covers that part later.
    paintGlow(painter, sun, 560, QColor(255, 190, 100, 150));
    // The first stars and a young moon in the darkening east.
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor(255, 245, 230, 120 + rng.below(120)));
        painter.drawEllipse(QPointF{rng.range(0, canvas.width()), rng.range(0, 150)}, 1.2, 1.2);
    }
    QPainterPath moon;
    moon.addEllipse(QPointF(240, 110), 34, 34);
    QPainterPath bite;
    bite.addEllipse(QPointF(256, 98), 30, 30);
    // The second disc is centred 20 units from the first and has radius 30, so it cuts through the
    // rim on one side and leaves a crescent 24 units thick on the other.
    painter.setBrush(QColor(255, 240, 215, 230));
    painter.drawPath(moon.subtracted(bite));
    // Long thin clouds, lit pink from below.
    for (int i = 0; i < 14; ++i) {
        const QPointF at{rng.range(-100, canvas.width()), rng.range(80, 430)};
        const double width = rng.range(160, 420);
        const double height = rng.range(8, 20);
        // Clouds get warmer toward the horizon: red rises from 144 at y = 80 to 250 at y = 430.
        const double warmth = at.y() / 430;
        painter.setBrush(QColor(static_cast<int>(120 + 130 * warmth),
                                static_cast<int>(60 + 60 * warmth), 110, 150));
        painter.drawEllipse(QRectF(at.x(), at.y(), width, height));
        painter.setBrush(QColor(255, 180, 140, 90));
        painter.drawEllipse(
            QRectF(at.x() + width * 0.1, at.y() + height * 0.55, width * 0.8, height * 0.5));
    }
    painter.save();
    // The sun's disc reaches down to 615, past the horizon at 560; the clip cuts it off at the
    // waterline. It is painted after the clouds and so hides those it meets.
    painter.setClipRect(sky);
    painter.setBrush(QColor(255, 235, 160));
    painter.drawEllipse(sun, 95, 95);
    painter.restore();
}

void paintIsland(QPainter &painter, Rng &rng)
{
    painter.setBrush(QColor(80, 35, 70));
    painter.drawPath(ridgePath(rng, -20, 520, horizon - 45, 40, horizon + 1, 0.55));
    QPainterPath headland;
    // Land ends 1 unit below the horizon, so the sea overlaps it and no bright line shows between
    // them.
    headland.moveTo(1280, horizon + 1);
    headland.cubicTo(1350, horizon - 26, 1450, horizon - 44, 1620, horizon - 38);
    headland.lineTo(1620, horizon + 1);
    headland.closeSubpath();
    painter.setBrush(QColor(60, 25, 55));
    painter.drawPath(headland);
}

void paintSea(QPainter &painter, Rng &rng, QSizeF canvas)
{
    const QRectF sea(0, horizon, canvas.width(), canvas.height() - horizon);
    painter.fillRect(
        sea,
        verticalGradient(
            sea, {{0, QColor(235, 140, 80)}, {0.3, QColor(150, 70, 90)}, {1, QColor(40, 20, 55)}}));
    for (int i = 0; i < 700; ++i) {
        const double depth = rng.uniform();
        // Squaring gathers the streaks near the horizon: depth 0.5 lands a quarter of the way
        // down. Their size grows with depth.
        const double y = horizon + 2 + depth * depth * (canvas.height() - horizon);
        const double x = rng.range(-40, canvas.width());
        painter.setBrush(rng.chance(0.5) ? QColor(255, 170, 110, 60) : QColor(40, 15, 45, 60));
        painter.drawRect(QRectF(x, y, 10 + depth * 90, 0.8 + depth * 2.5));
    }
    // The sun's road of glitter on the water.
    for (int i = 0; i < 650; ++i) {
        const double depth = rng.uniform();
        const double y = horizon + 2 + depth * (canvas.height() - horizon);
        const double spread = 70 + depth * 230;
        // The second random factor pulls glints toward the middle, so the road is dense at its
        // centre and thin at the sides. At depth 0.5 they stray at most 185 units.
        const double x = sun.x() + rng.range(-1, 1) * spread * rng.uniform();
        painter.setBrush(QColor(255, 225, 140, static_cast<int>(220 - 120 * depth)));
        // The offset is half the width, which centres the glint on x.
        painter.drawRect(QRectF(x - 5 - depth * 25, y, 10 + depth * 50, 1 + depth * 3));
    }
}

void paintBoat(QPainter &painter)
{
    const QColor silhouette(35, 15, 40);
    painter.setBrush(silhouette);
    QPainterPath hull;
    hull.moveTo(400, 690);
    hull.lineTo(700, 690);
    hull.quadTo(680, 722, 620, 728);
    hull.lineTo(450, 728);
    hull.quadTo(415, 715, 400, 690);
    painter.drawPath(hull);
    painter.drawRect(QRectF(548, 390, 6, 300));
    // Each sail stands 4 units clear of the mast, so sky shows through between the dark shapes.
    painter.drawPolygon(QPolygonF{QPointF(544, 400), QPointF(544, 678), QPointF(420, 678)});
    painter.drawPolygon(QPolygonF{QPointF(558, 420), QPointF(675, 678), QPointF(558, 678)});
    // Warm light on the sails' edges, from the sun behind.
    painter.setPen(QPen(QColor(255, 170, 90, 180), 2));
    painter.drawLine(QPointF(558, 420), QPointF(675, 678));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 12, 35, 120));
    // The reflection is eight bars that narrow from 250 to 152 units; every second one is shifted
    // by 14 to look broken by waves.
    for (int i = 0; i < 8; ++i)
        painter.drawRect(QRectF(420 + (i % 2) * 14, 732 + i * 9, 250 - i * 14, 3));
}

void paintBirds(QPainter &painter)
{
    painter.setPen(QPen(QColor(40, 20, 45), 2.4, Qt::SolidLine, Qt::RoundCap));
    // Without a brush the wings stay open strokes instead of filled shapes.
    painter.setBrush(Qt::NoBrush);
    const QPointF birds[] = {{1240, 180}, {1290, 205}, {1200, 220}, {1330, 160}, {1160, 250}};
    for (const QPointF &at : birds) {
        painter.drawPath(birdWings(at, QPointF(13, 3), QPointF(6, 8)));
    }
    painter.setPen(Qt::NoPen);
}

} // namespace

QImage veleroAlAtardecer(QSize size)
{
    Rng rng(9009);
    QImage image = paintScaled(size, 1600, [&](QPainter &painter, QSizeF canvas) {
        painter.setPen(Qt::NoPen);
        paintSky(painter, rng, canvas);
        paintIsland(painter, rng);
        paintSea(painter, rng, canvas);
        paintBoat(painter);
        paintBirds(painter);
    });
    // Added last so that it covers all layers evenly.
    addGrain(image, rng, 3);
    return image;
}
