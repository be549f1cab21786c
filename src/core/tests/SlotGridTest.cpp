// Tests of the slot table's storage and bounds checks.
#include "core/SlotGrid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace quilterama;

namespace {

TEST(SlotGrid, StartsAllZeroAndKeepsEverySlotApart)
{
    SlotGrid grid;
    for (int x = 0; x < SlotGrid::Size; ++x) {
        for (int y = 0; y < SlotGrid::Size; ++y)
            EXPECT_EQ(grid.at(x, y), 0);
    }

    for (int x = 0; x < SlotGrid::Size; ++x) {
        for (int y = 0; y < SlotGrid::Size; ++y)
            grid.set(x, y, static_cast<std::int16_t>(100 * x + y - 800));
    }
    for (int x = 0; x < SlotGrid::Size; ++x) {
        for (int y = 0; y < SlotGrid::Size; ++y)
            EXPECT_EQ(grid.at(x, y), 100 * x + y - 800);
    }
}

TEST(SlotGrid, IsACopyableValue)
{
    SlotGrid original;
    original.set(1, 0, 5);
    SlotGrid copy = original;
    EXPECT_EQ(copy, original);

    copy.set(0, 1, 5);
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.at(0, 1), 0);
}

struct BadIndex
{
    int x;
    int y;
    std::string message;
};

void PrintTo(const BadIndex &c, std::ostream *out)
{
    *out << "(" << c.x << ", " << c.y << ")";
}

class SlotGridBounds : public testing::TestWithParam<BadIndex>
{
};

TEST_P(SlotGridBounds, RefusesIndexOutside0To15)
{
    const auto &[x, y, message] = GetParam();
    SlotGrid grid;
    try {
        grid.set(x, y, 1);
        FAIL() << "set accepted (" << x << ", " << y << ")";
    } catch (const std::out_of_range &error) {
        EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
    EXPECT_THROW(grid.at(x, y), std::out_of_range);
    EXPECT_EQ(grid, SlotGrid{});
}

INSTANTIATE_TEST_SUITE_P(Table, SlotGridBounds,
                         testing::Values(BadIndex{-1, 0, "column index -1"},
                                         BadIndex{16, 15, "column index 16"},
                                         BadIndex{0, -1, "row index -1"},
                                         BadIndex{15, 16, "row index 16"},
                                         BadIndex{1000, 1000, "column index 1000"}));

} // namespace
