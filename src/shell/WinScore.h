// What the win dialog tells of the game just won: its moves, its time, its hints, and the record
// it set with the record it beat.
#pragma once

#include "core/Records.h"

#include <QDate>
#include <QString>

#include <chrono>
#include <optional>

namespace quilterama {

class LanguageTexts;

struct WinScore
{
    int moves = 0;
    std::chrono::milliseconds time{0};
    int hints = 0;
    RecordKind record = RecordKind::None;
    Record beaten; // the values the record beat
    std::optional<int> par = std::nullopt; // where the solver found it by the solve
    // The same shuffle again, which set no record.
    bool retried = false;
    // A shuffle code's game played on another picture than the code's.
    bool otherPicture = false;
    // The date of a puzzle of the day, invalid for any other game, and whether the game is that
    // day's best.
    QDate day = QDate();
    bool dayBest = false;
};

// One line from the language file's texts: "12 moves in 1:23" (or "1 move in 0:03.4"), the par
// beside them where it was found ("(par 9)"), then the hints phrase when hints were used, or the
// record the game set and the one it beat. The times shown together read apart, in the language's
// decimal sign. Then the puzzle of the day's name, its date's month named by QLocale in the
// language's date-locale, a retry's phrase and another picture's.
QString WinScoreLine(const LanguageTexts &texts, const WinScore &score);

} // namespace quilterama
