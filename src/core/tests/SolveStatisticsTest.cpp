// Tests of the solve statistics' arithmetic: the speed-solving averages with their dropped ends,
// the counts, bests and mean, and which solves count for them.
#include "core/SolveStatistics.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

using namespace quilterama;
using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

// Built in place because the constructor of milliseconds from a plain number is explicit.
std::vector<milliseconds> times(std::initializer_list<long long> values)
{
    std::vector<milliseconds> result;
    for (const long long value : values)
        result.emplace_back(value);
    return result;
}

// 1, 2, ..., n milliseconds, or n, ..., 2, 1 falling.
std::vector<milliseconds> oneTo(int n, bool falling = false)
{
    std::vector<milliseconds> result(static_cast<std::size_t>(n));
    // iota steps with ++, which adds one millisecond to a duration.
    std::iota(result.begin(), result.end(), 1ms);
    if (falling)
        std::reverse(result.begin(), result.end());
    return result;
}

// Works on its own copy of the list, so the caller's times stay as they were.
std::vector<milliseconds> then(std::vector<milliseconds> first, long long next)
{
    first.emplace_back(next);
    return first;
}

TEST(SolveStatistics, DropsATwentiethOfAnAverageAtEachEndAtLeastOne)
{
    // The number dropped is n / 20 rounded up: 20 gives 1, 21 gives 2, and 50 gives 2.5 and so 3.
    const std::pair<int, int> cases[]
        = {{3, 1}, {5, 1}, {12, 1}, {20, 1}, {21, 2}, {50, 3}, {100, 5}};
    for (const auto &[n, dropped] : cases)
        EXPECT_EQ(DroppedEachEnd(n), dropped) << "of " << n;
    // An average of two would have nothing left once an end is dropped on each side, so three is
    // the smallest. Ten times are given, so the refusal is due to n and not to a short list.
    for (const int n : {2, 1, 0, -5})
        EXPECT_THROW(RollingAverages(oneTo(10), n), std::invalid_argument) << n;
}

