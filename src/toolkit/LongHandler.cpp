// Holding input and ticks back while a long handler runs.
#include "toolkit/LongHandler.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace quilterama {

int LongHandler::s_depth = 0;
std::vector<LongHandler::Held> LongHandler::s_held;

LongHandler::LongHandler()
{
    ++s_depth;
}

LongHandler::~LongHandler()
{
    if (--s_depth > 0)
        return;
    releaseHeld();
    // On xcb the held-back input is delivered only when the event loop next wakes up.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

bool LongHandler::active()
{
    return s_depth > 0;
}

void LongHandler::runWhenIdle(QObject *context, std::function<void()> work)
{
    if (active()) {
        s_held.push_back({context, std::move(work)});
        return;
    }
    work();
}

void LongHandler::releaseHeld()
{
    // Each runs from the event loop, after the handler that held it has returned.
    for (Held &held : std::exchange(s_held, {})) {
        if (QObject *context = held.context.data())
            QTimer::singleShot(
                0, context, [context, work = std::move(held.work)] { runWhenIdle(context, work); });
    }
}

void LongHandler::pump()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LongHandler::waitUntil(std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    const auto remaining = duration_cast<milliseconds>(deadline - steady_clock::now());
    if (remaining.count() <= 0) {
        pump();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(remaining, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace quilterama
