// The board's game clock, and what the window system says of the board.
#include "board/BoardClock.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace quilterama {

BoardClock::BoardClock(QWidget &board)
    : m_board(board)
    , m_clock(SteadyElapsedTime())
{
    board.installEventFilter(this);
}

void BoardClock::setClock(ElapsedTime clock)
{
    m_clock = std::move(clock);
}

// The chooser over the board takes the activation from it, and so does a minimised window.
bool BoardClock::boardInFront() const
{
    return m_board.isActiveWindow() && !m_board.isMinimized();
}

bool BoardClock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_board
        && (event->type() == QEvent::ActivationChange
            || event->type() == QEvent::WindowStateChange))
        emit boardMoved();
    return false;
}

} // namespace quilterama