TEST(SolveStatistics, RollingAveragesDropTheBestAndTheWorst)
{
    const struct
    {
        const char *name;
        std::vector<milliseconds> times;
        int n;
        // One average for each window of n times in a row, oldest first: six times give two
        // averages of five, and four give none.
        std::vector<double> averages; // milliseconds
    } cases[] = {
        {"fewer times than the average needs", times({10, 20, 30, 40}), 5, {}},
        {"exactly n", times({50, 10, 40, 20, 30}), 5, {30}},
        {"n + 1: the window moves on", times({50, 10, 40, 20, 30, 5}), 5, {30, 20}},
        {"a tie at the best end", times({10, 10, 10, 20, 30}), 5, {40.0 / 3}},
        {"a tie at the worst end", times({30, 30, 10, 20, 30}), 5, {80.0 / 3}},
        {"all times equal", times({7, 7, 7, 7, 7, 7}), 5, {7, 7}},
        {"one very slow outlier is dropped", times({1000, 1100, 1200, 1300, 3'600'000}), 5, {1200}},
        {"a second outlier counts",
         times({1000, 1100, 3'600'000, 1200, 3'600'000}),
         5,
         {(1100 + 1200 + 3'600'000) / 3.0}},
        {"ao12 drops one each end", oneTo(12), 12, {6.5}},
        {"ao50 drops three each end", oneTo(50), 50, {25.5}},
        {"ao100 drops five each end", oneTo(100, true), 100, {50.5}},
        {"ao100 moves on by one", then(oneTo(100, true), 0), 100, {50.5, 49.5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<MeanTime> averages = RollingAverages(c.times, c.n);
        // Must hold before the loop reads the expected averages by index.
        ASSERT_EQ(averages.size(), c.averages.size());
        for (std::size_t i = 0; i < averages.size(); ++i)
            EXPECT_DOUBLE_EQ(averages[i].count(), c.averages[i]) << "average " << i;
    }
}

constexpr RecordBoard board{4, 4, 12};

// A solve without hints that is not a retry, the kind that counts for the figures.
Solve counted(milliseconds time, int moves)
{
    return {board, time, moves, 0, false};
}

// The only solve has the same shuffle length but another grid, so it does not belong to this
// board. Figures without data stay empty rather than 0, which would pass for a best time.
TEST(SolveStatistics, NoSolvesGiveNoFigures)
{
    const Solve elsewhere{{3, 3, 12}, 5s, 9, 0, false};
    const SolveStatistics statistics = StatisticsOf(std::span(&elsewhere, 1), board);
    EXPECT_EQ(statistics.solves, 0);
    EXPECT_EQ(statistics.counted, 0);
    EXPECT_FALSE(statistics.bestTime);
    EXPECT_FALSE(statistics.fewestMoves);
    EXPECT_FALSE(statistics.meanTime);
    EXPECT_FALSE(statistics.movesPerSecond);
    EXPECT_FALSE(statistics.ao5.current);
    EXPECT_FALSE(statistics.ao5.best);
}

TEST(SolveStatistics, HintsAndRetriesAreCountedApartFromTheFigures)
{
    // The four solves that must not count are all faster and shorter than the two that do, so
    // letting one in would change the bests.
    const std::vector<Solve> solves = {
        counted(61'001ms, 30),
        {board, 9s, 8, 2, false}, // hints
        {board, 5s, 6, 0, true}, // a retry
        {board, 4s, 5, 1, true}, // both
        {{4, 4, 16}, 1s, 2, 0, false}, // another level
        counted(40s, 41),
    };
    const SolveStatistics statistics = StatisticsOf(solves, board);
    // The solve with both marks is in both counts, so hints, retries and counted solves add up to
    // 6 for 5 solves. The 4 x 4 solve with 16 shuffle moves is on another board and is in none of
    // them.
    EXPECT_EQ(statistics.solves, 5);
    EXPECT_EQ(statistics.withHints, 2);
    EXPECT_EQ(statistics.retried, 2);
    EXPECT_EQ(statistics.counted, 2);
    EXPECT_EQ(statistics.bestTime, 40s);
    EXPECT_EQ(statistics.fewestMoves, 30);
    // (61001 + 40000) / 2 = 50500.5.
    EXPECT_DOUBLE_EQ(statistics.meanTime->count(), 50'500.5); // not rounded to whole milliseconds
}

TEST(SolveStatistics, AveragesRunOverTheCountedSolvesOnly)
{
    // Twelve solves, of which six count. A hinted solve of 1 ms follows each counted one, so it
    // would drag the averages down if it entered a window.
    std::vector<Solve> solves;
    for (const milliseconds time : times({30, 31, 32, 33, 34, 100})) {
        solves.push_back(counted(time, 20));
        solves.push_back({board, 1ms, 20, 1, false}); // never in an average
    }
    const SolveStatistics statistics = StatisticsOf(solves, board);
    // The current average is the newest window's: 31 and 100 are dropped, and 32, 33, 34 give 33.
    // The best is the lowest of any window.
    EXPECT_DOUBLE_EQ(statistics.ao5.current->count(), 33); // 31 to 34 and 100
    EXPECT_DOUBLE_EQ(statistics.ao5.best->count(), 32); // 30 to 34
    // Twelve solves are listed, but hinted ones do not help to fill a window of twelve.
    EXPECT_FALSE(statistics.ao12.current);
    EXPECT_FALSE(statistics.ao12.best);
}

TEST(SolveStatistics, MovesPerSecondIsTheMeanOfEachSolvesRate)
{
    // 2 and 0.5 moves a second; the totals, 20 moves in 25 s, would give 0.8. The single shift
    // of no time has no rate.
    const std::vector<Solve> solves = {counted(5s, 10), counted(20s, 10), counted(0ms, 1)};
    const SolveStatistics statistics = StatisticsOf(solves, board);
    // (2 + 0.5) / 2 = 1.25. The solve of 0 ms is left out of the divisor too, as its rate would be
    // a division by zero.
    EXPECT_DOUBLE_EQ(*statistics.movesPerSecond, 1.25);
    // That same solve still counts for the best time and the fewest moves.
    EXPECT_EQ(statistics.bestTime, 0ms);
    EXPECT_EQ(statistics.fewestMoves, 1);
}

} // namespace
