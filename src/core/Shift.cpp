// Maps a shift onto its line, its data rotation and its inverse.
#include "core/Shift.h"

#include "core/Rotations.h"

namespace quilterama {

Shift Inverse(const Shift &shift)
{
    using Direction = Shift::Direction;
    // The four cases pair each direction with its opposite and keep the line, so inverting twice
    // gives the first shift back.
    switch (shift.direction) {
    case Direction::ColumnUp:
        return {Direction::ColumnDown, shift.line};
    case Direction::ColumnDown:
        return {Direction::ColumnUp, shift.line};
    case Direction::RowLeft:
        return {Direction::RowRight, shift.line};
    case Direction::RowRight:
        return {Direction::RowLeft, shift.line};
    }
    // Reached only when the direction holds a value outside the enumerators.
    return shift;
}

int LineLength(const Shift &shift, const SlotGrid &grid)
{
    return IsColumnShift(shift) ? grid.rows() : grid.columns();
}

bool IsOnGrid(const Shift &shift, const SlotGrid &grid)
{
    const int lines = IsColumnShift(shift) ? grid.columns() : grid.rows();
    return shift.line >= 0 && shift.line < lines;
}

void ApplyShift(SlotGrid &grid, const Shift &shift)
{
    switch (shift.direction) {
    case Shift::Direction::ColumnUp:
        RotateColumnUp(grid, shift.line);
        break;
    case Shift::Direction::ColumnDown:
        RotateColumnDown(grid, shift.line);
        break;
    case Shift::Direction::RowLeft:
        RotateRowLeft(grid, shift.line);
        break;
    case Shift::Direction::RowRight:
        RotateRowRight(grid, shift.line);
        break;
    }
}

} // namespace quilterama
