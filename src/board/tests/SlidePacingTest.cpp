// The pacing of a slide, its frames drawn at times the test gives: how many frames, which travel
// each shows when the machine keeps up and when it falls behind, and that the last frame is exactly
// one tile on every board the layout makes.
#include "board/SlidePacing.h"
#include "board/BoardLayout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quilterama;
using namespace std::chrono_literals;
using std::chrono::nanoseconds;

constexpr int kTwipsPerPixel = 15;

namespace {

// A timer's view of a slide: it wakes when the next frame is to start (or at once when that
// time has passed), and drawing a frame takes cost. Gives the travels shown and when the last
// one was on the screen.
struct Played
{
    std::vector<int> travels;
    nanoseconds lastDrawnAt;
};

Played Play(const SlidePace &pace, nanoseconds cost)
{
    SlideFrames frames(pace);
    nanoseconds now{0};
    Played played;
    while (!frames.done()) {
        now = std::max(now, frames.nextStart());
        played.travels.push_back(frames.start(now));
        now += cost;
        frames.drawn(now);
    }
    played.lastDrawnAt = now;
    return played;
}

TEST(SlidePacing, OneFramePerRefreshEndingAtTheDuration)
{
    const struct
    {
        nanoseconds duration;
        double refreshRate;
        int frames;
    } cases[] = {
        {150ms, 60, 9},
        {150ms, 59.94, 9},
        {150ms, 144, 22},
        {150ms, 30, 5},
        // Not a display's rate: the platform could not tell.
        {150ms, 0, 9},
        {150ms, -1, 9},
        {150ms, 1e6, 9},
        // A slide of no time, as the tests slide, is one frame.
        {0ms, 60, 1},
    };
    for (const auto &[duration, refreshRate, frames] : cases) {
        const SlidePace pace = PaceSlide(duration, refreshRate, 900);
        EXPECT_EQ(pace.frames, frames) << refreshRate;
        EXPECT_EQ(FrameTime(pace, pace.frames), duration) << refreshRate;
    }
}

TEST(SlidePacing, FramesShownKeepUpOrSkipAndEndOnTheWholeTile)
{
    const struct
    {
        const char *name;
        nanoseconds duration;
        int tile;
        nanoseconds costPerFrame;
        std::vector<int> travels;
        // When the last frame is drawn, its cost included.
        nanoseconds lastDrawnAt;
    } cases[] = {
        // Each frame after the first starts a millisecond early and is drawn at its time.
        {"on time", 150ms, 900, 1ms, {100, 200, 300, 400, 500, 600, 700, 800, 900}, 150ms},
        {"on time, travel down onto the step",
         150ms,
         1000,
         0ms,
         {100, 200, 325, 425, 550, 650, 775, 875, 1000},
         150ms},
        // 40 ms a frame: frames that will have passed once drawn are skipped.
        {"behind", 150ms, 900, 40ms, {100, 400, 600, 900}, 176'666'666ns},
        {"far behind", 150ms, 900, 200ms, {100, 900}, 416'666'666ns},
        {"no time", 0ms, 900, 1ms, {900}, 1ms},
    };
    for (const auto &[name, duration, tile, costPerFrame, travels, lastDrawnAt] : cases) {
        const Played played = Play(PaceSlide(duration, 60, tile), costPerFrame);
        EXPECT_EQ(played.travels, travels) << name;
        // Never before its time: the slide lasts the duration at the least.
        EXPECT_GE(played.lastDrawnAt, duration) << name;
        EXPECT_EQ(played.lastDrawnAt, lastDrawnAt) << name;
    }
}

// The travel grows in steps of kAnimationStep; the layout puts every tile size on its raster.
// Were the two to stop dividing, the last frame would stop short of the slot it lands on.
TEST(SlidePacing, LastFrameIsExactlyOneTileOnEveryBoard)
{
    ASSERT_EQ(kLayoutRaster % kAnimationStep, 0);
    const struct
    {
        int width;
        int height;
    } screens[] = {{800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}, {3440, 1440}, {3840, 2160}};
    for (const auto &[width, height] : screens) {
        for (int columns = 2; columns <= 7; ++columns) {
            for (int rows = 2; rows <= columns; ++rows) {
                const BoardLayout board
                    = LayOutBoard(width * kTwipsPerPixel, height * kTwipsPerPixel, columns, rows);
                const SlidePace pace = PaceSlide(kSlideDuration, 60, board.tile);
                EXPECT_EQ(board.tile % kAnimationStep, 0) << width << " x " << height;
                EXPECT_EQ(TravelAtFrame(pace, pace.frames), board.tile)
                    << width << " x " << height << ", " << columns << " x " << rows;
            }
        }
    }
}

} // namespace
