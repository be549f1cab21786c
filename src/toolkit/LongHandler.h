// A handler that runs long (a slide, a shuffle) without letting input or timer ticks in.
#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <vector>

namespace quilterama {

// While one exists, the window keeps painting and answering the window system, but clicks and
// keys wait in the window system's queue, and timer ticks and activations wait here; all of them
// are handled once the outermost handler has ended, in the order they arrived.
class LongHandler
{
public:
    LongHandler();
    ~LongHandler();
    LongHandler(const LongHandler &) = delete;
    LongHandler &operator=(const LongHandler &) = delete;

    static bool active();
    // Runs the work now, or after the outermost long handler when one is running.
    static void runWhenIdle(QObject *context, std::function<void()> work);

    // Handles pending events other than input, then returns.
    void pump();
    // Handles events other than input until the deadline.
    void waitUntil(std::chrono::steady_clock::time_point deadline);

private:
    struct Held
    {
        QPointer<QObject> context;
        std::function<void()> work;
    };
    static void releaseHeld();

    static int s_depth;
    static std::vector<Held> s_held;
};

} // namespace quilterama
