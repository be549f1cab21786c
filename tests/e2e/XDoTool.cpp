// xdotool run as a separate process for each query or click.
#include "XDoTool.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace e2e {
namespace {

constexpr int kXdotoolTimeoutMs = 10000;

QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(kXdotoolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        qWarning("xdotool %s did not finish", qPrintable(arguments.join(u' ')));
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

QList<QRect> visibleWindowsOf(qint64 pid)
{
    // A search chained to a further command would need a name pattern, which would widen it to
    // windows of other programs; so the search runs alone and one run measures what it found.
    const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--pid"), QString::number(pid)})
                                .split(u'\n', Qt::SkipEmptyParts);
    if (ids.isEmpty())
        return {};
    QStringList measure;
    for (const QString &id : ids)
        measure << QStringLiteral("getwindowgeometry") << QStringLiteral("--shell") << id;
    static const QRegularExpression block(
        QStringLiteral("X=(-?\\d+)\\s+Y=(-?\\d+)\\s+WIDTH=(\\d+)\\s+HEIGHT=(\\d+)"));
    QList<QRect> windows;
    for (auto match = block.globalMatch(xdotool(measure)); match.hasNext();) {
        const auto found = match.next();
        windows.append(QRect(found.captured(1).toInt(), found.captured(2).toInt(),
                             found.captured(3).toInt(), found.captured(4).toInt()));
    }
    return windows;
}

void clickAt(QPoint point)
{
    // The server takes the move and the click in order; waiting for the move (--sync) would wait
    // forever when the pointer is already there.
    xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void dragFrom(QPoint from, QPoint to)
{
    constexpr int kSteps = 12;
    QStringList chain{QStringLiteral("mousemove"), QString::number(from.x()),
                      QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= kSteps; ++step) {
        const QPoint at = from + (to - from) * step / kSteps;
        chain << QStringLiteral("sleep") << QStringLiteral("0.02") << QStringLiteral("mousemove")
              << QString::number(at.x()) << QString::number(at.y());
    }
    chain << QStringLiteral("mouseup") << QStringLiteral("1");
    xdotool(chain);
}

void pressKeys(const QStringList &keys)
{
    // A short pause between keys, as a quick hand leaves; the program queues what comes faster.
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")}
            + keys);
}

} // namespace e2e
