// The rules of the records: which values are believable and what beats what.
#include "core/Records.h"

#include <algorithm>

namespace quilterama {
namespace {

// An empty optional orders below every value, so std::min on the optionals themselves would let a
// missing score win; the empty sides are dealt with first.
template<typename T>
std::optional<T> Better(const std::optional<T> &one, const std::optional<T> &other)
{
    if (!one)
        return other;
    if (!other)
        return one;
    return std::min(*one, *other);
}

} // namespace

bool IsRecordMoves(long long moves)
{
    return moves >= 1 && moves <= kMostRecordMoves;
}

bool IsRecordTime(long long milliseconds)
{
    return milliseconds >= 0 && milliseconds <= kLongestRecordTime.count();
}

Record Best(const Record &one, const Record &other)
{
    // Each value is picked alone, so 40 moves in 90 s and 55 moves in 60 s give 40 moves and 60 s.
    return {Better(one.moves, other.moves), Better(one.time, other.time)};
}

RecordKind RecordOutcome::kind() const
{
    // Comes before the other kinds: 40 moves against a kept 50 is still First if the board had no
    // time.
    if ((newMoves && !beaten.moves) || (newTime && !beaten.time))
        return RecordKind::First;
    if (newMoves && newTime)
        return RecordKind::FewestMovesAndShortestTime;
    if (newMoves)
        return RecordKind::FewestMoves;
    return newTime ? RecordKind::ShortestTime : RecordKind::None;
}

RecordOutcome EnterResult(const Record &kept, const GameResult &result)
{
    RecordOutcome outcome{kept, kept};
    // One value out of range rejects both, even a good one.
    if (result.hints > 0 || !IsRecordMoves(result.moves) || !IsRecordTime(result.time.count()))
        return outcome;
    if (!kept.moves || result.moves < *kept.moves) {
        outcome.record.moves = result.moves;
        outcome.newMoves = true;
    }
    if (!kept.time || result.time < *kept.time) {
        outcome.record.time = result.time;
        outcome.newTime = true;
    }
    return outcome;
}

} // namespace quilterama
