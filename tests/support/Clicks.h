// Input as a player gives it: clicks at places of a screen given in twips, on controls, and
// clicks and keys queued through the window system.
#pragma once

#include "toolkit/Form.h"
#include "toolkit/Twips.h"

#include <QPoint>
#include <QWidget>

namespace quilterama::testing {

// The point of a screen's client area given in twips, in pixels of the client.
QPoint ClientPoint(QPoint twips);

// The control that takes a click at a place of the client area, if it is of kind T.
template<class T>
T *ControlAt(const Form &form, QPoint twips)
{
    return qobject_cast<T *>(form.client()->childAt(ClientPoint(twips)));
}

// A click where the player would make it: on whatever lies at that place, or the background.
void ClickAt(const Form &form, QPoint twips);

// A click in the middle of a control, handled before this returns; by default the left button's
// alone.
void ClickCentre(QWidget &control, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A click and a key as the window system delivers them: queued, and handled when the event loop
// gets to them.
void QueueClick(QWidget *target);
void QueueKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key pressed and released through the window system's queue, handled before this returns.
void SendKey(QWidget &window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace quilterama::testing
