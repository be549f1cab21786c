// The game's text form read from any bytes: never a crash or a hang, and whatever reads as a game
// writes as a text that reads back as the same game.
#include "core/GameText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quilterama;
    const auto read = ReadGame(std::string_view(reinterpret_cast<const char *>(data), size));
    const auto *saved = std::get_if<SavedGame>(&read);
    if (!saved)
        return 0;
    const std::string written = WriteGame(saved->game, saved->picture, ScoreTime{0});
    const auto again = ReadGame(written);
    const auto *savedAgain = std::get_if<SavedGame>(&again);
    if (!savedAgain || !(savedAgain->game == saved->game)
        || WriteGame(savedAgain->game, savedAgain->picture, ScoreTime{0}) != written)
        std::abort();
    return 0;
}
