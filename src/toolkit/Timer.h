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

    bool Enabled() const { return m_timer.isActive(); }
    // Enabling an enabled timer leaves its count running.
    void setEnabled(bool enabled);
    void setInterval(int intervalMs);

signals:
    void Tick();

private:
    QTimer m_timer;
};

} // namespace quilterama
