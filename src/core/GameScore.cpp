// The move counter and game clock of one game.
#include "core/GameScore.h"

#include <algorithm>
#include <cstdio>

namespace quilterama {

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

std::string MinutesSeconds(std::chrono::milliseconds time)
{
    const long long seconds
        = std::max<long long>(0, std::chrono::floor<std::chrono::seconds>(time).count());
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

} // namespace quilterama
