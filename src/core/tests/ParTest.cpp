// Tests that the par of a dealt position is its breadth-first distance home, whether or not the
// way back the deal gives is shortest, and that a stopped or timed-out search gives none.
#include "core/Par.h"

#include "BreadthFirst.h"
#include "ShiftNotation.h"
#include "core/Rotations.h"
#include "core/Shuffle.h"
#include "support/SeededRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

using namespace quilterama;
using quilterama::testing::SeededRandom;
using namespace std::chrono_literals;

namespace {

// Time stands still, so a budget above zero does not run out and the results do not depend on the
// machine's speed.
const ElapsedTime stoppedClock = [] {
    return 0ns;
};

struct Deal
{
    SlotGrid grid;
    std::vector<Shift> shifts;
};

// Plays the shifts from a new, solved grid, so the deal's grid and shifts agree. Tests that want
// them to disagree pass other shifts to FindPar.
Deal dealtBy(const std::vector<Shift> &shifts, int columns, int rows)
{
    Deal deal{SlotGrid(columns, rows), shifts};
    for (const Shift &shift : shifts)
        ApplyShift(deal.grid, shift);
    return deal;
}

Deal shuffled(SeededRandom &random, int turns, int columns, int rows)
{
    std::vector<Shift> shifts;
    for (const ShuffleTurn &turn : Shuffle(random, turns, SlotGrid(columns, rows))) {
        // A turn of the shuffle can be empty; it moves nothing and is left out of the shifts.
        if (turn)
            shifts.push_back(*turn);
    }
    return dealtBy(shifts, columns, rows);
}

TEST(FindPar, IsTheBreadthFirstDistanceOfEveryDealtPosition)
{
    // These grids are small enough to list every position: at most 9! = 362880 for 3 by 3 and 8! =
    // 40320 for 4 by 2.
    for (const auto &[columns, rows] : {std::pair{3, 3}, std::pair{4, 2}}) {
        std::unordered_map<PackedPosition, int> distances;
        for (const auto &[packed, distance] : DistancesFromHome(columns, rows))
            distances.emplace(packed, distance);
        const std::optional<PatternDatabase> table = PatternDatabase::Build(columns, rows);
        SeededRandom random(5);
        for (const int turns : {4, 12, 20}) {
            for (int game = 0; game < 100; ++game) {
                const Deal deal = shuffled(random, turns, columns, rows);
                const int distance = distances.at(Pack(deal.grid));
                // Each deal is solved with and without the pattern table, and both must give the
                // same distance. The cast gives the two list entries one pointer type, without
                // which the loop's list would not compile.
                for (const PatternDatabase *patterns :
                     {&*table, static_cast<const PatternDatabase *>(nullptr)})
                    ASSERT_EQ(FindPar(deal.grid, deal.shifts, {1h, stoppedClock, {}, patterns}),
                              distance)
                        << columns << " x " << rows << ", " << ShiftText(deal.shifts);
            }
        }
    }
}

TEST(FindPar, TakesTheWayBackOnlyWhereItLeadsHome)
{
    // In the third case L0 and R0 cancel, which leaves U1 and a par of 1. In the last two the
    // given shifts do not produce the position, so the par of 3 has to come from the position
    // itself.
    const struct
    {
        const char *dealtBy;
        const char *given; // the shifts handed in as the deal's
        int par;
    } cases[] = {
        {"", "", 0},
        {"L0 U1 L1", "L0 U1 L1", 3}, // the way back is shortest: nothing shorter is found
        {"L0 R0 U1", "L0 R0 U1", 1},
        {"L0 U1 L1", "", 3}, // shifts that do not lead to the position
        {"L0 U1 L1", "U0 L2", 3},
    };
    for (const auto &c : cases) {
        const Deal deal = dealtBy(ParseShifts(c.dealtBy), 4, 3);
        EXPECT_EQ(FindPar(deal.grid, ParseShifts(c.given), {1h, stoppedClock}), c.par)
            << c.dealtBy << " given as " << c.given;
    }
}

TEST(FindPar, GivesNoneWhenStoppedOrOutOfTime)
{
    // Twenty shifts on a 7 by 7 grid, each on a different line from the one before, so the answer
    // is not at hand without a search.
    const std::vector<Shift> shifts
        = ParseShifts("L0 U1 L2 U3 R4 D5 L6 U0 R1 D2 L3 U4 R5 D6 L1 U2 R3 D4 L5 U6");
    const Deal deal = dealtBy(shifts, 7, 7);
    std::stop_source stop;
    // The stop is requested before the call, and the clock stands still, so only the token can end
    // the search.
    stop.request_stop();
    EXPECT_EQ(FindPar(deal.grid, shifts, {1h, stoppedClock, stop.get_token()}), std::nullopt);
    int reads = 0;
    const ElapsedTime clock = [&] {
        // Each read moves the time on by 1 ms, so the 1 ms budget below is used up after a fixed
        // number of reads. The counter is captured by reference and must outlive the clock.
        return std::chrono::milliseconds(reads++);
    };
    EXPECT_EQ(FindPar(deal.grid, shifts, {1ms, clock}), std::nullopt);
}

} // namespace
