// One move of the puzzle: a column or row shifted by one slot, as made by the arrows and the
// shuffle.
#pragma once

#include "core/SlotGrid.h"

namespace quilterama {

struct Shift
{
    enum class Direction { ColumnUp, ColumnDown, RowLeft, RowRight };

    Direction direction;
    int line; // a column for the column directions, a row for the row directions

    friend bool operator==(const Shift &, const Shift &) = default;
};

// Whether the shift moves a column; otherwise it moves a row.
constexpr bool IsColumnShift(const Shift &shift)
{
    return shift.direction == Shift::Direction::ColumnUp
        || shift.direction == Shift::Direction::ColumnDown;
}

// Whether the line travels toward its first slot (up, left): the tile at position 0 wraps then.
constexpr bool TravelsBackward(const Shift &shift)
{
    return shift.direction == Shift::Direction::ColumnUp
        || shift.direction == Shift::Direction::RowLeft;
}

// The shift that undoes the given one: the same line in the opposite direction.
Shift Inverse(const Shift &shift);

// How many slots the shift's line has on the grid: its rows for a column, its columns for a row.
int LineLength(const Shift &shift, const SlotGrid &grid);

// Whether the shift moves a line the grid has.
bool IsOnGrid(const Shift &shift, const SlotGrid &grid);

// Runs the rotation that matches the shift's direction on the grid.
void ApplyShift(SlotGrid &grid, const Shift &shift);

} // namespace quilterama
