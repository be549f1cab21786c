// Tests that a seed fixes every draw as the standard fixes its engine, and that the clock's seeds
// stay inside [0, 1) and cover it.
#include "core/SeededDeal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace quilterama;

namespace {

float drawOf(std::uint32_t engineOutput)
{
    return static_cast<float>(engineOutput >> 8) * 0x1p-24f;
}

// The standard requires a default-seeded mt19937 (seed 5489) to give 4123659995 as its 10000th
// output; 3499211612 is its well-known first.
TEST(SeededDeal, DrawsAreTheStandardEnginesOutputCutTo24Bits)
{
    SeededDeal deal(5489);
    EXPECT_EQ(deal.next(), drawOf(3499211612u));
    for (int draw = 2; draw < 10000; ++draw)
        deal.next();
    EXPECT_EQ(deal.next(), drawOf(4123659995u));
    EXPECT_EQ(deal.seed(), 5489u);
}

TEST(SeededDeal, AReseedFromTheClockDealsAsItsSeedWould)
{
    SeededDeal clock;
    clock.reseedFromClock();
    SeededDeal named(*clock.seed());
    std::vector<float> fromClock;
    std::vector<float> fromSeed;
    for (int draw = 0; draw < 100; ++draw) {
        fromClock.push_back(clock.next());
        fromSeed.push_back(named.next());
    }
    EXPECT_EQ(fromClock, fromSeed);
}

TEST(SeededDeal, ClockSeededDrawsStayBelowOneAndSpreadOverTheInterval)
{
    SeededDeal random;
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

} // namespace
