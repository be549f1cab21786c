// The next move towards home for a player who asks for a hint, keeping a found way home for the
// hints after it.
#pragma once

#include "core/Shift.h"
#include "core/SlotGrid.h"
#include "core/Solver.h"

#include <chrono>
#include <optional>
#include <span>
#include <vector>

namespace quilterama {

// What a hint may take on the event thread before it settles for the fallback.
inline constexpr std::chrono::milliseconds HintBudget{50};

struct Hint
{
    enum class Source {
        Solved, // nothing to do: every tile is home
        Exact, // the first shift of a shortest way home
        Fallback, // the first shift of the game's own shifts undone, reduced
        Unavailable, // out of time, and the game's shifts do not lead to this position
    };

    Source source;
    std::optional<Shift> shift;
};

class HintPlanner
{
public:
    // gameShifts are every shift made since the board was last in the solved arrangement: every
    // shuffle's and the player's, undo and redo included as the shifts they make. A shortest way
    // home found once is followed while the position is one it passes through, with no new search;
    // otherwise the exact search gets the time budget, and when it runs out the game's shifts
    // undone, reduced, are the way home. Following hints alone therefore always ends solved: each
    // followed hint shortens the way it came from.
    Hint nextHint(const SlotGrid &grid, std::span<const Shift> gameShifts,
                  std::chrono::nanoseconds budget, const ElapsedTime &clock);

private:
    std::optional<Shift> plannedShift(const SlotGrid &grid) const;
    void keepPlan(const SlotGrid &grid, std::vector<Shift> shifts);

    std::vector<Shift> m_plan;
    std::vector<SlotGrid> m_planPositions; // m_planPositions[i] is where m_plan[i] is made
};

} // namespace quilterama
