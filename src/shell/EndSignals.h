// SIGTERM and SIGHUP (a logout, a shutdown, a terminal closed) as a Qt signal on the event loop,
// so that the program ends as Ctrl+Q ends it, its game kept.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace quilterama {

// One for the program: the handlers only write a byte to a pipe, which the event loop reads.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    EndSignals();
    ~EndSignals() override;
    EndSignals(const EndSignals &) = delete;
    EndSignals &operator=(const EndSignals &) = delete;

signals:
    void arrived();

private:
    void readPipe();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace quilterama
