// The move counter and game clock of one game.
#include "core/GameScore.h"

#include <algorithm>
#include <cstdio>

namespace quilterama {

// The clock is kept as a settled total plus the moment its running stretch began, so played()
// works out the time from the moment handed in and nothing has to tick. finish and setBoardInFront
// settle first and change their flag afterwards, because settle reads the clock through those same
// flags. A score built from stored values has no started flag, so its time stands still until
// countShift sets one.
GameScore::GameScore(int moves, int hints, std::optional<int> shuffleMoves, ScoreTime played,
                     bool finished)
    : m_moves(moves)
    , m_hints(hints)
    , m_shuffleMoves(shuffleMoves)
    , m_finished(finished)
    , m_settled(played)
{ }

void GameScore::countShift(ScoreTime now)
{
    ++m_moves;
    if (!m_started) {
        m_started = true;
        m_since = now;
    }
}

void GameScore::countHint()
{
    ++m_hints;
}

void GameScore::countShuffle(int shuffleMoves)
{
    if (!m_shuffleMoves || shuffleMoves < *m_shuffleMoves)
        m_shuffleMoves = shuffleMoves;
}

void GameScore::finish(ScoreTime now)
{
    if (m_finished)
        return;
    settle(now);
    m_finished = true;
}

void GameScore::setBoardInFront(bool inFront, ScoreTime now)
{
    if (inFront == m_inFront)
        return;
    // Settled while the old flag still holds: a stretch in front is added, a stretch away adds
    // nothing, and both move m_since up to now.
    settle(now);
    m_inFront = inFront;
}

ScoreTime GameScore::played(ScoreTime now) const
{
    return clockRuns() ? m_settled + (now - m_since) : m_settled;
}

// Adds the running stretch up to now, so that the clock's state can change at now.
void GameScore::settle(ScoreTime now)
{
    m_settled = played(now);
    m_since = now;
}

std::string TimeText(std::chrono::milliseconds time, int fractionDigits,
                     std::string_view decimalSign)
{
    const long long milliseconds = std::max<long long>(0, time.count());
    const long long seconds = milliseconds / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    std::string written = text;
    const int digits = std::clamp(fractionDigits, 0, 3);
    if (digits > 0) {
        long long fraction = milliseconds % 1000;
        for (int dropped = digits; dropped < 3; ++dropped)
            fraction /= 10;
        // The number has lost its leading zeros, so they are padded back: 40 ms at two digits
        // becomes 4 and is written "04".
        const std::string fractionText = std::to_string(fraction);
        written.append(decimalSign)
            .append(std::size_t(digits) - fractionText.size(), '0')
            .append(fractionText);
    }
    return written;
}

int FractionDigits(std::chrono::milliseconds time)
{
    return time < std::chrono::minutes(1) ? 1 : 0;
}

int FractionDigits(std::chrono::milliseconds one, std::chrono::milliseconds other)
{
    int digits = std::max(FractionDigits(one), FractionDigits(other));
    // 61.20 s and 61.25 s read alike with no digit and with one, so the loop ends at two.
    while (digits < 2 && TimeText(one, digits, ".") == TimeText(other, digits, "."))
        ++digits;
    return digits;
}

} // namespace quilterama
