// What the window manager says about the program's windows: their stacking order, which one is
// active, their names and icons, read with xprop and xwininfo rather than from Qt's own view.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace e2e {

struct ClientWindow
{
    quint64 id = 0;
    QRect place;
};

// The process's windows that are shown now, in no particular order.
QList<ClientWindow> shownWindowsOf(qint64 pid);

// The given client windows, the top-most first. From the window manager's
// _NET_CLIENT_LIST_STACKING where it publishes one, otherwise from the order of the root's
// children (the window managers' frames), which is the X server's own.
QList<quint64> stackedTopFirst(const QList<quint64> &clients);

// The window the window manager holds active (_NET_ACTIVE_WINDOW), or 0.
quint64 activeWindow();

// The window's title as the window manager shows it (_NET_WM_NAME).
QString windowTitle(quint64 id);
// The sizes of the icons the window offers for the task bar and the window switcher
// (_NET_WM_ICON).
QList<QSize> windowIconSizes(quint64 id);

// Asks the window manager to raise the window, and to make it active, as a window-switching
// key does.
void raiseWindow(quint64 id);
void activateWindow(quint64 id);

} // namespace e2e
