// Undo and redo over one list of shifts and a position in it.
#include "core/MoveHistory.h"

#include <algorithm>

namespace quilterama {

// The bound is taken from m_shifts, as the parameter is already moved from; this relies on
// m_shifts being declared before m_done.
MoveHistory::MoveHistory(std::vector<Shift> shifts, std::size_t done)
    : m_shifts(std::move(shifts))
    , m_done(std::min(done, m_shifts.size()))
{ }

void MoveHistory::record(const Shift &shift)
{
    // Cutting comes before appending: with five shifts and three done, the last two go and the new
    // one becomes the fourth.
    m_shifts.resize(m_done);
    m_shifts.push_back(shift);
    m_done = m_shifts.size();
}

std::optional<Shift> MoveHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    // Stepping back first makes m_done the index of the last done shift, which stays in the list
    // for redo.
    --m_done;
    return Inverse(m_shifts[m_done]);
}

std::optional<Shift> MoveHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    return m_shifts[m_done++];
}

std::vector<Shift> MoveHistory::enter(const PlayerMove &move)
{
    std::optional<Shift> stepped;
    switch (move.kind) {
    case PlayerMove::Kind::Single:
        record(move.shift);
        return {move.shift};
    case PlayerMove::Kind::Drag: {
        // A negative count is held to 0, as the cast would turn it into a huge size. Each tile is
        // its own entry, so a drag of three takes three undos.
        const std::vector<Shift> shifts(static_cast<std::size_t>(std::max(move.tiles, 0)),
                                        move.shift);
        for (const Shift &shift : shifts)
            record(shift);
        return shifts;
    }
    case PlayerMove::Kind::Undo:
        stepped = undo();
        break;
    case PlayerMove::Kind::Redo:
        stepped = redo();
        break;
    }
    if (!stepped)
        return {};
    return {*stepped};
}

void MoveHistory::clear()
{
    m_shifts.clear();
    m_done = 0;
}

} // namespace quilterama
