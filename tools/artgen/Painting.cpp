// Drawing helpers shared by the pictures: colour mixing, gradients, soft glows, clouds and film
// grain.
#include "Painting.h"

#include "Rng.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

// Builds pictures from gradients, translucent discs, noise and paths drawn with QPainter. Colours
// are mixed linearly per channel, alpha included, with the amount held to 0 to 1. Helpers that
// take an Rng advance the caller's sequence, so adding or reordering calls changes what is drawn
// after them. The glow and cloud helpers leave the painter with no pen and their own brush, so
// callers must set both again before drawing.
QColor mixColours(const QColor &from, const QColor &to, double amount)
{
    const double t = std::clamp(amount, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t),
                            static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QLinearGradient verticalGradient(const QRectF &rect,
                                 std::initializer_list<std::pair<double, QColor>> stops)
{
    // The gradient is fixed to rect's coordinates, so anything painted above or below rect takes
    // the nearest end colour.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    for (const auto &[at, colour] : stops)
        gradient.setColorAt(at, colour);
    return gradient;
}

void paintGlow(QPainter &painter, QPointF centre, double radius, const QColor &colour)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    // Dropping to a third this early gives a bright core and a long faint rim: alpha 90 falls to
    // 30 at 0.4 of the radius and to 0 at the edge.
    glow.setColorAt(0.4, withAlpha(colour, colour.alpha() / 3));
    glow.setColorAt(1, withAlpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

void paintCloud(QPainter &painter, Rng &rng, QPointF centre, double width, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    const QColor shade = mixColours(colour, QColor(120, 130, 160), 0.35);
    const int puffs = 9;
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass takes one seed from rng, so a cloud moves the caller's sequence on by two
        // draws however many puffs it has.
        Rng shape(rng.next());
        for (int i = 0; i < puffs; ++i) {
            // Runs from about -0.44 to 0.44 over the nine puffs. Before the random factor, the
            // radius is therefore 0.16 of the width in the middle and about 0.124 at the ends.
            const double along = (i + 0.5) / puffs - 0.5;
            const double radius = width * (0.16 - 0.18 * along * along) * shape.range(0.85, 1.2);
            // The shaded first pass sits a quarter radius lower, so it shows beneath the lighter
            // puffs painted over it.
            const QPointF at(centre.x() + along * width * 0.8,
                             centre.y() - radius * shape.range(0.1, 0.5)
                                 + (pass == 0 ? radius * 0.25 : 0));
            QRadialGradient puff(at, radius);
            const QColor tone = pass == 0 ? shade : colour;
            puff.setColorAt(0, tone);
            puff.setColorAt(0.7, withAlpha(tone, tone.alpha() * 3 / 4));
            puff.setColorAt(1, withAlpha(tone, 0));
            painter.setBrush(puff);
            painter.drawEllipse(at, radius, radius);
        }
    }
}

void addGrain(QImage &image, Rng &rng, int amplitude)
{
    for (int y = 0; y < image.height(); ++y) {
        // Reads pixels as 32-bit QRgb, so the image must use such a format, as blankImage does.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint64_t bits = rng.next();
            // Mostly shared across channels like film grain, with a little colour noise.
            const int shared = static_cast<int>(bits % (2 * amplitude + 1)) - amplitude;
            // Taken from higher bits than the shared noise. The tint, -2 to 2, is added to red and
            // taken from blue, so it shifts the hue and hardly the brightness.
            const int tint = static_cast<int>((bits >> 20) % 5) - 2;
            const QRgb pixel = line[x];
            line[x] = qRgb(std::clamp(qRed(pixel) + shared + tint, 0, 255),
                           std::clamp(qGreen(pixel) + shared, 0, 255),
                           std::clamp(qBlue(pixel) + shared - tint, 0, 255));
        }
    }
}

QImage blankImage(QSize size, const QColor &fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage paintScaled(QSize size, double canvasWidth,
                   const std::function<void(QPainter &, QSizeF)> &paint)
{
    QImage image = blankImage(size, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The width alone sets the scale and the canvas height follows: an 800 by 600 image on a
    // canvas 400 wide gives scale 2 and a height of 300.
    const double scale = size.width() / canvasWidth;
    painter.scale(scale, scale);
    paint(painter, QSizeF(canvasWidth, size.height() / scale));
    painter.end();
    return image;
}

QPainterPath ridgePath(Rng &rng, double left, double right, double baseY, double amplitude,
                       double closeY, double roughness)
{
    // A few sine waves of rising frequency and falling weight make a natural-looking line.
    constexpr int waves = 6;
    double frequency[waves];
    double phase[waves];
    double weight[waves];
    double totalWeight = 0;
    for (int k = 0; k < waves; ++k) {
        // Before the random factor this runs from 1.2 radians across the ridge to about 166 for
        // the last wave. Even at 1.25 times that, 240 steps leave about seven points per cycle;
        // more waves would need more steps.
        frequency[k] = (1.2 + k * 1.1) * std::pow(1.9, k) * rng.range(0.8, 1.25);
        phase[k] = rng.range(0, 2 * std::numbers::pi);
        weight[k] = std::pow(roughness, k);
        totalWeight += weight[k];
    }
    QPainterPath path;
    path.moveTo(left, closeY);
    constexpr int steps = 240;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        double height = 0;
        for (int k = 0; k < waves; ++k)
            height += weight[k] * std::sin(t * frequency[k] + phase[k]);
        // Dividing by the total weight keeps the line within amplitude of baseY whatever the
        // roughness. The height is subtracted because y grows downwards.
        path.lineTo(left + (right - left) * t, baseY - amplitude * height / totalWeight);
    }
    path.lineTo(right, closeY);
    path.closeSubpath();
    return path;
}

QPainterPath birdWings(QPointF at, QPointF tip, QPointF bend)
{
    QPainterPath wings;
    // The wings mirror each other about the body: a tip of (10, 4) puts the ends at (-10, -4) and
    // (10, -4) from it. The path stays open, so it suits a stroke.
    wings.moveTo(at - QPointF(tip.x(), tip.y()));
    wings.quadTo(at - bend, at);
    wings.quadTo(at + QPointF(bend.x(), -bend.y()), at + QPointF(tip.x(), -tip.y()));
    return wings;
}
