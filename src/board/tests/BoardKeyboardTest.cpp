// The board's keys as tables: the cursor's moves and wrap, the shifts at the cursor, and every
// command with the modifiers it needs.
#include "board/BoardKeyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace quilterama;

namespace {

using Action = GameAction;
using Direction = Shift::Direction;

// One key event for the tables. The defaults describe a plain first press, so {Qt::Key_Left} alone
// means no modifier and no auto-repeat.
struct Press
{
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool autoRepeat = false;
};

// Replays the presses in order on a new keyboard and drops what each one returns, for tests that
// look only at the state left behind. The cursor starts hidden and the first arrow is spent on
// showing it, so a list needs one more press than the moves it wants.
BoardKeyboard OnBoard(int columns, int rows, const std::vector<Press> &presses)
{
    BoardKeyboard keyboard;
    // The size comes before the presses because the cursor wraps at the board's edges.
    keyboard.setBoardSize(columns, rows);
    for (const Press &press : presses)
        keyboard.press(press.key, press.modifiers, press.autoRepeat);
    return keyboard;
}

} // namespace

TEST(BoardKeyboard, HiddenUntilTheFirstKeyWhichOnlyShowsWhereItStands)
{
    BoardKeyboard keyboard;
    keyboard.setBoardSize(3, 2);
    EXPECT_FALSE(keyboard.cursorShown());
    // The arrow that reveals the cursor is reported as MoveCursor although the column stays 0;
    // only the second Right reaches column 1.
    EXPECT_EQ(keyboard.press(Qt::Key_Right, Qt::NoModifier, false),
              BoardKeyAction{Action::MoveCursor});
    EXPECT_TRUE(keyboard.cursorShown());
    EXPECT_EQ(keyboard.column(), 0);
    keyboard.press(Qt::Key_Right, Qt::NoModifier, false);
    EXPECT_EQ(keyboard.column(), 1);
    // Keys the board does not use leave it hidden.
    BoardKeyboard other;
    other.press(Qt::Key_Tab, Qt::NoModifier, false);
    // Pressing Shift itself arrives with ShiftModifier set. It must not reveal the cursor before
    // the arrow that may follow.
    other.press(Qt::Key_Shift, Qt::ShiftModifier, false);
    EXPECT_FALSE(other.cursorShown());
}

TEST(BoardKeyboard, ArrowsMoveTheCursorAndWrapAtTheEdges)
{
    struct Case
    {
        const char *name;
        std::vector<Press> presses; // after the press that shows the cursor at 0, 0
        int column;
        int row;
    };
    const Press left{Qt::Key_Left}, right{Qt::Key_Right}, up{Qt::Key_Up}, down{Qt::Key_Down};
    // Columns run from 0 to 2 and rows from 0 to 1 on the 3 x 2 board. Three times Right goes 0,
    // 1, 2 and back to 0; a single Left from 0 lands on 2.
    const std::vector<Case> cases = {
        {"left wraps to the last column", {left}, 2, 0},
        {"up wraps to the last row", {up}, 0, 1},
        {"right past the last column", {right, right, right}, 0, 0},
        {"down past the last row", {down, down}, 0, 0},
        {"held key repeats", {right, Press{Qt::Key_Right, Qt::NoModifier, true}}, 2, 0},
        {"keypad arrows", {Press{Qt::Key_Down, Qt::KeypadModifier}}, 0, 1},
        {"shift leaves the cursor", {right, Press{Qt::Key_Up, Qt::ShiftModifier}}, 1, 0},
        {"control arrow is not a move", {Press{Qt::Key_Right, Qt::ControlModifier}}, 0, 0},
    };
    for (const Case &c : cases) {
        // This extra Right only shows the cursor, so the row's own presses start from 0, 0.
        std::vector<Press> presses{right};
        presses.insert(presses.end(), c.presses.begin(), c.presses.end());
        const BoardKeyboard keyboard = OnBoard(3, 2, presses);
        EXPECT_EQ(keyboard.column(), c.column) << c.name;
        EXPECT_EQ(keyboard.row(), c.row) << c.name;
    }
}

TEST(BoardKeyboard, ShiftArrowsShiftTheCursorsRowOrColumn)
{
    BoardKeyboard keyboard = OnBoard(4, 3, {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Right}});
    // The table below relies on this position, so a wrong start ends the test here.
    ASSERT_EQ(keyboard.column(), 1);
    ASSERT_EQ(keyboard.row(), 1);
    const struct
    {
        int key;
        Shift shift;
    } cases[] = {
        {Qt::Key_Left, {Direction::RowLeft, 1}},
        {Qt::Key_Right, {Direction::RowRight, 1}},
        {Qt::Key_Up, {Direction::ColumnUp, 1}},
        {Qt::Key_Down, {Direction::ColumnDown, 1}},
    };
    // One keyboard serves all four rows, which works because a shift leaves the cursor at 1, 1.
    for (const auto &c : cases) {
        // The extra parentheses around the expected value keep the commas inside its braces from
        // splitting the macro's arguments.
        EXPECT_EQ(keyboard.press(c.key, Qt::ShiftModifier, false),
                  (BoardKeyAction{Action::ShiftLine, c.shift}));
        // A held Shift+arrow shifts once, not once for every repeat.
        EXPECT_EQ(keyboard.press(c.key, Qt::ShiftModifier, true).action, std::nullopt);
    }
    // The first key may be a shift: it shows the cursor and shifts where it stands.
    BoardKeyboard fresh;
    fresh.setBoardSize(3, 2);
    // The keypad flag does not stop Shift+arrow from shifting. The expected line is 0 because the
    // cursor appears in column 0.
    EXPECT_EQ(fresh.press(Qt::Key_Up, Qt::ShiftModifier | Qt::KeypadModifier, false),
              (BoardKeyAction{Action::ShiftLine, {Direction::ColumnUp, 0}}));
    EXPECT_TRUE(fresh.cursorShown());
}

