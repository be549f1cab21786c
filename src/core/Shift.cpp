// Maps a shift onto its data rotation.
#include "core/Shift.h"

#include "core/Rotations.h"

namespace quilterama {

void ApplyShift(SlotGrid &grid, const Shift &shift, int columns, int rows)
{
    switch (shift.direction) {
    case Shift::Direction::ColumnUp:
        RotateColumnUp(grid, rows, shift.line);
        break;
    case Shift::Direction::ColumnDown:
        RotateColumnDown(grid, rows, shift.line);
        break;
    case Shift::Direction::RowLeft:
        RotateRowLeft(grid, columns, shift.line);
        break;
    case Shift::Direction::RowRight:
        RotateRowRight(grid, columns, shift.line);
        break;
    }
}

} // namespace quilterama
