// A Roman-style floor mosaic of stone tesserae: a fish in a sea under the sun, inside a patterned
// border.
#include "Pictures.h"

#include "Painting.h"
#include "Rng.h"

#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Covers the canvas with small turned stones and gives each one a single colour, found by asking
// what the design shows at its centre. designColour picks border, sky or sea, and the functions
// under it test shapes one after another, the first match winning, so the order of tests is the
// order of layers. A fully transparent colour means that nothing was found and the caller should
// supply its own. Shapes are sampled once per stone, so a detail thinner than a cell can
// disappear.
constexpr double cell = 12;
constexpr int borderStones = 5;
constexpr double horizon = 380;

const QColor terracotta(175, 65, 40);
const QColor cream(240, 228, 200);
const QColor outline(55, 35, 30);

double ellipseValue(double x, double y, double cx, double cy, double rx, double ry)
{
    // Gives 0 at the centre, 1 on the edge and more outside, so callers test for less than 1.
    return ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry);
}

// The border, stone by stone: dark lines either side of a chequer of cream and terracotta.
QColor borderColour(int across, int along)
{
    if (across == 0 || across == borderStones - 1)
        return outline;
    if (across == 2)
        return (along / 2) % 2 == 0 ? cream : terracotta;
    return terracotta;
}

QColor skyColour(double x, double y)
{
    const double sun = std::hypot(x - 270, y - 190);
    if (sun < 70)
        return sun < 40 ? QColor(250, 220, 80) : QColor(245, 185, 45);
    if (sun < 84)
        return QColor(220, 110, 35);
    // The cosine peaks 12 times around the circle, giving 12 rays, each about 9 degrees wide at
    // this threshold.
    const double ray = std::cos(std::atan2(y - 190, x - 270) * 12);
    if (sun < 150 && ray > 0.6)
        return sun < 120 ? QColor(245, 190, 60) : QColor(235, 140, 45);
    // A sailing boat far out on the horizon.
    if (y > horizon - 24 && x > 840 && x < 960)
        return y > horizon - 24 + std::max(0.0, (x - 940)) ? QColor(120, 70, 40)
                                                           : QColor(0, 0, 0, 0);
    if (y > horizon - 110 && y < horizon - 24 && std::abs(x - 890) < (y - horizon + 110) * 0.55
        && x <= 892)
        return cream;
    if (y > horizon - 100 && y < horizon - 24 && x > 896 && x - 896 < (y - horizon + 100) * 0.5)
        return QColor(215, 70, 50);
    for (const QPointF cloud : {QPointF(650, 120), QPointF(1000, 210), QPointF(500, 270)}) {
        if (ellipseValue(x, y, cloud.x(), cloud.y(), 110, 28) < 1
            || ellipseValue(x, y, cloud.x() + 30, cloud.y() - 22, 60, 30) < 1)
            return QColor(250, 250, 245);
    }
    return y < 160 ? QColor(135, 185, 225) : QColor(185, 218, 236);
}

QColor fishColour(double x, double y, double e)
{
    // The value grows with the square of the distance, so 0.8 marks the outer tenth or so of the
    // radius: about 12 units at the back, one stone, and 24 at the nose.
    if (e > 0.8)
        return outline;
    if (ellipseValue(x, y, 860, 575, 24, 24) < 1)
        return ellipseValue(x, y, 864, 575, 12, 12) < 1 ? outline : cream;
    // The line is 14 wide, more than a cell, so it does not slip between two stones.
    if (std::abs(x - 805 - (y - 600) * 0.15) < 7)
        return outline; // gill
    if (y > 640)
        return QColor(248, 215, 150); // pale belly
    const double stripe = std::sin((x - 520) / 46 * std::numbers::pi);
    return stripe > 0.5 ? QColor(200, 70, 30) : QColor(242, 155, 40);
}

QColor fishAt(double x, double y)
{
    const double e = ellipseValue(x, y, 700, 600, 230, 118);
    if (e < 1)
        return fishColour(x, y, e);
    // Dorsal fin above the back, tail fanning out behind.
    const double finX = x - 620;
    // The body is tested first and hides the fin's base: 510 lies below the back all along the
    // fin, so no gap opens. The upper edge slopes from 412 to about 471, with one stone's width of
    // outline.
    if (finX > 0 && finX < 170 && y < 600 - 90 && y > 600 - 118 - 70 + finX * 0.35)
        return y < 600 - 118 - 58 + finX * 0.35 ? outline : QColor(215, 60, 50);
    const double tail = 490 - x;
    if (tail > -10 && tail < 150 && std::abs(y - 600) < 10 + tail * 0.8) {
        if (tail > 136 || std::abs(y - 600) > tail * 0.8 - 4)
            return outline;
        return std::sin(std::atan2(y - 600, tail) * 9) > 0 ? QColor(225, 110, 35)
                                                           : QColor(245, 165, 50);
    }
    return QColor(0, 0, 0, 0);
}

