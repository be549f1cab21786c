// Tests that every kind of logged move comes back from its word, and that a word the grid or the
// clock rules out is refused with its own fault.
#include "core/MoveText.h"

#include "core/Records.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using namespace quilterama;
using namespace std::chrono_literals;

namespace {

using Direction = Shift::Direction;

// Valid columns are 0 to 3 and valid rows 0 to 2. A column holds 3 slots and a row 4, so the
// longest drags are 2 along a column and 3 along a row; both tests lean on these limits.
const SlotGrid k4x3(4, 3);

TEST(MoveText, EveryKindOfMoveReadsBackFromItsWord)
{
    // The entries sit on the limits that are still accepted: time 0, two moves at the same time,
    // the longest drag each way, and the longest record time.
    const std::vector<LoggedMove> log = {
        {PlayerMove::single({Direction::ColumnUp, 3}), 0ms},
        {PlayerMove::single({Direction::RowLeft, 0}), 1650ms},
        {PlayerMove::drag({Direction::ColumnDown, 0}, 2), 2100ms},
        {PlayerMove::drag({Direction::RowRight, 2}, 3), 2100ms},
        {PlayerMove::undo(), 3000ms},
        {PlayerMove::redo(), kLongestRecordTime},
    };
    // Pins the written form itself, since a round trip alone would also pass if writer and reader
    // changed together. Only drags carry a count, and words are parted by one space.
    EXPECT_EQ(MoveLogText(log), "0:C3U 1650:R0L 2100:C0D*2 2100:R2R*3 3000:undo 3600000000:redo");
    for (const LoggedMove &logged : log) {
        // Reading gives either a move or a fault. The ASSERT comes first because std::get throws
        // when the variant holds the other alternative.
        const auto read = ReadLoggedMoveText(LoggedMoveText(logged), k4x3);
        ASSERT_TRUE(std::holds_alternative<LoggedMove>(read)) << LoggedMoveText(logged);
        EXPECT_EQ(std::get<LoggedMove>(read), logged);
    }
}

TEST(MoveText, WordsTheGridOrTheClockRuleOutAreRefused)
{
    struct Case
    {
        const char *word;
        MoveTextFault fault;
    };
    // Malformed is for a word of the wrong shape, OutOfRange for a well-shaped word whose number
    // is not allowed. Numbers with too many digits for an integer still count as OutOfRange. Case
    // matters, and a trailing space is refused.
    const Case cases[] = {
        {"", MoveTextFault::Malformed},
        {"C0U", MoveTextFault::Malformed}, // no time
        {":C0U", MoveTextFault::Malformed},
        {"-5:C0U", MoveTextFault::Malformed},
        {"1s:C0U", MoveTextFault::Malformed},
        {"3600000001:C0U", MoveTextFault::OutOfRange},
        {"99999999999999999999:C0U", MoveTextFault::OutOfRange},
        {"0:C0L", MoveTextFault::Malformed}, // a column goes up or down
        {"0:R0U", MoveTextFault::Malformed},
        {"0:X0U", MoveTextFault::Malformed},
        {"0:CU", MoveTextFault::Malformed},
        {"0:C+1U", MoveTextFault::Malformed},
        {"0:C4U", MoveTextFault::OutOfRange}, // 4 columns: 0 to 3
        {"0:R3L", MoveTextFault::OutOfRange},
        {"0:C99999999999U", MoveTextFault::OutOfRange},
        {"0:C0U*0", MoveTextFault::OutOfRange},
        {"0:C0U*3", MoveTextFault::OutOfRange}, // a whole lap of a column of 3
        {"0:R0L*4", MoveTextFault::OutOfRange},
        {"0:C0U*", MoveTextFault::Malformed},
        {"0:C0U*x", MoveTextFault::Malformed},
        {"0:Undo", MoveTextFault::Malformed},
        {"0:undo ", MoveTextFault::Malformed},
    };
    for (const Case &c : cases) {
        const auto read = ReadLoggedMoveText(c.word, k4x3);
        ASSERT_TRUE(std::holds_alternative<MoveTextFault>(read)) << c.word;
        EXPECT_EQ(std::get<MoveTextFault>(read), c.fault) << c.word;
    }
}

} // namespace
