// What a screen reader learns of a screen and its controls: a role, a name and a description, and
// a press action on every control that takes a click.
#pragma once

#include <QAccessibleWidget>

namespace quilterama {

class Control;

class AccessibleControl : public QAccessibleWidget
{
public:
    explicit AccessibleControl(Control *control);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    Control *control() const;
    bool takesClicks() const;
};

// Makes the screens and controls known to Qt's accessibility; safe to call more than once.
void InstallAccessibleControls();

} // namespace quilterama
