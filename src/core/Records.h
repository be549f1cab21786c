// The best scores kept for each grid size and level, and what a won game does to them.
#pragma once

#include <chrono>
#include <optional>

namespace quilterama {

// The board a record belongs to: its grid size and the shuffle's turns of its level.
struct RecordBoard
{
    int columns;
    int rows;
    int shuffleMoves;

    friend auto operator<=>(const RecordBoard &, const RecordBoard &) = default;
};

// A stored value is taken only when a game could have reached it: at least one move, and no more
// moves or time than any player would spend on one game.
inline constexpr long long kMostRecordMoves = 1'000'000;
inline constexpr std::chrono::milliseconds kLongestRecordTime = std::chrono::hours(1000);
bool IsRecordMoves(long long moves);
bool IsRecordTime(long long milliseconds);

// The fewest moves and the shortest time of any game won on one board, each of its own game.
struct Record
{
    std::optional<int> moves;
    std::optional<std::chrono::milliseconds> time;

    friend bool operator==(const Record &, const Record &) = default;
};

// The better value of each, as two copies of the records kept apart would agree on.
Record Best(const Record &one, const Record &other);

struct GameResult
{
    int moves;
    std::chrono::milliseconds time;
    int hints;
};

// Which record a won game set.
enum class RecordKind {
    None,
    First, // the board had no record of a value the game set
    FewestMoves,
    ShortestTime,
    FewestMovesAndShortestTime,
};

struct RecordOutcome
{
    Record record; // the record after the game
    Record beaten; // the record before it, which a new one beat
    bool newMoves = false;
    bool newTime = false;

    bool newRecord() const { return newMoves || newTime; }
    // A value set where the board had none is its first record, said once for the game; so every
    // other kind has in beaten the values it beat.
    RecordKind kind() const;
};

// Fewer moves, or a shorter time, than the record beats it; an equal score does not. A game won
// with hints, or with a score no game reaches, leaves the record as it was.
RecordOutcome EnterResult(const Record &kept, const GameResult &result);

} // namespace quilterama
