// A timer control.
#include "toolkit/Timer.h"

namespace quilterama {

// Wraps a QTimer and passes its timeout on as Tick; it starts out stopped, and setEnabled starts
// and stops it.
Timer::Timer(QObject *parent, int intervalMs)
    : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::setEnabled(bool enabled)
{
    if (!enabled)
        m_timer.stop();
    else if (!Enabled())
        m_timer.start();
}

void Timer::setInterval(int intervalMs)
{
    // On a running timer, QTimer begins a fresh count with the new interval.
    m_timer.setInterval(intervalMs);
}

} // namespace quilterama
