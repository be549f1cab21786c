// The rules of one game: which input each phase takes and what it does to the game's parts.
#include "core/BoardGame.h"

#include "core/Rotations.h"
#include "core/SeededDeal.h"

#include <utility>

namespace quilterama {

// The values follow the order in which Parts declares its members. The deal gets a solved grid of
// its own and no seed, so dealAgain() refuses until there has been a shuffle.
BoardGame::BoardGame(int columns, int rows)
    : BoardGame(Parts{Phase::NotShuffled,
                      SlotGrid(columns, rows),
                      {},
                      {},
                      {},
                      {},
                      {std::nullopt, kDealRule, 0, {}, SlotGrid(columns, rows)},
                      false})
{ }

BoardGame::BoardGame(Parts parts)
    : m_parts(std::move(parts))
{ }

// The turns are the same permutation of the slots from any start, so they lead from the solved
// board to the position only if they started there.
bool BoardGame::Deal::fromSolved() const
{
    SlotGrid grid(position.columns(), position.rows());
    // A round may have turned nothing; its entry is then empty and is passed over.
    for (const ShuffleTurn &turn : turns) {
        if (turn)
            ApplyShift(grid, *turn);
    }
    return grid == position;
}

bool BoardGame::acceptsMoves() const
{
    return phase() == Phase::NotShuffled || phase() == Phase::Playing;
}

bool BoardGame::finished() const
{
    return phase() == Phase::SolvedWaiting || phase() == Phase::Won;
}

BoardGame::Outcome BoardGame::play(const PlayerMove &move, ScoreTime now)
{
    // Checked before the history sees the move, since entering it there may change what can be
    // undone and redone.
    if (!acceptsMoves() || !fitsBoard(move))
        return {Outcome::Kind::Refused, {}};
    std::vector<Shift> shifts = m_parts.history.enter(move);
    if (shifts.empty())
        return {Outcome::Kind::Refused, {}};
    // The board is about to change, so the next hint counts on the score even if it names the same
    // shift as the last one.
    m_countedHint.reset();
    for (const Shift &shift : shifts) {
        m_parts.score.countShift(now);
        shiftGrid(shift);
    }
    // Logged ahead of the solved test, so the move that solves the board is in the log too.
    m_parts.log.push_back(
        {move, std::chrono::floor<std::chrono::milliseconds>(m_parts.score.played(now))});
    if (!IsSolved(m_parts.grid))
        return {Outcome::Kind::Moved, std::move(shifts)};
    // A won game is over: nothing of it can be taken back, and the way home starts anew.
    m_parts.phase = Phase::SolvedWaiting;
    m_parts.history.clear();
    m_parts.score.finish(now);
    m_parts.sinceSolved.clear();
    return {Outcome::Kind::Solved, std::move(shifts)};
}

// A drag is one line let go a whole number of tiles along, short of a whole lap.
bool BoardGame::fitsBoard(const PlayerMove &move) const
{
    // The line is checked first because LineLength is asked only about a line on the grid. On a
    // line of 5 tiles a drag may go 1 to 4. Undo and redo name no line, and whether there is
    // anything to take back is left to the history.
    switch (move.kind) {
    case PlayerMove::Kind::Single:
        return IsOnGrid(move.shift, m_parts.grid);
    case PlayerMove::Kind::Drag:
        return IsOnGrid(move.shift, m_parts.grid) && move.tiles > 0
            && move.tiles < LineLength(move.shift, m_parts.grid);
    case PlayerMove::Kind::Undo:
    case PlayerMove::Kind::Redo:
        break;
    }
    return true;
}

// Moves and deals both change the grid through here, which keeps sinceSolved in step with it; a
// shift applied elsewhere would be missing from the way home the hint reads.
void BoardGame::shiftGrid(const Shift &shift)
{
    ApplyShift(m_parts.grid, shift);
    m_parts.sinceSolved.push_back(shift);
}

BoardGame::Outcome BoardGame::shuffle(RandomSource &random, int shuffleMoves)
{
    if (!acceptsShuffle())
        return {Outcome::Kind::Refused, {}};
    random.reseedFromClock();
    return makeDeal(random, shuffleMoves);
}

BoardGame::Outcome BoardGame::dealFrom(std::uint32_t seed, int shuffleMoves)
{
    // Unlike shuffle(), this is accepted once the win dialog has opened, as it starts a new game.
    if (phase() == Phase::SolvedWaiting)
        return {Outcome::Kind::Refused, {}};
    *this = BoardGame(m_parts.grid.columns(), m_parts.grid.rows());
    SeededDeal random(seed);
    return makeDeal(random, shuffleMoves);
}

BoardGame::Outcome BoardGame::dealAgain()
{
    const Deal &last = m_parts.deal;
    if (!last.seed || !last.fromSolved())
        return {Outcome::Kind::Refused, {}};
    // dealFrom() replaces the whole game, including the deal that `last` refers to. The seed and
    // the count are passed by value, so they are copied before that happens.
    Outcome outcome = dealFrom(*last.seed, last.shuffleMoves);
    // Set only now because the new game starts with the mark cleared.
    if (outcome.kind != Outcome::Kind::Refused)
        m_parts.retried = true;
    return outcome;
}

BoardGame::Outcome BoardGame::makeDeal(RandomSource &random, int shuffleMoves)
{
    m_parts.history.clear();
    m_countedHint.reset();
    // A shuffle after the solving move does not make the game that was won count for another
    // level.
    if (!finished())
        m_parts.score.countShuffle(shuffleMoves);
    // Qualified because inside the class the plain name Deal means the nested struct.
    std::vector<ShuffleTurn> turns = quilterama::Deal(random, shuffleMoves, m_parts.grid);
    std::vector<Shift> shifts;
    for (const ShuffleTurn &turn : turns) {
        // Empty turns stay in the deal's record, but the board has nothing to slide for them, so
        // they are left out of the shifts.
        if (turn) {
            shiftGrid(*turn);
            shifts.push_back(*turn);
        }
    }
    // Recorded after the loop, so that the position is the grid as dealt and the turns can be
    // moved away.
    m_parts.deal = {random.seed(), kDealRule, shuffleMoves, std::move(turns), m_parts.grid};
    m_parts.log.clear();
    // In the win wait the phase is left as it is, so the dialog still comes.
    if (phase() == Phase::NotShuffled)
        m_parts.phase = Phase::Playing;
    return {Outcome::Kind::Moved, std::move(shifts)};
}

std::optional<Shift> BoardGame::hint(std::chrono::nanoseconds budget, const ElapsedTime &clock)
{
    if (!acceptsMoves())
        return std::nullopt;
    const Hint found = m_planner.nextHint(m_parts.grid, m_parts.sinceSolved, budget, clock);
    // Asking again without a move in between gives no second count for the same shift, but a
    // different answer is counted.
    if (found.shift && found.shift != m_countedHint) {
        m_parts.score.countHint();
        m_countedHint = found.shift;
    }
    return found.shift;
}

bool BoardGame::winDialogOpened()
{
    if (phase() != Phase::SolvedWaiting)
        return false;
    m_parts.phase = Phase::Won;
    return true;
}

GameResult BoardGame::result(ScoreTime now) const
{
    const GameScore &score = m_parts.score;
    return {score.moves(), std::chrono::floor<std::chrono::milliseconds>(score.played(now)),
            score.hints()};
}

std::optional<RecordBoard> BoardGame::recordBoard() const
{
    const std::optional<int> shuffleMoves = m_parts.score.shuffleMoves();
    if (!shuffleMoves)
        return std::nullopt;
    return RecordBoard{m_parts.grid.columns(), m_parts.grid.rows(), *shuffleMoves};
}

void BoardGame::setBoardInFront(bool inFront, ScoreTime now)
{
    // Once the board is solved the score is final, so later changes of the window no longer reach
    // its clock.
    if (!finished())
        m_parts.score.setBoardInFront(inFront, now);
}

} // namespace quilterama
