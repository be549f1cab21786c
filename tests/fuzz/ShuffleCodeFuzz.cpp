// Feeds any bytes to the shuffle code reader: it reads or refuses without a fault, and a code it
// reads is written back as text that reads as the same code.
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
        if (ParseShuffleCode(FormatShuffleCode(*code)) != reading)
            std::abort();
        DealOf(*code);
    }
    return 0;
}
