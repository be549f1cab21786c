// A city skyline at night: lit windows, a crescent moon and the lights mirrored in the river.
#include "Pictures.h"

#include "Painting.h"
#include "Rng.h"

#include <QPainterPath>

#include <vector>

namespace {

// Paints the night from far to near: sky, a dim row of buildings, a brighter row, the river and
// the bridge. makeSkyline only decides shapes and colours; paintSkyline then draws them. The front
// row is kept in a list because paintRiver needs the same positions to put reflections under the
// buildings. A single seeded generator serves all random choices, so the order of draws is part of
// the picture.
constexpr double waterline = 690;

struct Building
{
    QRectF body;
    QColor wall;
    int roof; // 0 flat, 1 spire, 2 stepped, 3 antenna
};

void paintSkyAndMoon(QPainter &painter, Rng &rng, QSizeF canvas)
{
    const QRectF sky(0, 0, canvas.width(), waterline);
    painter.fillRect(
        sky,
        verticalGradient(
            sky, {{0, QColor(8, 10, 35)}, {0.55, QColor(35, 30, 85)}, {1, QColor(125, 65, 110)}}));
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        // The braces guarantee that x is drawn before y; function-style parentheses would leave
        // that order open.
        const QPointF at{rng.range(0, canvas.width()), rng.range(0, waterline * 0.6)};
        const int brightness = 120 + rng.below(135);
        // Blue gets 30 more than the other channels for a cold tint and is capped at 255, the
        // highest value QColor accepts.
        painter.setBrush(QColor(brightness, brightness, std::min(255, brightness + 30)));
        const double radius = rng.range(0.6, 1.8);
        painter.drawEllipse(at, radius, radius);
    }
    const QPointF moon(1330, 150);
    paintGlow(painter, moon, 170, QColor(240, 235, 200, 90));
    QPainterPath crescent;
    crescent.addEllipse(moon, 58, 58);
    QPainterPath shadow;
    shadow.addEllipse(moon + QPointF(26, -14), 52, 52);
    painter.setBrush(QColor(250, 245, 215));
    // The second disc is cut out of the shape rather than painted over it, so the sky and glow
    // show through the dark part. It is shifted right and up, which leaves the crescent on the
    // lower left.
    painter.drawPath(crescent.subtracted(shadow));
}

// Fills the span from left to right with buildings standing on the waterline. darkness goes to
// QColor::darker: 100 keeps the wall colour, 140 divides its brightness by 1.4.
std::vector<Building> makeSkyline(Rng &rng, double left, double right, double minHeight,
                                  double maxHeight, int darkness)
{
    std::vector<Building> row;
    double x = left;
    while (x < right) {
        const double width = rng.range(60, 150);
        const double height = rng.range(minHeight, maxHeight);
        const int tint = rng.below(4);
        const QColor walls[] = {{40, 45, 80}, {70, 40, 60}, {35, 60, 75}, {60, 55, 50}};
        row.push_back({QRectF(x, waterline - height, width, height), walls[tint].darker(darkness),
                       rng.below(4)});
        // Neighbours may overlap by up to 10 or stand up to 12 apart. As a width is at least 60, x
        // still gains 50 or more per building, so the loop ends; the last one may reach past
        // right.
        x += width + rng.range(-10, 12);
    }
    return row;
}

void paintRoof(QPainter &painter, const Building &building)
{
    const QRectF &body = building.body;
    painter.setBrush(building.wall);
    switch (building.roof) {
    case 1: {
        QPainterPath spire;
        spire.moveTo(body.left() + body.width() * 0.2, body.top());
        // The spire rises 0.9 of the body's width: a body 100 wide gets a point 90 high on a base
        // of 60. Filling closes the path, so the third side need not be drawn.
        spire.lineTo(body.center().x(), body.top() - body.width() * 0.9);
        spire.lineTo(body.right() - body.width() * 0.2, body.top());
        painter.drawPath(spire);
        break;
    }
    case 2:
        painter.drawRect(
            QRectF(body.left() + body.width() * 0.15, body.top() - 22, body.width() * 0.7, 22));
        // The upper step stands on the lower one, filling the space from 22 to 40 units above the
        // body.
        painter.drawRect(
            QRectF(body.left() + body.width() * 0.32, body.top() - 40, body.width() * 0.36, 18));
        break;
    case 3:
        painter.drawRect(QRectF(body.center().x() - 2, body.top() - 55, 4, 55));
        painter.setBrush(QColor(255, 60, 50));
        painter.drawEllipse(QPointF(body.center().x(), body.top() - 57), 4, 4);
        paintGlow(painter, QPointF(body.center().x(), body.top() - 57), 16,
                  QColor(255, 60, 50, 120));
        break;
    default:
        break;
    }
}

