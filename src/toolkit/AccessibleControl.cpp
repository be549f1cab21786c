// The accessible side of the screens and controls.
#include "toolkit/AccessibleControl.h"

#include "toolkit/CommandButton.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"

namespace quilterama {
namespace {

// Gives Qt's accessibility an interface for the toolkit's widgets. InstallAccessibleControls
// registers this factory, which Qt calls with an object's class name and then its base classes'
// names, so a label or button without a factory of its own arrives here as a Control. The
// resulting AccessibleControl keeps no state: each answer is read from the widget when asked.
// Whether a control can be pressed rests on takesClicks, which the role, the action list and
// doAction share.
QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("quilterama::Control"))
        return new AccessibleControl(static_cast<Control *>(object));
    if (className == QLatin1String("quilterama::Form"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

AccessibleControl::AccessibleControl(Control *control)
    : QAccessibleWidget(control)
{ }

Control *AccessibleControl::control() const
{
    return static_cast<Control *>(widget());
}

bool AccessibleControl::takesClicks() const
{
    return control()->TakesClicks();
}

QAccessible::Role AccessibleControl::role() const
{
    // Labels and shapes are tested before takesClicks, so they keep their roles even when their
    // click is handled.
    if (qobject_cast<const Label *>(object()))
        return QAccessible::StaticText;
    if (qobject_cast<const Shape *>(object()))
        return QAccessible::Border;
    if (const auto *button = qobject_cast<const CommandButton *>(object()))
        return button->IsOption() ? QAccessible::RadioButton : QAccessible::Button;
    if (takesClicks())
        return QAccessible::Button;
    return QAccessible::Graphic;
}

// An image control without a picture shows nothing, so there is nothing for a reader either; an
// option tells whether it is the chosen one.
QAccessible::State AccessibleControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // This can only add invisibility: a hidden image stays invisible whatever its picture.
    if (const auto *image = qobject_cast<const ImageControl *>(object()))
        state.invisible = state.invisible || image->Picture().isNull();
    if (const auto *button = qobject_cast<const CommandButton *>(object())) {
        state.checkable = button->IsOption();
        // Chosen is true only after setChosen, which also makes the button an option, so checked
        // does not appear without checkable.
        state.checked = button->Chosen();
    }
    return state;
}

QString AccessibleControl::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const QString name = widget()->accessibleName();
    if (const auto *label = qobject_cast<const Label *>(object()))
        return name.isEmpty() ? label->Caption() : name;
    if (const auto *button = qobject_cast<const CommandButton *>(object())) {
        if (name.isEmpty())
            return button->Caption();
        // With the name "Level: %1" and the caption "Easy" this gives "Level: Easy". The test for
        // %1 avoids Qt's warning about a missing place marker.
        return name.contains(QLatin1String("%1")) ? name.arg(button->Caption()) : name;
    }
    return name;
}

QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (takesClicks())
        names.prepend(pressAction());
    return names;
}

// A press is a click, and like one it does nothing on a disabled control or screen.
void AccessibleControl::doAction(const QString &actionName)
{
    if (actionName == pressAction() && takesClicks()) {
        if (widget()->isEnabled() && widget()->isVisible())
            emit control()->Click();
        // A refused press ends here too, so the base class does not get to handle it.
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void InstallAccessibleControls()
{
    // The static local runs the lambda on the first call only, though the constructors of controls
    // and screens each call this.
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quilterama
