// Tests of the game's rules: every input in every phase, the win wait, drags, undo and redo, the
// shuffle's retries and the timed log, all without a window.
#include "core/BoardGame.h"

#include "DealtGames.h"
#include "ShiftNotation.h"
#include "core/Rotations.h"
#include "core/SeededDeal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quilterama;
using namespace std::chrono_literals;
using namespace quilterama::testing;

namespace {

using Phase = BoardGame::Phase;
using Outcome = BoardGame::Outcome;

// A player who has moved, and taken one move back, without bringing the board home.
void Wander(BoardGame &game)
{
    // Three shifts on different rows and one undo leave two moves to take back and one to redo, so
    // the Undo and Redo inputs of the phase table both have something to act on.
    game.play(PlayerMove::single(S("L0")), 1s);
    game.play(PlayerMove::single(S("R1")), 2s);
    game.play(PlayerMove::single(S("R2")), 3s);
    game.play(PlayerMove::undo(), 4s);
}

// Where a row of the table starts: each phase, and the win wait with the board scrambled again
// by a shuffle.
enum class Start { NotShuffled, Playing, Waiting, WaitingScrambled, Won };

// Reaches each phase through the game's own inputs, so the state is one that play can produce. The
// board dealt with U1 is one shift from home: the starts that need a win play D1, and the other
// two return before it.
BoardGame InPhase(Start start)
{
    BoardGame game = start == Start::NotShuffled ? BoardGame(kColumns, kRows) : Dealt("U1");
    if (start == Start::NotShuffled || start == Start::Playing) {
        Wander(game);
        return game;
    }
    game.play(PlayerMove::single(S("D1")), 1s);
    if (start == Start::WaitingScrambled) {
        ScriptedRandom random;
        ScriptDeal(random, "R2 U0");
        game.shuffle(random, kTurns);
    }
    if (start == Start::Won)
        game.winDialogOpened();
    return game;
}

// Two starts share a phase because a shuffle in the win wait doesn't end the wait. Won leaves the
// switch for the last return, so every path ends in a value.
Phase PhaseOf(Start start)
{
    switch (start) {
    case Start::NotShuffled:
        return Phase::NotShuffled;
    case Start::Playing:
        return Phase::Playing;
    case Start::Waiting:
    case Start::WaitingScrambled:
        return Phase::SolvedWaiting;
    case Start::Won:
        break;
    }
    return Phase::Won;
}

enum class Input { Shift, Drag, Undo, Redo, Hint, Shuffle, DealFrom, DialogOpened, Away, Back };

// Whether the game took the input.
bool Give(BoardGame &game, Input input)
{
    // Kept for Away and Back, which are judged by whether the game differs afterwards; the other
    // inputs are judged by what they return.
    const BoardGame before = game;
    ScriptedRandom random;
    switch (input) {
    case Input::Shift:
        return game.play(PlayerMove::single(S("L2")), 10s).kind != Outcome::Kind::Refused;
    case Input::Drag:
        return game.play(PlayerMove::drag(S("D3"), 2), 10s).kind != Outcome::Kind::Refused;
    case Input::Undo:
        return game.play(PlayerMove::undo(), 10s).kind != Outcome::Kind::Refused;
    case Input::Redo:
        return game.play(PlayerMove::redo(), 10s).kind != Outcome::Kind::Refused;
    case Input::Hint:
        // An empty hint can stand for a refusal here because the starts expected to take hints are
        // off home; a board at home gets no hint either.
        return game.hint(1h, StoppedClock).has_value();
    case Input::Shuffle:
        ScriptDeal(random, "U0");
        return game.shuffle(random, kTurns).kind != Outcome::Kind::Refused;
    case Input::DealFrom:
        return game.dealFrom(7, kTurns).kind != Outcome::Kind::Refused;
    case Input::DialogOpened:
        return game.winDialogOpened();
    case Input::Away:
        game.setBoardInFront(false, 10s);
        return game != before;
    case Input::Back:
        break;
    }
    // Changes something only if the board was put away first, which the phase table does before it
    // copies the game for comparison.
    game.setBoardInFront(true, 10s);
    return game != before;
}

// One row of the phase table: the input given at a start, whether the game must take it, and the
// phase it must be in afterwards. Where taken is false, the game must also compare equal to its
// copy from before.
struct Rule
{
    Start start;
    Input input;
    bool taken;
    Phase after;
};

TEST(BoardGame, EachPhaseTakesOnlyItsInputs)
{
    constexpr Phase notShuffled = Phase::NotShuffled;
    constexpr Phase playing = Phase::Playing;
    constexpr Phase waiting = Phase::SolvedWaiting;
    constexpr Phase won = Phase::Won;
    // Five starts times ten inputs make fifty rows. Nothing checks that the table is complete, so
    // a new start or input has to be given its rows by hand.
    const Rule rules[] = {
        // Before the first shuffle the board is played as it is.
        {Start::NotShuffled, Input::Shift, true, notShuffled},
        {Start::NotShuffled, Input::Drag, true, notShuffled},
        {Start::NotShuffled, Input::Undo, true, notShuffled},
        {Start::NotShuffled, Input::Redo, true, notShuffled},
        {Start::NotShuffled, Input::Hint, true, notShuffled},
        {Start::NotShuffled, Input::Shuffle, true, playing},
        {Start::NotShuffled, Input::DealFrom, true, playing},
        {Start::NotShuffled, Input::DialogOpened, false, notShuffled},
        {Start::NotShuffled, Input::Away, true, notShuffled},
        {Start::NotShuffled, Input::Back, true, notShuffled},

        {Start::Playing, Input::Shift, true, playing},
        {Start::Playing, Input::Drag, true, playing},
        {Start::Playing, Input::Undo, true, playing},
        {Start::Playing, Input::Redo, true, playing},
        {Start::Playing, Input::Hint, true, playing},
        {Start::Playing, Input::Shuffle, true, playing},
        {Start::Playing, Input::DealFrom, true, playing},
        {Start::Playing, Input::DialogOpened, false, playing},
        {Start::Playing, Input::Away, true, playing},
        {Start::Playing, Input::Back, true, playing},

        // The win wait scrambles on a shuffle and still opens the dialog; it takes no move and no
        // new game, and a change of picture (the board away) changes nothing.
        {Start::Waiting, Input::Shift, false, waiting},
        {Start::Waiting, Input::Drag, false, waiting},
        {Start::Waiting, Input::Undo, false, waiting},
        {Start::Waiting, Input::Redo, false, waiting},
        {Start::Waiting, Input::Hint, false, waiting},
        {Start::Waiting, Input::Shuffle, true, waiting},
        {Start::Waiting, Input::DealFrom, false, waiting},
        {Start::Waiting, Input::DialogOpened, true, won},
        {Start::Waiting, Input::Away, false, waiting},
        {Start::Waiting, Input::Back, false, waiting},

        // Scrambled again, the board in the wait still takes no move and no hint.
        {Start::WaitingScrambled, Input::Shift, false, waiting},
        {Start::WaitingScrambled, Input::Drag, false, waiting},
        {Start::WaitingScrambled, Input::Undo, false, waiting},
        {Start::WaitingScrambled, Input::Redo, false, waiting},
        {Start::WaitingScrambled, Input::Hint, false, waiting},
        {Start::WaitingScrambled, Input::Shuffle, true, waiting},
        {Start::WaitingScrambled, Input::DealFrom, false, waiting},
        {Start::WaitingScrambled, Input::DialogOpened, true, won},
        {Start::WaitingScrambled, Input::Away, false, waiting},
        {Start::WaitingScrambled, Input::Back, false, waiting},

        // Only a new game follows the dialog.
        {Start::Won, Input::Shift, false, won},
        {Start::Won, Input::Drag, false, won},
        {Start::Won, Input::Undo, false, won},
        {Start::Won, Input::Redo, false, won},
        {Start::Won, Input::Hint, false, won},
        {Start::Won, Input::Shuffle, false, won},
        {Start::Won, Input::DealFrom, true, playing},
        {Start::Won, Input::DialogOpened, false, won},
        {Start::Won, Input::Away, false, won},
        {Start::Won, Input::Back, false, won},
    };
    for (const Rule &rule : rules) {
        SCOPED_TRACE(::testing::Message() << "start " << static_cast<int>(rule.start) << ", input "
                                          << static_cast<int>(rule.input));
        BoardGame game = InPhase(rule.start);
        // A start that missed its phase would make the row's result meaningless, so a mismatch
        // ends the test.
        ASSERT_EQ(game.phase(), PhaseOf(rule.start));
        // Back means something only after Away. The 5s lies between the setup's last move, at 4s
        // at the latest, and the input's 10s, so time runs forward. The copy is taken after this,
        // so it shows the effect of the input alone.
        if (rule.input == Input::Back)
            game.setBoardInFront(false, 5s);
        const BoardGame before = game;
        EXPECT_EQ(Give(game, rule.input), rule.taken);
        EXPECT_EQ(game.phase(), rule.after);
        if (!rule.taken) {
            EXPECT_EQ(game, before);
        }
    }
}

TEST(BoardGame, EachRuleAnswersFromThePhase)
{
    // From the win on a game is finished, but it is over only once the dialog has opened; in
    // between it still takes a shuffle.
    const struct
    {
        Start start;
        bool acceptsMoves;
        bool acceptsShuffle;
        bool finished;
        bool over;
    } cases[] = {
        {Start::NotShuffled, true, true, false, false},
        {Start::Playing, true, true, false, false},
        {Start::Waiting, false, true, true, false},
        {Start::WaitingScrambled, false, true, true, false},
        {Start::Won, false, false, true, true},
    };
    for (const auto &c : cases) {
        const BoardGame game = InPhase(c.start);
        SCOPED_TRACE(static_cast<int>(c.start));
        EXPECT_EQ(game.acceptsMoves(), c.acceptsMoves);
        EXPECT_EQ(game.acceptsShuffle(), c.acceptsShuffle);
        EXPECT_EQ(game.finished(), c.finished);
        EXPECT_EQ(game.over(), c.over);
        // The acceptsMoves column serves for undo and redo too: where moves are accepted, Wander
        // has left something for both, and a win empties the history.
        EXPECT_EQ(game.canUndo(), c.acceptsMoves);
        EXPECT_EQ(game.canRedo(), c.acceptsMoves);
    }
}

TEST(BoardGame, TheSolvingMoveEndsTheGameAndClearsWhatCouldTakeItBack)
{
    BoardGame game = Dealt("U1");
    game.play(PlayerMove::single(S("L0")), 10s);
    game.play(PlayerMove::undo(), 12s);
    const Outcome solved = game.play(PlayerMove::single(S("D1")), 20s);

    EXPECT_EQ(solved, (Outcome{Outcome::Kind::Solved, {S("D1")}}));
    EXPECT_EQ(game.phase(), Phase::SolvedWaiting);
    EXPECT_TRUE(IsSolved(game.grid()));
    EXPECT_EQ(game.history(), MoveHistory());
    EXPECT_TRUE(game.sinceSolved().empty());
    EXPECT_EQ(game.score().moves(), 3);
    // The clock starts at the first move, 10s, and stops at the solving one, 20s, so asking at
    // 100s still gives 10s.
    EXPECT_EQ(game.score().played(100s), 10s);
    EXPECT_EQ(game.log().size(), 3u) << "the log keeps the moves that won";
}

TEST(BoardGame, AShuffleDuringTheWinWaitScramblesTheBoardAndTheDialogStaysDue)
{
    BoardGame game = Dealt("U1");
    game.play(PlayerMove::single(S("D1")), 1s);
    ScriptedRandom random;
    // Eight turns instead of kTurns, so that the check of the score's level below would catch a
    // shuffle that overwrote it.
    ScriptDeal(random, "L2", 8);

    EXPECT_EQ(game.shuffle(random, 8), (Outcome{Outcome::Kind::Moved, {S("L2")}}));
    EXPECT_EQ(game.phase(), Phase::SolvedWaiting);
    EXPECT_FALSE(IsSolved(game.grid()));
    EXPECT_FALSE(game.acceptsMoves());
    EXPECT_EQ(game.hint(1h, StoppedClock), std::nullopt) << "no hint on the scrambled board";
    EXPECT_EQ(game.score().hints(), 0);
    EXPECT_EQ(game.score().shuffleMoves(), kTurns) << "the won game keeps its level";
    EXPECT_EQ(game.deal().position, game.grid());
    EXPECT_TRUE(game.log().empty());
    // The win emptied this list, so it holds the new shuffle's shift and neither U1 nor D1.
    EXPECT_EQ(game.sinceSolved(), ParseShifts("L2"));

    EXPECT_TRUE(game.winDialogOpened());
    EXPECT_FALSE(game.winDialogOpened()) << "the dialog opens once";
    EXPECT_EQ(game.phase(), Phase::Won);
}

TEST(BoardGame, MovesBeforeTheFirstShuffleCanWinAGameThatCountsForNoLevel)
{
    BoardGame game(kColumns, kRows);
    EXPECT_EQ(game.play(PlayerMove::single(S("L0")), 1s).kind, Outcome::Kind::Moved);
    // Undo brings the built board home: a won game, as any move that does.
    EXPECT_EQ(game.play(PlayerMove::undo(), 2s).kind, Outcome::Kind::Solved);
    // The shuffle a second after the build still comes, and scrambles the won board.
    ScriptedRandom random;
    ScriptDeal(random, "U1");
    EXPECT_EQ(game.shuffle(random, kTurns).kind, Outcome::Kind::Moved);
    EXPECT_EQ(game.phase(), Phase::SolvedWaiting);
    // The win came before any shuffle, and the later one gives it no level after the fact.
    EXPECT_EQ(game.score().shuffleMoves(), std::nullopt);
}

TEST(BoardGame, ADragCountsEachTileAndIsTestedOnceAtItsEnd)
{
    BoardGame game = Dealt("L0");
    // Home after its first tile, the line goes on: only where it is let go counts.
    EXPECT_EQ(game.play(PlayerMove::drag(S("R0"), 3), 1s),
              (Outcome{Outcome::Kind::Moved, ParseShifts("R0 R0 R0")}));
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_EQ(game.score().moves(), 3);
    // The history holds the drag tile by tile, so an undo takes back one tile, while the log holds
    // it as the one move it was.
    EXPECT_EQ(game.history(), MoveHistory(ParseShifts("R0 R0 R0"), 3));
    EXPECT_EQ(game.log().size(), 1u);

    // The first drag ended two tiles past home, -1 + 3 = 2, so two tiles back to the left end
    // exactly there.
    EXPECT_EQ(game.play(PlayerMove::drag(S("L0"), 2), 2s),
              (Outcome{Outcome::Kind::Solved, ParseShifts("L0 L0")}));
    EXPECT_EQ(game.score().moves(), 5);
}

TEST(BoardGame, RefusesAMoveOffTheBoardADragOfNoTileAndAWholeLap)
{
    const BoardGame dealt = Dealt("L0");
    // A drag of kColumns along a row or kRows along a column would put each tile back where it
    // was. R3, U4 and L-1 name lines off the board. The redo is refused because nothing has been
    // undone since the deal.
    const PlayerMove refused[] = {
        PlayerMove::drag(S("R0"), 0),     PlayerMove::drag(S("R0"), kColumns),
        PlayerMove::drag(S("D0"), kRows), PlayerMove::drag(S("R0"), -1),
        PlayerMove::drag(S("R3"), 1),     PlayerMove::single(S("U4")),
        PlayerMove::single(S("L-1")),     PlayerMove::redo(),
    };
    for (const PlayerMove &move : refused) {
        BoardGame game = dealt;
        EXPECT_EQ(game.play(move, 1s).kind, Outcome::Kind::Refused)
            << static_cast<int>(move.kind) << " " << ShiftText({move.shift}) << " " << move.tiles;
        EXPECT_EQ(game, dealt);
    }
}

TEST(BoardGame, UndoGoesBackToTheDealAndRedoForwardEachCountedAsAMove)
{
    BoardGame game = Dealt("U1 L2");
    const SlotGrid dealt = game.grid();
    EXPECT_EQ(game.deal().position, dealt);
    for (const char *shift : {"L0", "D3", "R1"})
        game.play(PlayerMove::single(S(shift)), 1s);
    const SlotGrid played = game.grid();

    // Undo answers with the shift it made, the inverse of the one taken back, latest first: R1
    // gives L1, D3 gives U3, L0 gives R0.
    for (const char *back : {"L1", "U3", "R0"})
        EXPECT_EQ(game.play(PlayerMove::undo(), 2s),
                  (Outcome{Outcome::Kind::Moved, ParseShifts(back)}));
    EXPECT_EQ(game.grid(), dealt);
    // The shuffle's own shifts are not in the history, so undo stops at the deal.
    EXPECT_FALSE(game.canUndo());
    for (const char *again : {"L0", "D3", "R1"})
        EXPECT_EQ(game.play(PlayerMove::redo(), 3s),
                  (Outcome{Outcome::Kind::Moved, ParseShifts(again)}));
    EXPECT_EQ(game.grid(), played);
    EXPECT_FALSE(game.canRedo());
    // Three shifts, three undos and three redos: 3 + 3 + 3 = 9.
    EXPECT_EQ(game.score().moves(), 9);

    game.play(PlayerMove::undo(), 4s);
    game.play(PlayerMove::single(S("U0")), 4s);
    EXPECT_FALSE(game.canRedo()) << "a new move drops what could have been redone";
}

TEST(BoardGame, LogsEveryMoveAtTheTimeTheScoreShows)
{
    BoardGame game = Dealt("U1");
    game.play(PlayerMove::single(S("L0")), 100s);
    // The clock started with the move at 100s, and the eight seconds from 102s to 110s don't
    // count. The drag at 113s is therefore logged at 113 - 100 - 8 = 5s, the undo at 6s and the
    // redo at 6.5s.
    game.setBoardInFront(false, 102s);
    game.setBoardInFront(true, 110s);
    game.play(PlayerMove::drag(S("R2"), 2), 113s);
    game.play(PlayerMove::undo(), 114s);
    game.play(PlayerMove::redo(), 114'500ms);
    const std::vector<LoggedMove> expected = {
        {PlayerMove::single(S("L0")), 0ms},
        {PlayerMove::drag(S("R2"), 2), 5000ms},
        {PlayerMove::undo(), 6000ms},
        {PlayerMove::redo(), 6500ms},
    };
    EXPECT_EQ(game.log(), expected);
    // The drag counts its two tiles and the other moves one each: 1 + 2 + 1 + 1 = 5.
    EXPECT_EQ(game.score().moves(), 5);

    // A new deal starts a new log and history; the game's clock and count go on.
    ScriptedRandom random;
    ScriptDeal(random, "D0");
    game.shuffle(random, kTurns);
    EXPECT_TRUE(game.log().empty());
    EXPECT_EQ(game.history(), MoveHistory());
    game.play(PlayerMove::single(S("L1")), 120s);
    // 120 - 100 - 8 = 12s: the shuffle reset neither the clock's start nor the time away. It
    // didn't count as a move either, so this shift is the sixth.
    EXPECT_EQ(game.log().back().at, 12'000ms);
    EXPECT_EQ(game.score().moves(), 6);
}

TEST(BoardGame, AShuffleThatLeavesTheBoardSolvedDrawsOnFromTheSameSource)
{
    BoardGame game(kColumns, kRows);
    ScriptedRandom random;
    // U0 and D0 cancel, so the first round ends at home and the shuffle has to go on into the
    // round scripted next.
    ScriptDeal(random, "U0 D0");
    ScriptDeal(random, "L1");
    EXPECT_EQ(game.shuffle(random, kTurns),
              (Outcome{Outcome::Kind::Moved, ParseShifts("U0 D0 L1")}));
    // A turn that shifts takes two draws and one that doesn't takes one: 2 + 2 + 1 + 1 = 6 in the
    // first round, 2 + 1 + 1 + 1 = 5 in the second, together 11. The S stands once although two
    // rounds were dealt.
    EXPECT_EQ(random.log(), "S" + std::string(11, 'n'));
    EXPECT_TRUE(random.exhausted());
    // The turns of both rounds are kept, empty ones included, four for each round, while
    // shuffleMoves stays the number asked for.
    const std::vector<ShuffleTurn> bothRounds = {S("U0"), S("D0"),      std::nullopt, std::nullopt,
                                                 S("L1"), std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(game.deal().turns, bothRounds);
    EXPECT_EQ(game.deal().shuffleMoves, kTurns);
    EXPECT_EQ(game.deal().position, game.grid());
    // Being home between the rounds doesn't empty this list; the pair that cancelled stays in it.
    EXPECT_EQ(game.sinceSolved(), ParseShifts("U0 D0 L1"));
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_EQ(game.score().shuffleMoves(), kTurns);
}

TEST(BoardGame, AShuffleThatNeverMovesGivesUpAfterItsRounds)
{
    BoardGame game(kColumns, kRows);
    ScriptedRandom random;
    // Each turn draws no move, so each round leaves the board at home and only the limit of
    // kDealRounds ends the shuffle. A turn costs one draw here, hence kTurns * kDealRounds of
    // them.
    random.thenAlways(kNoMoveDraw);
    // The answer is still Moved, with an empty list, so a caller can't take Moved to mean that a
    // tile has shifted.
    EXPECT_EQ(game.shuffle(random, kTurns), (Outcome{Outcome::Kind::Moved, {}}));
    EXPECT_EQ(random.log(), "S" + std::string(kTurns * kDealRounds, 'n'));
    EXPECT_TRUE(IsSolved(game.grid()));
    EXPECT_EQ(game.phase(), Phase::Playing) << "a shuffle never wins a game";
}

TEST(BoardGame, TheDealKeepsTheSeedWhereTheRandomSourceKnowsIt)
{
    BoardGame game(kColumns, kRows);
    SeededDeal clockSeeded;
    game.shuffle(clockSeeded, 20);
    // Checked first because two empty seeds would also compare equal.
    EXPECT_TRUE(game.deal().seed.has_value());
    EXPECT_EQ(game.deal().seed, clockSeeded.seed());
    EXPECT_EQ(game.deal().rule, kDealRule);
    // A round that ends at home is followed by another, so the number of turns is a multiple of 20
    // and not necessarily 20. The seed isn't fixed here, so the test can't ask for more.
    EXPECT_EQ(game.deal().turns.size() % 20, 0u);

    EXPECT_EQ(Dealt("U1").deal().seed, std::nullopt);
    EXPECT_EQ(BoardGame(kColumns, kRows).deal(),
              (BoardGame::Deal{std::nullopt, kDealRule, 0, {}, SlotGrid(kColumns, kRows)}));
}

// The same seed deals the same board whether the clock or a code gave it, and a game dealt from
// a seed is a new game: nothing of the one before is kept.
TEST(BoardGame, ADealFromASeedIsANewGameAsTheClocksShuffleOfThatSeedDealsIt)
{
    BoardGame shuffled(kColumns, kRows);
    SeededDeal clockSeeded;
    const Outcome byClock = shuffled.shuffle(clockSeeded, 12);

    // A won game brings its own score, log and phase along. Anything of them that dealFrom kept
    // would make the comparison with the freshly shuffled game fail.
    BoardGame game = InPhase(Start::Won);
    const Outcome bySeed = game.dealFrom(*clockSeeded.seed(), 12);
    EXPECT_EQ(bySeed, byClock);
    EXPECT_EQ(game, shuffled);
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_EQ(game.score(), shuffled.score());
    EXPECT_TRUE(game.deal().fromSolved());

    // From a scrambled board the clock's shuffle deals on from where the board stands.
    shuffled.shuffle(clockSeeded, 12);
    // A seed settles the draws but not the board they start from, so this deal can't be repeated
    // from its seed alone.
    EXPECT_FALSE(shuffled.deal().fromSolved());
}

// The same shuffle again: a new game of the same deal, everything of the game before dropped and
// the retry mark set, in every phase but the win wait, and only for a deal its seed names.
TEST(BoardGame, TheSameShuffleAgainIsTheSeedsNewGameMarkedAsARetry)
{
    constexpr std::uint32_t kSeed = 2718281834;
    BoardGame fresh(kColumns, kRows);
    const Outcome dealt = fresh.dealFrom(kSeed, kTurns);
    const auto played = [&] {
        BoardGame game = fresh;
        Wander(game);
        game.hint(1h, StoppedClock);
        return game;
    };
    // Wins by playing the deal backwards with each shift inverted: a deal of U0 L1 would be taken
    // back by R1 and then D0. The deal must have at least one shift for back() to be valid.
    const auto won = [&](bool dialogOpened) {
        BoardGame game = fresh;
        game.play(PlayerMove::single(Inverse(dealt.shifts.back())), 1s);
        for (auto shift = dealt.shifts.rbegin() + 1; shift != dealt.shifts.rend(); ++shift)
            game.play(PlayerMove::single(Inverse(*shift)), 2s);
        // An EXPECT, since the ASSERT macros can't be used in a function that returns a value.
        EXPECT_TRUE(game.finished());
        if (dialogOpened)
            game.winDialogOpened();
        return game;
    };
    // The second shuffle starts from a scrambled board, so its seed doesn't name the position and
    // dealing again must be refused.
    const auto scrambledAgain = [&] {
        BoardGame game = fresh;
        SeededDeal random;
        game.shuffle(random, kTurns);
        return game;
    };
    const struct
    {
        const char *name;
        BoardGame game;
        bool taken;
    } cases[] = {
        {"in play", played(), true},
        {"just dealt", fresh, true},
        {"won, the dialog open", won(true), true},
        {"in the win wait", won(false), false},
        {"not yet shuffled", BoardGame(kColumns, kRows), false},
        {"dealt by draws without a seed", Dealt("U1"), false},
        {"shuffled again from a scrambled board", scrambledAgain(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BoardGame game = c.game;
        const Outcome again = game.dealAgain();
        if (!c.taken) {
            EXPECT_EQ(again.kind, Outcome::Kind::Refused);
            EXPECT_EQ(game, c.game);
            continue;
        }
        EXPECT_EQ(again, dealt);
        EXPECT_TRUE(game.retried());
        // The first deal with nothing but the mark changed is the whole expectation, so a move, a
        // hint or a win left over from the earlier game would show.
        BoardGame::Parts expected = fresh.parts();
        expected.retried = true;
        EXPECT_TRUE(game.parts() == expected);
    }
    EXPECT_FALSE(fresh.retried());

    // A retry stays one while its score goes on, through a shuffle, and a new deal ends it.
    BoardGame game = played();
    game.dealAgain();
    ScriptedRandom random;
    ScriptDeal(random, "U0");
    game.shuffle(random, kTurns);
    EXPECT_TRUE(game.retried());
    // Even the same seed clears the mark when it comes through dealFrom; dealAgain is what sets
    // it.
    game.dealFrom(kSeed, kTurns);
    EXPECT_FALSE(game.retried());
}

TEST(BoardGame, HintsFollowedAloneBringTheBoardHomeEachCounted)
{
    BoardGame game = Dealt("U1 L2");
    game.play(PlayerMove::single(S("L0")), 1s);
    game.play(PlayerMove::undo(), 2s);
    game.play(PlayerMove::redo(), 3s);
    ScriptedRandom random;
    ScriptDeal(random, "R2 D3");
    game.shuffle(random, kTurns);
    // An undo is recorded as the shift it made, R0, and the redo as L0 again, so the list is the
    // real path from home: U1 L2 dealt, L0 R0 L0 played, R2 D3 shuffled.
    EXPECT_EQ(game.sinceSolved(), ParseShifts("U1 L2 L0 R0 L0 R2 D3"));

    int hints = 0;
    Outcome outcome{Outcome::Kind::Moved, {}};
    while (outcome.kind == Outcome::Kind::Moved) {
        const std::optional<Shift> hint = game.hint(1h, StoppedClock);
        ASSERT_TRUE(hint.has_value());
        // Ends a run of hints that never gets home. Shifts of different rows don't disturb each
        // other, so L2 and R2 cancel, as do L0 and R0, and the path comes down to U1 L0 D3: three
        // shifts suffice, well under the limit.
        ASSERT_LT(++hints, 10);
        outcome = game.play(PlayerMove::single(*hint), 4s);
    }
    // A refused move would end the loop as well, so the reason for leaving it is checked.
    EXPECT_EQ(outcome.kind, Outcome::Kind::Solved);
    EXPECT_EQ(game.score().hints(), hints);
}

// What a player does between asking for hints: each hint counts once until a move is made.
TEST(BoardGame, AHintAskedForAgainBeforeTheNextMoveCountsOnce)
{
    enum class Ask { Hint, Shift, Undo, NothingToRedo, Shuffle, Away };
    // The same board isn't enough to make a repeated hint free: after a shift and its undo it
    // stands as before, yet the hint counts a second time. A shuffle ends the free repeat too; a
    // refused redo or a board put away and brought back doesn't.
    const struct
    {
        const char *name;
        std::vector<Ask> asks;
        int hints;
    } cases[] = {
        {"asked three times", {Ask::Hint, Ask::Hint, Ask::Hint}, 1},
        {"a shift between", {Ask::Hint, Ask::Shift, Ask::Hint, Ask::Hint}, 2},
        {"a shift and its undo between", {Ask::Hint, Ask::Shift, Ask::Undo, Ask::Hint}, 2},
        {"a redo refused between", {Ask::Hint, Ask::NothingToRedo, Ask::Hint}, 1},
        {"a look at the chooser between", {Ask::Hint, Ask::Away, Ask::Hint}, 1},
        {"a shuffle between", {Ask::Hint, Ask::Shuffle, Ask::Hint}, 2},
    };
    for (const auto &c : cases) {
        BoardGame game = Dealt("U1 L2");
        ScriptedRandom random;
        // Scripted for each case, though only the one that shuffles draws from it.
        ScriptDeal(random, "D0");
        for (const Ask ask : c.asks) {
            switch (ask) {
            case Ask::Hint:
                EXPECT_TRUE(game.hint(1h, StoppedClock).has_value()) << c.name;
                break;
            case Ask::Shift:
                game.play(PlayerMove::single(S("R0")), 1s);
                break;
            case Ask::Undo:
                game.play(PlayerMove::undo(), 2s);
                break;
            case Ask::NothingToRedo:
                // Nothing was undone earlier in the case that uses this, so the redo is refused
                // and makes no move.
                EXPECT_EQ(game.play(PlayerMove::redo(), 2s).kind, Outcome::Kind::Refused);
                break;
            case Ask::Away:
                game.setBoardInFront(false, 3s);
                game.setBoardInFront(true, 4s);
                break;
            case Ask::Shuffle:
                game.shuffle(random, kTurns);
                break;
            }
        }
        EXPECT_EQ(game.score().hints(), c.hints) << c.name;
    }
}

TEST(BoardGame, AHintOnABoardAtHomeShowsNothingAndIsNotCounted)
{
    // A game not yet shuffled does take hints, so the empty answer comes from the board being at
    // home and not from the phase.
    BoardGame game(kColumns, kRows);
    EXPECT_EQ(game.hint(1h, StoppedClock), std::nullopt);
    EXPECT_EQ(game.score().hints(), 0);
}

} // namespace