QColor seaColour(double x, double y, QSizeF canvas)
{
    const QColor fish = fishAt(x, y);
    if (fish.alpha() > 0)
        return fish;
    const double starAngle = std::atan2(y - 800, x - 1020);
    const double starDistance = std::hypot(x - 1020, y - 800);
    // The radius swings between 8 and 80 five times per turn, which makes the five arms.
    if (starDistance < 44 + 36 * std::cos(5 * starAngle))
        return starDistance < 14 ? QColor(240, 140, 60) : QColor(205, 45, 50);
    if (ellipseValue(x, y, 420, 812, 34, 20) < 1)
        return QColor(130, 125, 120); // a pebble
    const double shell = std::hypot(x - 660, y - 805);
    if (shell < 30 && y < 820)
        return std::sin(std::atan2(y - 820, x - 660) * 7) > 0 ? QColor(240, 180, 175)
                                                              : QColor(250, 225, 210);
    // The sand's surface waves 16 up and down, about 100 above the inner edge of the border.
    // Starfish, pebble and shell are tested earlier and so lie on top of it; the weeds come later
    // and end where it starts.
    const double sand = canvas.height() - borderStones * cell - 100 + 16 * std::sin(x / 110);
    if (y > sand)
        return y - sand < cell ? QColor(185, 155, 95) : QColor(218, 188, 128);
    for (const double root : {120.0, 170.0, 230.0, 1110.0, 1150.0}) {
        // The root's position also sets the phase, height and colour, so the weeds differ without
        // random draws: 120 starts at y = 552 and 230 at 612.
        const double sway = root + 22 * std::sin((y - 400) / 55 + root);
        if (y > 540 + std::fmod(root, 7) * 12 && std::abs(x - sway) < 10)
            return std::fmod(root, 3) < 1 ? QColor(45, 130, 65) : QColor(85, 160, 60);
    }
    if (std::sin(y / 30 + 0.9 * std::sin(x / 80)) > 0.8)
        return QColor(100, 170, 215);
    return y < horizon + 60 ? QColor(50, 120, 185) : QColor(30, 85, 155);
}

QColor designColour(int column, int row, int columns, int rows, QPointF at, QSizeF canvas)
{
    // Distance in stones to the nearest edge, 0 at the rim. The border goes by these indices, not
    // by the shifted centre, so its lines stay regular.
    const int across = std::min({column, row, columns - 1 - column, rows - 1 - row});
    if (across < borderStones) {
        const bool vertical = across == column || across == columns - 1 - column;
        return borderColour(across, vertical ? row : column);
    }
    if (at.y() < horizon) {
        const QColor sky = skyColour(at.x(), at.y());
        if (sky.alpha() > 0)
            return sky;
        return QColor(185, 218, 236);
    }
    return seaColour(at.x(), at.y(), canvas);
}

} // namespace

QImage mosaico(QSize size)
{
    Rng rng(4004);
    return paintScaled(size, 1200, [&](QPainter &painter, QSizeF canvas) {
        painter.fillRect(QRectF(QPointF(0, 0), canvas), QColor(200, 195, 182));
        painter.setPen(Qt::NoPen);
        const int columns = static_cast<int>(canvas.width() / cell);
        const int rows = static_cast<int>(canvas.height() / cell);
        // Only whole stones are laid; the remainder is split evenly between both sides.
        const double offsetX = (canvas.width() - columns * cell) / 2;
        const double offsetY = (canvas.height() - rows * cell) / 2;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QPointF centre{offsetX + (column + 0.5) * cell + rng.range(-0.8, 0.8),
                                     offsetY + (row + 0.5) * cell + rng.range(-0.8, 0.8)};
                const QColor base = designColour(column, row, columns, rows, centre, canvas);
                // Every stone differs a little in tone, as cut stone does.
                const int tone = rng.below(21) - 10;
                const auto vary = [&](int channel) {
                    return std::clamp(channel + tone + rng.below(7) - 3, 0, 255);
                };
                // Takes red, green and blue but not alpha, so the design has to return opaque
                // colours; a transparent one would come out nearly black. The shared tone shifts
                // the stone by up to 10 and each channel by up to 3 more. Braces keep the three
                // draws in order.
                const QColor stone{vary(base.red()), vary(base.green()), vary(base.blue())};
                // Stones come out 8.6 to 9.8 across in a cell of 12, and the background shows
                // between them as grout.
                const double half = cell / 2 - 1.1 - rng.range(0, 0.6);
                QTransform turn;
                // Points are turned first and moved second, so the square built around the origin
                // rotates about its own centre. The highlight uses the same transform and stays on
                // its stone.
                turn.translate(centre.x(), centre.y());
                turn.rotate(rng.range(-6, 6));
                painter.setBrush(stone);
                painter.drawPolygon(turn.map(QPolygonF(QRectF(-half, -half, 2 * half, 2 * half))));
                // A lighter upper edge gives each stone a little relief.
                painter.setBrush(QColor(255, 255, 255, 45));
                painter.drawPolygon(
                    turn.map(QPolygonF(QRectF(-half, -half, 2 * half, half * 0.45))));
            }
        }
    });
}
