// Tests of the reduction of shift lists and of the way back it gives.
#include "core/ShiftReduction.h"

#include "ShiftNotation.h"
#include "core/Rotations.h"
#include "support/SeededRandom.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quilterama;
using quilterama::testing::SeededRandom;

namespace {

SlotGrid after(const std::vector<Shift> &shifts, int columns, int rows)
{
    SlotGrid grid(columns, rows);
    for (const Shift &shift : shifts)
        ApplyShift(grid, shift);
    return grid;
}

TEST(ReduceShifts, KeepsTheNetTurnOfEachLineOfARun)
{
    const struct
    {
        const char *shifts;
        int columns;
        int rows;
        const char *reduced;
    } cases[] = {
        {"", 3, 3, ""},
        {"U0 D0", 3, 3, ""},
        {"U0 U2 D0", 3, 3, "U2"}, // meets its inverse across a parallel shift
        {"L1 U0 R1", 3, 3, "L1 U0 R1"}, // not across a crossing one
        {"U1 U0", 3, 3, "U0 U1"},
        {"L0 L0", 3, 2, "R0"}, // the shorter way round
        {"L0 L0 L0", 3, 2, ""}, // a whole turn is no move
        {"U0 U0", 3, 2, ""}, // as are two shifts of a line of two
        {"D0", 3, 2, "U0"}, // which go the same way either way
        {"R0 R0", 4, 2, "L0 L0"}, // half a turn, always written forward
        {"R0 R0 R0", 5, 2, "L0 L0"},
        {"L0 U1 D1 R0", 3, 3, ""}, // an emptied run lets its neighbours meet
        {"L0 U1 D1 L2 R0 U0", 3, 3, "L2 U0"},
        {"L0 U1 L1 D1 R0", 3, 3, "L0 U1 L1 D1 R0"},
    };
    for (const auto &c : cases) {
        const std::vector<Shift> shifts = ParseShifts(c.shifts);
        const std::vector<Shift> reduced = ReduceShifts(shifts, c.columns, c.rows);
        EXPECT_EQ(ShiftText(reduced), c.reduced) << c.shifts;
        EXPECT_EQ(after(reduced, c.columns, c.rows), after(shifts, c.columns, c.rows)) << c.shifts;
    }
}

TEST(ReduceShifts, RefusesALineOutsideTheArea)
{
    EXPECT_THROW(ReduceShifts(ParseShifts("U3"), 3, 2), std::out_of_range);
    EXPECT_THROW(ReduceShifts(ParseShifts("L2"), 3, 2), std::out_of_range);
}

TEST(ReducedInverse, LeadsHomeAndShrinksByOneWhenItsFirstShiftIsMade)
{
    SeededRandom random(12);
    for (int game = 0; game < 400; ++game) {
        const int columns = 2 + random.below(6);
        const int rows = 2 + random.below(columns - 1);
        std::vector<Shift> shifts;
        const int count = random.below(30);
        for (int i = 0; i < count; ++i) {
            const auto direction = static_cast<Shift::Direction>(random.below(4));
            const bool column = direction == Shift::Direction::ColumnUp
                || direction == Shift::Direction::ColumnDown;
            shifts.push_back({direction, random.below(column ? columns : rows)});
        }
        const std::vector<Shift> back = ReducedInverse(shifts, columns, rows);
        ASSERT_LE(back.size(), shifts.size());
        SlotGrid grid = after(shifts, columns, rows);
        for (const Shift &shift : back)
            ApplyShift(grid, shift);
        ASSERT_TRUE(IsSolved(grid)) << ShiftText(shifts);
        if (!back.empty()) {
            shifts.push_back(back.front());
            EXPECT_EQ(ReducedInverse(shifts, columns, rows).size(), back.size() - 1)
                << ShiftText(shifts);
        }
    }
}

} // namespace
