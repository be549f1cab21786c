// Tests of the shuffle's draws, their consumption of random numbers and the rounds of a deal.
#include "core/Shuffle.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace quilterama;
using quilterama::testing::KindDraw;
using quilterama::testing::kNoMoveDraw;
using quilterama::testing::LineDraw;
using quilterama::testing::ScriptedRandom;

namespace {

using Direction = Shift::Direction;

// The largest float below 1. It stands for the top end of a draw from [0, 1), where rounding could
// push a scaled number up to the count itself.
const float justBelowOne = std::nextafter(1.0f, 0.0f);

// Each kind owns a fifth of [0, 1) with its lower bound included: 0.19999999 still gives kind 1,
// while 0.2 gives kind 2.
TEST(DrawMoveKind, SplitsTheUnitIntervalIntoFifths)
{
    const struct
    {
        float r;
        int kind;
    } cases[] = {
        {0.0f, 1}, {0.19999999f, 1}, {0.2f, 2}, {0.39999998f, 2}, {0.4f, 3},
        {0.6f, 4}, {0.79999995f, 4}, {0.8f, 5}, {0.99f, 5},       {justBelowOne, 5},
    };
    for (const auto &[r, kind] : cases)
        EXPECT_EQ(DrawMoveKind(r), kind) << "r = " << r;
}

struct TurnCase
{
    // Only refers to an array that lives as long as the table of cases initialised with it, so a
    // case must not outlive that table.
    std::initializer_list<float> script;
    int columns;
    int rows;
    // Empty for a turn whose kind makes no move.
    std::optional<Shift> shift;
    // One letter for each call on the source in order: n for a number drawn, S for a reseed.
    const char *log;
};

TEST(DrawTurn, DrawsTheKindFirstAndALineOnlyForAMove)
{
    const TurnCase cases[] = {
        {{0.0f, 0.0f, 0.5f}, 7, 3, Shift{Direction::ColumnUp, 0}, "nn"},
        {{0.0f, 0.5f}, 7, 3, Shift{Direction::ColumnUp, 3}, "nn"},
        {{0.2f, justBelowOne}, 7, 3, Shift{Direction::ColumnDown, 6}, "nn"},
        {{0.4f, justBelowOne}, 7, 3, Shift{Direction::RowLeft, 2}, "nn"},
        {{0.6f, 0.5f}, 4, 2, Shift{Direction::RowRight, 1}, "nn"},
        {{justBelowOne, 0.0f}, 7, 7, std::nullopt, "n"},
        {{0.8f, 0.0f}, 2, 2, std::nullopt, "n"},
    };
    for (const TurnCase &turn : cases) {
        ScriptedRandom random(turn.script);
        EXPECT_EQ(DrawTurn(random, SlotGrid(turn.columns, turn.rows)), turn.shift)
            << "first draw " << *turn.script.begin();
        EXPECT_EQ(random.log(), turn.log);
    }
}

TEST(DrawTurn, NumberJustBelowOnePicksTheLastLineOfEverySize)
{
    // A product rounded up to the count would name a line the grid lacks, so each size from 2 to 7
    // is tried for columns and for rows.
    for (int columns = 2; columns <= 7; ++columns) {
        for (int rows = 2; rows <= columns; ++rows) {
            const SlotGrid grid(columns, rows);
            ScriptedRandom columnDraw({0.0f, justBelowOne});
            EXPECT_EQ(DrawTurn(columnDraw, grid), (Shift{Direction::ColumnUp, columns - 1}));
            ScriptedRandom rowDraw({0.6f, justBelowOne});
            EXPECT_EQ(DrawTurn(rowDraw, grid), (Shift{Direction::RowRight, rows - 1}));
        }
    }
}

// The reseed has to come before the first draw, so that the seed alone decides the turns.
TEST(Shuffle, ReseedsOnceThenDrawsShuffleMovesTurnsInOrder)
{
    // Turns: column 2 up, nothing, row 2 right, column 3 down.
    ScriptedRandom random({0.1f, 0.3f, 0.9f, 0.7f, 0.99f, 0.3f, 0.5f, 0.0f});
    const std::vector<ShuffleTurn> turns = Shuffle(random, 4, SlotGrid(7, 3));

    EXPECT_EQ(random.log(), "Snnnnnnn");
    // Three moves take two numbers each and the idle turn takes one, seven in all, which leaves
    // the last of the eight.
    EXPECT_EQ(random.remaining(), 1u);
    const std::vector<ShuffleTurn> expected
        = {Shift{Direction::ColumnUp, 2}, std::nullopt, Shift{Direction::RowRight, 2},
           Shift{Direction::ColumnDown, 3}};
    EXPECT_EQ(turns, expected);
}

TEST(Deal, TurnsWithoutAMoveStillCount)
{
    SlotGrid scrambled(3, 2);
    // Starting from a board that is not solved lets the deal end after one round, although none of
    // its turns moves a tile.
    ApplyShift(scrambled, {Direction::RowLeft, 0});
    ScriptedRandom random({0.8f, 0.9f, 0.85f, justBelowOne, 0.0f});
    EXPECT_EQ(Deal(random, 4, scrambled), std::vector<ShuffleTurn>(4));
    EXPECT_EQ(random.log(), "nnnn");

    // Even a shuffle of no turns reseeds, whereas the deal above only drew numbers.
    EXPECT_TRUE(Shuffle(random, 0, scrambled).empty());
    EXPECT_EQ(random.log(), "nnnnS");
}

// The rounds are checked on the grid they leave, from wherever the board stood.
TEST(Deal, DrawsOnWithoutAReseedWhileTheTurnsLeaveTheBoardSolved)
{
    SlotGrid scrambled(3, 2);
    // With two rows a column shift swaps two tiles, so column 1 up in the second case undoes this.
    ApplyShift(scrambled, {Direction::ColumnDown, 1});
    // Rounds are two turns long. In the first case two rounds end on the solved board, by idling
    // and by a column going up and back, so a third follows; its row shift leaves the board
    // scrambled and the deal ends with six turns. The second case needs two rounds, four turns.
    const struct
    {
        SlotGrid start;
        std::initializer_list<float> script;
        std::vector<ShuffleTurn> turns;
    } cases[] = {
        // Nothing, then a column and its way back, then a row that stands.
        {SlotGrid(3, 2),
         {kNoMoveDraw, kNoMoveDraw, KindDraw(1), LineDraw(0, 3), KindDraw(2), LineDraw(0, 3),
          KindDraw(3), LineDraw(1, 2), kNoMoveDraw},
         {std::nullopt, std::nullopt, Shift{Direction::ColumnUp, 0},
          Shift{Direction::ColumnDown, 0}, Shift{Direction::RowLeft, 1}, std::nullopt}},
        // The first round brings a scrambled board home, so it is dealt on.
        {scrambled,
         {KindDraw(1), LineDraw(1, 3), kNoMoveDraw, KindDraw(4), LineDraw(0, 2), kNoMoveDraw},
         {Shift{Direction::ColumnUp, 1}, std::nullopt, Shift{Direction::RowRight, 0},
          std::nullopt}},
    };
    for (const auto &[start, script, turns] : cases) {
        ScriptedRandom random(script);
        EXPECT_EQ(Deal(random, 2, start), turns);
        // Every scripted number is used, so the deal neither stops early nor leaves out a draw.
        EXPECT_TRUE(random.exhausted());
        EXPECT_EQ(random.reseeds(), 0);
    }
}

// A source that only idles would keep the board solved for good. The limit on rounds ends the
// deal, which then returns its idle turns with the board still solved.
TEST(Deal, ASourceThatNeverMovesStopsAfterTheLastRound)
{
    ScriptedRandom random;
    random.thenAlways(kNoMoveDraw);
    EXPECT_EQ(Deal(random, 4, SlotGrid(5, 3)), std::vector<ShuffleTurn>(4 * kDealRounds));
    EXPECT_EQ(random.log(), std::string(4 * kDealRounds, 'n'));
}

} // namespace
