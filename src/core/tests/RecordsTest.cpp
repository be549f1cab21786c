// Tests of what a won game does to the record of its board.
#include "core/Records.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace quilterama;
using namespace std::chrono_literals;

namespace {

// One game entered against one record. The result's third number is its count of hints, and the
// two flags and the kind describe what the game set.
struct EntryCase
{
    const char *name;
    Record kept;
    GameResult result;
    Record after;
    bool newMoves;
    bool newTime;
    RecordKind kind;
};

// Each case says which record the game set; the record it beat is the one kept before it.
TEST(Records, AWonGameBeatsEachValueOnItsOwn)
{
    // A default record has neither value, which is the state before a first game.
    const Record none;
    // The cases sit close around these values: 11 moves and 79'999 ms just beat them, while 12
    // moves and 80 s only equal them.
    const Record kept{12, 80s};
    // Moves and time are kept apart, so the record can combine two games: 11 moves in 90 s against
    // 12 moves in 80 s leaves 11 moves and 80 s. The kind is First when a game sets a value that
    // was missing, even if it also beats the other one.
    const EntryCase cases[] = {
        {"the first game sets both", none, {20, 95s, 0}, {20, 95s}, true, true, RecordKind::First},
        {"fewer moves and less time",
         kept,
         {10, 70s, 0},
         {10, 70s},
         true,
         true,
         RecordKind::FewestMovesAndShortestTime},
        {"fewer moves only", kept, {11, 90s, 0}, {11, 80s}, true, false, RecordKind::FewestMoves},
        {"less time only",
         kept,
         {15, 79'999ms, 0},
         {12, 79'999ms},
         false,
         true,
         RecordKind::ShortestTime},
        {"an equal score beats nothing", kept, {12, 80s, 0}, kept, false, false, RecordKind::None},
        {"worse in both", kept, {30, 200s, 0}, kept, false, false, RecordKind::None},
        {"a game with hints sets nothing", none, {5, 10s, 1}, none, false, false, RecordKind::None},
        {"a score no game reaches sets nothing",
         kept,
         {0, 1s, 0},
         kept,
         false,
         false,
         RecordKind::None},
        {"only the missing value is set: a first",
         {12, {}},
         {14, 60s, 0},
         {12, 60s},
         false,
         true,
         RecordKind::First},
        {"a value beaten and one missing: a first",
         {12, {}},
         {10, 60s, 0},
         {10, 60s},
         true,
         true,
         RecordKind::First},
        // Two fast games: the second's time was the same whole second but is a record.
        {"the first of 2 moves in 0.96 s",
         none,
         {2, 960ms, 0},
         {2, 960ms},
         true,
         true,
         RecordKind::First},
        {"then 3 moves in 0.47 s",
         {2, 960ms},
         {3, 470ms, 0},
         {2, 470ms},
         false,
         true,
         RecordKind::ShortestTime},
    };
    for (const EntryCase &c : cases) {
        // Names the case in the message of any check that fails below, since the checks themselves
        // are the same for each case.
        SCOPED_TRACE(c.name);
        const RecordOutcome outcome = EnterResult(c.kept, c.result);
        EXPECT_EQ(outcome.record, c.after);
        // The old record is reported unchanged even when the game beat nothing.
        EXPECT_EQ(outcome.beaten, c.kept);
        EXPECT_EQ(outcome.newMoves, c.newMoves);
        EXPECT_EQ(outcome.newTime, c.newTime);
        EXPECT_EQ(outcome.newRecord(), c.newMoves || c.newTime);
        EXPECT_EQ(outcome.kind(), c.kind);
    }
}

TEST(Records, BestTakesTheBetterOfEachValue)
{
    // The moves come from the first record and the time from the second, so neither argument wins
    // as a whole.
    EXPECT_EQ(Best({12, 90s}, {15, 60s}), (Record{12, 60s}));
    // A missing value loses to one that is present, whichever side it is on. A time missing on
    // both sides stays missing, as the last line shows.
    EXPECT_EQ(Best({}, {15, 60s}), (Record{15, 60s}));
    EXPECT_EQ(Best({12, {}}, {}), (Record{12, {}}));
}

TEST(Records, BelievableValues)
{
    // A game needs at least one move, so 0 is refused here although a time of 0 is accepted below.
    EXPECT_FALSE(IsRecordMoves(0));
    EXPECT_FALSE(IsRecordMoves(-3));
    EXPECT_TRUE(IsRecordMoves(1));
    // The upper limits belong to the accepted range, for moves and for time alike; one more is
    // refused.
    EXPECT_TRUE(IsRecordMoves(kMostRecordMoves));
    EXPECT_FALSE(IsRecordMoves(kMostRecordMoves + 1));
    EXPECT_FALSE(IsRecordTime(-1));
    EXPECT_TRUE(IsRecordTime(0));
    // IsRecordTime takes a plain number rather than a duration, so the limit is passed as its
    // count of ticks.
    EXPECT_TRUE(IsRecordTime(kLongestRecordTime.count()));
    EXPECT_FALSE(IsRecordTime(kLongestRecordTime.count() + 1));
}

} // namespace
