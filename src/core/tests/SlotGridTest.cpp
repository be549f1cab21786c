// Tests of the slot table's size, storage and bounds checks.
#include "core/SlotGrid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace quilterama;

namespace {

// The solved tile at (x, y) is y * columns + x, counted along the rows from 0.
TEST(SlotGrid, IsMadeSolvedAndKeepsEverySlotApart)
{
    SlotGrid grid(SlotGrid::MaxSide, SlotGrid::MaxSide);
    for (int x = 0; x < SlotGrid::MaxSide; ++x) {
        for (int y = 0; y < SlotGrid::MaxSide; ++y)
            EXPECT_EQ(grid.at(x, y), y * SlotGrid::MaxSide + x);
    }

    // As y stays below 100, 100 * x + y - 800 differs for every slot. The values run from negative
    // to several hundred, so a slot must hold a signed number wider than a byte.
    for (int x = 0; x < SlotGrid::MaxSide; ++x) {
        for (int y = 0; y < SlotGrid::MaxSide; ++y)
            grid.set(x, y, static_cast<std::int16_t>(100 * x + y - 800));
    }
    // Read only after every write, so that two slots sharing storage would show.
    for (int x = 0; x < SlotGrid::MaxSide; ++x) {
        for (int y = 0; y < SlotGrid::MaxSide; ++y)
            EXPECT_EQ(grid.at(x, y), 100 * x + y - 800);
    }
}

TEST(SlotGrid, IsACopyableValueThatKnowsItsSize)
{
    SlotGrid original(3, 2);
    EXPECT_EQ(original.columns(), 3);
    EXPECT_EQ(original.rows(), 2);
    EXPECT_EQ(original.tileCount(), 6);
    SlotGrid copy = original;
    EXPECT_EQ(copy, original);

    copy.set(0, 1, 5);
    EXPECT_NE(copy, original);
    // Slot (0, 1) is the fourth of a grid three wide, so it held tile 3 before the copy was
    // changed.
    EXPECT_EQ(original.at(0, 1), 3);
    // The same tiles on another shape are another grid.
    EXPECT_NE(SlotGrid(3, 2), SlotGrid(2, 3));
    // Both hold tiles 0 to 5 in the same counting order, so the comparison has to include the
    // size.
    EXPECT_NE(SlotGrid(6, 1), SlotGrid(1, 6));
}

TEST(SlotGrid, RefusesASideOutsideTheTable)
{
    // The first element is spelled out as a pair because the list's type is deduced from it; the
    // bare braces after it have no type of their own.
    for (const auto &[columns, rows] : {std::pair{0, 3}, {3, 0}, {17, 2}, {2, 17}, {-1, -1}})
        EXPECT_THROW(SlotGrid(columns, rows), std::out_of_range) << columns << " x " << rows;
    // The smallest and the largest side allowed, both at once.
    EXPECT_NO_THROW(SlotGrid(1, 16));
}

struct BadIndex
{
    int x;
    int y;
    // A part that the exception's text must contain, not the whole text.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadIndex.
void PrintTo(const BadIndex &c, std::ostream *out)
{
    *out << "(" << c.x << ", " << c.y << ")";
}

class SlotGridBounds : public testing::TestWithParam<BadIndex>
{
};

// On a grid of 4 columns and 3 rows.
TEST_P(SlotGridBounds, RefusesAnIndexOutsideItsOwnSize)
{
    const auto &[x, y, message] = GetParam();
    // Sides that differ show up a check that mixes columns with rows: index 3 is a column here but
    // not a row. Column 4 would fit the largest table, yet lies outside this grid.
    SlotGrid grid(4, 3);
    // Caught by hand because the message is checked as well as the type.
    try {
        grid.set(x, y, 1);
        FAIL() << "set accepted (" << x << ", " << y << ")";
    } catch (const std::out_of_range &error) {
        EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
    EXPECT_THROW(grid.at(x, y), std::out_of_range);
    // A refused write must leave the grid as it was made.
    EXPECT_EQ(grid, SlotGrid(4, 3));
}

// In the last case both indexes are wrong and the message names the column, so the column has to
// be checked first.
INSTANTIATE_TEST_SUITE_P(Table, SlotGridBounds,
                         testing::Values(BadIndex{-1, 0, "column index -1 outside 0..3"},
                                         BadIndex{4, 2, "column index 4 outside 0..3"},
                                         BadIndex{0, -1, "row index -1 outside 0..2"},
                                         BadIndex{3, 3, "row index 3 outside 0..2"},
                                         BadIndex{1000, 1000, "column index 1000"}));

} // namespace
