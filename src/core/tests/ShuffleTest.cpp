// Tests of the shuffle's draws, their consumption of random numbers and the turn loop.
#include "core/Shuffle.h"

#include "core/Rotations.h"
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
        EXPECT_EQ(DrawTurn(random, turn.columns, turn.rows), turn.shift)
            << "first draw " << *turn.script.begin();
        EXPECT_EQ(random.log(), turn.log);
    }
}

TEST(DrawTurn, NumberJustBelowOnePicksTheLastLineOfEverySize)
{
    for (int columns = 2; columns <= 7; ++columns) {
        for (int rows = 2; rows <= columns; ++rows) {
            ScriptedRandom columnDraw({0.0f, justBelowOne});
            EXPECT_EQ(DrawTurn(columnDraw, columns, rows),
                      (Shift{Direction::ColumnUp, columns - 1}));
            ScriptedRandom rowDraw({0.6f, justBelowOne});
            EXPECT_EQ(DrawTurn(rowDraw, columns, rows), (Shift{Direction::RowRight, rows - 1}));
        }
    }
}

TEST(Shuffle, ReseedsOnceThenRunsExactlyShuffleMovesTurns)
{
    // Turns: column 2 up, nothing, row 2 right, column 3 down.
    ScriptedRandom random({0.1f, 0.3f, 0.9f, 0.7f, 0.99f, 0.3f, 0.5f, 0.0f});
    std::vector<Shift> performed;
    Shuffle(random, 4, 7, 3, [&](const Shift &shift) { performed.push_back(shift); });

    EXPECT_EQ(random.log(), "Snnnnnnn");
    EXPECT_EQ(random.remaining(), 1u);
    const std::vector<Shift> expected
        = {{Direction::ColumnUp, 2}, {Direction::RowRight, 2}, {Direction::ColumnDown, 3}};
    EXPECT_EQ(performed, expected);
}

TEST(Shuffle, TurnsWithoutAMoveStillCount)
{
    ScriptedRandom random({0.8f, 0.9f, 0.85f, justBelowOne, 0.0f});
    int moves = 0;
    Shuffle(random, 4, 3, 2, [&](const Shift &) { ++moves; });
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(random.log(), "Snnnn");

    Shuffle(random, 0, 3, 2, [&](const Shift &) { ++moves; });
    EXPECT_EQ(random.log(), "SnnnnS");
}

} // namespace
