// Line rotations with the save-copy-write order that never overwrites an entry before copying it.
#include "core/Rotations.h"

#include <cstdint>

namespace quilterama {

void ResetSlotGrid(SlotGrid &grid, int columns, int rows)
{
    const int tileCount = columns * rows;
    for (int k = 0; k < tileCount; ++k)
        grid.set(k % columns, k / columns, static_cast<std::int16_t>(k));
}

void RotateColumnUp(SlotGrid &grid, int rows, int column)
{
    const std::int16_t saved = grid.at(column, 0);
    for (int y = 1; y <= rows - 1; ++y)
        grid.set(column, y - 1, grid.at(column, y));
    grid.set(column, rows - 1, saved);
}

void RotateColumnDown(SlotGrid &grid, int rows, int column)
{
    const std::int16_t saved = grid.at(column, rows - 1);
    for (int y = rows - 2; y >= 0; --y)
        grid.set(column, y + 1, grid.at(column, y));
    grid.set(column, 0, saved);
}

void RotateRowLeft(SlotGrid &grid, int columns, int row)
{
    const std::int16_t saved = grid.at(0, row);
    for (int x = 1; x <= columns - 1; ++x)
        grid.set(x - 1, row, grid.at(x, row));
    grid.set(columns - 1, row, saved);
}

void RotateRowRight(SlotGrid &grid, int columns, int row)
{
    const std::int16_t saved = grid.at(columns - 1, row);
    for (int x = columns - 2; x >= 0; --x)
        grid.set(x + 1, row, grid.at(x, row));
    grid.set(0, row, saved);
}

bool IsSolved(const SlotGrid &grid, int columns, int rows)
{
    return IsSolved<SlotGrid>(grid, columns, rows);
}

} // namespace quilterama
