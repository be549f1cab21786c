// The player's shifts of one game with an undo position, so that shifts can be undone and redone.
#pragma once

#include "core/PlayerMove.h"
#include "core/Shift.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace quilterama {

class MoveHistory
{
public:
    MoveHistory() = default;
    // The history as kept: shifts[0 .. done) are done, the rest can be redone. A done beyond the
    // shifts is held to them.
    MoveHistory(std::vector<Shift> shifts, std::size_t done);

    // A new shift drops every shift that could still have been redone.
    void record(const Shift &shift);

    // The shift to apply to take back the last done shift (its inverse), or none when nothing is
    // left to undo.
    std::optional<Shift> undo();
    // The undone shift to apply again, or none when nothing has been undone since the last record.
    std::optional<Shift> redo();

    // What the player's move makes of the history, and the shifts it applies in order: a single
    // shift or each tile of a drag is recorded, undo and redo step back and on. None for an undo
    // or a redo with nothing to take.
    std::vector<Shift> enter(const PlayerMove &move);

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_shifts.size(); }
    void clear();

    const std::vector<Shift> &shifts() const { return m_shifts; }
    std::size_t done() const { return m_done; }

    friend bool operator==(const MoveHistory &, const MoveHistory &) = default;

private:
    std::vector<Shift> m_shifts;
    std::size_t m_done = 0; // m_shifts[0 .. m_done) are done, the rest can be redone
};

} // namespace quilterama
