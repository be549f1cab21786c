// The solve history's text from any bytes: never a crash or a hang, no more solves and skipped
// lines than the text has lines, and every solve read writes as a line that reads back as the
// same solve.
#include "core/SolveHistory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quilterama;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const HistoryReading reading = ReadHistory(text);
    const auto lines = std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    if (reading.entries.size() + std::size_t(reading.broken + reading.foreign) > lines)
        std::abort();
    for (const HistoryEntry &entry : reading.entries) {
        const HistoryReading again = ReadHistory(WriteHistoryLine(entry));
        if (again.entries.size() != 1 || !(again.entries.front() == entry))
            std::abort();
    }
    return 0;
}
