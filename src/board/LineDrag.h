// The rules of dragging one line of the board with the pointer: which line, how far it has
// travelled, and the move it makes when it is let go.
#pragma once

#include "core/PlayerMove.h"
#include "core/Shift.h"

namespace quilterama {

class LineDrag
{
public:
    enum class Axis { Undecided, Row, Column };

    // A press on slot (column, row) of a board of columns x rows tiles, tile twips each. The
    // pointer has to move dragDistance twips (along both axes together) before the press becomes
    // a drag; a press released before that is a click.
    LineDrag(int column, int row, int columns, int rows, int tile, int dragDistance);

    // The pointer now stands dx, dy twips from where it was pressed. The first move that reaches
    // the drag distance locks the drag to the row or the column, whichever it went further along.
    void moveTo(int dx, int dy);

    Axis axis() const { return m_axis; }
    bool isDrag() const { return m_axis != Axis::Undecided; }
    // The dragged column or row.
    int line() const;
    // How far the line has moved, in twips, to the right or down when positive. A whole lap shows
    // the line as it started, so the travel stays short of the line's length either way.
    int travel() const;

    // The travel of the line let go: the nearest whole number of tiles, a half tile going back.
    int snappedTravel() const;
    // The let-go line as the player's move: its shift once for each tile of snapped travel, no
    // tile for a whole lap.
    PlayerMove move() const;

private:
    int lineLength() const;

    int m_column;
    int m_row;
    int m_columns;
    int m_rows;
    int m_tile;
    int m_dragDistance;
    Axis m_axis = Axis::Undecided;
    int m_along = 0;
};

} // namespace quilterama
