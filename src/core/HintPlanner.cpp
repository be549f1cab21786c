// Choosing between a kept way home, a new exact search and the reduced game shifts.
#include "core/HintPlanner.h"

#include "core/Rotations.h"
#include "core/ShiftReduction.h"

#include <algorithm>

namespace quilterama {

// Tries the cheapest answer first: solved, then the kept plan, then a timed search measured
// against the game's own shifts undone.
Hint HintPlanner::nextHint(const SlotGrid &grid, std::span<const Shift> gameShifts,
                           std::chrono::nanoseconds budget, const ElapsedTime &clock)
{
    if (IsSolved(grid))
        return {Hint::Source::Solved, std::nullopt};
    if (const auto planned = plannedShift(grid))
        return {Hint::Source::Exact, planned};

    // The game's shifts undone serve twice: as the answer when time runs out and, if they lead
    // home, as the search's upper bound. Six such shifts make lengthBelow 6, so only a way of five
    // or fewer counts as found.
    std::vector<Shift> fallback = ReducedInverse(gameShifts, grid.columns(), grid.rows());
    const bool fallbackHome = LeadsHome(grid, fallback);
    const int lengthBelow
        = fallbackHome ? static_cast<int>(fallback.size()) : std::numeric_limits<int>::max();
    ExactSolution exact = SolveExact(grid, {budget, clock, lengthBelow});
    switch (exact.outcome) {
    case ExactSolution::Outcome::Found:
        keepPlan(grid, std::move(exact.shifts));
        // Read from m_plan, as exact.shifts has been moved away; the grid is unsolved here, so a
        // way home has at least one shift.
        return {Hint::Source::Exact, m_plan.front()};
    case ExactSolution::Outcome::NoneShorter: // only reached with a fallback that leads home
        keepPlan(grid, std::move(fallback));
        return {Hint::Source::Exact, m_plan.front()};
    case ExactSolution::Outcome::OutOfTime:
        break;
    }
    if (!fallbackHome)
        return {Hint::Source::Unavailable, std::nullopt};
    // Not kept as a plan, since it may not be shortest; the next hint searches again.
    return {Hint::Source::Fallback, fallback.front()};
}

std::optional<Shift> HintPlanner::plannedShift(const SlotGrid &grid) const
{
    const auto found = std::find(m_planPositions.begin(), m_planPositions.end(), grid);
    if (found == m_planPositions.end())
        return std::nullopt;
    return m_plan[static_cast<std::size_t>(found - m_planPositions.begin())];
}

void HintPlanner::keepPlan(const SlotGrid &grid, std::vector<Shift> shifts)
{
    m_plan = std::move(shifts);
    m_planPositions.clear();
    SlotGrid along = grid;
    for (const Shift &shift : m_plan) {
        // Stored before the shift is applied, so both lists share an index and the solved end is
        // left out.
        m_planPositions.push_back(along);
        ApplyShift(along, shift);
    }
}

} // namespace quilterama
