// Rows of tulips in every colour running to a windmill on the horizon.
#include "Pictures.h"

#include "Painting.h"
#include "Rng.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Paints a tulip field in one-point perspective, with the backdrop and buildings first and the
// ground over their feet. paintRows lays coloured strips that converge on the vanishing point, and
// paintBlooms scatters flowers over them, using bottomX to find the strip under each point. Both
// must agree on the band width, the leaf gap and the colour index, or flowers would land on strips
// of another colour.
constexpr double horizon = 450;
// This lies 55 units above the horizon, so the strips still have some width where the field ends
// instead of pinching to a point.
const QPointF vanishing(750, 395);
constexpr double bandWidth = 230; // measured along the bottom edge
constexpr double leafShare = 0.22; // of each band, the green gap between rows
const QColor bloomColours[] = {{220, 30, 45},   {250, 205, 35}, {240, 110, 170}, {130, 60, 185},
                               {250, 248, 240}, {250, 130, 30}, {200, 20, 90}};

// Where the row through (x, y) meets the bottom edge of the picture.
double bottomX(double x, double y, double bottom)
{
    // Similar triangles: halfway down from the vanishing point to the bottom, the distance from
    // the centre doubles, so x = 850 maps to 950. y must lie below the vanishing point, as it
    // would divide by zero on it.
    return vanishing.x() + (x - vanishing.x()) * (bottom - vanishing.y()) / (y - vanishing.y());
}

void paintBackdrop(QPainter &painter, Rng &rng, QSizeF canvas)
{
    const QRectF sky(0, 0, canvas.width(), horizon);
    painter.fillRect(
        sky, verticalGradient(sky, {{0, QColor(60, 130, 215)}, {1, QColor(200, 225, 245)}}));
    const QPointF clouds[] = {{220, 110}, {700, 70}, {1150, 150}, {480, 250}, {1380, 300}};
    for (const QPointF &at : clouds)
        paintCloud(painter, rng, at, rng.range(180, 300), QColor(255, 255, 255, 220));
    painter.setBrush(QColor(120, 160, 170));
    painter.drawPath(ridgePath(rng, 0, canvas.width(), horizon - 25, 25, horizon + 2, 0.5));
    for (double x = -10; x < canvas.width(); x += rng.range(14, 30)) {
        // Braces fix the order of the two draws from left to right, which parentheses would not,
        // so the same seed gives the same trees.
        painter.setBrush(QColor{40 + rng.below(30), 90 + rng.below(30), 45});
        const double size = rng.range(7, 15);
        painter.drawEllipse(QPointF(x, horizon - size * 0.6), size, size);
    }
}

