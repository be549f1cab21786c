// The win dialog's score line read back from a screenshot: drawn here as the game draws it for
// each moves count, time and record it could say, and matched against the screen.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

namespace e2e {

// The texts of the language file's lines that the score line is made of, as the game shows them.
struct ScoreTexts
{
    QString movesAndTime; // "%1 moves in %2"
    QString hintsUsed; // "with %1 hints"
    QString oneMoveAndTime; // "%1 move in %2"
    QString oneHintUsed; // "with %1 hint"
    QString decimalSign;
    QString firstRecord;
    QString fewestMoves; // "%1" the moves beaten
    QString shortestTime; // "%1" the time beaten
    QString fewestMovesAndShortestTime;
    QString parOfSolve; // "(par %1)"
};

// A time as far as a score line tells it: at least from, less than until, in milliseconds.
struct TimeSpan
{
    qint64 from;
    qint64 until;
};

// A board's record as the run has read it.
struct KnownRecord
{
    int moves;
    TimeSpan time;
};

// What the run knows of a game it has won.
struct WonGame
{
    int fewestMoves;
    int mostMoves;
    int hints;
    // The game's clock ran no longer than this.
    qint64 longestMs;
    // The record of its board before it; none for the board's first game.
    std::optional<KnownRecord> record;
};

struct ScoreReading
{
    int moves;
    TimeSpan time;
    // The board's record after the game, as the line tells it.
    std::optional<KnownRecord> record;
    QString line;
    double difference; // from the screen, per channel
};

QRect scoreLine();

// The line the game could show for the game that looks most like the screen.
ScoreReading readScoreLine(const QImage &shot, const ScoreTexts &texts, const WonGame &game);

} // namespace e2e
