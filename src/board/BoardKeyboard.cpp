// The board's keys and its cursor.
#include "board/BoardKeyboard.h"

#include <algorithm>
#include <utility>

namespace quilterama {
namespace {

int Wrapped(int value, int count)
{
    return (value % count + count) % count;
}

} // namespace

void BoardKeyboard::setBoardSize(int columns, int rows)
{
    m_columns = columns;
    m_rows = rows;
    m_column = std::min(m_column, columns - 1);
    m_row = std::min(m_row, rows - 1);
}

BoardKeyAction BoardKeyboard::press(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    const std::optional<ActionKey> found = ActionOfKey(ActionScreen::Board, key, modifiers);
    if (!found)
        return {};
    if (found->action == GameAction::MoveCursor)
        return moveCursor(found->index);
    if (autoRepeat)
        return {};
    if (found->action == GameAction::ShiftLine)
        return shiftAtCursor(found->index);
    m_shown = true;
    return {found->action};
}

// The row's keys are Left, Right, Up and Down, in that order.
BoardKeyAction BoardKeyboard::moveCursor(int index)
{
    // The first press only shows where the cursor stands.
    if (std::exchange(m_shown, true)) {
        constexpr int across[] = {-1, 1, 0, 0};
        constexpr int down[] = {0, 0, -1, 1};
        m_column = Wrapped(m_column + across[index], m_columns);
        m_row = Wrapped(m_row + down[index], m_rows);
    }
    return {GameAction::MoveCursor};
}

BoardKeyAction BoardKeyboard::shiftAtCursor(int index)
{
    m_shown = true;
    using Direction = Shift::Direction;
    constexpr Direction directions[]
        = {Direction::RowLeft, Direction::RowRight, Direction::ColumnUp, Direction::ColumnDown};
    const Direction direction = directions[index];
    const bool alongRow = direction == Direction::RowLeft || direction == Direction::RowRight;
    return {GameAction::ShiftLine, {direction, alongRow ? m_row : m_column}};
}

} // namespace quilterama
