// Tests that a solve comes back whole from its history line, that a line is written as a
// spreadsheet reads it, and that each way a line can be wrong is skipped and counted, never read
// as half a solve.
#include "core/SolveHistory.h"

#include "DealtGames.h"
#include "core/ShuffleCode.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace quilterama;
using namespace std::chrono_literals;
using namespace quilterama::testing;

namespace {

// 64 lowercase hexadecimal digits, the length of a SHA-256 digest.
const std::string kDigest = "9b1c0e44" + std::string(56, 'a');

// The level is a parameter so that a test can pair a line with a code whose level disagrees with
// it.
std::string CodeOf4x3(int level)
{
    return FormatShuffleCode(
        {kDealRule, kColumns, kRows, level, 2718281834u, ShuffleCode::BuiltInPicture{"faro"}});
}

// Dealt, moved by an arrow, taken back, a drag of two tiles and an arrow that solves the board:
// 5 moves in 4.25 s.
BoardGame SolvedWithEveryKindOfMove()
{
    // The moves after the deal are the inverses of its shifts from last to first: row 2 right
    // twice undoes L2 L2, then column 1 down undoes U1. Row 0 left and its undo cancel out. The
    // count is 1 + 1 + 2 + 1 = 5, as the undo costs a move and the drag one for each tile. Time
    // runs from the first move at 1 s to the last at 5.25 s.
    BoardGame game = Dealt("U1 L2 L2");
    game.play(PlayerMove::single(S("L0")), 1s);
    game.play(PlayerMove::undo(), 1250ms);
    game.play(PlayerMove::drag(S("R2"), 2), 2s);
    game.play(PlayerMove::single(S("D1")), 5250ms);
    return game;
}

HistoryEntry Entry()
{
    // Takes the board, the score and the log from the game; the fields set below are not known to
    // it and are filled in by hand.
    HistoryEntry entry = HistoryEntryOf(SolvedWithEveryKindOfMove(), 9s);
    entry.solvedAt = "2026-12-31T17:05:09+01:00";
    entry.pictureName = "harbour.jpg";
    entry.pictureDigest = kDigest;
    entry.shuffleCode = CodeOf4x3(1);
    // A par may not exceed the moves made, here 5.
    entry.par = 3;
    return entry;
}

// The text of Entry() without its line end. Log times count from the first move, so the drag made
// at 2 s is written as 1000, and R2R*2 is row 2 moved right by two tiles. kDigest must stay
// defined above this, since globals of one source file are initialised in order.
const std::string kLine = "2026-12-31T17:05:09+01:00,4x3,1,5,4250,0,0,harbour.jpg," + kDigest + ","
    + CodeOf4x3(1) + ",3,0:R0L 250:undo 1000:R2R*2 4250:C1D";

HistoryReading Read(const std::string &text)
{
    return ReadHistory(text);
}

TEST(SolveHistory, ASolvedGameIsOneLineAsASpreadsheetReadsIt)
{
    EXPECT_EQ(HistoryHeader(),
              "solved_at,grid,level,moves,time_ms,hints,retry,picture,"
              "picture_sha256,shuffle_code,par,move_log\r\n");
    EXPECT_EQ(WriteHistoryLine(Entry()), kLine + "\r\n");
    // The header counts neither as an entry nor as a line that failed to read.
    const HistoryReading reading = Read(HistoryHeader() + kLine + "\r\n");
    ASSERT_EQ(reading.entries.size(), 1u);
    EXPECT_EQ(reading.entries.front(), Entry());
    EXPECT_EQ(reading.broken + reading.foreign, 0);
}

TEST(SolveHistory, EverySolveReadsBackWhole)
{
    std::vector<HistoryEntry> entries;
    entries.push_back(Entry());
    // Digest, code and par may each be missing, and an empty field must come back as missing
    // rather than as a broken line.
    HistoryEntry plain = Entry();
    plain.pictureDigest.clear();
    plain.shuffleCode.clear();
    plain.par.reset();
    plain.solve.hints = 2;
    plain.solve.retried = true;
    entries.push_back(plain);
    HistoryEntry awkward = Entry();
    // The comma and the quotes would split or end the field unless the writer quotes it, and the
    // reader has to take that quoting off again.
    awkward.pictureName = "the \"old\" harbour, at 6.jpg";
    entries.push_back(awkward);
    // The largest values a line must carry: the 7 x 7 board, the longest time, the most moves and
    // the highest 32-bit seed. The log holds only six shifts and starts later than 0, which is
    // allowed; more shifts than moves, or a time after the solve's end, would not be.
    HistoryEntry large = Entry();
    large.solve = {{7, 7, 20}, kLongestRecordTime, kMostRecordMoves, 1'000'000, false};
    large.shuffleCode = FormatShuffleCode(
        {kDealRule, 7, 7, 5, 0xffffffffu, ShuffleCode::PlayerPicture{0x9b1c0e44}});
    large.log = {{PlayerMove::drag(S("D6"), 6), kLongestRecordTime}};
    entries.push_back(large);

    std::string text = HistoryHeader();
    for (const HistoryEntry &entry : entries)
        text += WriteHistoryLine(entry);
    const HistoryReading reading = Read(text);
    EXPECT_EQ(reading.entries, entries);
    EXPECT_EQ(reading.broken + reading.foreign, 0);
    // The solves come back in the order of the entries, so index 1 is the plain one with its hints
    // and its retry.
    EXPECT_EQ(SolvesOf(reading.entries).at(1), plain.solve);
}

// Each control character becomes one U+FFFD, so the newline, the carriage return and the delete
// character give three. The name therefore changes for good, the one case here where an entry does
// not read back equal.
TEST(SolveHistory, AControlCharacterInAPictureNameCannotBreakTheLine)
{
    HistoryEntry entry = Entry();
    entry.pictureName = "two\nlines\r\x7f.jpg";
    const std::string line = WriteHistoryLine(entry);
    // The first newline is also the last character, so the solve takes up exactly one line.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    const HistoryReading reading = Read(line);
    ASSERT_EQ(reading.entries.size(), 1u);
    EXPECT_EQ(reading.entries.front().pictureName, "two\uFFFDlines\uFFFD\uFFFD.jpg");
}

TEST(SolveHistory, ASolveTheHistoryCouldNotReadBackIsNotWritten)
{
    // Changes a single thing in a valid entry, so that a refusal can only come from that change.
    const auto with = [](auto change) {
        HistoryEntry entry = Entry();
        change(entry);
        return entry;
    };
    // Writing applies the reader's rules, so a solve fails loudly when it is saved instead of
    // being skipped when the history is next read.
    const HistoryEntry refused[] = {
        with([](HistoryEntry &e) { e.solvedAt = "yesterday"; }),
        with([](HistoryEntry &e) { e.pictureName.clear(); }),
        with([](HistoryEntry &e) { e.pictureDigest = "9B1C"; }),
        with([](HistoryEntry &e) { e.shuffleCode = CodeOf4x3(2); }), // another level's
        with([](HistoryEntry &e) { e.solve.board.shuffleMoves = 5; }),
        with([](HistoryEntry &e) { e.log.clear(); }),
    };
    for (const HistoryEntry &entry : refused)
        EXPECT_THROW(WriteHistoryLine(entry), std::invalid_argument) << entry.solvedAt;
    // A game that is not solved yet has no entry.
    EXPECT_THROW(HistoryEntryOf(Dealt("U1"), 1s), std::invalid_argument);
}

// The game says whether it was a retry, so that the history and the records agree on it.
TEST(SolveHistory, AShuffleDealtAgainIsEnteredAsARetry)
{
    BoardGame game(kColumns, kRows);
    game.dealFrom(2718281834u, kTurns);
    // The same shuffle dealt a second time is what makes the game a retry. Its shifts are returned
    // in the order they were made.
    const std::vector<Shift> dealt = game.dealAgain().shifts;
    // Playing the inverses from last to first leads home. The board may be solved before the list
    // runs out, and the loop stops there because the game is then over.
    for (auto shift = dealt.rbegin(); shift != dealt.rend() && !game.finished(); ++shift)
        game.play(PlayerMove::single(Inverse(*shift)), 1s);
    EXPECT_TRUE(HistoryEntryOf(game, 2s).solve.retried);
    EXPECT_FALSE(Entry().solve.retried);
}

// Replaces the first occurrence only, so callers include neighbouring commas to hit the right
// field.
std::string Replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    // Without this check, a pattern that no longer occurs would leave the line whole and the case
    // would test nothing.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A line is foreign if it does not open with a valid moment or has more columns than the header,
// even an empty one. A line that opens properly but fails later is broken. Blank lines and the
// header count as neither.
TEST(SolveHistory, EachLineThatDoesNotReadIsSkippedAndCounted)
{
    struct Case
    {
        const char *name;
        std::string text;
        std::size_t entries;
        int broken;
        int foreign;
    };
    const std::string code = CodeOf4x3(1);
    // Must match the end of kLine exactly, since Replaced searches for it.
    const std::string log = "0:R0L 250:undo 1000:R2R*2 4250:C1D";
    // The moment takes 25 characters. A cut at 26 keeps it with its comma and is broken, while a
    // cut at 20 ends inside it and is foreign. The digest begins at 55, so the cuts at 80 and 100
    // fall within it. Limits are passed by the smallest step: par 6 against 5 moves, a log time of
    // 4251 against 4250, and an added shift that makes six moves of five. The torn line at the end
    // must not cost the whole ones after it.
    const Case cases[] = {
        {"LF alone, and blank lines", "\n" + kLine + "\n\r\n\n", 1, 0, 0},
        {"a last line without its line end", kLine, 1, 0, 0},
        {"quoted fields, as a spreadsheet may save them",
         Replaced(Replaced(kLine, ",4x3,1,", ",\"4x3\",\"1\","), ",harbour.jpg,",
                  ",\"harbour.jpg\","),
         1, 0, 0},
        {"cut in the log", kLine.substr(0, kLine.size() - 3), 0, 1, 0},
        {"cut in the digest", kLine.substr(0, 80), 0, 1, 0},
        {"cut after the moment", kLine.substr(0, 26), 0, 1, 0},
        {"cut in the moment", kLine.substr(0, 20), 0, 0, 1},
        {"another program's CSV", "name,score\r\nana,3\r\n", 0, 0, 2},
        {"a later version's header", HistoryHeader() + ",colour\r\n", 0, 0, 1},
        {"a later version's line", kLine + ",blue\r\n", 0, 0, 1},
        {"an empty column more", kLine + ",\r\n", 0, 0, 1},
        {"an unclosed quote", Replaced(kLine, "harbour.jpg", "\"harbour.jpg"), 0, 1, 0},
        {"a quote inside a field", Replaced(kLine, "harbour.jpg", "harb\"our.jpg"), 0, 1, 0},
        {"text after a closing quote", Replaced(kLine, "harbour.jpg", "\"harbour\".jpg"), 0, 1, 0},
        {"a day February lacks", Replaced(kLine, "2026-12-31", "2027-02-29"), 0, 0, 1},
        {"hour 24", Replaced(kLine, "T17:", "T24:"), 0, 0, 1},
        {"a grid no board has", Replaced(kLine, ",4x3,", ",8x3,"), 0, 1, 0},
        {"more rows than columns", Replaced(kLine, ",4x3,", ",3x4,"), 0, 1, 0},
        {"level 6", Replaced(kLine, ",4x3,1,", ",4x3,6,"), 0, 1, 0},
        {"no moves", Replaced(kLine, ",4x3,1,5,", ",4x3,1,0,"), 0, 1, 0},
        {"a negative time", Replaced(kLine, ",4250,", ",-4250,"), 0, 1, 0},
        {"a time beyond any game", Replaced(kLine, ",4250,", ",3600000001,"), 0, 1, 0},
        {"a retry mark of 2", Replaced(kLine, ",0,0,harbour", ",0,2,harbour"), 0, 1, 0},
        {"a control character in the name", Replaced(kLine, "harbour", "har\tbour"), 0, 1, 0},
        {"a digest in capitals", Replaced(kLine, kDigest, "9B1C0E44" + std::string(56, 'A')), 0, 1,
         0},
        {"a digest cut short", Replaced(kLine, kDigest, kDigest.substr(1)), 0, 1, 0},
        {"a code of another level", Replaced(kLine, code, CodeOf4x3(2)), 0, 1, 0},
        {"a code that does not parse", Replaced(kLine, code, "Q1-4x3-1-faro-XXXXXXXX"), 0, 1, 0},
        {"a par above the moves", Replaced(kLine, "," + code + ",3,", "," + code + ",6,"), 0, 1, 0},
        {"an empty log", Replaced(kLine, log, ""), 0, 1, 0},
        {"a log of more shifts than moves", Replaced(kLine, "4250:C1D", "4250:C1D 4250:C1U"), 0, 1,
         0},
        {"a log later than the time", Replaced(kLine, "4250:C1D", "4251:C1D"), 0, 1, 0},
        {"a log whose times go back", Replaced(kLine, "1000:R2R*2", "100:R2R*2"), 0, 1, 0},
        {"an undo with nothing to take", Replaced(kLine, "0:R0L 250:undo", "0:undo 250:R0L"), 0, 1,
         0},
        {"a redo with nothing to take", Replaced(kLine, "250:undo", "250:redo"), 0, 1, 0},
        {"a line the grid does not have", Replaced(kLine, "4250:C1D", "4250:C4D"), 0, 1, 0},
        {"two spaces in the log", Replaced(kLine, " 250", "  250"), 0, 1, 0},
        {"a line longer than any solve's", kLine + std::string(kLongestHistoryLine, ' '), 0, 1, 0},
        {"a torn line followed by whole ones",
         kLine.substr(0, 100) + "\r\n" + kLine + "\r\n" + kLine + "\r\n", 2, 1, 0},
    };
    for (const Case &c : cases) {
        const HistoryReading reading = Read(c.text);
        // All three counts are checked for every case, so a line that lands in the wrong group
        // fails as surely as one that is read.
        EXPECT_EQ(reading.entries.size(), c.entries) << c.name;
        EXPECT_EQ(reading.broken, c.broken) << c.name;
        EXPECT_EQ(reading.foreign, c.foreign) << c.name;
    }
}

TEST(SolveHistory, ASolvedGamesEntryHoldsItsBoardScoreAndLog)
{
    const BoardGame solved = SolvedWithEveryKindOfMove();
    const HistoryEntry entry = HistoryEntryOf(solved, 9s);
    // The time is 4250 ms although the entry is asked for at 9 s: the clock stops with the solving
    // move, however late the entry is made.
    EXPECT_EQ(entry.solve, (Solve{{kColumns, kRows, kTurns}, 4250ms, 5, 0, false}));
    EXPECT_EQ(entry.log, solved.log());
}

} // namespace
