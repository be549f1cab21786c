// The grid size and difficulty the player chose last, kept in the player's settings file.
#include "chooser/RememberedSettings.h"

#include "media/PlayerFiles.h"
#include "media/SettingsText.h"

namespace quilterama {
namespace {

constexpr QByteArrayView kGroup = "settings";
constexpr QByteArrayView kColumns = "columns";
constexpr QByteArrayView kRows = "rows";
// 1 for the easiest level to 5 for the hardest, as a player editing the file would count them.
constexpr QByteArrayView kLevel = "level";

} // namespace

GameSettings RememberedSettings(const SettingsText &text)
{
    GameSettings settings;
    const std::optional<qint64> columns = text.number(kGroup, kColumns);
    const std::optional<qint64> rows = text.number(kGroup, kRows);
    if (columns && rows && 2 <= *rows && *rows <= *columns && *columns <= 7) {
        settings.ColumnCount = static_cast<std::uint8_t>(*columns);
        settings.RowCount = static_cast<std::int16_t>(*rows);
    }
    const std::optional<qint64> level = text.number(kGroup, kLevel);
    if (level && 1 <= *level && *level <= GameSettings::kLevelCount)
        settings.chooseLevel(static_cast<int>(*level) - 1);
    return settings;
}

void RememberSettings(const GameSettings &settings, const PlayerFiles &player)
{
    player.settings().update([&settings](SettingsText &text) {
        text.setNumber(kGroup, kColumns, settings.ColumnCount);
        text.setNumber(kGroup, kRows, settings.RowCount);
        text.setNumber(kGroup, kLevel, LevelOfShuffleMoves(settings.ShuffleMoves).value_or(0) + 1);
        return true;
    });
}

} // namespace quilterama
