// The rules of the player's choices.
#include "core/GameSettings.h"

#include <algorithm>

namespace quilterama {
namespace {

// Keeps the chosen grid and shuffle within the game's bounds: a step that lowers the columns
// brings the rows down with them, so a grid that HoldsGrid accepts stays one it accepts. A level
// is stored as its number of turns and is worked back from them by division.
constexpr int kMovesPerLevel = 4;

// The rows come down to the columns where they were more.
void SetColumnCount(GameSettings &settings, int columns)
{
    settings.ColumnCount = static_cast<std::uint8_t>(columns);
    settings.RowCount = std::min<std::int16_t>(settings.RowCount, settings.ColumnCount);
}

} // namespace

int ShuffleMovesOfLevel(int level)
{
    return kMovesPerLevel * (level + 1);
}

std::optional<int> LevelOfShuffleMoves(int moves)
{
    // 12 turns give 12 / 4 - 1, level 2. No turns give -1 and 24 give 5, both outside the levels,
    // and 10 leave a remainder.
    const int level = moves / kMovesPerLevel - 1;
    if (moves % kMovesPerLevel != 0 || level < 0 || level >= GameSettings::kLevelCount)
        return std::nullopt;
    return level;
}

bool HoldsGrid(int columns, int rows)
{
    return kSmallestSide <= rows && rows <= columns && columns <= kLargestSide;
}

void GameSettings::nextColumnCount()
{
    ++ColumnCount;
    if (ColumnCount > kLargestSide) {
        ColumnCount = kSmallestSide;
        RowCount = kSmallestSide;
    }
}

void GameSettings::nextRowCount()
{
    if (RowCount <= ColumnCount - 1)
        ++RowCount;
}

void GameSettings::previousColumnCount()
{
    SetColumnCount(*this, ColumnCount == kSmallestSide ? kLargestSide : ColumnCount - 1);
}

void GameSettings::previousRowCount()
{
    if (RowCount > kSmallestSide)
        --RowCount;
}

bool GameSettings::typeColumnCount(int columns)
{
    // Tested before SetColumnCount narrows the number to eight bits, where 258 would become 2.
    if (!HoldsGrid(columns, kSmallestSide))
        return false;
    SetColumnCount(*this, columns);
    return true;
}

void GameSettings::chooseLevel(int level)
{
    ShuffleMoves = static_cast<std::uint8_t>(ShuffleMovesOfLevel(level));
}

} // namespace quilterama