void paintBarn(QPainter &painter)
{
    painter.setBrush(QColor(170, 40, 35));
    painter.drawRect(QRectF(220, 400, 90, 52));
    painter.setBrush(QColor(80, 50, 45));
    painter.drawPolygon(QPolygonF{QPointF(212, 402), QPointF(265, 368), QPointF(318, 402)});
    painter.setPen(QPen(QColor(245, 240, 230), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(250, 420, 30, 32));
    painter.drawLine(QPointF(250, 420), QPointF(280, 452));
    painter.drawLine(QPointF(280, 420), QPointF(250, 452));
    painter.setPen(Qt::NoPen);
}

void paintWindmill(QPainter &painter)
{
    const QPointF hub(1180, 330);
    QLinearGradient wall(1150, 0, 1210, 0);
    wall.setColorAt(0, QColor(250, 248, 240));
    wall.setColorAt(1, QColor(180, 175, 170));
    painter.setBrush(wall);
    // The base reaches 4 units below the horizon. paintRows later paints over that part, which
    // leaves no gap between wall and field.
    painter.drawPolygon(QPolygonF{QPointF(1150, horizon + 4), QPointF(1210, horizon + 4),
                                  QPointF(1196, 335), QPointF(1164, 335)});
    painter.setBrush(QColor(60, 45, 40));
    painter.drawRect(QRectF(1172, 420, 16, 30));
    painter.setBrush(QColor(150, 40, 35));
    QPainterPath cap;
    cap.moveTo(1158, 338);
    cap.quadTo(1180, 300, 1202, 338);
    cap.closeSubpath();
    painter.drawPath(cap);
    for (int sail = 0; sail < 4; ++sail) {
        painter.save();
        painter.translate(hub);
        // The sails stand at 20, 110, 200 and 290 degrees. Saving and restoring on each pass keeps
        // the turns from adding up.
        painter.rotate(20 + sail * 90);
        painter.setBrush(QColor(235, 225, 205));
        painter.drawRect(QRectF(6, -2, 120, 20));
        painter.setPen(QPen(QColor(110, 75, 50), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(6, -2, 120, 20));
        for (double x = 26; x < 126; x += 20)
            painter.drawLine(QPointF(x, -2), QPointF(x, 18));
        painter.drawLine(QPointF(0, 0), QPointF(126, 0));
        painter.setPen(Qt::NoPen);
        painter.restore();
    }
    painter.setBrush(QColor(60, 45, 40));
    painter.drawEllipse(hub, 6, 6);
}

void paintRows(QPainter &painter, QSizeF canvas)
{
    const double bottom = canvas.height();
    painter.fillRect(QRectF(0, horizon, canvas.width(), bottom - horizon), QColor(70, 120, 45));
    // Ratio of a strip's width at the horizon to its width at the bottom edge.
    const double scale = (horizon - vanishing.y()) / (bottom - vanishing.y());
    // The bands start and end far outside the canvas at the bottom, because they draw together
    // towards the horizon and must still fill its width there.
    for (int band = -12; band < 14; ++band) {
        const double from = vanishing.x() + band * bandWidth;
        // Of 230 units, 179.4 carry flowers and the remaining 50.6 show the green ground.
        const double to = from + bandWidth * (1 - leafShare);
        const auto atHorizon = [&](double x) {
            return vanishing.x() + (x - vanishing.x()) * scale;
        };
        // Adding 70, a multiple of 7, keeps the index from going negative without shifting the
        // colours: band -12 gives 58 % 7 = 2.
        const QColor colour = bloomColours[(band + 70) % 7];
        painter.setBrush(mixColours(colour, QColor(70, 120, 45), 0.45));
        painter.drawPolygon(QPolygonF{QPointF(atHorizon(from), horizon),
                                      QPointF(atHorizon(to), horizon), QPointF(to, bottom),
                                      QPointF(from, bottom)});
    }
}

void paintBlooms(QPainter &painter, Rng &rng, QSizeF canvas)
{
    struct Bloom
    {
        QPointF at;
        double size;
        QColor colour;
    };
    std::vector<Bloom> blooms;
    const double bottom = canvas.height();
    for (int i = 0; i < 30000; ++i) {
        // More samples near the horizon, where flowers are small and dense.
        const double depth = std::pow(rng.uniform(), 1.6);
        // Some centres fall just below the picture so that flowers cut by the bottom edge appear
        // too.
        const double y = horizon + 1 + depth * (bottom + 10 - horizon);
        const double x = rng.range(-20, canvas.width() + 20);
        const double along = (bottomX(x, y, bottom) - vanishing.x()) / bandWidth;
        // floor rather than truncation keeps the fraction right on the left side: -1.3 belongs to
        // band -2 at 0.7.
        const double inBand = along - std::floor(along);
        // Flowers stop at 0.75 of a band, a little short of the strip's edge at 0.78, so that
        // their width does not spill into the gap.
        if (inBand > 1 - leafShare - 0.03)
            continue;
        const int band = static_cast<int>(std::floor(along));
        const QColor colour = bloomColours[(band + 70) % 7];
        // Nearness is 1 at the bottom, for a size of 14; halfway from the vanishing point it is
        // 0.5, for a size of 4.25.
        const double nearness = (y - vanishing.y()) / (bottom - vanishing.y());
        const QColor tint = rng.chance(0.5) ? Qt::white : Qt::black;
        blooms.push_back({QPointF(x, y), 1 + nearness * nearness * 13,
                          mixColours(colour, tint, rng.range(0, 0.18))});
    }
    // Far flowers go first so that nearer ones overlap them. A stable sort leaves equal heights in
    // the order they were drawn, so the result does not depend on the library's sorting method.
    std::stable_sort(blooms.begin(), blooms.end(),
                     [](const Bloom &a, const Bloom &b) { return a.at.y() < b.at.y(); });
    for (const Bloom &bloom : blooms) {
        // Stems are left out for small, distant flowers, where they would blur the colour.
        if (bloom.size > 4) {
            painter.setPen(QPen(QColor(50, 100, 35), bloom.size * 0.18));
            painter.drawLine(bloom.at, bloom.at + QPointF(0, bloom.size * 1.6));
            painter.setPen(Qt::NoPen);
        }
        // The lighter ellipse on top is smaller and sits slightly higher, which leaves a dark
        // lower rim as shading.
        painter.setBrush(bloom.colour.darker(115));
        painter.drawEllipse(bloom.at, bloom.size * 0.7, bloom.size * 0.8);
        painter.setBrush(bloom.colour);
        painter.drawEllipse(bloom.at - QPointF(0, bloom.size * 0.12), bloom.size * 0.55,
                            bloom.size * 0.6);
    }
}

} // namespace

QImage campoDeFlores(QSize size)
{
    Rng rng(1111);
    QImage image = paintScaled(size, 1500, [&](QPainter &painter, QSizeF canvas) {
        painter.setPen(Qt::NoPen);
        paintBackdrop(painter, rng, canvas);
        paintBarn(painter);
        paintWindmill(painter);
        paintRows(painter, canvas);
        paintBlooms(painter, rng, canvas);
    });
    addGrain(image, rng, 3);
    return image;
}
