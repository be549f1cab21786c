// An image control.
#include "toolkit/ImageControl.h"

#include "toolkit/ActionControl.h"
#include "toolkit/FocusFrame.h"

#include <QKeyEvent>
#include <QPainter>

#include <utility>

namespace quilterama {

// Shows a picture and turns Enter or Space into Click. Tab focus depends on both m_takesFocus and
// a non-null picture, so both setters recompute the policy through updateFocusPolicy().
ImageControl::ImageControl(QWidget *parent)
    : Control(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageControl::copyDesignFrom(const ImageControl &element0)
{
    // m_takesFocus is not copied, so a new element that should take the focus needs its own
    // setTakesFocus() call.
    Control::copyDesignFrom(element0);
    m_picture = element0.m_picture;
    m_stretch = element0.m_stretch;
}

void ImageControl::setPicture(const LoadedPicture &picture)
{
    m_picture = picture;
    // A null picture leaves the control at its last size.
    if (!m_stretch && !m_picture.isNull())
        Move(Left(), Top(), m_picture.widthTwips(), m_picture.heightTwips());
    updateFocusPolicy();
    update();
}

void ImageControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void ImageControl::setTakesFocus(bool takesFocus)
{
    m_takesFocus = takesFocus;
    updateFocusPolicy();
}

// An empty frame is not a place for the focus: nothing would show it there. A click leaves the
// focus where it was, so a mouse player never sees the frame.
void ImageControl::updateFocusPolicy()
{
    setFocusPolicy(m_takesFocus && !m_picture.isNull() ? Qt::TabFocus : Qt::NoFocus);
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Unstretched, the picture keeps its natural size from the top-left corner, even if the
    // control has since been resized.
    const QRect target = m_stretch ? rect() : QRect(QPoint(0, 0), m_picture.naturalSize());
    painter.drawImage(target, m_picture.pixels());
    if (hasFocus())
        DrawFocusFrame(painter, rect());
}

void ImageControl::keyPressEvent(QKeyEvent *event)
{
    const PressKey press = PressKeyOf(*event);
    if (press == PressKey::Enter) {
        emit Click();
        return;
    }
    if (press == PressKey::Space) {
        // Space only arms the click, which comes on release. Repeats from a key held down are
        // swallowed without arming.
        if (!event->isAutoRepeat())
            m_spaceDown = true;
        return;
    }
    Control::keyPressEvent(event);
}

void ImageControl::keyReleaseEvent(QKeyEvent *event)
{
    if (PressKeyOf(*event) == PressKey::Space && !event->isAutoRepeat()) {
        // The flag is cleared before Click is emitted, and a Space released here without a press
        // seen here does not click.
        const bool clicked = std::exchange(m_spaceDown, false);
        if (clicked)
            emit Click();
        return;
    }
    Control::keyReleaseEvent(event);
}

} // namespace quilterama