void paintWindows(QPainter &painter, Rng &rng, const Building &building, double litShare)
{
    const QColor lit[] = {{255, 215, 110}, {255, 185, 80}, {225, 235, 255}, {255, 240, 170}};
    const QRectF &body = building.body;
    // The spacing is chosen once per building, so its windows line up in rows and columns while
    // other buildings differ.
    const double across = 14 + rng.below(6);
    const double up = 20 + rng.below(6);
    // A window is 11 high; this limit keeps the lowest row clear of the bank that paintRiver lays
    // over the waterline.
    for (double y = body.top() + 10; y + 12 < waterline - 6; y += up) {
        for (double x = body.left() + 8; x + across * 0.55 < body.right() - 6; x += across) {
            const bool on = rng.chance(litShare);
            // A lit window takes a further draw for its colour, so changing litShare also alters
            // what is drawn after it.
            painter.setBrush(on ? lit[rng.below(4)] : building.wall.darker(150));
            painter.drawRect(QRectF(x, y, across * 0.55, 11));
        }
    }
}

void paintSkyline(QPainter &painter, Rng &rng, const std::vector<Building> &row, double litShare)
{
    for (const Building &building : row) {
        // The roof comes before the body, and the windows come last because the wall would cover
        // them. Later buildings in the row overlap earlier ones.
        paintRoof(painter, building);
        painter.setBrush(building.wall);
        painter.drawRect(building.body);
        painter.setBrush(building.wall.lighter(125));
        painter.drawRect(
            QRectF(building.body.left(), building.body.top(), 3, building.body.height()));
        paintWindows(painter, rng, building, litShare);
    }
}

void paintRiver(QPainter &painter, Rng &rng, QSizeF canvas, const std::vector<Building> &front)
{
    const QRectF river(0, waterline, canvas.width(), canvas.height() - waterline);
    painter.fillRect(river,
                     verticalGradient(river, {{0, QColor(30, 30, 70)}, {1, QColor(5, 8, 25)}}));
    painter.fillRect(QRectF(0, waterline - 4, canvas.width(), 8), QColor(20, 20, 35));
    // Broken streaks of light below every lit facade.
    const QColor lit[] = {{255, 210, 110, 150}, {255, 180, 80, 140}, {220, 230, 255, 120}};
    for (const Building &building : front) {
        for (int i = 0; i < 40; ++i) {
            const double depth = rng.uniform();
            // Streaks start 8 units below the waterline, clear of the dark bank, and stay within
            // the building's width.
            const double y = waterline + 8 + depth * (canvas.height() - waterline - 10);
            const double x = rng.range(building.body.left() + 6, building.body.right() - 12);
            painter.setBrush(
                withAlpha(lit[rng.below(3)], static_cast<int>(150 * (1 - depth * 0.7))));
            painter.drawRect(QRectF{x, y, rng.range(6, 22), rng.range(1.5, 3.5)});
        }
    }
    for (int i = 0; i < 60; ++i) {
        const double y = waterline + 10 + rng.uniform() * 200;
        painter.setBrush(QColor(250, 245, 215, 110));
        // The moon's reflection is scattered around x = 1330, the moon's own position in
        // paintSkyAndMoon; the two must move together.
        painter.drawRect(QRectF{1330 + rng.range(-40, 40), y, rng.range(10, 40), 2});
    }
}

void paintBridge(QPainter &painter)
{
    QPainterPath deck;
    deck.addRect(QRectF(60, waterline + 40, 520, 14));
    for (int arch = 0; arch < 4; ++arch) {
        QPainterPath pier;
        pier.addRect(QRectF(60 + arch * 130 + 125, waterline + 40, 18, 140));
        // united merges the overlapping rectangles. Merely adding them to one path would leave
        // holes where pier and deck cross, under Qt's default odd-even fill.
        deck = deck.united(pier);
    }
    painter.setBrush(QColor(25, 22, 40));
    painter.drawPath(deck);
    for (int lamp = 0; lamp < 9; ++lamp) {
        // Nine lamps from x = 75 to 571 fit on the deck, which spans 60 to 580. The posts are 10
        // high and end on its upper edge, at waterline + 40.
        const QPointF at(75 + lamp * 62, waterline + 30);
        painter.setBrush(QColor(25, 22, 40));
        painter.drawRect(QRectF(at.x() - 1.5, at.y(), 3, 10));
        paintGlow(painter, at, 16, QColor(255, 220, 140, 170));
        painter.setBrush(QColor(255, 235, 180));
        painter.drawEllipse(at, 3, 3);
    }
}

} // namespace

QImage ciudadDeNoche(QSize size)
{
    Rng rng(5005);
    return paintScaled(size, 1600, [&](QPainter &painter, QSizeF canvas) {
        painter.setPen(Qt::NoPen);
        paintSkyAndMoon(painter, rng, canvas);
        // The back row is taller, darker and less lit than the front one, so it shows above it and
        // looks further away.
        const std::vector<Building> back = makeSkyline(rng, -20, canvas.width(), 220, 430, 140);
        paintSkyline(painter, rng, back, 0.25);
        std::vector<Building> front = makeSkyline(rng, -30, canvas.width(), 110, 330, 100);
        // One tall tower gives the skyline a landmark.
        front.push_back({QRectF(700, waterline - 520, 110, 520), QColor(45, 50, 90), 1});
        paintSkyline(painter, rng, front, 0.45);
        paintRiver(painter, rng, canvas, front);
        paintBridge(painter);
    });
}
