// Tests that each shift direction runs its own rotation with the right line length.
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

} // namespace
