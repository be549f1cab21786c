// An image control.
#include "toolkit/ImageControl.h"

#include <QPainter>

namespace quilterama {

ImageControl::ImageControl(QWidget *parent)
    : Control(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageControl::copyDesignFrom(const ImageControl &element0)
{
    Control::copyDesignFrom(element0);
    m_picture = element0.m_picture;
    m_stretch = element0.m_stretch;
}

void ImageControl::setPicture(const LoadedPicture &picture)
{
    m_picture = picture;
    if (!m_stretch && !m_picture.isNull())
        Move(Left(), Top(), m_picture.widthTwips(), m_picture.heightTwips());
    update();
}

void ImageControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target = m_stretch ? rect() : QRect(QPoint(0, 0), m_picture.naturalSize());
    painter.drawImage(target, m_picture.pixels());
}

} // namespace quilterama
