// The reduction as a stack of runs of parallel shifts, each run holding the net turn per line.
#include "core/ShiftReduction.h"

#include "core/Rotations.h"

#include <algorithm>
#include <cstdlib>

namespace quilterama {

namespace {

using Direction = Shift::Direction;

// A run of shifts of one orientation. A positive turn counts shifts up or left, a negative one
// down or right; each turn is kept in -(n - 1) / 2 .. n / 2, its shortest form on a line of n.
struct Run
{
    bool columns;
    std::vector<int> turns;
};

int shortestTurn(int turn, int length)
{
    turn = ((turn % length) + length) % length;
    return turn > length / 2 ? turn - length : turn;
}

void addShift(std::vector<Run> &runs, const Shift &shift, int columns, int rows)
{
    const bool column = IsColumnShift(shift);
    if (runs.empty() || runs.back().columns != column)
        runs.push_back({column, std::vector<int>(column ? columns : rows, 0)});
    Run &run = runs.back();
    int &turn = run.turns.at(static_cast<std::size_t>(shift.line));
    // Up and left, toward the line's first slot, are the positive turns.
    turn = shortestTurn(turn + (TravelsBackward(shift) ? 1 : -1), column ? rows : columns);
    // An emptied run lets the runs on both sides of it, which are parallel, merge.
    if (std::all_of(run.turns.begin(), run.turns.end(), [](int t) { return t == 0; }))
        runs.pop_back();
}

void appendRun(std::vector<Shift> &shifts, const Run &run)
{
    const Direction forward = run.columns ? Direction::ColumnUp : Direction::RowLeft;
    const Direction backward = run.columns ? Direction::ColumnDown : Direction::RowRight;
    for (std::size_t line = 0; line < run.turns.size(); ++line) {
        const int turn = run.turns[line];
        shifts.insert(shifts.end(), static_cast<std::size_t>(std::abs(turn)),
                      Shift{turn > 0 ? forward : backward, static_cast<int>(line)});
    }
}

std::vector<Run> reducedRuns(std::span<const Shift> shifts, int columns, int rows)
{
    std::vector<Run> runs;
    for (const Shift &shift : shifts)
        addShift(runs, shift, columns, rows);
    return runs;
}

} // namespace

std::vector<Shift> ReduceShifts(std::span<const Shift> shifts, int columns, int rows)
{
    std::vector<Shift> reduced;
    for (const Run &run : reducedRuns(shifts, columns, rows))
        appendRun(reduced, run);
    return reduced;
}

std::vector<Shift> ReducedInverse(std::span<const Shift> shifts, int columns, int rows)
{
    std::vector<Shift> inverse = ReduceShifts(shifts, columns, rows);
    std::reverse(inverse.begin(), inverse.end());
    std::transform(inverse.begin(), inverse.end(), inverse.begin(), Inverse);
    return inverse;
}

bool LeadsHome(SlotGrid grid, std::span<const Shift> shifts)
{
    for (const Shift &shift : shifts)
        ApplyShift(grid, shift);
    return IsSolved(grid);
}

} // namespace quilterama
