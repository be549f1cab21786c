// Games on a 4 x 3 board dealt by scripted shuffles, for the tests of the game and its text.
#pragma once

#include "ShiftNotation.h"
#include "core/BoardGame.h"
#include "support/ScriptedRandom.h"

#include <string>
#include <vector>

namespace quilterama::testing {

inline constexpr int kColumns = 4;
inline constexpr int kRows = 3;
inline constexpr int kTurns = 4;

// One shift in the tests' notation: "U2" is column 2 up.
inline Shift S(const char *text)
{
    return ParseShifts(text).front();
}

// Scripts one round of a shuffle of `turns` turns on the test board that makes the shifts, in
// order, and nothing in its other turns.
inline void ScriptDeal(ScriptedRandom &random, const std::string &shifts, int turns = kTurns)
{
    const std::vector<Shift> made = ParseShifts(shifts);
    for (const Shift &shift : made) {
        const bool column = IsColumnShift(shift);
        random.script({KindDraw(static_cast<int>(shift.direction) + 1),
                       LineDraw(shift.line, column ? kColumns : kRows)});
    }
    for (auto turn = made.size(); turn < static_cast<std::size_t>(turns); ++turn)
        random.script({kNoMoveDraw});
}

// A new game on the test board, shuffled once with the shifts.
inline BoardGame Dealt(const std::string &shifts)
{
    BoardGame game(kColumns, kRows);
    ScriptedRandom random;
    ScriptDeal(random, shifts);
    game.shuffle(random, kTurns);
    return game;
}

// The clock the hint's search reads: standing, so that any budget is unlimited.
inline std::chrono::nanoseconds StoppedClock()
{
    return std::chrono::nanoseconds(0);
}

} // namespace quilterama::testing
