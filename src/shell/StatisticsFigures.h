// The statistics screen's figures and listed solves in the language file's words, as they are
// shown and as a screen reader says them.
#pragma once

#include "core/SolveHistory.h"
#include "core/SolveStatistics.h"
#include "media/LanguageFile.h"

#include <QList>
#include <QString>

namespace quilterama {

struct FigureText
{
    QString name;
    QString value; // a dash where an average has too few solves
    QString accessibleName; // the name and the value, the dash said in words
};

// Solves, those with hints and the retries, the best time, the fewest moves, the mean, the
// averages of 5, 12, 50 and 100 (each now and at its best) and the moves per second.
QList<FigureText> StatisticsFigures(const LanguageTexts &texts, const SolveStatistics &figures);

// A listed solve: its date and time to the minute, its moves and time, and its par where found.
QString SolveListing(const LanguageTexts &texts, const HistoryEntry &solve);

} // namespace quilterama
