// Op art: a chequerboard swelling into a sphere, its colours turning round the picture so every
// part differs.
#include "Pictures.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Works out each pixel as the average of a few sample points, whose colours depend on position
// alone. opArt turns pixel positions into coordinates centred on the picture; colourAt bends those
// inside the lens, finds the square the bent point falls in, and takes the hue from the unbent
// angle round the centre. So the lens distorts the squares but not the colour wheel.
constexpr double cellsAcross = 14;
constexpr int samples = 2; // per pixel and axis, for smooth edges

struct Lens
{
    double x;
    double y;
    double radius;
};

constexpr Lens lens{0.12, -0.08, 0.62};

// Colour of the point (x, y), both in -1 .. 1.
std::array<double, 3> colourAt(double x, double y)
{
    double u = x;
    double v = y;
    const double dx = x - lens.x;
    const double dy = y - lens.y;
    const double distance = std::hypot(dx, dy);
    double light = 1;
    // At the exact centre the divisions by distance would be 0 / 0; u and v already hold the right
    // values there.
    if (distance < lens.radius && distance > 0) {
        // Inside the lens the squares swell: the middle is magnified, the rim joins the flat grid.
        const double k = distance / lens.radius;
        // Halfway out, k = 0.5 gives 0.354 of the radius, so less of the grid fills the same area;
        // k = 1 stays put.
        const double mapped = lens.radius * std::pow(k, 1.5);
        u = lens.x + dx / distance * mapped;
        v = lens.y + dy / distance * mapped;
        light = 1 + 0.3 * (1 - k * k);
    }
    const int parity = (static_cast<int>(std::floor((u + 2) * cellsAcross / 2))
                        + static_cast<int>(std::floor((v + 2) * cellsAcross / 2)))
        % 2;
    // The turn is -0.5 .. 0.5, so adding 1.25 keeps it positive for fmod.
    const double hue = std::fmod(std::atan2(y, x) / (2 * std::numbers::pi) + 1.25, 1.0);
    const double lightness = 0.3 + 0.25 * (1 - std::min(1.0, std::hypot(x, y)));
    QColor colour = parity == 0
        ? QColor::fromHslF(static_cast<float>(hue), 0.85f,
                           static_cast<float>(std::min(0.85, lightness * light + 0.2)))
        : QColor::fromHslF(static_cast<float>(std::fmod(hue + 0.5, 1.0)), 0.6f,
                           static_cast<float>(std::min(0.6, 0.12 * light + 0.03)));
    return {colour.redF(), colour.greenF(), colour.blueF()};
}

} // namespace

QImage opArt(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The shorter side spans -1 .. 1: at 300 x 200, x runs -1.5 .. 1.5.
    const double scale = 2.0 / std::min(size.width(), size.height());
    for (int py = 0; py < size.height(); ++py) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        for (int px = 0; px < size.width(); ++px) {
            std::array<double, 3> sum{};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const double x = (px + (sx + 0.5) / samples) * scale - size.width() * scale / 2;
                    const double y
                        = (py + (sy + 0.5) / samples) * scale - size.height() * scale / 2;
                    const std::array<double, 3> colour = colourAt(x, y);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += colour[c];
                }
            const auto channel = [&](int c) {
                return static_cast<int>(std::lround(255 * sum[c] / (samples * samples)));
            };
            line[px] = qRgb(channel(0), channel(1), channel(2));
        }
    }
    return image;
}
