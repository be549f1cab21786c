// The board's keys and its cursor.
#include "board/BoardKeyboard.h"

#include <algorithm>
#include <utility>

namespace quilterama {
namespace {

using Kind = BoardKeyAction::Kind;

// The keypad flag only says where a key is; Enter and the arrows mean the same from either place.
constexpr Qt::KeyboardModifiers kMeaningful
    = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

int Wrapped(int value, int count)
{
    return (value % count + count) % count;
}

// The keys that do the same with or without a held key repeating, by the modifiers they need.
Kind CommandOf(int key, Qt::KeyboardModifiers modifiers)
{
    const bool plain = modifiers == Qt::NoModifier;
    const bool control = modifiers == Qt::ControlModifier;
    const bool controlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return plain ? Kind::TogglePreview : Kind::None;
    case Qt::Key_Escape:
        return plain ? Kind::HidePreview : Kind::None;
    case Qt::Key_Z:
        return control ? Kind::Undo : controlShift ? Kind::Redo : Kind::None;
    case Qt::Key_Y:
        return control ? Kind::Redo : Kind::None;
    case Qt::Key_N:
        // A plain N, as caps lock or Shift give it too, shows the numbers; Ctrl+N shuffles.
        if (plain || modifiers == Qt::ShiftModifier)
            return Kind::Numbers;
        return control ? Kind::Shuffle : Kind::None;
    case Qt::Key_F2:
        return plain ? Kind::Shuffle : Kind::None;
    case Qt::Key_B:
        // Caps lock or a held Shift still mean the borders key.
        return plain || modifiers == Qt::ShiftModifier ? Kind::Borders : Kind::None;
    case Qt::Key_O:
        return control ? Kind::ChangePicture : Kind::None;
    case Qt::Key_Backspace:
        return plain ? Kind::ChangePicture : Kind::None;
    case Qt::Key_Q:
        return control ? Kind::Exit : Kind::None;
    case Qt::Key_F1:
        return plain ? Kind::KeyHelp : Kind::None;
    case Qt::Key_H:
        return plain || modifiers == Qt::ShiftModifier ? Kind::Hint : Kind::None;
    case Qt::Key_S:
        return plain || modifiers == Qt::ShiftModifier ? Kind::Statistics : Kind::None;
    case Qt::Key_R:
        return plain || modifiers == Qt::ShiftModifier ? Kind::DealAgain : Kind::None;
    case Qt::Key_C:
        return control ? Kind::CopyCode : Kind::None;
    case Qt::Key_V:
        return control ? Kind::PasteCode : Kind::None;
    default:
        return Kind::None;
    }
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
    modifiers &= kMeaningful;
    if (IsArrow(key) && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        const bool shifting = modifiers == Qt::ShiftModifier;
        if (shifting && autoRepeat)
            return {};
        return moveOrShift(key, shifting);
    }
    const Kind command = autoRepeat ? Kind::None : CommandOf(key, modifiers);
    if (command != Kind::None)
        m_shown = true;
    return {command};
}

BoardKeyAction BoardKeyboard::moveOrShift(int key, bool shifting)
{
    const bool wasShown = std::exchange(m_shown, true);
    using Direction = Shift::Direction;
    if (shifting) {
        switch (key) {
        case Qt::Key_Left:
            return {Kind::Shift, {Direction::RowLeft, m_row}};
        case Qt::Key_Right:
            return {Kind::Shift, {Direction::RowRight, m_row}};
        case Qt::Key_Up:
            return {Kind::Shift, {Direction::ColumnUp, m_column}};
        default:
            return {Kind::Shift, {Direction::ColumnDown, m_column}};
        }
    }
    // The first press only shows where the cursor stands.
    if (wasShown) {
        const int across = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        const int down = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
        m_column = Wrapped(m_column + across, m_columns);
        m_row = Wrapped(m_row + down, m_rows);
    }
    return {Kind::CursorMoved};
}

} // namespace quilterama
