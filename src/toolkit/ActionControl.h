// What the table of actions gives a control: its name and tooltip, and the keys that press it.
#pragma once

#include "media/GameActions.h"

class QKeyEvent;
class QWidget;

namespace quilterama {

// The control's accessible name is the action's line, its tooltip that line with the keys.
void NameByAction(QWidget &control, ActionScreen screen, GameAction action,
                  const LanguageTexts &texts);

// Which key of a focused control's press the event is, if any: Enter presses at once, Space once
// it is let go.
enum class PressKey { None, Enter, Space };
PressKey PressKeyOf(const QKeyEvent &event);

} // namespace quilterama
