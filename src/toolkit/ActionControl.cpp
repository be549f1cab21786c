// Controls named and pressed as the table of actions says.
#include "toolkit/ActionControl.h"

#include <QKeyEvent>
#include <QWidget>

namespace quilterama {

void NameByAction(QWidget &control, ActionScreen screen, std::initializer_list<GameAction> actions,
                  const LanguageTexts &texts)
{
    control.setAccessibleName(texts[ActionRowOf(screen, *actions.begin()).line]);
    control.setToolTip(ActionTip(screen, actions, texts));
}

PressKey PressKeyOf(const QKeyEvent &event)
{
    const std::optional<ActionKey> found
        = ActionOfKey(ActionScreen::Chooser, event.key(), event.modifiers());
    if (!found || found->action != GameAction::PressFocused)
        return PressKey::None;
    // The row's keys are Return, then Space.
    return found->index == 0 ? PressKey::Enter : PressKey::Space;
}

} // namespace quilterama
