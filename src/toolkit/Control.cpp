// The shared part of every control.
#include "toolkit/Control.h"

#include "toolkit/AccessibleControl.h"
#include "toolkit/Colours.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace quilterama {

// Holds what the controls share and turns mouse presses and releases into Click or AlternateClick.
// Positions and sizes are stored in twips and converted to pixels only in applyGeometry, so the
// getters return exactly what was set. Connecting a handler to a click signal is what makes
// TakesClicks or TakesAlternateClicks true, and the latter decides which signal a release emits.
Control::Control(QWidget *parent)
    : QWidget(parent)
    , m_backColor(colour::SystemButtonFace)
    , m_foreColor(colour::SystemWindowText)
{
    InstallAccessibleControls();
    setFont(CaptionFont(8));
}

void Control::setLeft(int twips)
{
    m_left = twips;
    applyGeometry();
}

void Control::setTop(int twips)
{
    m_top = twips;
    applyGeometry();
}

void Control::setWidth(int twips)
{
    m_width = twips;
    applyGeometry();
}

void Control::setHeight(int twips)
{
    m_height = twips;
    applyGeometry();
}

void Control::Move(int left, int top, int width, int height)
{
    // All four values are stored before the geometry is applied, so the widget does not pass
    // through half-moved places.
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

void Control::setBackColor(std::uint32_t value)
{
    m_backColor = value;
    update();
}

void Control::setForeColor(std::uint32_t value)
{
    m_foreColor = value;
    update();
}

void Control::setFontSize(qreal points)
{
    setFont(CaptionFont(points));
    update();
}

bool Control::TakesClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Control::Click));
}

bool Control::TakesAlternateClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Control::AlternateClick));
}

void Control::copyDesignFrom(const Control &element0)
{
    // Every element of an array carries the array's design name.
    setObjectName(element0.objectName());
    m_left = element0.m_left;
    m_top = element0.m_top;
    m_width = element0.m_width;
    m_height = element0.m_height;
    m_backColor = element0.m_backColor;
    m_foreColor = element0.m_foreColor;
    setFont(element0.font());
    // Enabled reads element 0's own flag, so a screen disabled at the time does not leave the copy
    // disabled for good.
    setEnabled(element0.Enabled());
    setCursor(element0.cursor());
    applyGeometry();
    // An explicit hide is needed: Qt shows a child that was never hidden explicitly when its
    // parent is shown.
    QWidget::setVisible(false);
}

void Control::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        m_pressed = event->button();
    event->accept();
}

// A click is a press and a release of the same button over the control.
void Control::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, hence
    // the position test.
    const bool clicked = m_pressed != Qt::NoButton && event->button() == m_pressed
        && rect().contains(event->position().toPoint());
    // Read before m_pressed is cleared below, as it depends on which button was pressed.
    const bool alternate
        = m_pressed == Qt::RightButton || event->modifiers().testFlag(Qt::ShiftModifier);
    m_pressed = Qt::NoButton;
    event->accept();
    if (!clicked)
        return;
    // Shift with the left button gives AlternateClick if that is handled and Click if not; a
    // right-click that is not handled gives nothing.
    if (alternate && TakesAlternateClicks())
        emit AlternateClick();
    else if (event->button() == Qt::LeftButton)
        emit Click();
}

void Control::fillBackground(QPainter &painter) const
{
    painter.fillRect(rect(), DesignColour(m_backColor));
}

void Control::announceNameChange()
{
    // Without an active accessibility client there is nobody to tell, so the event is not built.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Control::applyGeometry()
{
    setGeometry(PixelRect(m_left, m_top, m_width, m_height));
}

} // namespace quilterama
