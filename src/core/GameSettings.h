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

    // A column count typed by the player: taken when it is 2 to 7 and holds the rows, so that
    // the invariant stays; says whether it was taken.
    bool typeColumnCount(int columns)
    {
        if (columns < RowCount || columns < 2 || columns > 7)
            return false;
        ColumnCount = static_cast<std::uint8_t>(columns);
        return true;
    }

    bool holdsInvariant() const
    {
        const bool sizeOk = 2 <= RowCount && RowCount <= ColumnCount && ColumnCount <= 7;
        const bool movesOk = ShuffleMoves >= 4 && ShuffleMoves <= 20 && ShuffleMoves % 4 == 0;
        return sizeOk && movesOk;
    }
};

} // namespace quilterama