TEST(BoardKeyboard, CommandsAndTheModifiersTheyNeed)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers control = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        // Empty where the key must yield no action.
        std::optional<Action> action;
    } cases[] = {
        {Qt::Key_Space, none, Action::TogglePreview},
        {Qt::Key_Return, none, Action::TogglePreview},
        {Qt::Key_Enter, Qt::KeypadModifier, Action::TogglePreview},
        {Qt::Key_Escape, none, Action::HidePreview},
        {Qt::Key_Z, control, Action::Undo},
        {Qt::Key_Z, control | shift, Action::Redo},
        {Qt::Key_Y, control, Action::Redo},
        {Qt::Key_N, control, Action::Shuffle},
        {Qt::Key_F2, none, Action::Shuffle},
        {Qt::Key_B, none, Action::Borders},
        {Qt::Key_B, shift, Action::Borders},
        {Qt::Key_O, control, Action::ChangePicture},
        {Qt::Key_Backspace, none, Action::ChangePicture},
        {Qt::Key_Q, control, Action::Exit},
        {Qt::Key_F1, none, Action::ShowKeyHelp},
        {Qt::Key_H, none, Action::Hint},
        {Qt::Key_H, shift, Action::Hint},
        {Qt::Key_N, none, Action::Numbers},
        {Qt::Key_N, shift, Action::Numbers},
        {Qt::Key_S, none, Action::ShowStatistics},
        {Qt::Key_R, none, Action::Retry},
        {Qt::Key_R, shift, Action::Retry},
        {Qt::Key_C, control, Action::CopyCode},
        {Qt::Key_V, control, Action::PasteCode},
        // Near misses do nothing.
        {Qt::Key_Z, none, std::nullopt},
        {Qt::Key_Z, Qt::AltModifier | control, std::nullopt},
        {Qt::Key_Y, control | shift, std::nullopt},
        {Qt::Key_N, control | shift, std::nullopt},
        {Qt::Key_Q, none, std::nullopt},
        {Qt::Key_B, control, std::nullopt},
        {Qt::Key_H, control, std::nullopt},
        {Qt::Key_R, control, std::nullopt},
        {Qt::Key_C, none, std::nullopt},
        {Qt::Key_V, control | shift, std::nullopt},
        {Qt::Key_Space, control, std::nullopt},
        {Qt::Key_Tab, none, std::nullopt},
    };
    for (const auto &c : cases) {
        // A new keyboard for each row keeps one command from influencing the next.
        BoardKeyboard keyboard;
        keyboard.setBoardSize(3, 2);
        // std::hex stays in force for the modifiers too, so Control prints as 4000000, the form of
        // Qt's own constants.
        EXPECT_EQ(keyboard.press(c.key, c.modifiers, false).action, c.action)
            << "key " << std::hex << c.key << " modifiers " << c.modifiers.toInt();
        // Only the cursor's moves repeat while a key is held.
        EXPECT_EQ(keyboard.press(c.key, c.modifiers, true).action, std::nullopt);
    }
}

TEST(BoardKeyboard, ANewBoardKeepsTheCursorWhereItStillExists)
{
    // The first Up shows the cursor at 0, 0, the second wraps to row 6, and Left wraps to column
    // 6. In the far corner, the loss of any row or column affects it.
    BoardKeyboard keyboard = OnBoard(7, 7, {{Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Left}});
    ASSERT_EQ(keyboard.column(), 6);
    ASSERT_EQ(keyboard.row(), 6);
    // Row 6 no longer exists and becomes the last row, 2, while column 6 stays.
    keyboard.setBoardSize(7, 3);
    EXPECT_EQ(keyboard.column(), 6);
    EXPECT_EQ(keyboard.row(), 2);
    keyboard.setBoardSize(2, 2);
    EXPECT_EQ(keyboard.column(), 1);
    EXPECT_TRUE(keyboard.cursorShown());
    // The cursor is still shown, so this Right moves at once, and it wraps from column 1 to 0 by
    // the new width of 2.
    keyboard.press(Qt::Key_Right, Qt::NoModifier, false);
    EXPECT_EQ(keyboard.column(), 0);
}
