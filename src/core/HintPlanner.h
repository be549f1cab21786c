// The next move towards home for a player who asks for a hint, keeping a found way home for the
// hints after it.
#pragma once

#include "core/Shift.h"
#include "core/SlotGrid.h"
#include "core/Solver.h"

#include <chrono>
#include <cstdint>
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
    Hint nextHint(const SlotGrid &grid, int columns, int rows, std::span<const Shift> gameShifts,
                  std::chrono::nanoseconds budget, const ElapsedTime &clock);

private:
    using Position = std::vector<std::int16_t>;

    std::optional<Shift> plannedShift(const Position &position, int columns, int rows) const;
    void keepPlan(const SlotGrid &grid, std::vector<Shift> shifts, int columns, int rows);

    int m_columns = 0;
    int m_rows = 0;
    std::vector<Shift> m_plan;
    std::vector<Position> m_planPositions; // m_planPositions[i] is where m_plan[i] is made
};

} // namespace quilterama
