// The window system as a player's hand and eye reach it: windows found by xdotool, real clicks.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace e2e {

// The places and sizes of the process's windows that are shown now, in no particular order.
QList<QRect> visibleWindowsOf(qint64 pid);

// Moves the pointer to the point and clicks the left button there.
void clickAt(QPoint point);

} // namespace e2e
