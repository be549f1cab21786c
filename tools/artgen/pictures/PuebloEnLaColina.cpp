// A white village climbing a hill to its church, with cypresses, olive groves and a winding road.
#include "Pictures.h"

#include "Painting.h"
#include "Rng.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Paints a hill village from the sky forward, each layer covering part of the last. The curve in
// hillTop ties the scene together: it shapes the hill and decides where olive trees and houses may
// stand. The rows of houses are centred on the summit, but church, road and cypresses have fixed
// coordinates, so moving the summit means moving them by hand. One Rng is shared by the random
// steps, so their order affects the result.
const QPointF summit(470, 205);

// Height of the hill's outline at x.
double hillTop(double x)
{
    const double d = (x - summit.x()) / 330;
    // Steep near the summit, then flattening out: y grows downward, and 330 units to either side d
    // * d = 1 gives 205 + 260 / 1.6 = 367.5. However far x goes, the result stays below 205 + 260
    // / 0.6, about 638.
    return summit.y() + 260 * d * d / (1 + 0.6 * d * d);
}

// Follows the curve in straight steps of 5 units. A canvas width that is a multiple of 5 gets its
// last point exactly on the right edge.
QPainterPath hillPath(QSizeF canvas)
{
    QPainterPath hill;
    hill.moveTo(0, canvas.height());
    for (double x = 0; x <= canvas.width(); x += 5)
        hill.lineTo(x, hillTop(x));
    hill.lineTo(canvas.width(), canvas.height());
    hill.closeSubpath();
    return hill;
}

void paintBackdrop(QPainter &painter, Rng &rng, QSizeF canvas)
{
    const QRectF sky(QPointF(0, 0), canvas);
    painter.fillRect(
        sky, verticalGradient(sky, {{0, QColor(40, 120, 210)}, {0.6, QColor(175, 215, 245)}}));
    paintGlow(painter, QPointF(120, 90), 150, QColor(255, 240, 190, 200));
    painter.setBrush(QColor(255, 250, 225));
    painter.drawEllipse(QPointF(120, 90), 34, 34);
    paintCloud(painter, rng, QPointF(650, 80), 220, QColor(255, 255, 255, 220));
    paintCloud(painter, rng, QPointF(330, 140), 150, QColor(255, 255, 255, 200));
    painter.setBrush(QColor(150, 170, 200));
    painter.drawPath(ridgePath(rng, 0, canvas.width(), 330, 60, canvas.height(), 0.55));
    painter.setBrush(QColor(120, 150, 140));
    painter.drawPath(ridgePath(rng, 0, canvas.width(), 380, 40, canvas.height(), 0.5));
}

void paintHill(QPainter &painter, Rng &rng, QSizeF canvas)
{
    const QPainterPath hill = hillPath(canvas);
    painter.setBrush(verticalGradient(
        QRectF(0, summit.y(), canvas.width(), canvas.height() - summit.y()),
        {{0, QColor(170, 165, 95)}, {0.5, QColor(120, 145, 70)}, {1, QColor(80, 115, 50)}}));
    painter.drawPath(hill);
    // Terraces of olive trees on the lower slopes.
    painter.save();
    painter.setClipPath(hill);
    for (int row = 0; row < 9; ++row) {
        const double y = 420 + row * 22;
        // Each row starts at a random offset so the trees do not line up in columns. Lower rows
        // are nearer, so spacing grows from 34 to 58 and size from 6 to 15.6.
        for (double x = rng.range(0, 30); x < canvas.width(); x += 34 + row * 3) {
            // Keeps trees at least 40 units below the outline. At x = 100 the outline is at about
            // 391, so the row at 420 is skipped and the one at 442 is planted.
            if (y < hillTop(x) + 40)
                continue;
            const double size = 6 + row * 1.2;
            painter.setBrush(QColor(85, 110, 60));
            painter.drawEllipse(QPointF(x, y), size * 1.2, size);
            painter.setBrush(QColor(120, 140, 80));
            painter.drawEllipse(QPointF(x - size * 0.3, y - size * 0.3), size * 0.6, size * 0.45);
        }
    }
    painter.restore();
}

