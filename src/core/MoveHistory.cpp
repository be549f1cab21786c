// Undo and redo over one list of shifts and a position in it.
#include "core/MoveHistory.h"

namespace quilterama {

void MoveHistory::record(const Shift &shift)
{
    m_shifts.resize(m_done);
    m_shifts.push_back(shift);
    m_done = m_shifts.size();
}

std::optional<Shift> MoveHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    --m_done;
    return Inverse(m_shifts[m_done]);
}

std::optional<Shift> MoveHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    return m_shifts[m_done++];
}

void MoveHistory::clear()
{
    m_shifts.clear();
    m_done = 0;
}

} // namespace quilterama
