// Hot-air balloons of many colours rising over a valley on a clear morning.
#include "Pictures.h"

#include "Painting.h"
#include "Rng.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Draws a morning sky with clouds, a valley below it and six balloons in front, the smallest
// first. A Balloon carries only a position, a size and its strip colours; paintBalloon derives the
// rest from the radius, so a balloon scales as a whole. The outline and the coloured strips both
// take their shape from envelopeWidth, which keeps them in step. Clouds, valley and grain draw in
// turn from one Rng, while the balloons use none and can be changed without disturbing the
// scenery.
struct Balloon
{
    QPointF centre; // middle of the round top
    double radius;
    std::vector<QColor> gores;
};

// Half-width of the envelope at height t, from 0 (crown) to 1 (mouth).
double envelopeWidth(double t)
{
    // The upper part is a quarter ellipse, from 0 at the crown to full width at t = 0.55. The max
    // keeps a value just under zero away from the square root.
    if (t < 0.55)
        return std::sqrt(std::max(0.0, 1 - std::pow((0.55 - t) / 0.55, 2)));
    // The lower part eases in with a smooth step that is flat at both ends, so it meets the
    // ellipse at full width without a kink. At t = 1 it leaves 1 - 0.78 * 0.95, about 0.26, for
    // the mouth.
    const double fall = (t - 0.55) / 0.45;
    return 1 - 0.78 * fall * fall * (3 - 2 * fall) * 0.95;
}

QPainterPath envelope(const Balloon &balloon)
{
    const double height = balloon.radius * 2.5;
    const double top = balloon.centre.y() - balloon.radius;
    QPainterPath path;
    constexpr int steps = 60;
    // Goes down the right side and back up the left. Both sides meet at the crown, where the width
    // is 0, and the step between them at the bottom forms the flat mouth.
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const QPointF at(balloon.centre.x() + balloon.radius * envelopeWidth(t), top + t * height);
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    for (int i = steps; i >= 0; --i) {
        const double t = static_cast<double>(i) / steps;
        path.lineTo(balloon.centre.x() - balloon.radius * envelopeWidth(t), top + t * height);
    }
    path.closeSubpath();
    return path;
}

void paintBalloon(QPainter &painter, const Balloon &balloon)
{
    const QPainterPath shape = envelope(balloon);
    const double height = balloon.radius * 2.5;
    const double top = balloon.centre.y() - balloon.radius;
    const int gores = static_cast<int>(balloon.gores.size());
    painter.save();
    painter.setClipPath(shape);
    // Each gore is bounded by two meridians, seen on a round envelope.
    for (int g = 0; g < gores; ++g) {
        // Angles run from -90 to 90 degrees across the visible half, and their sine gives the
        // sideways position. With 12 gores, one beside the middle covers 0.26 of the half-width
        // and one at the rim only 0.03, which makes the envelope look round. An empty list skips
        // the loop, so nothing is divided by zero.
        const double from = -std::numbers::pi / 2 + std::numbers::pi * g / gores;
        const double to = -std::numbers::pi / 2 + std::numbers::pi * (g + 1) / gores;
        QPainterPath gore;
        constexpr int steps = 40;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const QPointF at(balloon.centre.x()
                                 + balloon.radius * 1.02 * envelopeWidth(t) * std::sin(from),
                             top + t * height);
            i == 0 ? gore.moveTo(at) : gore.lineTo(at);
        }
        for (int i = steps; i >= 0; --i) {
            const double t = static_cast<double>(i) / steps;
            gore.lineTo(balloon.centre.x()
                            + balloon.radius * 1.02 * envelopeWidth(t) * std::sin(to),
                        top + t * height);
        }
        gore.closeSubpath();
        painter.setBrush(balloon.gores[static_cast<std::size_t>(g)]);
        painter.drawPath(gore);
    }
    // Sunlight from the upper left rounds the envelope.
    QRadialGradient light(balloon.centre - QPointF(balloon.radius * 0.4, balloon.radius * 0.45),
                          balloon.radius * 1.9);
    light.setColorAt(0, QColor(255, 255, 255, 110));
    light.setColorAt(0.35, QColor(255, 255, 255, 0));
    light.setColorAt(0.75, QColor(0, 0, 40, 60));
    light.setColorAt(1, QColor(0, 0, 40, 130));
    painter.setBrush(light);
    painter.drawPath(shape);
    painter.restore();

    // The clip had to be lifted first, since ropes and basket hang below the envelope. The mouth
    // is 1.5 radii under the centre and the basket begins at 1.95.
    const double mouth = top + height;
    const double mouthHalf = balloon.radius * envelopeWidth(1);
    const double basketTop = mouth + balloon.radius * 0.45;
    const double basketHalf = balloon.radius * 0.2;
    // Ropes thin with distance but stop at 0.8: radius 140 gives about 2.3, while radius 28 would
    // give 0.47 and is raised.
    painter.setPen(QPen(QColor(70, 50, 35), std::max(0.8, balloon.radius / 60)));
    painter.drawLine(QPointF(balloon.centre.x() - mouthHalf, mouth),
                     QPointF(balloon.centre.x() - basketHalf, basketTop));
    painter.drawLine(QPointF(balloon.centre.x() + mouthHalf, mouth),
                     QPointF(balloon.centre.x() + basketHalf, basketTop));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(140, 90, 45));
    painter.drawRect(
        QRectF(balloon.centre.x() - basketHalf, basketTop, 2 * basketHalf, balloon.radius * 0.28));
    painter.setBrush(QColor(110, 70, 35));
    painter.drawRect(
        QRectF(balloon.centre.x() - basketHalf, basketTop, 2 * basketHalf, balloon.radius * 0.06));
}

