// The four cyclic line rotations and the solved test on a SlotGrid.
#pragma once

#include "core/SlotGrid.h"

#include <concepts>

namespace quilterama {

// Each rotation moves the tiles of one line of the grid by one slot, the tile pushed out
// re-entering at the far end. A line outside the grid throws std::out_of_range.
void RotateColumnUp(SlotGrid &grid, int column);
void RotateColumnDown(SlotGrid &grid, int column);
void RotateRowLeft(SlotGrid &grid, int row);
void RotateRowRight(SlotGrid &grid, int row);

template<typename Grid>
concept ReadableGrid = requires(const Grid &grid, int x, int y)
{
    {
        grid.at(x, y)
        } -> std::convertible_to<int>;
    {
        grid.columns()
        } -> std::convertible_to<int>;
    {
        grid.rows()
        } -> std::convertible_to<int>;
};

// Visits the slots row by row from the top, each row left to right, and reads no slot after the
// first one that does not hold its own tile.
template<ReadableGrid Grid>
bool IsSolved(const Grid &grid)
{
    const int columns = grid.columns();
    const int tileCount = columns * grid.rows();
    for (int k = 0; k < tileCount; ++k) {
        if (grid.at(k % columns, k / columns) != k)
            return false;
    }
    return true;
}

bool IsSolved(const SlotGrid &grid);

} // namespace quilterama
