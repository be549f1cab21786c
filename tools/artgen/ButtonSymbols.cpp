// The symbols on the board's four white corner buttons: shuffle, tile borders, change picture and
// exit.
#include "ButtonSymbols.h"

#include "OutputTree.h"
#include "Painting.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

// Paints four square symbols in code and hands them to an OutputTree as bitmaps.
// writeButtonSymbols passes each paint function to symbol, which gives it a new canvas and an
// antialiased painter. Coordinates in the paint functions are fixed for a side of 96, so changing
// symbolSize alone crops or pads the drawings instead of scaling them. Later shapes cover earlier
// ones, which makes the drawing order part of the result.
constexpr int symbolSize = 96;

const QColor ink(40, 44, 52);
const QColor blue(25, 95, 205);
const QColor orange(235, 120, 20);
const QColor red(205, 35, 35);

// direction must have length 1, since size is multiplied by it. across is direction turned a
// quarter: tip (88, 68), direction (1, 0) and size 20 give base corners (68, 80.4) and (68, 55.6).
// The painter is left with no pen and with colour as its brush.
void drawArrowHead(QPainter &painter, QPointF tip, QPointF direction, double size,
                   const QColor &colour)
{
    const QPointF across(-direction.y(), direction.x());
    const QPolygonF head{tip, tip - direction * size + across * size * 0.62,
                         tip - direction * size - across * size * 0.62};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(head);
}

