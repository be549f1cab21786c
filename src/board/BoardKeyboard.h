// The board's keyboard: a cursor on one column and one row, and what each key asks of the board.
#pragma once

#include "core/Shift.h"

#include <Qt>

namespace quilterama {

// What a key press asks the board to do.
struct BoardKeyAction
{
    enum class Kind {
        None,
        CursorMoved, // the cursor shows, or stands on another column or row
        Shift, // `shift` through the path of the arrow buttons
        TogglePreview,
        HidePreview,
        Undo,
        Redo,
        Shuffle,
        Borders,
        ChangePicture,
        Exit,
        KeyHelp,
        Hint, // the next move's arrow blinks
        Numbers, // each tile's home number shows, or goes
        Statistics, // the statistics of the board's grid and level
        DealAgain, // the same shuffle again, from its start
        CopyCode, // the shuffle's code to the clipboard
        PasteCode, // the shuffle of the code on the clipboard
    };

    Kind kind = Kind::None;
    Shift shift{Shift::Direction::ColumnUp, 0};

    friend bool operator==(const BoardKeyAction &, const BoardKeyAction &) = default;
};

class BoardKeyboard
{
public:
    // Hidden until the first key press, so a player who only uses the mouse never sees it.
    bool cursorShown() const { return m_shown; }
    int column() const { return m_column; }
    int row() const { return m_row; }

    // A new board of that size: the cursor keeps its place where the board still has it.
    void setBoardSize(int columns, int rows);

    // The action of one key press, moving the cursor where the key says so. A key held down
    // repeats only the cursor's moves: a repeated command would pile up behind the slides.
    BoardKeyAction press(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);

private:
    BoardKeyAction moveOrShift(int key, bool shifting);

    int m_columns = 2;
    int m_rows = 2;
    int m_column = 0;
    int m_row = 0;
    bool m_shown = false;
};

} // namespace quilterama
