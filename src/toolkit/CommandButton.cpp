// A graphical command button.
#include "toolkit/CommandButton.h"

#include "toolkit/ActionControl.h"
#include "toolkit/Colours.h"
#include "toolkit/FocusFrame.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

namespace quilterama {
namespace {

// The raised edges of the face, inside which the picture, the caption and the focus frame stand.
constexpr int kEdge = 3;

} // namespace

CommandButton::CommandButton(QWidget *parent)
    : Control(parent)
{
    // Strong focus lets both Tab and a mouse click focus the button, which the key handlers below
    // depend on.
    setFocusPolicy(Qt::StrongFocus);
    setForeColor(colour::SystemButtonText);
}

// The option and chosen flags are not copied: a loaded element becomes an option by its own
// setChosen call.
void CommandButton::copyDesignFrom(const CommandButton &element0)
{
    Control::copyDesignFrom(element0);
    m_picture = element0.m_picture;
    m_caption = element0.m_caption;
}

void CommandButton::setPicture(const LoadedPicture &picture)
{
    m_picture = picture;
    update();
}

void CommandButton::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
    // A reader's name for the button can contain the caption, so a new caption may be a new name.
    announceNameChange();
}

void CommandButton::setChosen(bool chosen)
{
    // Set before the early return, since setChosen(false) on a new button changes nothing else but
    // must still make it an option.
    m_isOption = true;
    if (m_chosen == chosen)
        return;
    m_chosen = chosen;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // The event carries which states changed, not their new values, so this is true even when
        // the button stops being chosen.
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void CommandButton::mousePressEvent(QMouseEvent *event)
{
    // The right button sinks the face only where AlternateClick is handled, as it would otherwise
    // give no click.
    m_down = event->button() == Qt::LeftButton
        || (event->button() == Qt::RightButton && TakesAlternateClicks());
    repaint();
    Control::mousePressEvent(event);
}

void CommandButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The face is raised and repainted before the base class emits the click, so a slow handler
    // does not leave it looking pressed.
    m_down = false;
    repaint();
    Control::mouseReleaseEvent(event);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    const PressKey press = PressKeyOf(*event);
    if (press == PressKey::Space && !event->isAutoRepeat()) {
        m_down = true;
        repaint();
        return;
    }
    if (press == PressKey::Enter) {
        emit Click();
        return;
    }
    Control::keyPressEvent(event);
}

void CommandButton::keyReleaseEvent(QKeyEvent *event)
{
    // Requiring m_down means that a Space pressed elsewhere and let go here gives no click.
    if (PressKeyOf(*event) == PressKey::Space && !event->isAutoRepeat() && m_down) {
        m_down = false;
        repaint();
        emit Click();
        return;
    }
    Control::keyReleaseEvent(event);
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawFace(painter);
    // A pressed button moves its content one pixel right and down without resizing it: on a 100 by
    // 40 face the area stays 94 by 34, starting at 4,4 instead of 3,3. The focus frame does not
    // move.
    const int shift = m_down ? 1 : 0;
    drawContent(painter,
                rect().adjusted(kEdge + shift, kEdge + shift, -kEdge + shift, -kEdge + shift));
    if (hasFocus())
        DrawFocusFrame(painter, rect().adjusted(kEdge, kEdge, -kEdge, -kEdge));
}

void CommandButton::drawFace(QPainter &painter) const
{
    fillBackground(painter);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // Swapping light and dark turns the raised edge into a sunken one.
    const QColor light = m_down ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = m_down ? QColor(255, 255, 255) : QColor(64, 64, 64);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(m_down ? light : QColor(128, 128, 128));
    painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}

void CommandButton::drawContent(QPainter &painter, QRect area) const
{
    painter.setClipRect(area);
    if (!isEnabled())
        painter.setOpacity(0.35);
    QRect textArea = area;
    if (!m_picture.isNull()) {
        // The picture keeps its natural size and is centred, the caption below it; a picture
        // larger than the face shrinks to fit, so a thin button still shows its symbol whole.
        QRect target(QPoint(0, 0), m_picture.naturalSize().boundedTo(area.size()));
        // In a 94 by 34 area a 68 by 68 picture is first bounded to 68 by 34; the sizes differ, so
        // it is scaled to 34 by 34. A 32 by 32 picture passes unchanged.
        if (target.size() != m_picture.naturalSize())
            target.setSize(m_picture.naturalSize().scaled(area.size(), Qt::KeepAspectRatio));
        target.moveCenter(area.center());
        if (!m_caption.isEmpty())
            target.moveTop(area.top() + 2);
        painter.drawImage(target, m_picture.pixels());
        // QRect's bottom is its last row inside, so the caption area starts one row further down.
        textArea.setTop(target.bottom() + 1);
    }
    if (!m_caption.isEmpty()) {
        painter.setPen(DesignColour(ForeColor()));
        painter.setFont(font());
        painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, m_caption);
    }
    // The focus frame is drawn next with the same painter and must be neither faded nor clipped.
    painter.setOpacity(1.0);
    painter.setClipping(false);
}

} // namespace quilterama
