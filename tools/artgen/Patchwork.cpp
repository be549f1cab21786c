// Quilt patches: printed fabric squares with padding shade and stitching, shared by every quilt we
// draw.
#include "Patchwork.h"

#include "Painting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Renders one repeat of a print into a small tile, then fills shapes with that tile as a repeating
// brush. The ink is derived from the cloth colour, so callers choose only the base. A complete
// patch is layered in a fixed order: fabric first, then translucent padding shade, then the seam,
// which stays unshaded on top.
QColor printColour(const QColor &base)
{
    // Light prints on dark cloth, dark prints on light cloth.
    return base.lightnessF() > 0.6 ? base.darker(135) : mixColours(base, Qt::white, 0.45);
}

// Draws paint at every copy of the tile that overlaps it, so that the tile repeats without seams.
template<typename Paint>
void wrapped(QPainter &painter, double size, Paint paint)
{
    // Nine copies cover the tile and its neighbours. A dot centred on a corner thus leaves a
    // quarter in each of the four corners, and these join up when the tile repeats.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Also undoes brush changes made inside paint, so each copy starts from the same
            // painter state.
            painter.save();
            painter.translate(dx * size, dy * size);
            paint();
            painter.restore();
        }
}

void paintFlower(QPainter &painter, QPointF centre, double size, const QColor &ink)
{
    painter.setBrush(ink);
    for (int petal = 0; petal < 5; ++petal) {
        // Petals stand 72 degrees apart, and the -0.5 turns the first one straight up.
        const double angle = (petal * 0.4 - 0.5) * std::numbers::pi;
        // Petals reach 0.28 of the size from the centre, so the two flowers in a tile, about 0.71
        // apart, do not touch.
        painter.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * size * 0.16,
                            size * 0.12, size * 0.12);
    }
    painter.setBrush(mixColours(ink, QColor(250, 210, 60), 0.6));
    painter.drawEllipse(centre, size * 0.08, size * 0.08);
}

// One repeat of a print, size pixels square.
QImage printTile(const QColor &base, Print print, int size)
{
    QImage tile = blankImage(QSize(size, size), base);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor ink = printColour(base);
    const double s = size;
    switch (print) {
    case Print::Plain:
        break;
    case Print::Dots:
        painter.setBrush(ink);
        wrapped(painter, s, [&] {
            painter.drawEllipse(QPointF(0, 0), s * 0.16, s * 0.16);
            painter.drawEllipse(QPointF(s / 2, s / 2), s * 0.16, s * 0.16);
        });
        break;
    case Print::Stripes:
        painter.setPen(QPen(ink, s * 0.25, Qt::SolidLine, Qt::FlatCap));
        // The line overshoots the tile at both ends, which keeps its flat caps out of sight. The
        // shifted copies fill the other two corners.
        wrapped(painter, s, [&] { painter.drawLine(QPointF(-s, -s), QPointF(2 * s, 2 * s)); });
        break;
    case Print::Gingham:
        // The ink must stay translucent: the two bands overlap in the top left quarter, where
        // coverage rises from about 51% to 76% and makes the darker check.
        painter.setBrush(withAlpha(ink, 130));
        painter.drawRect(QRectF(0, 0, s / 2, s));
        painter.drawRect(QRectF(0, 0, s, s / 2));
        break;
    case Print::Flowers:
        wrapped(painter, s, [&] {
            paintFlower(painter, QPointF(0, 0), s, ink);
            paintFlower(painter, QPointF(s / 2, s / 2), s, ink);
        });
        break;
    case Print::Zigzag:
        painter.setPen(QPen(ink, s * 0.14, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        wrapped(painter, s, [&] {
            // The line is at the same height at x = 0 and x = s, so repeats meet. It runs half a
            // tile past each side so that the corners on the edges get full mitre joins.
            painter.drawPolyline(QPolygonF{QPointF(-s / 2, s * 0.65), QPointF(0, s * 0.35),
                                           QPointF(s / 2, s * 0.65), QPointF(s, s * 0.35),
                                           QPointF(s * 1.5, s * 0.65)});
        });
        break;
    }
    return tile;
}

} // namespace

void paintFabric(QPainter &painter, const QPainterPath &shape, const QColor &base, Print print,
                 double motif)
{
    // The print is one small tile used as a brush, so shapes of any outline keep smooth edges.
    const QTransform device = painter.deviceTransform();
    // Length of one horizontal unit in device pixels, which stays right when the painter is
    // rotated.
    const double scale = std::hypot(device.m11(), device.m12());
    // Drawing the tile at device resolution keeps the print sharp: a motif of 10 at scale 2.5
    // gives 25 pixels. The floor of 4 keeps tiny motifs from yielding an empty tile.
    const int tileSize = std::max(4, static_cast<int>(std::lround(motif * scale)));
    QBrush brush(printTile(base, print, tileSize));
    const QPointF origin = shape.boundingRect().topLeft();
    // Anchors the print at the shape's top left, so equal patches look alike wherever they lie.
    // The scale turns tile pixels back into units, 10 / 25 = 0.4 in the case above, so a repeat
    // still measures motif when the size was rounded or raised.
    brush.setTransform(QTransform::fromTranslate(origin.x(), origin.y())
                           .scale(motif / tileSize, motif / tileSize));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(shape);
    painter.restore();
}

void paintPadding(QPainter &painter, const QRectF &rect, double strength)
{
    QLinearGradient shade(rect.topLeft(), rect.bottomRight());
    // The strength must not be negative or go much above 3, since the dark end's alpha of 80 times
    // strength has to stay within 255.
    shade.setColorAt(0, QColor(255, 255, 255, static_cast<int>(70 * strength)));
    shade.setColorAt(0.45, QColor(255, 255, 255, 0));
    // Both middle stops are fully transparent, so the print shows unchanged between them while the
    // tint switches from white to black.
    shade.setColorAt(0.7, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, static_cast<int>(80 * strength)));
    painter.fillRect(rect, shade);
}

void paintStitches(QPainter &painter, const QRectF &rect, double inset, const QColor &thread,
                   double width)
{
    QPen seam(thread, width);
    // Dashes are measured in pen widths: a width of 2 gives dashes of 5 and gaps of 4. Flat caps
    // keep the gaps from being filled in.
    seam.setDashPattern({2.5, 2.0});
    seam.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setPen(seam);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

void paintPatch(QPainter &painter, const QRectF &rect, const QColor &base, Print print,
                double motif)
{
    QPainterPath shape;
    shape.addRect(rect);
    paintFabric(painter, shape, base, print, motif);
    paintPadding(painter, rect);
    // The seam grows with the patch: a width of 120 gives a seam of 3 set in by 7.5. Patches
    // narrower than 40 keep a seam of 1.
    const double seamWidth = std::max(1.0, rect.width() / 40);
    paintStitches(painter, rect, seamWidth * 2.5, withAlpha(mixColours(base, Qt::white, 0.7), 200),
                  seamWidth);
}
