// The hint on the board: every shift since the board was last solved, the planner that finds the
// next move home from them, and the frame that shows that move's arrow.
#pragma once

#include "core/HintPlanner.h"
#include "core/Shift.h"
#include "core/SlotGrid.h"

#include <optional>
#include <vector>

class QRect;
class QWidget;

namespace quilterama {

class HintFlash;

class BoardHint
{
public:
    // The frame blinks over the board's client area.
    explicit BoardHint(QWidget *client);

    // Every shift the board makes, the shuffle's and the player's, in order.
    void shifted(const Shift &shift);
    // The board is in the solved arrangement: the way home starts anew from here.
    void solved();
    // The next move home, searched for within the hint's budget on the event thread; none when
    // the board is solved or no way home is known.
    std::optional<Shift> next(const SlotGrid &grid);

    void flash(const QRect &arrow);
    void stopFlash();
    const HintFlash &frame() const { return *m_flash; }

private:
    std::vector<Shift> m_shifts;
    HintPlanner m_planner;
    HintFlash *const m_flash;
};

} // namespace quilterama
