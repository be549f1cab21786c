// Everything Qt prints while the game runs, sorted into the few lines a healthy run may show and
// the rest, which would alarm a player looking at the terminal.
#pragma once

#include <QString>
#include <QStringList>

namespace quilterama::robustness {

// Lines a healthy run may print: the sound server that is not there, the offscreen platform's
// notes on window calls it ignores, and the runtime folder of a session without one.
bool IsHarmlessMessage(const QString &line);

// Starts recording every message from every thread; installed once, before the first picture is
// read, so the program's own filter of decoder complaints sits in front of it as it does in the
// program. Messages that are not harmless still reach the handler that was there before.
void WatchMessages();

// The messages since the last call that are not harmless, each with its category.
QStringList TakeAlarmingMessages();

} // namespace quilterama::robustness
