// The grid size and difficulty the player chose last, kept in the player's settings file.
#include "chooser/RememberedSettings.h"

#include "media/PlayerFiles.h"

#include <memory>
#include <optional>

namespace quilterama {
namespace {

const QString kColumns = QStringLiteral("settings/columns");
const QString kRows = QStringLiteral("settings/rows");
// 1 for the easiest level to 5 for the hardest, as a player editing the file would count them.
const QString kLevel = QStringLiteral("settings/level");

std::optional<int> wholeNumber(const QSettings &file, const QString &key)
{
    bool ok = false;
    const int value = file.value(key).toString().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

GameSettings RememberedSettings(const PlayerFiles &player)
{
    GameSettings settings;
    const std::unique_ptr<QSettings> file = player.openSettings();
    if (!file || file->status() != QSettings::NoError)
        return settings;
    const std::optional<int> columns = wholeNumber(*file, kColumns);
    const std::optional<int> rows = wholeNumber(*file, kRows);
    if (columns && rows && 2 <= *rows && *rows <= *columns && *columns <= 7) {
        settings.ColumnCount = static_cast<std::uint8_t>(*columns);
        settings.RowCount = static_cast<std::int16_t>(*rows);
    }
    const std::optional<int> level = wholeNumber(*file, kLevel);
    if (level && 1 <= *level && *level <= GameSettings::kLevelCount)
        settings.chooseLevel(*level - 1);
    return settings;
}

void RememberSettings(const GameSettings &settings, const PlayerFiles &player)
{
    const std::unique_ptr<QSettings> file = player.openSettings();
    if (!file)
        return;
    file->setValue(kColumns, settings.ColumnCount);
    file->setValue(kRows, settings.RowCount);
    file->setValue(kLevel, LevelOfShuffleMoves(settings.ShuffleMoves).value_or(0) + 1);
}

} // namespace quilterama
