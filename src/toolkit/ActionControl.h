// What the table of actions gives a control: its name and tooltip, and the keys that press it.
#pragma once

#include "media/GameActions.h"

#include <initializer_list>

class QKeyEvent;
class QWidget;

namespace quilterama {

// The control's accessible name is the first action's line; its tooltip says each action with
// its keys, a line each.
void NameByAction(QWidget &control, ActionScreen screen, std::initializer_list<GameAction> actions,
                  const LanguageTexts &texts);

// Which key of a focused control's press the event is, if any: Enter presses at once, Space once
// it is let go.
enum class PressKey { None, Enter, Space };
PressKey PressKeyOf(const QKeyEvent &event);

} // namespace quilterama
