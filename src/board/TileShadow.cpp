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

void TileShadow::showPart(PictureBox &tile, QPoint origin, const QRect &visible)
{
    m_tile = &tile;
    m_origin = origin;
    setGeometry(visible);
    if (visible.isEmpty()) {
        hide();
        return;
    }
    show();
    repaint();
}

// The tile paints itself here too, so no copy of a tile as large as a quarter of the screen is
// held for it.
void TileShadow::paintEvent(QPaintEvent *)
{
    if (!m_tile)
        return;
    QPainter painter(this);
    painter.translate(m_origin - pos());
    m_tile->paintWhole(painter);
}

} // namespace quilterama
