// A quilt of Ohio Star blocks, every block in its own colours so each part of the board can be told
// apart.
#include "Pictures.h"

#include "Painting.h"
#include "Patchwork.h"
#include "Rng.h"

namespace {

// Paints a four by four quilt in which each block is a three by three grid: plain corners, a
// printed centre and four units cut into triangles. colchaEstrellas lays the border fabric first,
// then asks coloursFor for each block's palette and hands it to paintBlock, which uses no random
// numbers itself. The same Rng goes on to addGrain once the image is finished, so the number of
// draws made for the blocks also decides the grain.
constexpr int blocksAcross = 4;
constexpr double border = 20;

struct BlockColours
{
    QColor background;
    QColor star;
    QColor centre;
    QColor accent;
    Print starPrint;
    Print centrePrint;
};

BlockColours coloursFor(int block, Rng &rng)
{
    // Each block moves 157.5 degrees around the wheel. As 7 and 16 share no factor, the 16 blocks
    // get 16 different hues: 15, 172, 330, 127 and so on. The 16 stands for the number of blocks
    // and must follow blocksAcross.
    const int hue = (block * 7 * 360 / 16 + 15) % 360;
    const Print prints[] = {Print::Dots,    Print::Stripes, Print::Flowers,
                            Print::Gingham, Print::Zigzag,  Print::Plain};
    // Braced lists are evaluated in order, which keeps the random draws in a fixed sequence.
    const int tone[] = {45 + rng.below(35),  170 + rng.below(60), 170 + rng.below(60),
                        140 + rng.below(60), 150 + rng.below(60), 90 + rng.below(50)};
    // The values fill BlockColours in member order, so reordering its fields means reordering this
    // list. The two prints are drawn after the six tones and may turn out the same.
    return {QColor::fromHsv((hue + 40) % 360, tone[0], 245),
            QColor::fromHsv(hue, tone[1], tone[2]),
            QColor::fromHsv((hue + 180) % 360, tone[3], tone[4]),
            QColor::fromHsv((hue + 25) % 360, tone[5], 220),
            prints[rng.below(6)],
            prints[rng.below(6)]};
}

QPainterPath triangle(QPointF a, QPointF b, QPointF c)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

QPainterPath square(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// A side unit of the star: background notch outside, star points at both sides, accent inside.
// outward is the unit's side that faces the block's edge: 0 top, 1 right, 2 bottom, 3 left.
void paintStarPoints(QPainter &painter, const QRectF &unit, int outward,
                     const BlockColours &colours, double motif)
{
    const QPointF corners[4]
        = {unit.topLeft(), unit.topRight(), unit.bottomRight(), unit.bottomLeft()};
    const QPointF middle = unit.center();
    for (int side = 0; side < 4; ++side) {
        const QPainterPath piece = triangle(corners[side], corners[(side + 1) % 4], middle);
        // Counts sides clockwise from the outer one; adding 4 keeps the remainder from going
        // negative. With outward 1 (right), the left side 3 gives (3 - 1 + 4) % 4 = 2, the inner
        // triangle.
        const int fromOutside = (side - outward + 4) % 4;
        if (fromOutside == 0)
            paintFabric(painter, piece, colours.background, Print::Plain, motif);
        else if (fromOutside == 2)
            paintFabric(painter, piece, colours.accent, Print::Dots, motif);
        else
            paintFabric(painter, piece, colours.star, colours.starPrint, motif);
    }
}

void paintBlock(QPainter &painter, const QRectF &block, const BlockColours &colours)
{
    const double unit = block.width() / 3;
    const double motif = unit / 3.5;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF place(block.left() + column * unit, block.top() + row * unit, unit, unit);
            // Corners are sorted out first, then the centre. What remains is the middle cell of
            // each edge, so the chain below can tell the right unit by its column alone.
            const bool corner = row != 1 && column != 1;
            if (corner)
                paintFabric(painter, square(place), colours.background, Print::Plain, motif);
            else if (row == 1 && column == 1)
                paintFabric(painter, square(place), colours.centre, colours.centrePrint, motif);
            else
                paintStarPoints(painter, place,
                                row == 0          ? 0
                                    : column == 2 ? 1
                                    : row == 2    ? 2
                                                  : 3,
                                colours, motif);
            paintPadding(painter, place, 0.6);
            paintStitches(painter, place, 5, QColor(255, 255, 255, 120), 1.2);
        }
    }
    painter.setPen(QPen(QColor(60, 40, 40, 120), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(block);
    painter.setPen(Qt::NoPen);
}

} // namespace

QImage colchaEstrellas(QSize size)
{
    Rng rng(2002);
    QImage image = paintScaled(size, 800, [&](QPainter &painter, QSizeF canvas) {
        QPainterPath edge;
        edge.addRect(QRectF(QPointF(0, 0), canvas));
        paintFabric(painter, edge, QColor(35, 45, 95), Print::Flowers, 16);
        // Blocks share the width left between the two borders: a canvas 800 wide gives 760 / 4 =
        // 190 for each.
        const double blockSize = (canvas.width() - 2 * border) / blocksAcross;
        for (int i = 0; i < blocksAcross * blocksAcross; ++i) {
            const QRectF block(border + (i % blocksAcross) * blockSize,
                               border + (i / blocksAcross) * blockSize, blockSize, blockSize);
            paintBlock(painter, block, coloursFor(i, rng));
        }
        paintStitches(painter, QRectF(QPointF(0, 0), canvas), 8, QColor(250, 230, 160, 200), 1.5);
    });
    addGrain(image, rng, 3);
    return image;
}
