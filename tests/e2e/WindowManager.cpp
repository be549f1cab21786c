// Window-manager queries through xprop, xwininfo and xdotool, one process each.
#include "WindowManager.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace e2e {
namespace {

// The limit holds for one process, not for a whole query: topLevelOf may start up to 16 of them
// for a single client.
constexpr int kToolTimeoutMs = 10000;

// A tool that cannot be started and one that runs past the limit both give an empty string and a
// warning. The exit status is not looked at, so callers judge a result only by whether its text
// matches.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        // Waits for the killed child to end, since QProcess's destructor warns about a process
        // that is still running.
        process.waitForFinished();
        qWarning("%s %s did not finish", qPrintable(program), qPrintable(arguments.join(u' ')));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// 4194311 becomes 0x400007, the form handed to xprop and xwininfo; xdotool gets its ids in
// decimal.
QString hex(quint64 id)
{
    return QStringLiteral("0x%1").arg(id, 0, 16);
}

// Keeps the order of the text and any repeats, which the stacking order relies on.
QList<quint64> hexNumbers(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("0x[0-9a-fA-F]+"));
    QList<quint64> numbers;
    for (auto match = number.globalMatch(text); match.hasNext();)
        numbers.append(match.next().captured().toULongLong(nullptr, 16));
    return numbers;
}

// The child of the root that holds the window: the window manager's frame, or the window itself.
quint64 topLevelOf(quint64 id, quint64 root)
{
    static const QRegularExpression parentLine(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    // For a client in a frame, the first pass finds the frame as parent and climbs to it, and the
    // second finds the root and returns the frame. The bound ends the climb if the root is never
    // met.
    for (int depth = 0; depth < 16; ++depth) {
        const auto match = parentLine.match(run(
            QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), hex(id)}));
        // A 0 here is not found among the root's children, so stackedTopFirst leaves the client
        // out.
        if (!match.hasMatch())
            return 0;
        const quint64 parent = match.captured(1).toULongLong(nullptr, 16);
        if (parent == root)
            return id;
        id = parent;
    }
    return 0;
}

} // namespace

QList<ClientWindow> shownWindowsOf(qint64 pid)
{
    const QList<quint64> ids = [&] {
        QList<quint64> found;
        for (const QString &line : run(QStringLiteral("xdotool"),
                                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--pid"), QString::number(pid)})
                                       .split(u'\n', Qt::SkipEmptyParts))
            found.append(line.toULongLong());
        return found;
    }();
    // The shell form prints one variable a line, so \s+ has to cross line ends. X and Y may be
    // negative for a window partly off the screen.
    static const QRegularExpression block(QStringLiteral(
        "WINDOW=(\\d+)\\s+X=(-?\\d+)\\s+Y=(-?\\d+)\\s+WIDTH=(\\d+)\\s+HEIGHT=(\\d+)"));
    QStringList measure;
    for (quint64 id : ids)
        measure << QStringLiteral("getwindowgeometry") << QStringLiteral("--shell")
                << QString::number(id);
    QList<ClientWindow> windows;
    // Without ids the second xdotool would be started with no command at all.
    if (ids.isEmpty())
        return windows;
    for (auto match = block.globalMatch(run(QStringLiteral("xdotool"), measure));
         match.hasNext();) {
        const auto found = match.next();
        windows.append({found.captured(1).toULongLong(),
                        QRect(found.captured(2).toInt(), found.captured(3).toInt(),
                              found.captured(4).toInt(), found.captured(5).toInt())});
    }
    return windows;
}

QList<quint64> stackedTopFirst(const QList<quint64> &clients)
{
    const QString published = run(QStringLiteral("xprop"),
                                  {QStringLiteral("-root"), QStringLiteral("-notype"),
                                   QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint64> order;
    // A published list is taken even if it is empty; a missing property or a failed xprop leads to
    // the root's children instead.
    if (published.contains(QLatin1String("window id"))) {
        // Published bottom-most first.
        order = hexNumbers(published.section(u'#', 1));
        std::reverse(order.begin(), order.end());
    } else {
        const QString tree = run(QStringLiteral("xwininfo"),
                                 {QStringLiteral("-root"), QStringLiteral("-children")});
        const QList<quint64> numbers = hexNumbers(tree);
        if (numbers.size() < 2)
            return {};
        // The root and its parent come first, then the children top-most first.
        const quint64 root = numbers.at(0);
        // xwininfo names the root twice, as the window asked about and as the root, then the
        // parent, so the children start at index 3.
        const QList<quint64> children = numbers.mid(3);
        QList<std::pair<qsizetype, quint64>> ranked;
        for (quint64 client : clients)
            ranked.append({children.indexOf(topLevelOf(client, root)), client});
        // Pairs sort by rank first, so the top-most client leads; those not found have rank -1 and
        // are skipped below.
        std::sort(ranked.begin(), ranked.end());
        for (const auto &[rank, client] : ranked)
            if (rank >= 0)
                order.append(client);
        return order;
    }
    // The published list covers other programs' windows too, so only the clients asked for are
    // kept, in its order.
    QList<quint64> stacked;
    for (quint64 id : order)
        if (clients.contains(id))
            stacked.append(id);
    return stacked;
}

quint64 activeWindow()
{
    const QList<quint64> ids = hexNumbers(run(QStringLiteral("xprop"),
                                              {QStringLiteral("-root"), QStringLiteral("-notype"),
                                               QStringLiteral("_NET_ACTIVE_WINDOW")})
                                              .section(u'#', 1));
    // Without the property there is no # in the output, the section is empty and the result is 0.
    return ids.isEmpty() ? 0 : ids.first();
}

QString windowTitle(quint64 id)
{
    // The greedy match runs to the last quote on the line, so quotes within a title do not cut it
    // short.
    static const QRegularExpression quoted(QStringLiteral("= \"(.*)\""));
    const auto match = quoted.match(run(QStringLiteral("xprop"),
                                        {QStringLiteral("-id"), hex(id), QStringLiteral("-notype"),
                                         QStringLiteral("_NET_WM_NAME")}));
    return match.hasMatch() ? match.captured(1) : QString();
}

QList<QSize> windowIconSizes(quint64 id)
{
    // xprop draws each icon after a line naming its size.
    static const QRegularExpression heading(QStringLiteral("Icon \\((\\d+) x (\\d+)\\)"));
    QList<QSize> sizes;
    for (auto match = heading.globalMatch(
             run(QStringLiteral("xprop"),
                 {QStringLiteral("-id"), hex(id), QStringLiteral("_NET_WM_ICON")}));
         match.hasNext();) {
        const auto found = match.next();
        sizes.append(QSize(found.captured(1).toInt(), found.captured(2).toInt()));
    }
    return sizes;
}

void raiseWindow(quint64 id)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), QString::number(id)});
}

void activateWindow(quint64 id)
{
    // Run without --sync, this can return before the window is active, so a caller has to poll
    // activeWindow().
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(id)});
}

} // namespace e2e
