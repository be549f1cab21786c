// Tests that the exact search finds shortest ways home, with and without the pattern table,
// checked against breadth-first search, and keeps to its budget and its stop.
#include "core/Solver.h"

#include "BreadthFirst.h"
#include "ShiftNotation.h"
#include "core/PatternDatabase.h"
#include "core/Rotations.h"
#include "support/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace quilterama;
using quilterama::testing::SeededRandom;
using namespace std::chrono_literals;

namespace {

// Time stands still, so a search on this clock never uses up its budget and the result does not
// depend on the machine's speed.
const ElapsedTime stoppedClock = [] {
    return 0ns;
};

constexpr int unbounded = std::numeric_limits<int>::max();

// The length limit is exclusive: only ways home shorter than lengthBelow are looked for.
SearchBudget unlimited(int lengthBelow = unbounded)
{
    return {1h, stoppedClock, lengthBelow};
}

// Plays the written shifts from the solved board, so the board is at most that many shifts from
// home.
SlotGrid after(const std::string &shifts, int columns, int rows)
{
    SlotGrid grid(columns, rows);
    for (const Shift &shift : ParseShifts(shifts))
        ApplyShift(grid, shift);
    return grid;
}

// Checks that the search's answer for every listed position is a way home of the breadth-first
// length, searched with no table and with the board's table.
void expectShortest(const std::vector<std::pair<PackedPosition, int>> &positions, int columns,
                    int rows)
{
    const std::optional<PatternDatabase> table = PatternDatabase::Build(columns, rows);
    // The null pointer is cast because all elements of the list must have one type.
    for (const PatternDatabase *patterns :
         {static_cast<const PatternDatabase *>(nullptr), &*table}) {
        SCOPED_TRACE(patterns ? "with the table" : "without a table");
        SearchBudget budget = unlimited();
        budget.patterns = patterns;
        for (const auto &[packed, distance] : positions) {
            // Unpacked afresh for each search, because the answer is then played on this grid.
            SlotGrid grid = Unpack(packed, columns, rows);
            const ExactSolution solution = SolveExact(grid, budget);
            ASSERT_EQ(solution.outcome, ExactSolution::Outcome::Found);
            // Length and arrival are checked apart: a list of the right length could still lead
            // elsewhere, and one that leads home could be too long.
            ASSERT_EQ(static_cast<int>(solution.shifts.size()), distance)
                << columns << " x " << rows << ", position " << std::hex << packed;
            for (const Shift &shift : solution.shifts)
                ApplyShift(grid, shift);
            ASSERT_TRUE(IsSolved(grid)) << std::hex << packed;
        }
    }
}

TEST(SolveExact, AgreesWithBreadthFirstOnEveryPositionOfThreeByTwo)
{
    const auto distances = DistancesFromHome(3, 2);
    // 720 is 6!, the number of ways to place six tiles.
    ASSERT_EQ(distances.size(), 720u); // a line of two swaps, so every arrangement is reachable
    expectShortest(distances, 3, 2);
}

void expectShortestOnRandomPositions(int columns, int rows, std::size_t reachable)
{
    const auto distances = DistancesFromHome(columns, rows);
    ASSERT_EQ(distances.size(), reachable);
    // A fixed seed draws the same sample on every run, so a failure can be repeated. Positions may
    // be drawn twice.
    SeededRandom random(7);
    std::vector<std::pair<PackedPosition, int>> sample;
    for (int i = 0; i < 2000; ++i)
        sample.push_back(
            distances[static_cast<std::size_t>(random.below(static_cast<int>(reachable)))]);
    expectShortest(sample, columns, rows);
}

TEST(SolveExact, AgreesWithBreadthFirstOnRandomPositionsOfThreeByThree)
{
    // 181440 is 9! / 2.
    expectShortestOnRandomPositions(3, 3, 181440); // lines of three: only even arrangements
}

TEST(SolveExact, AgreesWithBreadthFirstOnRandomPositionsOfFourByTwo)
{
    // 40320 is 8!: with two rows a column shift swaps two tiles, so odd arrangements are reached
    // as well.
    expectShortestOnRandomPositions(4, 2, 40320);
}

// The way home has three shifts. Below 3 allows at most two and finds none, below 4 finds it, and
// below 0 leaves no length to try.
TEST(SolveExact, FindsNothingShorterThanAskedForWhenThereIsNone)
{
    const SlotGrid grid = after("L0 U1 L1", 4, 3); // three apart: no two shifts undo it
    const struct
    {
        int lengthBelow;
        ExactSolution::Outcome outcome;
        std::size_t length;
    } cases[] = {
        {3, ExactSolution::Outcome::NoneShorter, 0},
        {4, ExactSolution::Outcome::Found, 3},
        {0, ExactSolution::Outcome::NoneShorter, 0},
    };
    for (const auto &[lengthBelow, outcome, length] : cases) {
        const ExactSolution solution = SolveExact(grid, unlimited(lengthBelow));
        EXPECT_EQ(solution.outcome, outcome) << "below " << lengthBelow;
        EXPECT_EQ(solution.shifts.size(), length) << "below " << lengthBelow;
    }
}

TEST(SolveExact, GivesNoShiftsForTheSolvedArrangement)
{
    const ExactSolution solution = SolveExact(after("", 7, 7), unlimited());
    // The list is empty for NoneShorter as well, so only the outcome tells a solved board from a
    // failed search.
    EXPECT_EQ(solution.outcome, ExactSolution::Outcome::Found);
    EXPECT_TRUE(solution.shifts.empty());
}

TEST(SolveExact, StopsWhenItsClockPassesTheBudget)
{
    // Deep enough on 7 x 7 that no search ends within a few thousand positions.
    const SlotGrid grid = after("L0 U1 L2 U3 R4 D5 L6 U0 R1 D2 L3 U4 R5 D6 L1 U2 R3 D4", 7, 7);
    for (const int allowedReads : {1, 3, 10}) {
        int reads = 0;
        // Each reading is one millisecond later than the last, so the number of readings alone
        // decides when the budget ends.
        const ElapsedTime clock = [&] {
            return std::chrono::milliseconds(reads++);
        };
        const ExactSolution solution
            = SolveExact(grid, {std::chrono::milliseconds(allowedReads), clock});
        EXPECT_EQ(solution.outcome, ExactSolution::Outcome::OutOfTime);
        // With 3 ms allowed the clock reads 0 at the start, then 1, 2 and 3. The search stops when
        // the elapsed time reaches the allowance, so that is four readings.
        EXPECT_EQ(reads, allowedReads + 1) << "one read at the start, then one per check";
    }
}

TEST(SolveExact, StopsAtOnceWhenAnotherThreadAsks)
{
    const SlotGrid grid = after("L0 U1 L2 U3 R4 D5 L6 U0 R1 D2 L3 U4 R5 D6 L1 U2 R3 D4", 7, 7);
    std::stop_source stop;
    std::atomic<bool> searching = false;
    // The first reading tells the other thread that the search has begun, so the stop arrives
    // during the search and not before it.
    const ElapsedTime clock = [&] {
        searching = true;
        return 0ns; // never out of time: only the stop can end the search
    };
    std::thread asker([&] {
        // Waits for a clock reading; a search that never read its clock would leave this thread
        // spinning and the join below blocked.
        while (!searching)
            std::this_thread::yield();
        stop.request_stop();
    });
    const ExactSolution solution = SolveExact(grid, {1h, clock, unbounded, stop.get_token()});
    // The thread uses stop and searching by reference, so it must end before they go out of scope.
    asker.join();
    // A requested stop reports the same outcome as a spent budget.
    EXPECT_EQ(solution.outcome, ExactSolution::Outcome::OutOfTime);
}

TEST(SolveExact, RefusesAGridThatIsNotAnArrangementOfTiles)
{
    SlotGrid repeated = after("", 3, 2);
    // Tile 0 now appears twice and tile 4 is missing.
    repeated.set(1, 1, 0);
    SlotGrid outOfRange = after("", 3, 2);
    // A 3 x 2 board has tiles 0 to 5, so 6 is the first number outside it.
    outOfRange.set(2, 1, 6);
    EXPECT_THROW(SolveExact(repeated, unlimited()), std::invalid_argument);
    EXPECT_THROW(SolveExact(outOfRange, unlimited()), std::invalid_argument);
    // A valid arrangement as such, refused for its side of 8.
    EXPECT_THROW(SolveExact(after("", 8, 2), unlimited()), std::invalid_argument);
}

TEST(SolveExact, RefusesPatternsOfAnotherBoard)
{
    // Has the same six tiles as the 3 x 2 board but other lines, so a check of the tile count
    // alone would let it pass.
    const std::optional<PatternDatabase> table = PatternDatabase::Build(2, 3);
    SearchBudget budget = unlimited();
    budget.patterns = &*table;
    EXPECT_THROW(SolveExact(after("L0", 3, 2), budget), std::invalid_argument);
}

} // namespace
