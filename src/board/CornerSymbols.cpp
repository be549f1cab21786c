// Simple line drawings standing in for the corner buttons' bitmaps.
#include "board/CornerSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace quilterama {
namespace {

// The program's own corner bitmaps are 96 pixels square and drawn out to about an eighth of
// their side from the edge; the symbols are drawn on a grid of 64 scaled to the same size, so
// they fill a button as the bitmaps do.
constexpr int kSide = 96;
constexpr qreal kGrid = 64;

void drawArrowHead(QPainter &painter, QPointF tip, qreal degrees)
{
    painter.save();
    painter.translate(tip);
    painter.rotate(degrees);
    painter.drawPolyline(QPolygonF{{-9, -9}, {0, 0}, {-9, 9}});
    painter.restore();
}

// Two arrows crossing each other, as cards do when they are mixed.
void drawShuffle(QPainter &painter)
{
    QPainterPath down;
    down.moveTo(8, 18);
    down.cubicTo(30, 18, 34, 46, 54, 46);
    QPainterPath up;
    up.moveTo(8, 46);
    up.cubicTo(30, 46, 34, 18, 54, 18);
    painter.drawPath(down);
    painter.drawPath(up);
    drawArrowHead(painter, {56, 46}, 0);
    drawArrowHead(painter, {56, 18}, 0);
}

// A frame divided into tiles.
void drawBorders(QPainter &painter)
{
    painter.drawRect(QRectF(10, 10, 44, 44));
    for (qreal at : {24.67, 39.33}) {
        painter.drawLine(QPointF(at, 10), QPointF(at, 54));
        painter.drawLine(QPointF(10, at), QPointF(54, at));
    }
}

// A framed landscape with a sun.
void drawChangePicture(QPainter &painter)
{
    painter.drawRect(QRectF(8, 12, 48, 40));
    painter.drawPolyline(QPolygonF{{12, 46}, {26, 28}, {36, 40}, {42, 33}, {52, 46}});
    painter.drawEllipse(QPointF(44, 22), 4, 4);
}

// A cross in a ring.
void drawExit(QPainter &painter)
{
    painter.drawEllipse(QPointF(32, 32), 22, 22);
    painter.drawLine(QPointF(22, 22), QPointF(42, 42));
    painter.drawLine(QPointF(42, 22), QPointF(22, 42));
}

} // namespace

LoadedPicture DrawCornerSymbol(CornerSymbol symbol, qreal devicePixelRatio)
{
    const int device = qCeil(kSide * devicePixelRatio);
    QImage image(device, device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kSide / kGrid, kSide / kGrid);
    painter.setPen(QPen(QColor(32, 64, 128), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (symbol) {
    case CornerSymbol::Shuffle:
        drawShuffle(painter);
        break;
    case CornerSymbol::Borders:
        drawBorders(painter);
        break;
    case CornerSymbol::ChangePicture:
        drawChangePicture(painter);
        break;
    case CornerSymbol::Exit:
        drawExit(painter);
        break;
    }
    painter.end();
    return LoadedPicture(image, QSize(kSide, kSide));
}

} // namespace quilterama
