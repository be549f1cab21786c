// A solve from the history made ready to replay: the position it was dealt, worked back from the
// solved board through its move log, and each move's shifts at its time on the game's clock.
#pragma once

#include "core/PlayerMove.h"
#include "core/Shift.h"
#include "core/SlotGrid.h"

#include <chrono>
#include <vector>

namespace quilterama {

struct ReplayStep
{
    std::chrono::milliseconds at;
    PlayerMove move;
    // What the move did to the board: a drag's n shifts of its line, an undo's shifts of the
    // move it took back, inverted and last first.
    std::vector<Shift> shifts;
};

struct SolveReplay
{
    SlotGrid dealt;
    std::vector<ReplayStep> steps;
};

// The replay of a solve on a board of that size whose log, as the history's reader admits it
// (every move on the grid, an undo or redo only of what there is), ended on the solved board.
SolveReplay ReplayOfSolve(int columns, int rows, const std::vector<LoggedMove> &log);

} // namespace quilterama
