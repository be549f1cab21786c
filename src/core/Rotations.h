// The solved arrangement, the four cyclic line rotations and the solved test on a SlotGrid.
#pragma once

#include "core/SlotGrid.h"

#include <concepts>

namespace quilterama {

// Writes the solved arrangement into the columns x rows active area; nothing outside it changes.
void ResetSlotGrid(SlotGrid &grid, int columns, int rows);

// Each rotation moves the tiles of one line of n slots by one, the tile pushed out re-entering at
// the far end. The line index is not checked against the active area: callers keep it inside.
void RotateColumnUp(SlotGrid &grid, int rows, int column);
void RotateColumnDown(SlotGrid &grid, int rows, int column);
void RotateRowLeft(SlotGrid &grid, int columns, int row);
void RotateRowRight(SlotGrid &grid, int columns, int row);

template<typename Grid>
concept ReadableGrid = requires(const Grid &grid, int x, int y)
{
    {
        grid.at(x, y)
        } -> std::convertible_to<int>;
};

// Visits the slots row by row from the top, each row left to right, and reads no slot after the
// first one that does not hold its own tile.
template<ReadableGrid Grid>
bool IsSolved(const Grid &grid, int columns, int rows)
{
    const int tileCount = columns * rows;
    for (int k = 0; k < tileCount; ++k) {
        if (grid.at(k % columns, k / columns) != k)
            return false;
    }
    return true;
}

bool IsSolved(const SlotGrid &grid, int columns, int rows);

} // namespace quilterama
