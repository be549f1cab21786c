// An outline.
#include "toolkit/Shape.h"

#include "toolkit/Colours.h"

#include <QPainter>

#include <algorithm>

namespace quilterama {

// Paints a rectangular outline, plain or rounded, on a see-through widget that lets mouse events
// pass to what lies beneath. The border colour is kept as the control's fore colour, which
// paintEvent reads back at each paint.
Shape::Shape(QWidget *parent, Kind kind, std::uint32_t borderColor, int borderWidthPixels)
    : Control(parent)
    , m_kind(kind)
    , m_borderWidth(borderWidthPixels)
{
    setForeColor(borderColor);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_kind == Kind::RoundedRectangle);
    QPen pen(DesignColour(ForeColor()), m_borderWidth);
    // Qt's default bevel join would cut the corners off a thick rectangle.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen lies wholly inside the shape's rectangle.
    const qreal inset = m_borderWidth / 2.0;
    // A pen straddles the line it follows, so a width of 3 moves each side in by 1.5.
    const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_kind == Kind::RoundedRectangle) {
        // An outline of 100 by 40 gets a radius of 4.
        const qreal radius = std::min(outline.width(), outline.height()) / 10.0;
        painter.drawRoundedRect(outline, radius, radius);
    } else {
        painter.drawRect(outline);
    }
}

} // namespace quilterama
