// Tests that every kind of game comes back whole from its text, and that each way a text can be
// wrong is refused with its own error, never as half a game.
#include "core/GameText.h"

#include "DealtGames.h"
#include "core/Rotations.h"
#include "core/SeededDeal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

using namespace quilterama;
using namespace std::chrono_literals;
using namespace quilterama::testing;

namespace {

using Phase = BoardGame::Phase;
using ErrorKind = GameTextError::Kind;

// Checks WriteGame and ReadGame against each other and against texts written or altered by hand.
// KeptGames builds games in many states, and each must come back equal and write the same text
// again. The refusal tests start from the text of InPlay or Solved, change it through WithKey or
// Replaced, and expect a certain error kind and line. The expected values there depend on the
// exact moves and moments in those two games, so a change to either game reaches into the tables
// below.
const GamePicture kPicture{"/home/ana/Pictures/harbour at 6.jpg", "9b1c0e44"};

// A game in play: dealt, moved by an arrow and a drag, one move taken back, a hint shown and
// the board away for a while.
BoardGame InPlay()
{
    // The clock starts with the shift at 10s, which is logged at 0. The drag at 21s is logged at
    // 2000 ms, 1s before the absence and 1s after it, and the undo at 3000 ms. Read at 40s, the
    // game has been played for 21s.
    BoardGame game = Dealt("U1 L2");
    game.play(PlayerMove::single(S("L0")), 10s);
    game.setBoardInFront(false, 11s);
    game.setBoardInFront(true, 20s);
    game.play(PlayerMove::drag(S("D3"), 2), 21s);
    // The undo takes back one step of the two-tile drag, not both: a history of "R0L | C3D C3D" is
    // refused below because it leads to another board.
    game.play(PlayerMove::undo(), 22s);
    // With a clock that stands still the search cannot run out of its hour, so the result does not
    // depend on the speed of the machine.
    game.hint(1h, StoppedClock);
    return game;
}

BoardGame Solved()
{
    // L0 and R0 cancel out, and D1 undoes the deal's U1, so the third move solves the board. The
    // game then waits in its solved phase until winDialogOpened is called.
    BoardGame game = Dealt("U1");
    game.play(PlayerMove::single(S("L0")), 1s);
    game.play(PlayerMove::single(S("R0")), 2s);
    game.play(PlayerMove::single(S("D1")), 3s);
    return game;
}

// Holds a function rather than a game, so that each game is built inside the test loop, where a
// failure while building it is reported under its name.
struct Kept
{
    const char *name;
    std::function<BoardGame()> make;
    GamePicture picture = kPicture;
};

std::vector<Kept> KeptGames()
{
    return {
        {"a board just built",
         [] {
             return BoardGame(kColumns, kRows);
         }},
        {"moves before the first shuffle",
         [] {
             BoardGame game(kColumns, kRows);
             game.play(PlayerMove::single(S("L0")), 1s);
             game.play(PlayerMove::single(S("U3")), 2s);
             game.play(PlayerMove::undo(), 3s);
             return game;
         }},
        {"in play with a redo tail, a drag, a hint and time away", InPlay},
        {"in play, everything redone",
         [] {
             BoardGame game = InPlay();
             game.play(PlayerMove::redo(), 30s);
             return game;
         }},
        {"in play after a second shuffle",
         [] {
             BoardGame game = InPlay();
             ScriptedRandom random;
             // The 8 here must match the 8 given to shuffle: the script covers one round of that
             // many turns, two that shift and six that do nothing.
             ScriptDeal(random, "R1 U0", 8);
             game.shuffle(random, 8);
             return game;
         }},
        {"waiting for the win dialog", Solved},
        {"shuffled while waiting for the win dialog",
         [] {
             BoardGame game = Solved();
             ScriptedRandom random;
             ScriptDeal(random, "L1");
             game.shuffle(random, kTurns);
             return game;
         }},
        {"won",
         [] {
             BoardGame game = Solved();
             game.winDialogOpened();
             return game;
         }},
        {"dealt from the clock's seed",
         [] {
             BoardGame game(7, 7);
             // Seeded from the clock, so each run may write and read back a different deal, on the
             // largest grid and at the hardest level.
             SeededDeal random;
             game.shuffle(random, 20);
             // Six tiles is the longest drag in a row of seven, for a whole lap is refused as out
             // of range.
             game.play(PlayerMove::drag(S("R6"), 6), 1s);
             return game;
         }},
        {"dealt from a seed whose first round left the board solved",
         [] {
             BoardGame game(kColumns, kRows);
             game.dealFrom(2718281843, kTurns);
             // Two rounds of four turns: a round that ends on the solved board is followed by
             // another, and the turns of both are kept. The text must carry all eight for the seed
             // to match them.
             EXPECT_EQ(game.deal().turns.size(), 2u * kTurns);
             game.play(PlayerMove::single(S("L2")), 1s);
             return game;
         }},
        {"dealt again from its seed, and played",
         [] {
             BoardGame game(kColumns, kRows);
             game.dealFrom(2718281834, kTurns);
             game.play(PlayerMove::single(S("L2")), 1s);
             // The move made before this belongs to the earlier try; the one after it is played on
             // the board dealt afresh from the same seed.
             game.dealAgain();
             game.play(PlayerMove::single(S("U0")), 2s);
             return game;
         }},
        {"a picture named with every awkward character",
         InPlay,
         {"/tmp/100% \n new\tline é \x7f", "%41 not an escape"}},
        {"no picture named", InPlay, {"", ""}},
    };
}

// Reports the reader's message together with the text, then lets std::get throw if there is no
// game, so a caller never goes on with an empty result.
SavedGame ReadBack(const std::string &text)
{
    auto read = ReadGame(text);
    if (const auto *error = std::get_if<GameTextError>(&read))
        ADD_FAILURE() << error->message << "\n" << text;
    return std::get<SavedGame>(std::move(read));
}

TEST(GameText, EveryGameComesBackWhole)
{
    for (const Kept &kept : KeptGames()) {
        SCOPED_TRACE(kept.name);
        const BoardGame game = kept.make();
        const std::string text = WriteGame(game, kept.picture, 40s);
        const SavedGame read = ReadBack(text);
        // Stops at the first game that fails, including one whose own check failed while it was
        // being built.
        if (::testing::Test::HasFailure())
            return;

        EXPECT_EQ(read.picture, kept.picture);
        BoardGame::Parts expected = game.parts();
        const GameScore &score = expected.score;
        // The text holds the time played in whole milliseconds, not the moments the clock runs
        // from, so a score read back differs from the live one inside. The expected score is
        // therefore rebuilt from its values at 40s, the moment the text was written. The reference
        // still reads the old score here, because the new one is built in full before it is
        // assigned.
        expected.score = GameScore(score.moves(), score.hints(), score.shuffleMoves(),
                                   std::chrono::floor<std::chrono::milliseconds>(score.played(40s)),
                                   score.finished());
        EXPECT_TRUE(read.game.parts() == expected);
        // Written at a much later moment, the text must not change: the clock of a game read back
        // stands still, so the 960s in between add nothing.
        EXPECT_EQ(WriteGame(read.game, read.picture, 1000s), text);
    }
}

TEST(GameText, AGameReadBackPlaysOnWithItsClockStandingUntilTheNextMove)
{
    const SavedGame read = ReadBack(WriteGame(InPlay(), kPicture, 40s));
    BoardGame game = read.game;
    // Asking at 0s gives the stored 21s, since the clock has not started yet. The redo at 5000s
    // starts it, so 5003s reads 24s, and the redo itself is logged at 21000 ms.
    const auto played = game.score().played(0s);
    EXPECT_EQ(game.score().played(5000s), played);
    EXPECT_TRUE(game.canRedo());
    EXPECT_EQ(game.play(PlayerMove::redo(), 5000s).kind, BoardGame::Outcome::Kind::Moved);
    EXPECT_EQ(game.score().played(5003s), played + 3s);
    EXPECT_EQ(game.log().back().at, std::chrono::floor<std::chrono::milliseconds>(played));
}

TEST(GameText, ReadsTheFormAsItIsDocumented)
{
    // Written by hand, so that a change made to the writer and the reader together still fails
    // here. The deal's C1U turns column 1 from 1, 5, 9 into 5, 9, 1, while R2L and R2R cancel out.
    // The player's C0U and its undo stand in since-solved as C0U C0D, whereas in the history the
    // undone move is behind the bar.
    const SavedGame read = ReadBack("quilterama-game 3\n"
                                    "grid 4x3\n"
                                    "picture /home/ana/Pictures/harbour.jpg\n"
                                    "picture-hash 9b1c0e\n"
                                    "phase playing\n"
                                    "position 0 5 2 3 / 4 9 6 7 / 8 1 10 11\n"
                                    "deal-seed 2718281834\n"
                                    "deal-rule 1\n"
                                    "deal-shuffle-moves 4\n"
                                    "deal-turns C1U R2L - R2R\n"
                                    "dealt 0 5 2 3 / 4 9 6 7 / 8 1 10 11\n"
                                    "history | C0U\n"
                                    "since-solved C1U R2L R2R C0U C0D\n"
                                    "moves 2\n"
                                    "hints 0\n"
                                    "level 4\n"
                                    "played-ms 1650\n"
                                    "log 0:C0U 1650:undo\n"
                                    "retry yes\n"
                                    "end\n");
    const BoardGame &game = read.game;
    EXPECT_EQ(game.phase(), Phase::Playing);
    // The one move played was taken back, so the board stands as it was dealt.
    EXPECT_EQ(game.grid(), game.deal().position);
    EXPECT_EQ(game.deal().seed, 2718281834u);
    EXPECT_EQ(game.deal().shuffleMoves, 4);
    // Position 0 puts the one shift in the redo tail, which is what the leading bar in "| C0U"
    // says.
    EXPECT_EQ(game.history(), MoveHistory(ParseShifts("U0"), 0));
    EXPECT_EQ(game.log().size(), 2u);
    EXPECT_EQ(game.score().moves(), 2);
    EXPECT_TRUE(game.retried());
}

// The fuzzer's seed corpus stays a set of games this version reads, so that it starts its search
// from games rather than from refused texts.
TEST(GameText, ReadsEveryGameOfTheSeedCorpus)
{
    int games = 0;
    for (const auto &entry : std::filesystem::directory_iterator(QUILTERAMA_GAME_TEXT_CORPUS)) {
        // Opened as binary so that the line ends reach the reader as they are stored; a carriage
        // return would be refused.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        ReadBack(text);
        ++games;
    }
    // Without a lower bound, an empty directory would pass with nothing read.
    EXPECT_GE(games, 8);
}

TEST(GameText, RefusesToWriteAPictureTextItCouldNotReadBack)
{
    // One character past the limit, so the limit itself is the longest text that may be written.
    const GamePicture tooLong{std::string(kLongestPictureText + 1, 'a'), ""};
    EXPECT_THROW(WriteGame(InPlay(), tooLong, 0s), std::invalid_argument);
}

// The text of the game in play with the value of one key replaced, or its line gone when the
// value is none.
std::string WithKey(const std::string &key, const std::optional<std::string> &value)
{
    std::string text = WriteGame(InPlay(), kPicture, 40s);
    // The line break before the key and the space after it keep "moves" from matching inside
    // "deal-shuffle-moves". They also mean that the key cannot be on the first line and must have
    // a value. If the key is not found, npos + 1 wraps to 0, which the check below reports.
    const std::size_t start = text.find("\n" + key + " ") + 1;
    const std::size_t end = text.find('\n', start) + 1;
    EXPECT_GT(start, 0u) << key;
    text.replace(start, end - start, value ? key + " " + *value + "\n" : "");
    return text;
}

std::string Played()
{
    return WriteGame(InPlay(), kPicture, 40s);
}

// Changes the first occurrence and works on its own copy of the text, so calls can be nested. The
// text to replace must occur, or std::string::replace throws.
std::string Replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The line counts from 1; 0 stands for an error that belongs to no single line, such as a text
// that is too long, cut short or lacking a key.
struct Malformed
{
    const char *name;
    std::string text;
    ErrorKind kind;
    int line;
};

TEST(GameText, RefusesEveryMalformedTextWithItsOwnError)
{
    const std::string played = Played();
    // The lines of the game in play, as WriteGame lays them out.
    const int grid = 2;
    const int phase = 5;
    const int position = 6;
    const int dealSeed = 7;
    const int dealRule = 8;
    const int dealShuffleMoves = 9;
    const int dealTurns = 10;
    const int history = 12;
    const int sinceSolved = 13;
    const int moves = 14;
    const int level = 16;
    const int playedMs = 17;
    const int log = 18;
    const int retry = 19;
    const int end = 20;
    // One turn more than a deal can have: the hardest level's 20 turns in each of kDealRounds
    // rounds, plus the one this string starts with. A dash is a turn that shifts nothing.
    std::string tooManyTurns = "-";
    for (int turn = 0; turn < 20 * kDealRounds; ++turn)
        tooManyTurns += " -";
    // Many cases change a single value, which keeps the rest of the text from causing another
    // error first. A line inserted before "end" takes its number, 20, and one after it is 21. The
    // limits are mostly crossed by one step: 4294967296 is 2^32, level 24 follows 20, C4U names a
    // fifth column of four, and C3D*3 is a full lap of three rows. Five turns are no whole number
    // of rounds of four, and a log of three moves does not fit a score of two.
    const Malformed cases[] = {
        {"longer than any game", std::string(kLongestGameText + 1, 'a'), ErrorKind::TooLong, 0},
        {"empty", "", ErrorKind::Truncated, 0},
        {"a picture's bytes", "\x89PNG\r\n\x1a\n", ErrorKind::NotAGame, 1},
        {"another program's text", "[settings]\ncolumns=3\n", ErrorKind::NotAGame, 1},
        {"a later version", Replaced(played, "quilterama-game 3", "quilterama-game 4"),
         ErrorKind::WrongVersion, 1},
        {"cut in its middle", played.substr(0, played.size() / 2), ErrorKind::Truncated, 0},
        {"cut before its end", played.substr(0, played.size() - 4), ErrorKind::Truncated, 0},
        {"cut inside its end", played.substr(0, played.size() - 2), ErrorKind::Truncated, 0},
        {"an unknown key", Replaced(played, "\nend", "\ncolour blue\nend"), ErrorKind::UnknownKey,
         end},
        {"a repeated key", Replaced(played, "\nend", "\nmoves 3\nend"), ErrorKind::RepeatedKey,
         end},
        {"a missing key", WithKey("hints", std::nullopt), ErrorKind::MissingKey, 0},
        {"text after the end", played + "moves 3\n", ErrorKind::Malformed, end + 1},
        {"Windows line ends", Replaced(played, "\nphase", "\r\nphase"), ErrorKind::Malformed, 4},
        {"a number in words", WithKey("moves", "three"), ErrorKind::Malformed, moves},
        {"a negative number", WithKey("moves", "-3"), ErrorKind::Malformed, moves},
        {"more moves than any game", WithKey("moves", "99999999999999999999999"),
         ErrorKind::OutOfRange, moves},
        {"a time beyond any game", WithKey("played-ms", "3600000001"), ErrorKind::OutOfRange,
         playedMs},
        {"a level harder than the hardest", WithKey("level", "24"), ErrorKind::OutOfRange, level},
        {"a grid larger than any board", WithKey("grid", "8x8"), ErrorKind::OutOfRange, grid},
        {"a grid of one row", WithKey("grid", "4x1"), ErrorKind::OutOfRange, grid},
        {"a grid not written as one", WithKey("grid", "4 by 3"), ErrorKind::Malformed, grid},
        {"no phase", WithKey("phase", "paused"), ErrorKind::Malformed, phase},
        {"a seed past 32 bits", WithKey("deal-seed", "4294967296"), ErrorKind::Malformed, dealSeed},
        {"a deal rule this game does not know", WithKey("deal-rule", "2"), ErrorKind::OutOfRange,
         dealRule},
        {"a deal harder than the hardest level", WithKey("deal-shuffle-moves", "24"),
         ErrorKind::OutOfRange, dealShuffleMoves},
        {"more turns than any deal", WithKey("deal-turns", tooManyTurns), ErrorKind::OutOfRange,
         dealTurns},
        {"turns that are no whole rounds", WithKey("deal-turns", "C1U R2L - - -"),
         ErrorKind::DealMismatch, dealTurns},
        {"a seed that does not deal the turns", WithKey("deal-seed", "7"), ErrorKind::DealMismatch,
         dealSeed},
        {"a line the grid does not have", WithKey("since-solved", "C4U"), ErrorKind::OutOfRange,
         sinceSolved},
        {"no shift", WithKey("since-solved", "C1X"), ErrorKind::Malformed, sinceSolved},
        {"two spaces between shifts", WithKey("since-solved", "C1U  R2L"), ErrorKind::Malformed,
         sinceSolved},
        {"a drag of a whole lap", WithKey("log", "0:C3D*3"), ErrorKind::OutOfRange, log},
        {"a drag of no tile", WithKey("log", "0:C3D*0"), ErrorKind::OutOfRange, log},
        {"a logged move without its time", WithKey("log", "C0U"), ErrorKind::Malformed, log},
        {"a tile twice", WithKey("position", "0 0 2 3 / 4 5 6 7 / 8 9 10 11"),
         ErrorKind::NotAPermutation, position},
        {"a tile the grid does not have", WithKey("position", "0 1 2 3 / 4 5 6 7 / 8 9 10 12"),
         ErrorKind::NotAPermutation, position},
        {"a row short", WithKey("position", "0 1 2 3 / 4 5 6 / 7 8 9 10 11"), ErrorKind::Malformed,
         position},
        {"a row missing", WithKey("position", "0 1 2 3 / 4 5 6 7"), ErrorKind::Malformed, position},
        {"a history without its bar", WithKey("history", "C0U"), ErrorKind::Malformed, history},
        {"a history that leads elsewhere", WithKey("history", "R0L | C3D C3D"),
         ErrorKind::HistoryMismatch, history},
        {"shifts since solved that lead elsewhere", WithKey("since-solved", "C1U R2L"),
         ErrorKind::HistoryMismatch, sinceSolved},
        {"a log that leads elsewhere", WithKey("log", "0:R0L"), ErrorKind::LogMismatch, log},
        {"a log whose times go back", WithKey("log", "5000:R0L 9000:C3D*2 100:undo"),
         ErrorKind::LogMismatch, log},
        {"a log longer than the score", WithKey("moves", "2"), ErrorKind::LogMismatch, log},
        {"a log later than the time played", WithKey("played-ms", "500"), ErrorKind::LogMismatch,
         log},
        {"a won game whose board is not solved", WithKey("phase", "won"),
         ErrorKind::HistoryMismatch, history},
        {"a board not yet shuffled with a deal", WithKey("phase", "not-shuffled"),
         ErrorKind::PhaseMismatch, phase},
        {"a game in play that counts for no level", WithKey("level", "none"),
         ErrorKind::PhaseMismatch, phase},
        {"a picture's escape that is none", WithKey("picture", "/tmp/%G1.jpg"),
         ErrorKind::Malformed, 3},
        {"a retry neither yes nor no", WithKey("retry", "maybe"), ErrorKind::Malformed, retry},
        {"a retry of a deal without a seed", WithKey("retry", "yes"), ErrorKind::PhaseMismatch,
         retry},
    };
    for (const Malformed &c : cases) {
        const auto read = ReadGame(c.text);
        const auto *error = std::get_if<GameTextError>(&read);
        // Fatal, because the checks after it read through the pointer.
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(error->kind, c.kind) << c.name << ": " << error->message;
        EXPECT_EQ(error->line, c.line) << c.name << ": " << error->message;
        EXPECT_FALSE(error->message.empty()) << c.name;
    }
}

// The phase against what the position and the log say, on texts whose histories agree.
TEST(GameText, RefusesAPhaseTheLogRulesOut)
{
    // Solving the board emptied both the history and the shifts since solved, so each altered text
    // must fill in what its new state calls for. Otherwise it would be refused for its history
    // before the phase is looked at.
    const std::string solved = WriteGame(Solved(), kPicture, 10s);
    ASSERT_NE(solved.find("log 0:R0L 1000:R0R 2000:C1D\n"), std::string::npos) << solved;
    // A game said to be in play on a solved board. Its history gets the three logged moves, which
    // lead from the dealt board to the solved one and so agree with the position.
    const std::string inPlay = Replaced(Replaced(solved, "phase solved-waiting", "phase playing"),
                                        "history |", "history R0L R0R C1D |");
    // A game said to be won, but without the move that solved it. Column 1 is put back to 5, 9, 1,
    // and since R0L and R0R cancel out, the empty history still leads from the deal to this
    // position.
    const std::string unsolvedWon = Replaced(
        Replaced(Replaced(Replaced(solved, " 2000:C1D", ""), "phase solved-waiting", "phase won"),
                 "position 0 1 2 3 / 4 5 6 7 / 8 9 10 11",
                 "position 0 5 2 3 / 4 9 6 7 / 8 1 10 11"),
        "since-solved\n", "since-solved C1U R0L R0R\n");
    for (const std::string &text : {inPlay, unsolvedWon}) {
        const auto read = ReadGame(text);
        const auto *error = std::get_if<GameTextError>(&read);
        ASSERT_NE(error, nullptr) << text;
        EXPECT_EQ(error->kind, ErrorKind::PhaseMismatch) << error->message;
        EXPECT_EQ(error->line, 5) << error->message;
    }
}

} // namespace
