// Choosing between a kept way home, a new exact search and the reduced game shifts.
#include "core/HintPlanner.h"

#include "core/Rotations.h"
#include "core/ShiftReduction.h"

#include <algorithm>

namespace quilterama {

namespace {

std::vector<std::int16_t> activeArea(const SlotGrid &grid, int columns, int rows)
{
    std::vector<std::int16_t> tiles;
    tiles.reserve(static_cast<std::size_t>(columns * rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            tiles.push_back(grid.at(x, y));
    return tiles;
}

} // namespace

Hint HintPlanner::nextHint(const SlotGrid &grid, int columns, int rows,
                           std::span<const Shift> gameShifts, std::chrono::nanoseconds budget,
                           const ElapsedTime &clock)
{
    if (IsSolved(grid, columns, rows))
        return {Hint::Source::Solved, std::nullopt};
    const Position position = activeArea(grid, columns, rows);
    if (const auto planned = plannedShift(position, columns, rows))
        return {Hint::Source::Exact, planned};

    std::vector<Shift> fallback = ReducedInverse(gameShifts, columns, rows);
    const bool fallbackHome = LeadsHome(grid, fallback, columns, rows);
    const int lengthBelow
        = fallbackHome ? static_cast<int>(fallback.size()) : std::numeric_limits<int>::max();
    ExactSolution exact = SolveExact(grid, columns, rows, {budget, clock, lengthBelow});
    switch (exact.outcome) {
    case ExactSolution::Outcome::Found:
        keepPlan(grid, std::move(exact.shifts), columns, rows);
        return {Hint::Source::Exact, m_plan.front()};
    case ExactSolution::Outcome::NoneShorter: // only reached with a fallback that leads home
        keepPlan(grid, std::move(fallback), columns, rows);
        return {Hint::Source::Exact, m_plan.front()};
    case ExactSolution::Outcome::OutOfTime:
        break;
    }
    if (!fallbackHome)
        return {Hint::Source::Unavailable, std::nullopt};
    return {Hint::Source::Fallback, fallback.front()};
}

std::optional<Shift> HintPlanner::plannedShift(const Position &position, int columns,
                                               int rows) const
{
    if (columns != m_columns || rows != m_rows)
        return std::nullopt;
    const auto found = std::find(m_planPositions.begin(), m_planPositions.end(), position);
    if (found == m_planPositions.end())
        return std::nullopt;
    return m_plan[static_cast<std::size_t>(found - m_planPositions.begin())];
}

void HintPlanner::keepPlan(const SlotGrid &grid, std::vector<Shift> shifts, int columns, int rows)
{
    m_columns = columns;
    m_rows = rows;
    m_plan = std::move(shifts);
    m_planPositions.clear();
    SlotGrid along = grid;
    for (const Shift &shift : m_plan) {
        m_planPositions.push_back(activeArea(along, columns, rows));
        ApplyShift(along, shift, columns, rows);
    }
}

} // namespace quilterama
