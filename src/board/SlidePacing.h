// How a slide is paced: a fixed duration, frames at the display's refresh, and the travel each
// frame shows, as pure functions of time, so that any clock can drive them.
#pragma once

#include <chrono>

namespace quilterama {

// Every shift, the player's and the shuffle's, takes this long, whatever the tile size.
inline constexpr std::chrono::milliseconds kSlideDuration{150};

// The distance a line's travel grows by from one frame to the next is a whole number of these
// twips. It must divide kLayoutRaster (BoardLayout.h), so that a slide's last frame is exactly
// one tile.
inline constexpr int kAnimationStep = 25;

// The display refresh assumed where the platform cannot tell its own.
inline constexpr double kFallbackRefreshRate = 60;

struct SlidePace
{
    std::chrono::nanoseconds duration;
    // At least one; the last shows the whole tile.
    int frames;
    int tileSize;
    int step;
};

// One frame per refresh of a display of refreshRate frames a second (kFallbackRefreshRate when
// it is not a plausible rate), spread evenly so that the last falls exactly at the duration.
SlidePace PaceSlide(std::chrono::nanoseconds duration, double refreshRate, int tileSize,
                    int step = kAnimationStep);

// When frame k (1 to frames) is due, counted from the start of the slide.
std::chrono::nanoseconds FrameTime(const SlidePace &pace, int frame);

// The latest frame whose time has come at elapsed, 0 before the first.
int FrameDueAt(const SlidePace &pace, std::chrono::nanoseconds elapsed);

// The travel frame k shows: its share of the tile, down onto the step; the last frame shows the
// whole tile.
int TravelAtFrame(const SlidePace &pace, int frame);

// The frames of one slide as their times come, for a timer to draw: each is started early by what
// the one before took to draw, so that it is on the screen at its time. A machine that is behind
// skips the frames whose time will have passed once drawn and shows the latest due one; the last
// frame is always shown.
class SlideFrames
{
public:
    explicit SlideFrames(const SlidePace &pace);

    bool done() const { return m_frame >= m_pace.frames; }
    // When the next frame is to be started, counted from the start of the slide.
    std::chrono::nanoseconds nextStart() const;
    // The travel to show when drawing starts at `now`, since the start of the slide.
    int start(std::chrono::nanoseconds now);
    // The frame started last is on the screen at `now`.
    void drawn(std::chrono::nanoseconds now);

private:
    SlidePace m_pace;
    int m_frame = 0;
    std::chrono::nanoseconds m_started{0};
    // How long the latest frame took to draw, at most one frame's time, so that a slow first
    // frame never lets the next run ahead of the pace by more.
    std::chrono::nanoseconds m_drawing{0};
};

} // namespace quilterama
