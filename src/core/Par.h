// The par of a dealt position: the fewest shifts that solve it, looked for away from the event
// thread while the player plays.
#pragma once

#include "core/PatternDatabase.h"
#include "core/Shift.h"
#include "core/SlotGrid.h"
#include "core/Solver.h"

#include <chrono>
#include <optional>
#include <span>
#include <stop_token>

namespace quilterama {

// What the search for a par may take, and who may end it: a new deal or a closed board stops
// it at once.
struct ParBudget
{
    std::chrono::nanoseconds time;
    ElapsedTime clock;
    std::stop_token stop{};
    // The grid's table where it has one (PatternDatabase::Build, once per grid size, best as soon
    // as the size is known: 4 x 4's takes well over half a second).
    const PatternDatabase *patterns = nullptr;
};

// The length of a shortest way home from the dealt position, or none when the time runs out or
// the stop is requested first. dealtBy are the shifts that dealt the position from home: their
// reduced inverse is a way home, so the search looks only for a shorter one, and is spared its
// last and longest round where that way is already shortest, as it mostly is on large boards.
// Shifts that do not lead to the position are not used.
std::optional<int> FindPar(const SlotGrid &dealt, std::span<const Shift> dealtBy,
                           const ParBudget &budget);

} // namespace quilterama
