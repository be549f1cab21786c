// What the win dialog tells of the game just won: its moves, its time, its hints, and the record
// it set with the record it beat.
#pragma once

#include "core/Records.h"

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
};

// One line from the language file's texts: "12 moves in 1:23" (or "1 move in 0:03.4"), the par
// beside them where it was found ("(par 9)"), then the hints phrase when hints were used, or the
// record the game set and the one it beat. The times shown together read apart, in the language's
// decimal sign.
QString WinScoreLine(const LanguageTexts &texts, const WinScore &score);

} // namespace quilterama
