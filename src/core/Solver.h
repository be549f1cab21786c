// The exact (shortest) way home from a position, searched within a time budget.
#pragma once

#include "core/Shift.h"
#include "core/SlotGrid.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <stop_token>
#include <vector>

namespace quilterama {

class PatternDatabase;

// The time elapsed since any fixed moment; the search reads it only to keep within its budget,
// so a test can hand in a clock that advances by rule.
using ElapsedTime = std::function<std::chrono::nanoseconds()>;

// The machine's steady clock as an ElapsedTime.
ElapsedTime SteadyElapsedTime();

struct SearchBudget
{
    std::chrono::nanoseconds time;
    ElapsedTime clock;
    // Only solutions shorter than this are searched for.
    int lengthBelow = std::numeric_limits<int>::max();
    // Another thread's request to give up, read wherever the clock is: a stopped search ends as
    // one out of time.
    std::stop_token stop{};
    // The grid's table, where one was built: a stronger lower bound, so far fewer positions.
    const PatternDatabase *patterns = nullptr;
};

struct ExactSolution
{
    enum class Outcome {
        Found, // shifts is a shortest way home
        NoneShorter, // no way home is shorter than the budget's lengthBelow
        OutOfTime, // or stopped
    };

    Outcome outcome;
    std::vector<Shift> shifts;
    std::uint64_t nodes; // positions the search looked at
};

// Iterative-deepening A* over the shifts of the grid, bounded below by ceil(sum of the tiles'
// horizontal wrap distances / columns) + ceil(sum of the vertical ones / rows), and by the
// budget's patterns where given. The grid must be 2..7 each way and hold an arrangement of its
// tiles, and the patterns must be of its size (std::invalid_argument otherwise).
ExactSolution SolveExact(const SlotGrid &grid, const SearchBudget &budget);

} // namespace quilterama
