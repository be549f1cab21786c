// Tests of a solve's replay worked back from its move log: the dealt position and each step's
// shifts, through drags, undos and redos.
#include "core/SolveReplay.h"

#include "core/Rotations.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quilterama;
using namespace std::chrono_literals;

namespace {

using Direction = Shift::Direction;

// Two pairs of inverses: up0 with down0 and right1 with left1. Each undoes the other on any board
// that has the line.
constexpr Shift up0{Direction::ColumnUp, 0};
constexpr Shift down0{Direction::ColumnDown, 0};
constexpr Shift right1{Direction::RowRight, 1};
constexpr Shift left1{Direction::RowLeft, 1};

// Applies the shifts in order to the solved 3 x 2 board.
SlotGrid Shifted(const std::vector<Shift> &shifts)
{
    SlotGrid grid(3, 2);
    for (const Shift &shift : shifts)
        ApplyShift(grid, shift);
    return grid;
}

struct Case
{
    const char *name;
    // The log alone tells the deal: the inverses of its net shifts, from last to first.
    std::vector<LoggedMove> log;
    // The shifts that make the dealt position from the solved board.
    std::vector<Shift> dealtBy;
    // One list for each step of the replay; a redo with nothing to redo gets no list.
    std::vector<std::vector<Shift>> steps;
};

TEST(SolveReplay, WorksTheDealBackFromTheLog)
{
    const LoggedMove undo{PlayerMove::undo(), 3s};
    const LoggedMove redo{PlayerMove::redo(), 4s};
    // In the third case the undo and redo cancel, which leaves up0, right1, right1, so the deal is
    // left1, left1, down0. In the last, right1 is taken back and up0 is the net move. The redo
    // after it adds no step, so four log entries give three steps.
    const Case cases[] = {
        {"one shift", {{PlayerMove::single(up0), 0ms}}, {down0}, {{up0}}},
        {"a drag of two tiles is one step of two shifts",
         {{PlayerMove::drag(right1, 2), 0ms}},
         {left1, left1},
         {{right1, right1}}},
        {"an undo takes the drag back, last shift first, and a redo makes it again",
         {{PlayerMove::single(up0), 0ms}, {PlayerMove::drag(right1, 2), 1s}, undo, redo},
         {left1, left1, down0},
         {{up0}, {right1, right1}, {left1, left1}, {right1, right1}}},
        {"a new move after an undo leaves nothing to redo",
         {{PlayerMove::single(right1), 0ms}, undo, {PlayerMove::single(up0), 5s}, redo},
         {down0},
         {{right1}, {left1}, {up0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SolveReplay replay = ReplayOfSolve(3, 2, c.log);
        EXPECT_EQ(replay.dealt, Shifted(c.dealtBy));
        // Stops here on a mismatch, because the loop below indexes both lists.
        ASSERT_EQ(replay.steps.size(), c.steps.size());
        // Playing every step from the dealt position must end on the solved board, which ties the
        // steps to the deal.
        SlotGrid played = replay.dealt;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(replay.steps[i].shifts, c.steps[i]);
            for (const Shift &shift : replay.steps[i].shifts)
                ApplyShift(played, shift);
        }
        EXPECT_TRUE(IsSolved(played));
    }
}

TEST(SolveReplay, KeepsEachMoveAtItsTime)
{
    // The two moves cancel, so this log belongs to a deal that was solved already; only the times
    // and the moves are looked at.
    const SolveReplay replay = ReplayOfSolve(
        3, 2, {{PlayerMove::single(up0), 0ms}, {PlayerMove::single(down0), 1'250ms}});
    ASSERT_EQ(replay.steps.size(), 2u);
    // The step keeps the logged time as it stands, not the gap since the step before.
    EXPECT_EQ(replay.steps[1].at, 1'250ms);
    EXPECT_EQ(replay.steps[1].move, PlayerMove::single(down0));
}

} // namespace
