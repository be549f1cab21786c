// Tests that the block's table is a lower bound on every position's distance home, exact where
// the block is the whole board, and that its build can be stopped.
#include "core/PatternDatabase.h"

#include "BreadthFirst.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace quilterama;

namespace {

// Lists the tiles row by row, so slot (x, y) lands at index y * columns + x, the order in which
// lowerBound is handed them here. The tile numbers must fit in a byte.
std::vector<std::uint8_t> cellsOf(const SlotGrid &grid, int columns, int rows)
{
    std::vector<std::uint8_t> cells;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            cells.push_back(static_cast<std::uint8_t>(grid.at(x, y)));
    return cells;
}

// Keeps the two values of one position side by side, so that each test can choose between asking
// for equality and asking for a lower bound.
struct Reading
{
    int bound;
    int distance;
};

// The table's bound and the breadth-first distance of every position reachable on the board;
// every early-ended reading is checked against the full one on the way.
std::vector<Reading> everyReading(int columns, int rows)
{
    const std::optional<PatternDatabase> table = PatternDatabase::Build(columns, rows);
    EXPECT_TRUE(table);
    std::vector<Reading> readings;
    for (const auto &[packed, distance] : DistancesFromHome(columns, rows)) {
        const auto cells = cellsOf(Unpack(packed, columns, rows), columns, rows);
        // With 99 as its limit this is the full reading that the early-ended ones are measured
        // against.
        const int bound = table->lowerBound(cells, 99);
        // Tries the limits on both sides of the answer. With a bound of 5, a limit of 4 must give
        // a result above 4 and a limit of 5 must give one not above 5. Only the side of the limit
        // is compared, so an early result may differ from the bound.
        for (const int enough : {bound - 1, bound}) {
            const int early = table->lowerBound(cells, enough);
            EXPECT_EQ(early > enough, bound > enough) << std::hex << packed;
        }
        readings.push_back({bound, distance});
    }
    return readings;
}

TEST(PatternDatabase, CoversTheBoardsOfSixToSixteenTiles)
{
    // The covered boards run from 3 x 2 with 6 tiles to 4 x 4 with 16. 2 x 2 with 4 tiles falls
    // below that range and 5 x 4 with 20 above it.
    const struct
    {
        int columns;
        int rows;
        bool covered;
    } cases[] = {
        {2, 2, false}, {3, 2, true}, {2, 3, true}, {3, 3, true},  {4, 4, true},
        {7, 2, true},  {2, 7, true}, {5, 3, true}, {5, 4, false}, {7, 7, false},
    };
    for (const auto &[columns, rows, covered] : cases) {
        EXPECT_EQ(PatternDatabase::Covers(columns, rows), covered) << columns << " x " << rows;
        if (!covered) {
            // Build has to refuse the same sizes that Covers denies, so a caller can use Covers as
            // the guard before building.
            EXPECT_THROW(PatternDatabase::Build(columns, rows), std::invalid_argument);
        }
    }
}

TEST(PatternDatabase, IsExactWhereTheBlockIsTheWholeBoard)
{
    for (const auto &[columns, rows] : {std::pair{3, 2}, std::pair{2, 3}}) {
        const std::vector<Reading> readings = everyReading(columns, rows);
        // 720 is 6!, so each arrangement of six tiles is reachable on these boards. Without this
        // check, a short or empty list would let the loop below pass.
        ASSERT_EQ(readings.size(), 720u);
        for (const Reading &reading : readings)
            ASSERT_EQ(reading.bound, reading.distance) << columns << " x " << rows;
    }
}

TEST(PatternDatabase, NeverNeedsMoreThanTheDistanceHome)
{
    for (const auto &[columns, rows] : {std::pair{3, 3}, std::pair{4, 2}}) {
        for (const Reading &reading : everyReading(columns, rows)) {
            ASSERT_LE(reading.bound, reading.distance) << columns << " x " << rows;
            // The inequality alone would accept a table of zeros. This also requires that zero is
            // given at home and nowhere else.
            ASSERT_EQ(reading.bound == 0, reading.distance == 0);
        }
    }
}

TEST(PatternDatabase, BuildsNothingOnceStopped)
{
    std::stop_source stop;
    stop.request_stop();
    // The stop is requested before the call, so the build meets it at once and must return an
    // empty optional rather than throw.
    EXPECT_FALSE(PatternDatabase::Build(4, 4, stop.get_token()));
    EXPECT_TRUE(PatternDatabase::Build(3, 2, std::stop_source().get_token()));
}

} // namespace
