// The watch on Qt's messages.
#include "MessageWatch.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QtGlobal>

#include <atomic>
#include <mutex>
#include <utility>

namespace quilterama::robustness {
namespace {

// Guards s_alarming, as Qt calls the handler on whichever thread prints.
QMutex s_mutex;
QStringList s_alarming;
std::atomic<QtMessageHandler> s_previous{nullptr};

// Harmless lines go no further, so a test's log shows only what matters.
void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (IsHarmlessMessage(message))
        return;
    {
        const QString category
            = context.category ? QString::fromLatin1(context.category) : QString();
        QMutexLocker lock(&s_mutex);
        s_alarming.append(QStringLiteral("[%1] %2").arg(category, message));
    }
    // Runs with the lock released. It is still null if another thread prints before WatchMessages
    // has stored the handler; that message is recorded but not passed on.
    if (const QtMessageHandler previous = s_previous.load())
        previous(type, context, message);
}

} // namespace

bool IsHarmlessMessage(const QString &line)
{
    // The anchors hold for every alternative, so a known line with more text after it counts as
    // alarming.
    static const QRegularExpression harmless(
        QStringLiteral("^(PulseAudioService: pa_context_connect\\(\\) failed"
                       "|This plugin does not support (\\w+\\(\\)|grabbing the (keyboard|mouse))"
                       "|QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '[^']*')$"));
    return harmless.match(line).hasMatch();
}

void WatchMessages()
{
    static std::once_flag once;
    // A second installation would get record itself back as the previous handler, and it would
    // then call itself without end.
    std::call_once(once, [] { s_previous = qInstallMessageHandler(record); });
}

QStringList TakeAlarmingMessages()
{
    QMutexLocker lock(&s_mutex);
    // Taking and emptying under one lock leaves no gap in which a message could be lost.
    return std::exchange(s_alarming, {});
}

} // namespace quilterama::robustness
