// Tests that each shift direction runs its own rotation with the right line length, and that
// its inverse takes it back.
#include "core/Shift.h"

#include "core/Rotations.h"

#include <gtest/gtest.h>

using namespace quilterama;

namespace {

TEST(ApplyShift, RunsTheMatchingRotation)
{
    constexpr int columns = 5;
    constexpr int rows = 3;
    SlotGrid solved;
    ResetSlotGrid(solved, columns, rows);

    const struct
    {
        Shift shift;
        void (*rotate)(SlotGrid &, int, int);
        int length;
    } cases[] = {
        {{Shift::Direction::ColumnUp, 4}, RotateColumnUp, rows},
        {{Shift::Direction::ColumnDown, 1}, RotateColumnDown, rows},
        {{Shift::Direction::RowLeft, 2}, RotateRowLeft, columns},
        {{Shift::Direction::RowRight, 0}, RotateRowRight, columns},
    };
    for (const auto &[shift, rotate, length] : cases) {
        SlotGrid expected = solved;
        rotate(expected, length, shift.line);
        SlotGrid grid = solved;
        ApplyShift(grid, shift, columns, rows);
        EXPECT_EQ(grid, expected) << "direction " << static_cast<int>(shift.direction);
    }
}

TEST(Inverse, TakesEveryShiftBack)
{
    SlotGrid start;
    ResetSlotGrid(start, 5, 3);
    RotateRowLeft(start, 5, 1); // not solved, so that a rotation of the wrong line shows
    for (const auto direction : {Shift::Direction::ColumnUp, Shift::Direction::ColumnDown,
                                 Shift::Direction::RowLeft, Shift::Direction::RowRight}) {
        const Shift shift{direction, 2};
        SlotGrid grid = start;
        ApplyShift(grid, shift, 5, 3);
        ApplyShift(grid, Inverse(shift), 5, 3);
        EXPECT_EQ(grid, start) << "direction " << static_cast<int>(direction);
        EXPECT_EQ(Inverse(Inverse(shift)), shift);
    }
}

} // namespace
