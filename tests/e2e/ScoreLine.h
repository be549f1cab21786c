// The win dialog's score line read back from a screenshot: drawn here as the game draws it for
// each moves count and time it could say, and matched against the screen.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

namespace e2e {

// The texts of the language file's lines 9 to 11, and of 51 and 52 for one move and one hint, as
// the game shows them.
struct ScoreTexts
{
    QString movesAndTime; // "%1 moves in %2"
    QString hintsUsed; // "with %1 hints"
    QString newRecord;
    QString oneMoveAndTime; // "%1 move in %2"
    QString oneHintUsed; // "with %1 hint"
};

struct ScoreReading
{
    int moves;
    QString line;
    double difference; // from the screen, per channel
};

QRect scoreLine();

// The line among those of the given moves counts, times up to ten minutes, with the given hints
// or the record notice, that looks most like the screen.
ScoreReading readScoreLine(const QImage &shot, const ScoreTexts &texts, int fewestMoves,
                           int mostMoves, int hints, bool newRecord);

} // namespace e2e
