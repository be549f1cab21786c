// The rules of the player's choices.
#include "core/GameSettings.h"

#include <algorithm>

namespace quilterama {
namespace {

constexpr int kMovesPerLevel = 4;
constexpr int kFewestLines = 2;
constexpr int kMostLines = 7;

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
    const int level = moves / kMovesPerLevel - 1;
    if (moves % kMovesPerLevel != 0 || level < 0 || level >= GameSettings::kLevelCount)
        return std::nullopt;
    return level;
}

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

void GameSettings::previousColumnCount()
{
    SetColumnCount(*this, ColumnCount == kFewestLines ? kMostLines : ColumnCount - 1);
}

void GameSettings::previousRowCount()
{
    if (RowCount > kFewestLines)
        --RowCount;
}

bool GameSettings::typeColumnCount(int columns)
{
    if (columns < kFewestLines || columns > kMostLines)
        return false;
    SetColumnCount(*this, columns);
    return true;
}

void GameSettings::chooseLevel(int level)
{
    ShuffleMoves = static_cast<std::uint8_t>(ShuffleMovesOfLevel(level));
}

} // namespace quilterama
