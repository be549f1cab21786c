// Tests that following hints alone solves every game, whenever the search's budget runs out.
#include "core/HintPlanner.h"

#include "ShiftNotation.h"
#include "core/Rotations.h"
#include "core/ShiftReduction.h"
#include "core/Shuffle.h"
#include "support/SeededRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quilterama;
using quilterama::testing::SeededRandom;
using namespace std::chrono_literals;

namespace {

// A clock that moves on by one millisecond at every read, so a budget of n ms lets the search
// read it n times after its start: a fixed number of positions, the same on every machine.
struct CountingClock
{
    int reads = 0;
    ElapsedTime clock()
    {
        return [this] {
            return std::chrono::milliseconds(reads++);
        };
    }
};

struct Game
{
    SlotGrid grid;
    std::vector<Shift> shifts;

    Game(int columns, int rows)
        : grid(columns, rows)
    { }

    void shift(const Shift &shift)
    {
        ApplyShift(grid, shift);
        shifts.push_back(shift);
    }

    void play(const std::string &text)
    {
        for (const Shift &s : ParseShifts(text))
            shift(s);
    }
};

TEST(HintPlanner, FollowingHintsAloneSolvesEveryGame)
{
    SeededRandom random(2027);
    CountingClock counting;
    const ElapsedTime clock = counting.clock();
    for (int columns = 2; columns <= 7; ++columns) {
        for (int rows = 2; rows <= columns; ++rows) {
            for (const int turns : {4, 8, 12, 16, 20}) {
                for (int seed = 0; seed < 10; ++seed) {
                    Game game(columns, rows);
                    for (const ShuffleTurn &turn : Shuffle(random, turns, game.grid)) {
                        if (turn)
                            game.shift(*turn);
                    }
                    // Some players wander before asking.
                    for (int wander = random.below(3) * 3; wander > 0; --wander) {
                        if (const auto turn = DrawTurn(random, game.grid))
                            game.shift(*turn);
                    }
                    const std::size_t limit = ReducedInverse(game.shifts, columns, rows).size();
                    HintPlanner planner;
                    std::size_t hints = 0;
                    // Budgets from none to a few thousand positions, so the search runs out at
                    // some hints and not at others.
                    Hint hint = planner.nextHint(game.grid, game.shifts,
                                                 std::chrono::milliseconds(random.below(4)), clock);
                    while (hint.source != Hint::Source::Solved) {
                        ASSERT_TRUE(hint.shift.has_value())
                            << columns << " x " << rows << ", " << ShiftText(game.shifts);
                        ASSERT_LT(hints, limit)
                            << columns << " x " << rows << ", " << ShiftText(game.shifts);
                        game.shift(*hint.shift);
                        ++hints;
                        hint = planner.nextHint(game.grid, game.shifts,
                                                std::chrono::milliseconds(random.below(4)), clock);
                    }
                    EXPECT_TRUE(IsSolved(game.grid));
                }
            }
        }
    }
}

TEST(HintPlanner, FollowsAFoundWayHomeWithoutSearchingAgain)
{
    Game game(7, 7);
    game.play("L0 U1 L2 U3 R4 D5 L6 U0 R1");
    CountingClock counting;
    HintPlanner planner;
    Hint hint = planner.nextHint(game.grid, game.shifts, 1h, counting.clock());
    ASSERT_EQ(hint.source, Hint::Source::Exact);
    // No budget at all from here on: every hint comes from the way already found.
    while (hint.source != Hint::Source::Solved) {
        ASSERT_EQ(hint.source, Hint::Source::Exact);
        game.shift(*hint.shift);
        hint = planner.nextHint(game.grid, game.shifts, 0ns, counting.clock());
    }
    EXPECT_EQ(game.shifts.size(), 18u);
}

TEST(HintPlanner, SaysWhereEachHintComesFrom)
{
    Game fresh(4, 3);
    Game wandered(7, 7);
    wandered.play("L0 U1 L2 U3 R4 D5 L6 U0 R1 D2 L3 U4 R5 D6 L1 U2 R3 D4 U3 D3");
    Game oneOff(4, 3);
    oneOff.play("L0 U1 L1");
    // Shifts that do not lead to the position.
    Game lied = oneOff;
    lied.shifts.pop_back();
    Game liedDeep = wandered;
    liedDeep.shifts.pop_back();
    const struct
    {
        const char *name;
        const Game &game;
        std::chrono::nanoseconds budget;
        Hint::Source source;
        const char *shift;
    } cases[] = {
        {"solved", fresh, 1h, Hint::Source::Solved, ""},
        {"out of time", wandered, 0ns, Hint::Source::Fallback, "U4"},
        {"searched", oneOff, 1h, Hint::Source::Exact, "R1"},
        // The reduced shifts are three long and the bound is three: no search is needed.
        {"reduced shifts proved shortest", oneOff, 0ns, Hint::Source::Exact, "R1"},
        {"out of time, shifts astray", liedDeep, 0ns, Hint::Source::Unavailable, ""},
        {"searched, shifts astray", lied, 1h, Hint::Source::Exact, "R1"},
    };
    for (const auto &c : cases) {
        HintPlanner planner;
        CountingClock counting;
        const Hint hint = planner.nextHint(c.game.grid, c.game.shifts, c.budget, counting.clock());
        EXPECT_EQ(hint.source, c.source) << c.name;
        EXPECT_EQ(hint.shift ? ShiftText({*hint.shift}) : "", c.shift) << c.name;
    }
}

TEST(HintPlanner, SearchesAgainWhenThePlayerLeavesTheWayHome)
{
    Game game(4, 3);
    game.play("L0 U1 L1");
    CountingClock counting;
    HintPlanner planner;
    ASSERT_EQ(planner.nextHint(game.grid, game.shifts, 1h, counting.clock()).shift,
              ParseShifts("R1").front());
    game.play("U3");
    const Hint hint = planner.nextHint(game.grid, game.shifts, 1h, counting.clock());
    EXPECT_EQ(hint.source, Hint::Source::Exact);
    EXPECT_EQ(hint.shift, ParseShifts("D3").front());
}

} // namespace
