// Tests of the move counter and the game clock, driven by moments handed in.
#include "core/GameScore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

using namespace quilterama;
using namespace std::chrono_literals;

namespace {

// Feeds GameScore moments by hand, so that no test waits or reads a real clock. The first tests
// cover the counts, the easiest shuffle and a score rebuilt from stored values; a table of shift,
// away, back and finish events then checks the time played. The last tests cover FractionDigits,
// which picks how many decimals a time needs, and TimeText, which cuts the time to them.
TEST(GameScore, CountsShiftsAndHints)
{
    GameScore score;
    score.countHint();
    score.countShift(1s);
    score.countShift(2s);
    score.countHint();
    score.countShift(3s);
    score.finish(3s);
    EXPECT_EQ(score.moves(), 3);
    EXPECT_EQ(score.hints(), 2);
    EXPECT_TRUE(score.finished());
}

TEST(GameScore, CountsForTheEasiestLevelItWasShuffledAt)
{
    GameScore score;
    EXPECT_EQ(score.shuffleMoves(), std::nullopt);
    // The smallest count stays: 8 replaces 16, and the later 20 does not replace 8.
    score.countShuffle(16);
    score.countShuffle(8);
    score.countShuffle(20);
    EXPECT_EQ(score.shuffleMoves(), 8);
}

TEST(GameScore, ReadBackItsClockWaitsForTheNextShift)
{
    // The arguments are moves, hints, shuffle moves, time played and whether it is finished. The
    // clock holds at 40s whatever moment is asked for, until the shift at 600s starts it; 605s
    // then reads 40 + 5 = 45s.
    GameScore score(12, 2, 8, 40s, false);
    EXPECT_EQ(score.played(500s), 40s);
    score.countShift(600s);
    EXPECT_EQ(score.played(605s), 45s);
    EXPECT_EQ(score.moves(), 13);
    EXPECT_EQ(score.hints(), 2);
    EXPECT_EQ(score.shuffleMoves(), 8);

    // A finished score keeps its 40s: a shift after the win must not start the clock.
    GameScore won(12, 0, 4, 40s, true);
    won.countShift(600s);
    EXPECT_EQ(won.played(700s), 40s);
}

enum class Event { Shift, Away, Back, Finish };

struct Step
{
    ScoreTime at;
    Event event;
};

// The steps go in order to a fresh score, which is then asked at readAt for its time played.
struct ClockCase
{
    const char *name;
    std::vector<Step> steps;
    ScoreTime readAt;
    ScoreTime played;
};

TEST(GameScore, TimesFromTheFirstShiftLessTheTimeAway)
{
    // With an absence from 20s to 80s, the 10s before it and the 5s after it make 15s. Where Away
    // comes at 20s and again at 30s, the second must not add the time between them, so 10s and 1s
    // make 11s.
    const ClockCase cases[] = {
        {"nothing before the first shift", {}, 50s, 0s},
        {"the wait before the first shift is not played",
         {{10s, Event::Shift}, {12s, Event::Shift}},
         15s,
         5s},
        {"stops at the solving shift",
         {{10s, Event::Shift}, {70s, Event::Shift}, {70s, Event::Finish}},
         500s,
         60s},
        {"the time away is left out",
         {{10s, Event::Shift}, {20s, Event::Away}, {80s, Event::Back}, {85s, Event::Finish}},
         90s,
         15s},
        {"read while away", {{10s, Event::Shift}, {20s, Event::Away}}, 1000s, 10s},
        {"away twice in a row counts once",
         {{10s, Event::Shift}, {20s, Event::Away}, {30s, Event::Away}, {40s, Event::Back}},
         41s,
         11s},
        {"away before the first shift: the clock starts paused",
         {{5s, Event::Away}, {10s, Event::Shift}, {30s, Event::Back}},
         35s,
         5s},
        {"coming back after the win does not restart it",
         {{10s, Event::Shift}, {20s, Event::Finish}, {25s, Event::Away}, {30s, Event::Back}},
         100s,
         10s},
    };
    for (const ClockCase &c : cases) {
        SCOPED_TRACE(c.name);
        GameScore score;
        for (const Step &step : c.steps) {
            switch (step.event) {
            case Event::Shift:
                score.countShift(step.at);
                break;
            case Event::Away:
                score.setBoardInFront(false, step.at);
                break;
            case Event::Back:
                score.setBoardInFront(true, step.at);
                break;
            case Event::Finish:
                score.finish(step.at);
                break;
            }
        }
        EXPECT_EQ(score.played(c.readAt), c.played);
    }
}

// A time alone, in the digits it shows by itself, and with another shown beside it: the issue of
// two fast games that both read "0:00" is the first pair.
TEST(GameScore, TimeTextTruncatesToTheDigitsThatTellTimesApart)
{
    const struct
    {
        std::chrono::milliseconds time;
        std::optional<std::chrono::milliseconds> beside;
        const char *text; // with "." as the decimal sign
    } cases[] = {
        {470ms, 960ms, "0:00.4"},
        {960ms, {}, "0:00.9"},
        {0ms, {}, "0:00.0"},
        {-5ms, {}, "0:00.0"},
        {999ms, {}, "0:00.9"},
        {7'450ms, {}, "0:07.4"},
        {59'999ms, {}, "0:59.9"},
        {60'000ms, {}, "1:00"},
        {83'999ms, {}, "1:23"},
        {3'600'000ms, {}, "60:00"},
        {std::chrono::hours(1000), {}, "60000:00"},
        // Hundredths where the tenths read the same, and no further.
        {420ms, 470ms, "0:00.42"},
        {470ms, 420ms, "0:00.47"},
        {471ms, 475ms, "0:00.47"},
        {59'990ms, 59'950ms, "0:59.99"},
        // Tenths for both where one is under a minute, or where the seconds read the same.
        {59'900ms, 61'000ms, "0:59.9"},
        {61'000ms, 59'900ms, "1:01.0"},
        {61'500ms, 61'800ms, "1:01.5"},
        {61'500ms, 61'550ms, "1:01.50"},
        {61'000ms, 125'000ms, "1:01"},
    };
    for (const auto &c : cases) {
        // A time beside another gets the digits the pair needs: 420ms and 470ms share the tenth 4,
        // so two digits give 0:00.42. Digits are cut off, not rounded, so 59'999ms stays 0:59.9
        // instead of reaching the full minute.
        const int digits = c.beside ? FractionDigits(c.time, *c.beside) : FractionDigits(c.time);
        EXPECT_EQ(TimeText(c.time, digits, "."), c.text) << c.time.count();
    }
}

TEST(GameScore, TimeTextWritesTheLanguagesDecimalSign)
{
    EXPECT_EQ(TimeText(7'456ms, 1, ","), "0:07,4");
    // The sign is passed as a string because this one takes more than one byte in UTF-8.
    EXPECT_EQ(TimeText(7'456ms, 3, "·"), "0:07·456");
    EXPECT_EQ(TimeText(7'456ms, 0, ","), "0:07");
}

} // namespace
