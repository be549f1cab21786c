// The entering part of a wrapping tile.
#include "board/TileShadow.h"

#include <QPainter>

namespace quilterama {

TileShadow::TileShadow(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TileShadow::showPart(const QPixmap &look, QPoint origin, const QRect &visible)
{
    m_look = look;
    m_origin = origin;
    setGeometry(visible);
    if (visible.isEmpty()) {
        hide();
        return;
    }
    show();
    repaint();
}

void TileShadow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(m_origin - pos(), m_look);
}

} // namespace quilterama
