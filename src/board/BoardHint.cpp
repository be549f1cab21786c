// The board's hint: the game's shifts kept for the planner, and its answer shown.
#include "board/BoardHint.h"

#include "board/HintFlash.h"

namespace quilterama {

BoardHint::BoardHint(QWidget *client)
    : m_flash(new HintFlash(client))
{ }

void BoardHint::shifted(const Shift &shift)
{
    m_shifts.push_back(shift);
}

void BoardHint::solved()
{
    m_shifts.clear();
}

std::optional<Shift> BoardHint::next(const SlotGrid &grid)
{
    return m_planner.nextHint(grid, m_shifts, HintBudget, SteadyElapsedTime()).shift;
}

void BoardHint::flash(const QRect &arrow)
{
    m_flash->flash(arrow);
}

void BoardHint::stopFlash()
{
    m_flash->stop();
}

} // namespace quilterama
