// The rules of the player's choices.
#include "core/GameSettings.h"

namespace quilterama {

void GameSettings::nextColumnCount()
{
    ++ColumnCount;
    if (ColumnCount == 8) {
        ColumnCount = 2;
        RowCount = 2;
    }
}

void GameSettings::nextRowCount()
{
    if (RowCount <= ColumnCount - 1)
        ++RowCount;
}

bool GameSettings::typeColumnCount(int columns)
{
    if (columns < RowCount || columns < 2 || columns > 7)
        return false;
    ColumnCount = static_cast<std::uint8_t>(columns);
    return true;
}

void GameSettings::chooseLevel(int level)
{
    ShuffleMoves = static_cast<std::uint8_t>(level * 4 + 4);
}

} // namespace quilterama
