// A log cabin quilt in the barn-raising setting: light and dark halves form diamonds around the
// middle.
#include "Pictures.h"

#include "Painting.h"
#include "Patchwork.h"
#include "Rng.h"

#include <QRectF>

#include <cmath>
#include <numbers>

namespace {

// Paints a six by six grid of quilt blocks whose dark halves turn by ring, so that neighbouring
// blocks join into larger figures. colchaCabana works out each block's ring, dark corner and hue,
// and paintBlock then lays four rounds of logs outwards from a red centre square. One Rng with a
// fixed seed runs through the blocks in row order, so an extra draw in one block changes the
// blocks after it.
constexpr int blocksAcross = 6;
constexpr int rounds = 4;

QPainterPath rectPath(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// The four logs of one round around a square of side inner, in the order top, right, bottom, left.
std::array<QRectF, 4> logsAround(QPointF centre, double inner, double width)
{
    // Each log starts at a different corner and is inner + width long, so the four interlock like
    // a pinwheel without overlapping. Together they close a square of side inner + 2 * width.
    const double half = inner / 2;
    return {QRectF(centre.x() - half - width, centre.y() - half - width, inner + width, width),
            QRectF(centre.x() + half, centre.y() - half - width, width, inner + width),
            QRectF(centre.x() - half, centre.y() + half, inner + width, width),
            QRectF(centre.x() - half - width, centre.y() - half, width, inner + width)};
}

void paintBlock(QPainter &painter, Rng &rng, const QRectF &block, int darkCornerX, int darkCornerY,
                double hue)
{
    // The centre is two widths across and each round adds two more: 2 + 4 * 2 = 10 widths, which
    // fills the block exactly.
    const double width = block.width() / (2 * rounds + 2);
    const QPointF centre = block.center();
    double inner = 2 * width;
    paintFabric(painter, rectPath(QRectF(centre.x() - width, centre.y() - width, inner, inner)),
                QColor(205, 35, 40), Print::Plain, width);
    const Print darkPrints[] = {Print::Plain, Print::Dots, Print::Stripes, Print::Flowers};
    const Print lightPrints[] = {Print::Plain, Print::Plain, Print::Dots, Print::Flowers};
    for (int round = 0; round < rounds; ++round) {
        const std::array<QRectF, 4> logs = logsAround(centre, inner, width);
        for (int side = 0; side < 4; ++side) {
            // Top and left lean to the corner (-1, -1), right and bottom to (1, 1), and so on.
            const bool dark = (side == 0 && darkCornerY < 0) || (side == 2 && darkCornerY > 0)
                || (side == 3 && darkCornerX < 0) || (side == 1 && darkCornerX > 0);
            // Later rounds are a little stronger in tone. Dark logs run in value from 0.41 to
            // 0.70, light ones in saturation from 0.08 to 0.225.
            const double shade = round * 0.07 + rng.range(-0.04, 0.04);
            const QColor colour = dark
                ? QColor::fromHsvF(static_cast<float>(hue), 0.85f, static_cast<float>(0.45 + shade))
                : QColor::fromHsvF(static_cast<float>(std::fmod(hue + 0.1, 1.0)),
                                   static_cast<float>(0.1 + shade * 0.5), 0.98f);
            paintFabric(painter, rectPath(logs[side]), colour,
                        dark ? darkPrints[rng.below(4)] : lightPrints[rng.below(4)], width * 0.9);
            painter.setPen(QPen(QColor(70, 50, 40, 90), 0.8));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(logs[side]);
            painter.setPen(Qt::NoPen);
        }
        inner += 2 * width;
    }
    paintPadding(painter, block, 0.4);
}

} // namespace

QImage colchaCabana(QSize size)
{
    Rng rng(3003);
    return paintScaled(size, 900, [&](QPainter &painter, QSizeF canvas) {
        painter.fillRect(QRectF(QPointF(0, 0), canvas), QColor(60, 35, 30));
        const double margin = 15;
        const double blockSize = (canvas.width() - 2 * margin) / blocksAcross;
        const double middle = (blocksAcross - 1) / 2.0;
        for (int row = 0; row < blocksAcross; ++row) {
            for (int column = 0; column < blocksAcross; ++column) {
                const double dx = column - middle;
                const double dy = row - middle;
                // The middle falls between blocks, so offsets are 0.5, 1.5 or 2.5 and truncate to
                // rings 0, 1 and 2.
                const int ring = static_cast<int>(std::max(std::abs(dx), std::abs(dy)));
                // Dark halves face the middle on even rings and away from it on odd ones.
                const int toward = ring % 2 == 0 ? -1 : 1;
                // The angle around the middle becomes a hue from 0 up to 1. Above the middle atan2
                // is negative: an eighth turn gives -0.125, then 0.875 after the wrap.
                const double hue
                    = std::fmod(std::atan2(dy, dx) / (2 * std::numbers::pi) + 1.0, 1.0);
                paintBlock(painter, rng,
                           QRectF(margin + column * blockSize, margin + row * blockSize, blockSize,
                                  blockSize),
                           toward * (dx < 0 ? -1 : 1), toward * (dy < 0 ? -1 : 1), hue);
            }
        }
    });
}
