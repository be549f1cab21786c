// Fixes the arrangements that codes deal through the game, so that a change to the engine, the
// draws, the turns or the rounds of a deal fails here before it changes a code a player has.
#include "core/ShuffleCode.h"

#include "core/Rotations.h"
#include "core/SeededDeal.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

using namespace quilterama;
using quilterama::testing::KindDraw;
using quilterama::testing::kNoMoveDraw;
using quilterama::testing::LineDraw;
using quilterama::testing::ScriptedRandom;

namespace {

// Row by row from the top, rows parted by " / ".
std::string ArrangementText(const SlotGrid &grid)
{
    std::string text;
    for (int y = 0; y < grid.rows(); ++y) {
        for (int x = 0; x < grid.columns(); ++x) {
            if (x > 0 || y > 0)
                text += x == 0 ? " / " : " ";
            text += std::to_string(grid.at(x, y));
        }
    }
    return text;
}

TEST(DealFrom, EachCodeDealsItsOwnArrangementAndIsTheCodeOfItsDeal)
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
        BoardGame game(code.columns, code.rows);
        game.dealFrom(code.seed, ShuffleMovesOf(code));
        EXPECT_EQ(ArrangementText(game.grid()), arrangement) << text;
        EXPECT_EQ(CodeOfDeal(game.deal(), code.picture), code) << text;
    }
}

// Only a deal whose seed alone makes the position has a code: from the solved board, of a grid
// and a level the settings offer.
TEST(CodeOfDeal, NamesOnlyADealItsSeedDealsAgain)
{
    const ShuffleCode::Picture faro = ShuffleCode::BuiltInPicture{"faro"};
    SeededDeal clock;
    BoardGame byClock(5, 3);
    byClock.shuffle(clock, 12);
    const std::optional<ShuffleCode> code = CodeOfDeal(byClock.deal(), faro);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->seed, clock.seed());
    EXPECT_EQ(code->level, 3);
    BoardGame again(code->columns, code->rows);
    again.dealFrom(code->seed, ShuffleMovesOf(*code));
    EXPECT_EQ(again.grid(), byClock.grid());

    BoardGame scrambledFirst = byClock;
    scrambledFirst.shuffle(clock, 12);
    BoardGame noLevel(5, 3);
    noLevel.dealFrom(9, 6);
    BoardGame tallGrid(3, 4);
    tallGrid.dealFrom(9, 4);
    ScriptedRandom scripted({KindDraw(1), LineDraw(0, 5)});
    scripted.thenAlways(kNoMoveDraw);
    BoardGame unseeded(5, 3);
    unseeded.shuffle(scripted, 4);
    for (const BoardGame *game : {&scrambledFirst, &noLevel, &tallGrid, &unseeded})
        EXPECT_EQ(CodeOfDeal(game->deal(), faro), std::nullopt);
    EXPECT_EQ(CodeOfDeal(BoardGame(5, 3).deal(), faro), std::nullopt) << "no deal yet";
}

TEST(DealFrom, SeedZerosFirstRoundAloneLeavesTheSmallBoardSolved)
{
    SeededDeal deal(0);
    SlotGrid grid(3, 2);
    for (int turn = 0; turn < 4; ++turn) {
        if (const ShuffleTurn shift = DrawTurn(deal, grid))
            ApplyShift(grid, *shift);
    }
    EXPECT_TRUE(IsSolved(grid));
}

} // namespace
