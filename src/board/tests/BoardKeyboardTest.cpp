// The board's keys as tables: the cursor's moves and wrap, the shifts at the cursor, and every
// command with the modifiers it needs.
#include "board/BoardKeyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quilterama;

namespace {

using Kind = BoardKeyAction::Kind;
using Direction = Shift::Direction;

struct Press
{
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool autoRepeat = false;
};

BoardKeyboard OnBoard(int columns, int rows, const std::vector<Press> &presses)
{
    BoardKeyboard keyboard;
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
    EXPECT_EQ(keyboard.press(Qt::Key_Right, Qt::NoModifier, false),
              BoardKeyAction{Kind::CursorMoved});
    EXPECT_TRUE(keyboard.cursorShown());
    EXPECT_EQ(keyboard.column(), 0);
    keyboard.press(Qt::Key_Right, Qt::NoModifier, false);
    EXPECT_EQ(keyboard.column(), 1);
    // Keys the board does not use leave it hidden.
    BoardKeyboard other;
    other.press(Qt::Key_Tab, Qt::NoModifier, false);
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
    for (const auto &c : cases) {
        EXPECT_EQ(keyboard.press(c.key, Qt::ShiftModifier, false),
                  (BoardKeyAction{Kind::Shift, c.shift}));
        // A held Shift+arrow shifts once, not once for every repeat.
        EXPECT_EQ(keyboard.press(c.key, Qt::ShiftModifier, true).kind, Kind::None);
    }
    // The first key may be a shift: it shows the cursor and shifts where it stands.
    BoardKeyboard fresh;
    fresh.setBoardSize(3, 2);
    EXPECT_EQ(fresh.press(Qt::Key_Up, Qt::ShiftModifier | Qt::KeypadModifier, false),
              (BoardKeyAction{Kind::Shift, {Direction::ColumnUp, 0}}));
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
        Kind kind;
    } cases[] = {
        {Qt::Key_Space, none, Kind::TogglePreview},
        {Qt::Key_Return, none, Kind::TogglePreview},
        {Qt::Key_Enter, Qt::KeypadModifier, Kind::TogglePreview},
        {Qt::Key_Escape, none, Kind::HidePreview},
        {Qt::Key_Z, control, Kind::Undo},
        {Qt::Key_Z, control | shift, Kind::Redo},
        {Qt::Key_Y, control, Kind::Redo},
        {Qt::Key_N, control, Kind::Shuffle},
        {Qt::Key_F2, none, Kind::Shuffle},
        {Qt::Key_B, none, Kind::Borders},
        {Qt::Key_B, shift, Kind::Borders},
        {Qt::Key_O, control, Kind::ChangePicture},
        {Qt::Key_Backspace, none, Kind::ChangePicture},
        {Qt::Key_Q, control, Kind::Exit},
        {Qt::Key_F1, none, Kind::KeyHelp},
        {Qt::Key_H, none, Kind::Hint},
        {Qt::Key_H, shift, Kind::Hint},
        {Qt::Key_N, none, Kind::Numbers},
        {Qt::Key_N, shift, Kind::Numbers},
        {Qt::Key_R, none, Kind::DealAgain},
        {Qt::Key_R, shift, Kind::DealAgain},
        {Qt::Key_C, control, Kind::CopyCode},
        {Qt::Key_V, control, Kind::PasteCode},
        // Near misses do nothing.
        {Qt::Key_Z, none, Kind::None},
        {Qt::Key_Z, Qt::AltModifier | control, Kind::None},
        {Qt::Key_Y, control | shift, Kind::None},
        {Qt::Key_N, control | shift, Kind::None},
        {Qt::Key_Q, none, Kind::None},
        {Qt::Key_B, control, Kind::None},
        {Qt::Key_H, control, Kind::None},
        {Qt::Key_R, control, Kind::None},
        {Qt::Key_C, none, Kind::None},
        {Qt::Key_V, control | shift, Kind::None},
        {Qt::Key_Space, control, Kind::None},
        {Qt::Key_Tab, none, Kind::None},
    };
    for (const auto &c : cases) {
        BoardKeyboard keyboard;
        keyboard.setBoardSize(3, 2);
        EXPECT_EQ(keyboard.press(c.key, c.modifiers, false).kind, c.kind)
            << "key " << std::hex << c.key << " modifiers " << c.modifiers.toInt();
        // Only the cursor's moves repeat while a key is held.
        EXPECT_EQ(keyboard.press(c.key, c.modifiers, true).kind, Kind::None);
    }
}

TEST(BoardKeyboard, ANewBoardKeepsTheCursorWhereItStillExists)
{
    BoardKeyboard keyboard = OnBoard(7, 7, {{Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Left}});
    ASSERT_EQ(keyboard.column(), 6);
    ASSERT_EQ(keyboard.row(), 6);
    keyboard.setBoardSize(7, 3);
    EXPECT_EQ(keyboard.column(), 6);
    EXPECT_EQ(keyboard.row(), 2);
    keyboard.setBoardSize(2, 2);
    EXPECT_EQ(keyboard.column(), 1);
    EXPECT_TRUE(keyboard.cursorShown());
    keyboard.press(Qt::Key_Right, Qt::NoModifier, false);
    EXPECT_EQ(keyboard.column(), 0);
}
