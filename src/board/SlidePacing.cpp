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
    // The product is rounded to the nearest whole frame: 150 ms at 60 frames a second gives 9. A
    // zero duration rounds to 0 and is lifted to one frame, which FrameTime and TravelAtFrame need
    // as they divide by the count.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * rate)));
    return {duration, frames, tileSize, step};
}

nanoseconds FrameTime(const SlidePace &pace, int frame)
{
    return nanoseconds(pace.duration.count() * frame / pace.frames);
}

int FrameDueAt(const SlidePace &pace, nanoseconds elapsed)
{
    // Together with the check below, this keeps a zero duration out of the division.
    if (elapsed >= pace.duration)
        return pace.frames;
    if (elapsed.count() <= 0)
        return 0;
    // The largest k with FrameTime(k) <= elapsed.
    int frame = static_cast<int>(elapsed.count() * pace.frames / pace.duration.count());
    // Both divisions truncate, so the estimate can fall short: with 10 ns in 3 frames, 3 ns gives
    // 0, though frame 1 is due at 3.
    while (frame < pace.frames && FrameTime(pace, frame + 1) <= elapsed)
        ++frame;
    return frame;
}

int TravelAtFrame(const SlidePace &pace, int frame)
{
    // Widened before multiplying against overflow. A tile of 1000 in 9 frames shows 111 at frame
    // 1, cut to 100 by a step of 25.
    const long long share = static_cast<long long>(pace.tileSize) * frame / pace.frames;
    return static_cast<int>(share / pace.step * pace.step);
}

SlideFrames::SlideFrames(const SlidePace &pace)
    : m_pace(pace)
{ }

nanoseconds SlideFrames::nextStart() const
{
    return FrameTime(m_pace, m_frame + 1) - m_drawing;
}

int SlideFrames::start(nanoseconds now)
{
    m_started = now;
    // Moves on by at least one frame even when called early, so it must not be called once done()
    // holds: the travel would pass the tile.
    m_frame = std::max(m_frame + 1, FrameDueAt(m_pace, now + m_drawing));
    return TravelAtFrame(m_pace, m_frame);
}

void SlideFrames::drawn(nanoseconds now)
{
    m_drawing = std::min(now - m_started, FrameTime(m_pace, 1));
}

} // namespace quilterama
