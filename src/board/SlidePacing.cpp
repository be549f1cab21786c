// The pacing of a slide.
#include "board/SlidePacing.h"

#include <algorithm>
#include <cmath>

namespace quilterama {

using std::chrono::nanoseconds;

SlidePace PaceSlide(nanoseconds duration, double refreshRate, int tileSize, int step)
{
    // Slower than 20 or faster than 1000 frames a second is no display's refresh.
    const double rate
        = refreshRate >= 20 && refreshRate <= 1000 ? refreshRate : kFallbackRefreshRate;
    const double seconds = std::chrono::duration<double>(duration).count();
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * rate)));
    return {duration, frames, tileSize, step};
}

nanoseconds FrameTime(const SlidePace &pace, int frame)
{
    return nanoseconds(pace.duration.count() * frame / pace.frames);
}

int FrameDueAt(const SlidePace &pace, nanoseconds elapsed)
{
    if (elapsed >= pace.duration)
        return pace.frames;
    if (elapsed.count() <= 0)
        return 0;
    // The largest k with FrameTime(k) <= elapsed.
    int frame = static_cast<int>(elapsed.count() * pace.frames / pace.duration.count());
    while (frame < pace.frames && FrameTime(pace, frame + 1) <= elapsed)
        ++frame;
    return frame;
}

int TravelAtFrame(const SlidePace &pace, int frame)
{
    const long long share = static_cast<long long>(pace.tileSize) * frame / pace.frames;
    return static_cast<int>(share / pace.step * pace.step);
}

void RunSlideFrames(const SlidePace &pace, SlideClock &clock,
                    const std::function<void(int travel)> &show)
{
    // How long the latest frame took to draw: the next one starts that much before its time, so
    // that it is on the screen when it is due. One frame's time at the most, so that a slow first
    // frame never lets the next run ahead of the pace by more.
    nanoseconds drawing{0};
    int frame = 0;
    while (frame < pace.frames) {
        clock.waitUntil(FrameTime(pace, frame + 1) - drawing);
        const nanoseconds start = clock.elapsed();
        frame = std::max(frame + 1, FrameDueAt(pace, start + drawing));
        show(TravelAtFrame(pace, frame));
        drawing = std::min(clock.elapsed() - start, FrameTime(pace, 1));
    }
}

} // namespace quilterama
