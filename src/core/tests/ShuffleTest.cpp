// Tests of the shuffle's draws, their consumption of random numbers and the turn loop.
#include "core/Shuffle.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace quilterama;
using quilterama::testing::ScriptedRandom;

namespace {

using Direction = Shift::Direction;

const float justBelowOne = std::nextafter(1.0f, 0.0f);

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
    std::initializer_list<float> script;
    int columns;
    int rows;
    std::optional<Shift> shift;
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

TEST(Shuffle, ReseedsOnceThenRunsExactlyShuffleMovesTurns)
{
    // Turns: column 2 up, nothing, row 2 right, column 3 down.
    ScriptedRandom random({0.1f, 0.3f, 0.9f, 0.7f, 0.99f, 0.3f, 0.5f, 0.0f});
    const std::vector<ShuffleTurn> turns = Shuffle(random, 4, SlotGrid(7, 3));

    EXPECT_EQ(random.log(), "Snnnnnnn");
    EXPECT_EQ(random.remaining(), 1u);
    const std::vector<ShuffleTurn> expected
        = {Shift{Direction::ColumnUp, 2}, std::nullopt, Shift{Direction::RowRight, 2},
           Shift{Direction::ColumnDown, 3}};
    EXPECT_EQ(turns, expected);
}

TEST(Shuffle, TurnsWithoutAMoveStillCount)
{
    ScriptedRandom random({0.8f, 0.9f, 0.85f, justBelowOne, 0.0f});
    const SlotGrid grid(3, 2);
    EXPECT_EQ(Shuffle(random, 4, grid), std::vector<ShuffleTurn>(4));
    EXPECT_EQ(random.log(), "Snnnn");

    EXPECT_TRUE(Shuffle(random, 0, grid).empty());
    EXPECT_EQ(random.log(), "SnnnnS");
}

} // namespace
