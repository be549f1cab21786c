// Tests that each shift direction moves its own line, the way it names, by one slot, and that
// its inverse takes it back.
#include "core/Shift.h"

#include "core/Rotations.h"

#include <gtest/gtest.h>

#include <array>

using namespace quilterama;

namespace {

// Each direction on a 3 x 3 board, tile numbers row by row.
TEST(ApplyShift, MovesItsOwnLineTheWayItNames)
{
    using Grid = std::array<int, 9>;
    const struct
    {
        Shift shift;
        Grid after;
    } cases[] = {
        {{Shift::Direction::ColumnUp, 0}, {3, 1, 2, 6, 4, 5, 0, 7, 8}},
        {{Shift::Direction::ColumnDown, 1}, {0, 7, 2, 3, 1, 5, 6, 4, 8}},
        {{Shift::Direction::RowLeft, 2}, {0, 1, 2, 3, 4, 5, 7, 8, 6}},
        {{Shift::Direction::RowRight, 0}, {2, 0, 1, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto &[shift, after] : cases) {
        SlotGrid grid(3, 3);
        ApplyShift(grid, shift);
        Grid tiles{};
        for (int k = 0; k < 9; ++k)
            tiles[std::size_t(k)] = grid.at(k % 3, k / 3);
        EXPECT_EQ(tiles, after) << "direction " << static_cast<int>(shift.direction);
    }
}

// The direction helpers agree with what the rotations do: the line that moves, and which end
// wraps (position 0 for a backward shift, the last position otherwise).
TEST(ShiftDirection, NamesTheMovingLineAndTheWrappingEnd)
{
    constexpr int columns = 4;
    constexpr int rows = 3;
    for (const auto direction : {Shift::Direction::ColumnUp, Shift::Direction::ColumnDown,
                                 Shift::Direction::RowLeft, Shift::Direction::RowRight}) {
        const Shift shift{direction, 1};
        SlotGrid grid(columns, rows);
        ApplyShift(grid, shift);
        const bool column = IsColumnShift(shift);
        const int length = column ? rows : columns;
        const auto at = [&](int position) {
            return column ? grid.at(1, position) : grid.at(position, 1);
        };
        const auto home = [&](int position) {
            return column ? position * columns + 1 : columns + position;
        };
        EXPECT_NE(at(0), home(0)) << static_cast<int>(direction);
        if (TravelsBackward(shift))
            EXPECT_EQ(at(length - 1), home(0)) << static_cast<int>(direction);
        else
            EXPECT_EQ(at(0), home(length - 1)) << static_cast<int>(direction);
    }
}

TEST(Inverse, TakesEveryShiftBack)
{
    SlotGrid start(5, 3);
    RotateRowLeft(start, 1); // not solved, so that a rotation of the wrong line shows
    for (const auto direction : {Shift::Direction::ColumnUp, Shift::Direction::ColumnDown,
                                 Shift::Direction::RowLeft, Shift::Direction::RowRight}) {
        const Shift shift{direction, 2};
        SlotGrid grid = start;
        ApplyShift(grid, shift);
        ApplyShift(grid, Inverse(shift));
        EXPECT_EQ(grid, start) << "direction " << static_cast<int>(direction);
        EXPECT_EQ(Inverse(Inverse(shift)), shift);
    }
}

} // namespace
