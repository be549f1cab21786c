// A timer control.
#include "toolkit/Timer.h"

#include "toolkit/LongHandler.h"

namespace quilterama {

Timer::Timer(QObject *parent, int intervalMs)
    : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::setEnabled(bool enabled)
{
    if (!enabled) {
        m_timer.stop();
        m_tickHeld = false;
    } else if (!Enabled()) {
        m_timer.start();
    }
}

void Timer::setInterval(int intervalMs)
{
    m_timer.setInterval(intervalMs);
}

void Timer::timeout()
{
    // Ticks do not pile up while held: one waits, as a window system's timer message would.
    if (m_tickHeld)
        return;
    if (!LongHandler::active()) {
        emit Tick();
        return;
    }
    m_tickHeld = true;
    LongHandler::runWhenIdle(this, [this] {
        if (!m_tickHeld)
            return;
        m_tickHeld = false;
        emit Tick();
    });
}

} // namespace quilterama
