// Line rotations with the save-copy-write order that never overwrites an entry before copying it.
#include "core/Rotations.h"

#include <cstdint>

namespace quilterama {

void RotateColumnUp(SlotGrid &grid, int column)
{
    const int rows = grid.rows();
    // The loop overwrites the top slot first, so its tile is held here: 0, 1, 2 become 1, 2, 0.
    // With one row the loop is skipped and the tile stays.
    const std::int16_t saved = grid.at(column, 0);
    for (int y = 1; y <= rows - 1; ++y)
        grid.set(column, y - 1, grid.at(column, y));
    grid.set(column, rows - 1, saved);
}

void RotateColumnDown(SlotGrid &grid, int column)
{
    const int rows = grid.rows();
    const std::int16_t saved = grid.at(column, rows - 1);
    // Runs from the bottom up, since going down would copy the top tile into every slot.
    for (int y = rows - 2; y >= 0; --y)
        grid.set(column, y + 1, grid.at(column, y));
    grid.set(column, 0, saved);
}

void RotateRowLeft(SlotGrid &grid, int row)
{
    const int columns = grid.columns();
    const std::int16_t saved = grid.at(0, row);
    for (int x = 1; x <= columns - 1; ++x)
        grid.set(x - 1, row, grid.at(x, row));
    grid.set(columns - 1, row, saved);
}

void RotateRowRight(SlotGrid &grid, int row)
{
    const int columns = grid.columns();
    const std::int16_t saved = grid.at(columns - 1, row);
    for (int x = columns - 2; x >= 0; --x)
        grid.set(x + 1, row, grid.at(x, row));
    grid.set(0, row, saved);
}

bool IsSolved(const SlotGrid &grid)
{
    // The explicit template argument picks the template; a plain call would prefer this overload
    // and recurse without end.
    return IsSolved<SlotGrid>(grid);
}

} // namespace quilterama
