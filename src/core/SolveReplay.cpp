// A solve's replay.
#include "core/SolveReplay.h"

#include "core/Rotations.h"

#include <algorithm>

namespace quilterama {
namespace {

// Order matters as well as direction: a row and a column shift that cross do not commute, so the
// last shift has to be taken back first.
std::vector<Shift> Inverted(const std::vector<Shift> &shifts)
{
    std::vector<Shift> inverse;
    for (auto shift = shifts.rbegin(); shift != shifts.rend(); ++shift)
        inverse.push_back(Inverse(*shift));
    return inverse;
}

} // namespace

SolveReplay ReplayOfSolve(int columns, int rows, const std::vector<LoggedMove> &log)
{
    SolveReplay replay{SlotGrid(columns, rows), {}};
    // The moves in force and those taken back, as the undo history keeps them.
    std::vector<std::vector<Shift>> done;
    std::vector<std::vector<Shift>> undone;
    for (const LoggedMove &logged : log) {
        std::vector<Shift> shifts;
        switch (logged.move.kind) {
        case PlayerMove::Kind::Single:
        case PlayerMove::Kind::Drag:
            // A drag of 3 tiles becomes three copies of its shift; a count below 1 still gives one
            // shift.
            shifts.assign(std::size_t(std::max(1, logged.move.tiles)), logged.move.shift);
            done.push_back(shifts);
            // A fresh move ends the chance to redo, so a later Redo finds nothing here.
            undone.clear();
            break;
        case PlayerMove::Kind::Undo:
            // With nothing to take back the entry is dropped whole, without a step.
            if (done.empty())
                continue;
            // Inverted before the move below empties the entry. It goes to the redo stack in its
            // forward form, which Redo then plays unchanged.
            shifts = Inverted(done.back());
            undone.push_back(std::move(done.back()));
            done.pop_back();
            break;
        case PlayerMove::Kind::Redo:
            if (undone.empty())
                continue;
            shifts = undone.back();
            done.push_back(std::move(undone.back()));
            undone.pop_back();
            break;
        }
        replay.steps.push_back({logged.at, logged.move, std::move(shifts)});
    }
    // Every shift taken back from the solved board, last first, leaves the dealt position.
    for (auto step = replay.steps.rbegin(); step != replay.steps.rend(); ++step)
        for (const Shift &shift : Inverted(step->shifts))
            ApplyShift(replay.dealt, shift);
    return replay;
}

} // namespace quilterama
