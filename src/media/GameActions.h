// The game's actions, one table: what each does as a line of the language file, its keys, the
// screen it belongs to and whether a control of that screen does it too. The keys the screens
// bind, the key help, the controls' names and tooltips and the manual page all read it.
#pragma once

#include "media/LanguageFile.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <span>

namespace quilterama {

// Where an action's keys work: a screen, or the board while the pointer holds a line.
enum class ActionScreen {
    Splash,
    Chooser,
    Board,
    HeldLine,
    KeyHelp,
    WinDialog,
    Statistics,
    Replay
};

enum class GameAction {
    Start,
    Exit,
    MoveFocus, // its keys Left, Right, Up, Down, then Tab, Qt's own
    PressFocused, // Enter presses at once, Space when it is let go
    SizeUp,
    SizeDown,
    SetColumns, // its keys 2 to 7, in order
    PreviousPage,
    NextPage,
    BackToGame,
    MoveCursor, // its keys Left, Right, Up, Down
    ShiftLine, // its keys Shift+Left, Shift+Right, Shift+Up, Shift+Down
    TogglePreview,
    HidePreview,
    Undo,
    Redo,
    Shuffle,
    Borders,
    ChangePicture,
    ShowKeyHelp,
    Hint,
    Numbers,
    ShowStatistics,
    Retry, // the same shuffle again, for no record
    CopyCode,
    PasteCode,
    PlayDaily,
    PutLineBack,
    CloseKeyHelp,
    NewGame,
    ReplaySolve,
    ExportHistory,
    GoBack,
    PauseReplay,
    ReplayAtSpeed, // its keys 1, 2 and 4, the speeds
    StepReplay,
    EndReplay,
};

struct ActionRow
{
    ActionScreen screen;
    GameAction action;
    // What it does; for an action with a control, the control's name as well.
    LanguageLine line;
    // Qt's portable text of each key, apart by spaces ("Ctrl+Shift+Z Ctrl+Y"); Return stands for
    // the keypad's Enter too, and a letter without Ctrl stands for itself with Shift, as caps lock
    // gives it. Click and RightClick, with any modifier, are the pointer's, told but not bound.
    const char *keys;
    bool control = false;
};

// Every action of every screen, in the order the key help and the manual list them.
std::span<const ActionRow> ActionRows();
const ActionRow &ActionRowOf(ActionScreen screen, GameAction action);

// The action of a key pressed on the screen, and which of its row's keys it was.
struct ActionKey
{
    GameAction action;
    int index;

    friend bool operator==(const ActionKey &, const ActionKey &) = default;
};
std::optional<ActionKey> ActionOfKey(ActionScreen screen, int key, Qt::KeyboardModifiers modifiers);

// The row's keys as key sequences for a shortcut, the keypad's Enter beside Return.
QList<QKeySequence> ShortcutsOf(ActionScreen screen, GameAction action);

// The row's keys as the language says them, each or each group ("Ctrl+N", "F2", "arrow keys",
// "2–7") apart.
QStringList KeyNames(const ActionRow &row, const LanguageTexts &texts);
// The same in one phrase: "Ctrl+N or F2".
QString KeysPhrase(const ActionRow &row, const LanguageTexts &texts);
// Every action of the screen, its keys and what it does, "Ctrl+E: Export the history", apart by
// middle dots: a screen's line of its keys.
QString KeysCaption(ActionScreen screen, const LanguageTexts &texts);
// What the actions do with their keys, "Shuffle (Ctrl+N or F2)", one action a line: a control's
// tooltip.
QString ActionTip(ActionScreen screen, std::initializer_list<GameAction> actions,
                  const LanguageTexts &texts);

} // namespace quilterama
