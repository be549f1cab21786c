// The remembered choice of the numbers on the tiles.
#include "board/TileNumbers.h"

#include "media/PlayerFiles.h"
#include "media/SettingsFile.h"
#include "media/SettingsText.h"

namespace quilterama {
namespace {

constexpr QByteArrayView kGroup = "settings";
// 1 shows the numbers, 0 hides them.
constexpr QByteArrayView kTileNumbers = "tile-numbers";

} // namespace

bool RememberedTileNumbers(const SettingsText &text)
{
    return text.number(kGroup, kTileNumbers) == 1;
}

void RememberTileNumbers(bool shown, const PlayerFiles &player)
{
    player.settings().update([shown](SettingsText &text) {
        text.setNumber(kGroup, kTileNumbers, shown ? 1 : 0);
        return true;
    });
}

} // namespace quilterama
