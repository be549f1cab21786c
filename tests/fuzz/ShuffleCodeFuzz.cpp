// Feeds any bytes to the shuffle code reader: it reads or refuses without a fault, a code it reads
// is written back as text that reads as the same code, and the game it deals has that code.
#include "core/DailyPuzzle.h"
#include "core/ShuffleCode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quilterama;
    static const std::vector<std::string> builtIns(kDailyPictures.begin(), kDailyPictures.end());
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ShuffleCodeReading reading = ParseShuffleCode(text, builtIns);
    if (const auto *code = std::get_if<ShuffleCode>(&reading)) {
        BoardGame game(code->columns, code->rows);
        game.dealFrom(code->seed, ShuffleMovesOf(*code));
        if (ParseShuffleCode(FormatShuffleCode(*code)) != reading
            || CodeOfDeal(game.deal(), code->picture) != *code)
            std::abort();
    }
    return 0;
}
