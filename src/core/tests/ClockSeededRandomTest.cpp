// Tests that the clock-seeded source stays inside [0, 1) and covers it.
#include "core/ClockSeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace quilterama;

namespace {

// Draws a million numbers over ten clock seeds to check their range and spread, then replays one
// seed through a plain std::mt19937 to show that the seed alone fixes the draws.
TEST(ClockSeededRandom, DrawsStayBelowOneAndSpreadOverTheInterval)
{
    ClockSeededRandom random;
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int round = 0; round < 10; ++round) {
        random.reseedFromClock();
        for (int draw = 0; draw < 100000; ++draw) {
            const float r = random.next();
            ASSERT_GE(r, 0.0f);
            ASSERT_LT(r, 1.0f);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(ClockSeededRandom, ItsSeedDrawsTheSameNumbersAgain)
{
    ClockSeededRandom random;
    random.reseedFromClock();
    ASSERT_TRUE(random.seed().has_value());
    std::mt19937 again(static_cast<std::uint32_t>(*random.seed()));
    // The top 24 of 32 bits fit a float exactly, so the largest draw is 1 - 2^-24 and nothing
    // rounds up to 1.
    for (int draw = 0; draw < 100; ++draw)
        ASSERT_EQ(random.next(), static_cast<float>(again() >> 8) * 0x1p-24f);
}

} // namespace
