// What the win dialog tells of the game just won: its moves, its time, its hints and its record.
#pragma once

#include <QString>

#include <chrono>

namespace quilterama {

class LanguageTexts;

struct WinScore
{
    int moves = 0;
    std::chrono::milliseconds time{0};
    int hints = 0;
    bool newRecord = false;
};

// One line from the language file's texts: "12 moves in 1:23" (or "1 move in 0:03"), then the
// hints phrase when hints were used, or the new record when the game set one.
QString WinScoreLine(const LanguageTexts &texts, const WinScore &score);

} // namespace quilterama
