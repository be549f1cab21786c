// The score of one game: the player's shifts, the hints asked for, and the time played, with
// every moment handed in so that no rule here reads a clock.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quilterama {

// Time since any fixed moment, as the caller's clock gives it.
using ScoreTime = std::chrono::nanoseconds;

// Whether a shift, a hint or a shuffle counts at all is the game's rule, not the score's: the
// score counts what it is told.
class GameScore
{
public:
    GameScore() = default;
    // A score read back: its clock stands at `played` and runs on from the next shift.
    GameScore(int moves, int hints, std::optional<int> shuffleMoves, ScoreTime played,
              bool finished);

    // A player's shift made at `now`: it counts one, and starts the clock if it stands, as it
    // does before the first shift.
    void countShift(ScoreTime now);
    // A hint that showed a move.
    void countHint();
    // A shuffle of that many turns scrambled the board. A game counts for the easiest level it
    // was shuffled at, so that a level changed during the game never makes it look harder.
    void countShuffle(int shuffleMoves);
    // The shift at `now` solved the board: the clock stops for good.
    void finish(ScoreTime now);
    // The clock runs only while the board is in front and not minimised; it keeps the state it
    // is given, so a player who has not shifted yet starts the clock paused when the board is
    // away.
    void setBoardInFront(bool inFront, ScoreTime now);

    int moves() const { return m_moves; }
    int hints() const { return m_hints; }
    // The turns of the game's easiest shuffle; none before the first shuffle.
    std::optional<int> shuffleMoves() const { return m_shuffleMoves; }
    bool finished() const { return m_finished; }
    // The time from the first shift to `now`, or to the solving shift once finished, less the
    // time the board was away.
    ScoreTime played(ScoreTime now) const;

    friend bool operator==(const GameScore &, const GameScore &) = default;

private:
    bool clockRuns() const { return m_started && !m_finished && m_inFront; }
    void settle(ScoreTime now);

    int m_moves = 0;
    int m_hints = 0;
    std::optional<int> m_shuffleMoves;
    bool m_started = false; // by a shift, so the clock counts from it
    bool m_finished = false;
    bool m_inFront = true;
    ScoreTime m_settled{0}; // time played up to m_since
    ScoreTime m_since{0}; // when the clock last started running
};

// A time played as minutes and seconds, "m:ss", minutes going on past 59, with fractionDigits
// digits of the second (up to three) after the decimal sign: "0:07.4". Every digit is truncated,
// as a stopwatch shows the time elapsed: 0.96 seconds is "0:00.9", never "0:01.0".
std::string TimeText(std::chrono::milliseconds time, int fractionDigits,
                     std::string_view decimalSign);
// The digits of the second a time shows alone: tenths under a minute, none from a minute on.
int FractionDigits(std::chrono::milliseconds time);
// The digits two times shown together both show: as many as either shows alone, and more, up to
// hundredths, while the two would read the same.
int FractionDigits(std::chrono::milliseconds one, std::chrono::milliseconds other);

} // namespace quilterama
