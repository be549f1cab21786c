// What the table of actions gives a control: its name and tooltip, the keys that press it, and a
// screen its shortcuts.
#pragma once

#include "media/GameActions.h"

#include <QShortcut>
#include <QWidget>

#include <initializer_list>

class QKeyEvent;

namespace quilterama {

// The control's accessible name is the first action's line; its tooltip says each action with
// its keys, a line each.
void NameByAction(QWidget &control, ActionScreen screen, std::initializer_list<GameAction> actions,
                  const LanguageTexts &texts);

// A shortcut on the widget for each key of the action, which calls the receiver's slot.
template<class Receiver, class Slot>
void BindActionKeys(QWidget *widget, ActionScreen screen, GameAction action, Receiver *receiver,
                    Slot slot, Qt::ShortcutContext context = Qt::WindowShortcut)
{
    for (const QKeySequence &keys : ShortcutsOf(screen, action)) {
        auto *shortcut = new QShortcut(keys, widget);
        shortcut->setContext(context);
        QObject::connect(shortcut, &QShortcut::activated, receiver, slot);
    }
}

// Which key of a focused control's press the event is, if any: Enter presses at once, Space once
// it is let go.
enum class PressKey { None, Enter, Space };
PressKey PressKeyOf(const QKeyEvent &event);

} // namespace quilterama
