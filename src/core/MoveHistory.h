// The player's shifts of one game with an undo position, so that shifts can be undone and redone.
#pragma once

#include "core/Shift.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace quilterama {

class MoveHistory
{
public:
    // A new shift drops every shift that could still have been redone.
    void record(const Shift &shift);

    // The shift to apply to take back the last done shift (its inverse), or none when nothing is
    // left to undo.
    std::optional<Shift> undo();
    // The undone shift to apply again, or none when nothing has been undone since the last record.
    std::optional<Shift> redo();

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_shifts.size(); }
    void clear();

private:
    std::vector<Shift> m_shifts;
    std::size_t m_done = 0; // m_shifts[0 .. m_done) are done, the rest can be redone
};

} // namespace quilterama