// Two crossing arrows, the usual sign for mixing things up.
void paintShuffle(QPainter &painter)
{
    // The control points are level with the ends they serve, so the curve leaves and arrives flat.
    // The strand stops at x = 72 while the 20-long head with its tip at 88 begins at 68, and the
    // overlap of 4 hides the joint.
    auto strand = [](double fromY, double toY) {
        QPainterPath path;
        path.moveTo(12, fromY);
        path.lineTo(28, fromY);
        path.cubicTo(50, fromY, 46, toY, 68, toY);
        path.lineTo(72, toY);
        return path;
    };
    const QPainterPath down = strand(28, 68);
    const QPainterPath up = strand(68, 28);
    auto stroke = [&painter](const QPainterPath &path, const QColor &colour, double width) {
        QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
    stroke(down, blue, 10);
    drawArrowHead(painter, QPointF(88, 68), QPointF(1, 0), 20, blue);
    // A white rim where the second arrow crosses keeps the two strands apart.
    stroke(up, Qt::white, 18);
    stroke(up, orange, 10);
    drawArrowHead(painter, QPointF(88, 28), QPointF(1, 0), 20, orange);
}

// A three-by-three grid of patches with bold seams: the tile borders.
void paintGrid(QPainter &painter)
{
    const QColor patches[] = {QColor(250, 200, 80),  QColor(130, 200, 240), QColor(240, 150, 150),
                              QColor(160, 215, 140), QColor(250, 235, 180), QColor(190, 170, 230),
                              QColor(240, 170, 110), QColor(140, 210, 200), QColor(245, 190, 215)};
    const double origin = 12;
    const double cell = 24;
    for (int i = 0; i < 9; ++i)
        painter.fillRect(QRectF(origin + (i % 3) * cell, origin + (i / 3) * cell, cell, cell),
                         patches[i]);
    QPen seam(ink, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(seam);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(origin, origin, 3 * cell, 3 * cell), 4, 4);
    // Only the inner seams, at 36 and 60; the rounded rectangle has drawn the outer ones.
    for (int i = 1; i < 3; ++i) {
        painter.drawLine(QPointF(origin + i * cell, origin),
                         QPointF(origin + i * cell, origin + 3 * cell));
        painter.drawLine(QPointF(origin, origin + i * cell),
                         QPointF(origin + 3 * cell, origin + i * cell));
    }
}

// Offsets mix fixed pixels with fractions of the frame, so they suit a size near 52 x 40 and do
// not scale freely. The outline comes last to cover the raw edges of sky and hills.
void paintSnapshot(QPainter &painter, const QRectF &frame)
{
    painter.setPen(Qt::NoPen);
    painter.fillRect(
        frame, verticalGradient(frame, {{0, QColor(90, 170, 240)}, {1, QColor(190, 225, 250)}}));
    painter.setBrush(QColor(245, 200, 40));
    painter.drawEllipse(QPointF(frame.right() - 12, frame.top() + 11), 6, 6);
    QPainterPath hills;
    hills.moveTo(frame.left(), frame.bottom());
    hills.lineTo(frame.left(), frame.bottom() - 12);
    hills.lineTo(frame.left() + frame.width() * 0.35, frame.top() + frame.height() * 0.4);
    hills.lineTo(frame.left() + frame.width() * 0.6, frame.bottom() - 14);
    hills.lineTo(frame.left() + frame.width() * 0.75, frame.bottom() - 20);
    hills.lineTo(frame.right(), frame.bottom() - 8);
    hills.lineTo(frame.right(), frame.bottom());
    hills.closeSubpath();
    painter.setBrush(QColor(60, 160, 70));
    painter.drawPath(hills);
    painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

// A landscape snapshot with a turning arrow: pick another picture.
void paintChangePicture(QPainter &painter)
{
    // save and restore confine the shift and the tilt to the card behind; otherwise the snapshot
    // and the arrow would be tilted too.
    painter.save();
    painter.translate(36, 34);
    painter.rotate(-12);
    painter.setPen(QPen(ink, 4));
    painter.setBrush(QColor(225, 228, 235));
    painter.drawRect(QRectF(-26, -19, 52, 40));
    painter.restore();
    paintSnapshot(painter, QRectF(34, 18, 52, 40));

    // Three quarters of a circle, ending in an arrowhead along its direction of travel.
    const QPointF centre(32, 68);
    const double radius = 16;
    const double startAngle = 150;
    const double sweep = 250;
    QPainterPath turn;
    turn.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                   startAngle);
    // Qt counts angles anticlockwise from three o'clock, so the negative sweep runs clockwise,
    // from 150 down to -100 degrees.
    turn.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), startAngle,
               -sweep);
    const QColor green(20, 150, 60);
    painter.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(turn);
    painter.setPen(QPen(green, 7, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(turn);
    const double end = qDegreesToRadians(startAngle - sweep);
    const QPointF along(std::sin(end), std::cos(end)); // clockwise tangent, y pointing down
    // The tip lies 11 past the arc's end and the head is 15 long, so its base overlaps the stroke
    // by 4. At -100 degrees along is about (-0.985, -0.174), pointing left and slightly up.
    drawArrowHead(painter, turn.currentPosition() + along * 11, along, 15, green);
}

// An open door with an arrow leaving through it.
void paintExit(QPainter &painter)
{
    painter.setPen(QPen(ink, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(60, 50, 70));
    painter.drawRect(QRectF(14, 12, 42, 72));
    // The leaf shares the doorway's right edge at x = 56, and its far edge sits 8 lower, which
    // makes it look swung open.
    QPolygonF leaf{QPointF(56, 12), QPointF(70, 20), QPointF(70, 92), QPointF(56, 84)};
    painter.setBrush(QColor(175, 110, 55));
    painter.drawPolygon(leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 215, 90));
    painter.drawEllipse(QPointF(65, 54), 2.6, 2.6);

    // White 20 wide under red 11 leaves a rim of 4.5 on each side, and starting 2 earlier rims the
    // tail as well.
    painter.setPen(QPen(Qt::white, 20, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(22, 50), QPointF(70, 50));
    painter.setPen(QPen(red, 11, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(24, 50), QPointF(70, 50));
    drawArrowHead(painter, QPointF(92, 50), QPointF(1, 0), 26, red);
}

QImage symbol(const std::function<void(QPainter &)> &paint)
{
    QImage image = blankImage(QSize(symbolSize, symbolSize), Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

} // namespace

// Each symbol call has its own image and painter, so pens and brushes left set by one paint
// function cannot reach the next.
void writeButtonSymbols(const OutputTree &out)
{
    out.writeImage(QStringLiteral("assets/configuracion/remover.bmp"), symbol(paintShuffle));
    out.writeImage(QStringLiteral("assets/configuracion/lineas.bmp"), symbol(paintGrid));
    out.writeImage(QStringLiteral("assets/configuracion/cambiar.bmp"), symbol(paintChangePicture));
    out.writeImage(QStringLiteral("assets/configuracion/salir.bmp"), symbol(paintExit));
}
