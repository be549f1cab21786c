// The window system as a player's hand and eye reach it: windows found by xdotool, real clicks,
// drags and key presses.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

namespace e2e {

// The places and sizes of the process's windows that are shown now, in no particular order.
QList<QRect> visibleWindowsOf(qint64 pid);

// Moves the pointer to the point and clicks the left button there.
void clickAt(QPoint point);

// Presses the left button at from, moves the pointer to to in small steps as a hand does, and
// lets go there.
void dragFrom(QPoint from, QPoint to);

// Presses and lets go each key in turn, named as xdotool names them ("Right", "shift+Up").
void pressKeys(const QStringList &keys);

} // namespace e2e
