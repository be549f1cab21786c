// Work that waits until the program's first window has painted, so that it never delays it.
#pragma once

#include <QObject>

#include <functional>

namespace quilterama {

// Runs then once the first window of the program has been exposed and has painted, on the event
// loop's next turn after that; one that is shown without ever being exposed never runs it.
void AfterFirstPaint(std::function<void()> then);

} // namespace quilterama
