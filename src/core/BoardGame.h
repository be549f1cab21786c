// The game on one board as a value: the position and the phase it is in, the undo history, the
// score, the shifts the hint reads, the timed log of the player's moves and the deal they started
// from. The board screen asks it and draws its answers; every rule of a game is kept here once.
#pragma once

#include "core/GameScore.h"
#include "core/HintPlanner.h"
#include "core/MoveHistory.h"
#include "core/PlayerMove.h"
#include "core/RandomSource.h"
#include "core/Records.h"
#include "core/Shift.h"
#include "core/Shuffle.h"
#include "core/SlotGrid.h"
#include "core/Solver.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace quilterama {

class BoardGame
{
public:
    enum class Phase {
        // A board just built, every tile home: the player may move, ask for a hint and shuffle
        // before the first shuffle comes.
        NotShuffled,
        Playing,
        // A player's move solved the board; the win dialog is due. Only a shuffle is taken, and
        // it leaves the dialog due.
        SolvedWaiting,
        // The win dialog opened: nothing more is taken until a new game.
        Won,
    };

    // What an input did: nothing, or the shifts it applied in order, for the board to slide.
    struct Outcome
    {
        enum class Kind { Refused, Moved, Solved };

        Kind kind;
        std::vector<Shift> shifts;

        friend bool operator==(const Outcome &, const Outcome &) = default;
    };

    // The last deal: the seed it was drawn from where the random source knows one (the clock's
    // for an ordinary shuffle, the given one for a game dealt from a seed), the rule it was dealt
    // by, the turns of each of its rounds, every turn of all its rounds as drawn, and the position
    // it left. Before the first shuffle: no seed, no turns, the solved grid.
    struct Deal
    {
        std::optional<std::uint32_t> seed;
        int rule = kDealRule;
        int shuffleMoves = 0;
        std::vector<ShuffleTurn> turns;
        SlotGrid position;

        // Whether the deal started from the solved board: only then does its seed alone name the
        // position, and the game have a shuffle code.
        bool fromSolved() const;

        friend bool operator==(const Deal &, const Deal &) = default;
    };

    // Everything a game is, as its text form holds it.
    struct Parts
    {
        Phase phase;
        SlotGrid grid;
        MoveHistory history;
        GameScore score;
        // Every shift since the grid was last solved, the shuffles' and the player's, undo and
        // redo as the shifts they made: where the hint's way home is read from.
        std::vector<Shift> sinceSolved;
        // The player's moves since the deal.
        std::vector<LoggedMove> log;
        Deal deal;
        // The game is its deal dealt again: the player may already know its way home, so it sets
        // no record.
        bool retried = false;

        friend bool operator==(const Parts &, const Parts &) = default;
    };

    // A new game on a built board of columns x rows, every tile home.
    BoardGame(int columns, int rows);
    // A game as it was kept; the caller has checked that its parts agree (ReadGame does).
    explicit BoardGame(Parts parts);

    // Every move of the player enters here, at `now` on the score's clock: refused when the
    // phase takes no moves or the move names no line of the board (or is a drag of no tile, or
    // a whole lap), or there is nothing to undo or redo. Otherwise its shifts are made at once,
    // each counted on the score, and the one solved test follows: a move that solves the board
    // ends the game and clears its history.
    Outcome play(const PlayerMove &move, ScoreTime now);
    // The design's shuffle from wherever the board stands: reseeds the random source from the
    // clock, deals shuffleMoves turns from it by the deal rule (Deal) and makes them at once. The
    // history and the log start anew from the deal; the score and its clock go on. During the win
    // wait the board is scrambled but the game stays won; refused once the win dialog opened.
    Outcome shuffle(RandomSource &random, int shuffleMoves);
    // A new game on this board dealt from seed, as a shuffle code or a date names it: everything
    // of the game before is dropped, the board goes back to solved and shuffleMoves turns are
    // dealt by the deal rule; the shifts answered lead from the solved board. Refused in the win
    // wait only, so that the win dialog comes.
    Outcome dealFrom(std::uint32_t seed, int shuffleMoves);
    // The same shuffle again: a new game dealt from the last deal's seed (dealFrom), marked as a
    // retry. Refused where the seed does not name the deal's arrangement alone (no seed, or a deal
    // from a board already scrambled) and in the win wait.
    Outcome dealAgain();
    // The next move home, searched for within the budget by the clock handed in; none when the
    // phase takes no moves, the board is solved or no way is known. The score counts it once
    // until the next move, however often it is asked for again.
    std::optional<Shift> hint(std::chrono::nanoseconds budget, const ElapsedTime &clock);
    // The win dialog opened: the game moves from the win wait to won. False in any other phase.
    bool winDialogOpened();
    // The clock runs only while the board is in front; a won game's clock has stopped for good.
    void setBoardInFront(bool inFront, ScoreTime now);

    Phase phase() const { return m_parts.phase; }
    // Whether shifts, drags, undo, redo and hints are taken now: the arrows are enabled then.
    bool acceptsMoves() const;
    bool acceptsShuffle() const { return phase() != Phase::Won; }
    // The win dialog has opened: the board is left to the screen in front of it.
    bool over() const { return phase() == Phase::Won; }
    // A player's move has solved the board: the score is final.
    bool finished() const;
    bool canUndo() const { return acceptsMoves() && m_parts.history.canUndo(); }
    bool canRedo() const { return acceptsMoves() && m_parts.history.canRedo(); }

    const SlotGrid &grid() const { return m_parts.grid; }
    const GameScore &score() const { return m_parts.score; }
    const MoveHistory &history() const { return m_parts.history; }
    const std::vector<Shift> &sinceSolved() const { return m_parts.sinceSolved; }
    const std::vector<LoggedMove> &log() const { return m_parts.log; }
    const Deal &deal() const { return m_parts.deal; }
    const Parts &parts() const { return m_parts; }
    bool retried() const { return m_parts.retried; }
    // The moves, the time played by `now` to the millisecond, and the hints.
    GameResult result(ScoreTime now) const;
    // The grid size and level the game counts for; none before its first shuffle, when it is no
    // game to keep a record of.
    std::optional<RecordBoard> recordBoard() const;

    // Two games are the same game whatever way home their hints have found so far.
    friend bool operator==(const BoardGame &a, const BoardGame &b)
    {
        return a.m_parts == b.m_parts;
    }

private:
    bool fitsBoard(const PlayerMove &move) const;
    void shiftGrid(const Shift &shift);
    Outcome makeDeal(RandomSource &random, int shuffleMoves);

    Parts m_parts;
    HintPlanner m_planner;
    // The hint counted since the last move, if any.
    std::optional<Shift> m_countedHint;
};

} // namespace quilterama
