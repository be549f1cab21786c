// Fixes the arrangements that codes deal, so that a change to the engine, the draws, the turns
// or the rounds of a deal fails here before it changes a code a player has.
#include "core/ShuffleCode.h"

#include "core/Rotations.h"
#include "core/SeededDeal.h"

#include <gtest/gtest.h>

#include <string>

using namespace quilterama;

namespace {

// Row by row from the top, rows parted by " / ".
std::string ArrangementText(const SlotGrid &grid, int columns, int rows)
{
    std::string text;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (x > 0 || y > 0)
                text += x == 0 ? " / " : " ";
            text += std::to_string(grid.at(x, y));
        }
    }
    return text;
}

SlotGrid Dealt(const ShuffleCode &code)
{
    SlotGrid grid;
    ResetSlotGrid(grid, code.columns, code.rows);
    for (const Shift &shift : DealOf(code))
        ApplyShift(grid, shift, code.columns, code.rows);
    return grid;
}

TEST(DealOf, EachCodeDealsItsOwnArrangement)
{
    const struct
    {
        const char *code;
        const char *arrangement;
    } cases[] = {
        // Seed 0's first round brings the board home; the deal draws on.
        {"Q1-3x2-1-faro-0000000D", "0 1 2 / 4 5 3"},
        {"Q1-2x2-1-globos-000000V2", "2 3 / 0 1"},
        {"Q1-5x3-3-pueblo-en-la-colina-00KAABFA", "5 1 2 4 10 / 11 6 7 3 8 / 0 12 13 14 9"},
        {"Q1-4x4-2-0938NKR-03NQK8NN", "12 0 1 2 / 4 5 6 3 / 9 10 11 7 / 13 14 15 8"},
        {"Q1-6x2-4-op-art-2H0BC340", "10 5 0 2 9 3 / 4 11 6 1 8 7"},
        {"Q1-7x3-5-mosaico-0000001J", "1 16 3 11 5 13 14 / 15 18 10 4 12 8 20 / 9 17 2 19 6 0 7"},
        {"Q1-7x7-5-velero-al-atardecer-3ZZZZZZ6",
         "6 14 1 43 3 45 48 / 5 15 8 9 10 4 12 / 22 16 17 18 11 13 21 / 28 30 23 24 25 19 20 / "
         "29 39 31 32 33 26 35 / 38 36 44 40 42 27 37 / 7 0 41 2 34 46 47"},
    };
    for (const auto &[text, arrangement] : cases) {
        const ShuffleCodeReading reading = ParseShuffleCode(text);
        ASSERT_TRUE(std::holds_alternative<ShuffleCode>(reading)) << text;
        const ShuffleCode &code = std::get<ShuffleCode>(reading);
        EXPECT_EQ(ArrangementText(Dealt(code), code.columns, code.rows), arrangement) << text;
    }
}

TEST(DealOf, SeedZerosFirstRoundAloneLeavesTheSmallBoardSolved)
{
    SeededDeal deal(0);
    SlotGrid grid;
    ResetSlotGrid(grid, 3, 2);
    for (int turn = 0; turn < 4; ++turn) {
        if (const auto shift = DrawTurn(deal, 3, 2))
            ApplyShift(grid, *shift, 3, 2);
    }
    EXPECT_TRUE(IsSolved(grid, 3, 2));
}

TEST(DealOf, RefusesADealRuleItDoesNotKnow)
{
    ShuffleCode code;
    code.picture = ShuffleCode::BuiltInPicture{"faro"};
    code.dealRule = kDealRule + 1;
    EXPECT_THROW(DealOf(code), std::invalid_argument);
}

} // namespace