// Strokes one path twice, 26 wide and then 12 wide, which leaves a darker verge of 7 units on each
// side. It must come before the village and meadow, which cover parts of it.
void paintRoad(QPainter &painter)
{
    QPainterPath road;
    road.moveTo(560, 620);
    road.cubicTo(420, 540, 700, 500, 560, 430);
    road.cubicTo(470, 390, 600, 340, 520, 300);
    painter.setPen(QPen(QColor(215, 190, 140), 26, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(road);
    painter.setPen(QPen(QColor(235, 215, 170), 12, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(road);
    painter.setPen(Qt::NoPen);
}

struct House
{
    QRectF front;
    double side; // width of the shaded side wall
    QColor wall;
};

void paintHouse(QPainter &painter, Rng &rng, const House &house)
{
    const QRectF &f = house.front;
    painter.setBrush(house.wall.darker(125));
    // The side wall leans up to the right to suggest depth: a front 30 wide gets a side of 9,
    // raised by 3.6 at its far edge.
    painter.drawPolygon(
        QPolygonF{f.topRight(), f.topRight() + QPointF(house.side, -house.side * 0.4),
                  f.bottomRight() + QPointF(house.side, -house.side * 0.4), f.bottomRight()});
    painter.setBrush(house.wall);
    painter.drawRect(f);
    painter.setBrush(QColor(190, 85, 50));
    // From the left eave to the ridge, then to the far corner above the side wall, and back to the
    // near right corner. The 3 units are the overhang; the last two points follow the slant of the
    // side wall.
    painter.drawPolygon(QPolygonF{
        f.topLeft() + QPointF(-3, 1),
        QPointF(f.center().x() + house.side * 0.3, f.top() - f.width() * 0.3),
        f.topRight() + QPointF(house.side + 3, -house.side * 0.4), f.topRight() + QPointF(3, 1)});
    const QColor shutters[] = {{40, 90, 160}, {40, 120, 80}, {120, 60, 40}};
    // The bound must match the number of shutters; the door further down uses its own brush.
    painter.setBrush(shutters[rng.below(3)]);
    // Windows scale with the house but never get narrower than 3 units. The door is sized from
    // them as well.
    const double window = std::max(3.0, f.width() * 0.16);
    painter.drawRect(
        QRectF(f.left() + f.width() * 0.18, f.top() + f.height() * 0.25, window, window * 1.2));
    if (f.width() > 24)
        painter.drawRect(QRectF(f.right() - f.width() * 0.18 - window, f.top() + f.height() * 0.25,
                                window, window * 1.2));
    if (rng.chance(0.6)) {
        painter.setBrush(QColor(110, 70, 45));
        painter.drawRect(
            QRectF(f.center().x() - window / 2, f.bottom() - window * 1.8, window, window * 1.8));
    }
}

// Order matters: the tower is painted after the nave and its roof so that it stands in front of
// the right eave. The pen is on only for the cross.
void paintChurch(QPainter &painter)
{
    const QColor wall(245, 238, 220);
    painter.setBrush(wall.darker(120));
    painter.drawRect(QRectF(500, 165, 40, 45));
    painter.setBrush(wall);
    painter.drawRect(QRectF(430, 160, 75, 50));
    painter.setBrush(QColor(190, 85, 50));
    painter.drawPolygon(QPolygonF{QPointF(425, 162), QPointF(467, 135), QPointF(510, 162)});
    // Bell tower.
    painter.setBrush(wall);
    painter.drawRect(QRectF(505, 95, 28, 80));
    painter.setBrush(QColor(70, 55, 50));
    painter.drawRect(QRectF(512, 106, 14, 18));
    painter.setBrush(QColor(220, 180, 60));
    painter.drawEllipse(QPointF(519, 118), 4, 4);
    painter.setBrush(QColor(190, 85, 50));
    painter.drawPolygon(QPolygonF{QPointF(502, 96), QPointF(519, 62), QPointF(536, 96)});
    painter.setPen(QPen(QColor(60, 50, 45), 2));
    painter.drawLine(QPointF(519, 62), QPointF(519, 48));
    painter.drawLine(QPointF(513, 54), QPointF(525, 54));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 70, 45));
    painter.drawRect(QRectF(460, 185, 14, 25));
}

void paintVillage(QPainter &painter, Rng &rng)
{
    // Houses are collected first and painted later, so that they can be sorted by depth.
    std::vector<House> houses;
    // Rows of houses fan out down the hill below the church.
    for (int row = 0; row < 7; ++row) {
        const double y = 215 + row * 30;
        const double half = 55 + row * 38;
        // Rows widen from 55 units either side of the summit to 283. Random steps of 30 to 44
        // against widths of 22 to 34 let neighbours overlap a little or leave gaps.
        for (double x = summit.x() - half; x < summit.x() + half;
             x += rng.range(30, 44) + row * 2) {
            // Skips places above the hill or too close to its outline: in the first row, at y =
            // 215, x = 415 needs 220 and is skipped, while x = 470 needs 213 and is kept.
            if (y < hillTop(x) + 8)
                continue;
            const double width = rng.range(22, 34) + row * 2;
            const double height = rng.range(16, 24) + row * 1.5;
            const int tint = rng.below(4);
            const QColor walls[]
                = {{250, 248, 240}, {245, 235, 210}, {250, 240, 225}, {235, 230, 225}};
            houses.push_back({QRectF(x, y - height, width, height), width * 0.3, walls[tint]});
        }
    }
    // Houses further down are nearer and go on top. Those with equal bottoms keep their order from
    // left to right, so a house covers the side wall of its left neighbour.
    std::stable_sort(houses.begin(), houses.end(), [](const House &a, const House &b) {
        return a.front.bottom() < b.front.bottom();
    });
    paintChurch(painter);
    // Shutters and doors are drawn at random here, in sorted order, so a change to the sorting
    // also changes which house gets what.
    for (const House &house : houses)
        paintHouse(painter, rng, house);
}

void paintCypresses(QPainter &painter)
{
    const QPointF trees[]
        = {{300, 360}, {318, 372}, {660, 330}, {700, 350}, {150, 520}, {760, 500}, {380, 250}};
    for (const QPointF &foot : trees) {
        // Taller the lower they stand: 42.5 at y = 250, 110 at y = 520.
        const double height = 40 + (foot.y() - 240) * 0.25;
        painter.setBrush(QColor(30, 70, 40));
        painter.drawEllipse(
            QRectF(foot.x() - height * 0.13, foot.y() - height, height * 0.26, height));
        painter.setBrush(QColor(50, 100, 55));
        painter.drawEllipse(
            QRectF(foot.x() - height * 0.1, foot.y() - height * 0.95, height * 0.12, height * 0.8));
    }
}

void paintMeadow(QPainter &painter, Rng &rng, QSizeF canvas)
{
    const QRectF meadow(0, 545, canvas.width(), canvas.height() - 545);
    // Fully transparent at the top and opaque from 30 percent down, so the hill and road fade into
    // the grass without an edge.
    painter.fillRect(
        meadow,
        verticalGradient(
            meadow,
            {{0, QColor(100, 150, 55, 0)}, {0.3, QColor(100, 150, 55)}, {1, QColor(70, 120, 40)}}));
    const QColor petals[] = {{235, 60, 50}, {250, 220, 60}, {255, 255, 250}, {170, 100, 210}};
    for (int i = 0; i < 350; ++i) {
        painter.setBrush(petals[rng.below(4)]);
        const QPointF at{rng.range(0, canvas.width()), rng.range(560, canvas.height())};
        // Flowers grow toward the viewer: radius 1 at y = 560, 3 at y = 600.
        const double size = 1 + (at.y() - 560) / 20;
        painter.drawEllipse(at, size, size * 0.8);
    }
}

} // namespace

QImage puebloEnLaColina(QSize size)
{
    Rng rng(1212);
    QImage image = paintScaled(size, 800, [&](QPainter &painter, QSizeF canvas) {
        painter.setPen(Qt::NoPen);
        paintBackdrop(painter, rng, canvas);
        paintHill(painter, rng, canvas);
        paintRoad(painter);
        paintVillage(painter, rng);
        paintCypresses(painter);
        paintMeadow(painter, rng, canvas);
    });
    addGrain(image, rng, 2);
    return image;
}