void paintValley(QPainter &painter, Rng &rng, QSizeF canvas)
{
    painter.setBrush(QColor(120, 145, 185));
    painter.drawPath(ridgePath(rng, 0, canvas.width(), 800, 60, canvas.height(), 0.6));
    painter.setBrush(QColor(95, 135, 110));
    painter.drawPath(ridgePath(rng, 0, canvas.width(), 850, 30, canvas.height(), 0.5));
    // Patchwork of fields on the valley floor.
    const QColor fields[]
        = {{120, 170, 70}, {170, 185, 80}, {90, 145, 60}, {200, 180, 90}, {140, 160, 60}};
    for (int row = 0; row < 4; ++row) {
        // Rows start at 880, 901, 940 and 997 and grow from 10 to 46 high, so the fields seem to
        // come nearer.
        const double y = 880 + row * row * 9 + row * 12;
        const double height = 10 + row * 12;
        // Starting up to 60 left of the canvas lets the edge cut the first field, so the rows do
        // not line up there.
        double x = -rng.range(0, 60);
        while (x < canvas.width()) {
            const double width = rng.range(60, 140) * (1 + row * 0.4);
            painter.setBrush(fields[rng.below(5)]);
            painter.drawRect(QRectF(x, y, width - 2, height));
            x += width;
        }
    }
    for (int i = 0; i < 70; ++i) {
        const QPointF at{rng.range(0, canvas.width()), rng.range(872, canvas.height())};
        // Bushes grow from about 3 at the far end to 7 at y = 990. The draw above starts at 872,
        // which keeps the size above 3.
        const double size = 3 + (at.y() - 870) / 30;
        painter.setBrush(QColor(45, 90, 40));
        painter.drawEllipse(at, size, size * 0.9);
    }
}

} // namespace

QImage globos(QSize size)
{
    Rng rng(6006);
    QImage image = paintScaled(size, 750, [&](QPainter &painter, QSizeF canvas) {
        painter.setPen(Qt::NoPen);
        const QRectF sky(QPointF(0, 0), canvas);
        painter.fillRect(sky,
                         verticalGradient(sky,
                                          {{0, QColor(30, 100, 195)},
                                           {0.6, QColor(140, 195, 240)},
                                           {0.85, QColor(250, 228, 195)}}));
        paintGlow(painter, QPointF(620, 760), 300, QColor(255, 230, 180, 120));
        const QPointF clouds[] = {{130, 170}, {560, 90}, {420, 520}, {120, 640}, {650, 400}};
        for (const QPointF &at : clouds)
            paintCloud(painter, rng, at, rng.range(160, 260), QColor(255, 255, 255, 200));
        paintValley(painter, rng, canvas);

        const std::vector<std::vector<QColor>> schemes = {
            {{220, 40, 40}, {250, 200, 40}},
            {{40, 110, 210}, {250, 250, 250}, {40, 110, 210}, {230, 60, 60}},
            {{40, 160, 80}, {250, 220, 60}, {240, 130, 30}},
            {{150, 60, 180}, {240, 100, 170}},
            {{250, 140, 30}, {250, 240, 200}, {30, 150, 170}},
            {{230, 50, 100}, {60, 60, 160}, {250, 210, 60}, {60, 170, 90}},
        };
        struct Placement
        {
            QPointF centre;
            double radius;
        };
        // Far balloons first, so that near ones pass in front.
        const Placement placements[] = {{{640, 620}, 28}, {{90, 470}, 40},  {{600, 170}, 55},
                                        {{200, 150}, 70}, {{540, 420}, 95}, {{260, 430}, 140}};
        for (int i = 0; i < 6; ++i) {
            Balloon balloon{placements[i].centre, placements[i].radius, {}};
            const std::vector<QColor> &scheme = schemes[static_cast<std::size_t>(i)];
            // The schemes hold 2, 3 or 4 colours, which all divide 12, so each pattern ends on a
            // full repeat.
            for (int g = 0; g < 12; ++g)
                balloon.gores.push_back(scheme[static_cast<std::size_t>(g) % scheme.size()]);
            paintBalloon(painter, balloon);
        }
    });
    addGrain(image, rng, 3);
    return image;
}
