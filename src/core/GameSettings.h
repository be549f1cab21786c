// The player's choices for the next game, written by the chooser and read by the board and core.
#pragma once

#include <cstdint>
#include <string>

namespace quilterama {

struct GameSettings
{
    std::uint8_t ColumnCount = 3;
    std::int16_t RowCount = 2;
    std::uint8_t ShuffleMoves = 4;
    std::string PicturePath; // UTF-8; empty until the first picture is chosen
    bool RebuildRequested = false;

    bool holdsInvariant() const
    {
        const bool sizeOk = 2 <= RowCount && RowCount <= ColumnCount && ColumnCount <= 7;
        const bool movesOk = ShuffleMoves >= 4 && ShuffleMoves <= 20 && ShuffleMoves % 4 == 0;
        return sizeOk && movesOk;
    }
};

} // namespace quilterama
