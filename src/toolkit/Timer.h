// A timer control: ticks every interval while enabled.
#pragma once

#include <QObject>
#include <QTimer>

namespace quilterama {

class Timer : public QObject
{
    Q_OBJECT

public:
    Timer(QObject *parent, int intervalMs);

    bool Enabled() const { return m_timer.isActive() || m_tickHeld; }
    // Enabling an enabled timer leaves its count running.
    void setEnabled(bool enabled);
    void setInterval(int intervalMs);

signals:
    // The tick; a tick that falls in a long handler comes after it.
    void Tick();

private:
    void timeout();

    QTimer m_timer;
    bool m_tickHeld = false;
};

} // namespace quilterama
