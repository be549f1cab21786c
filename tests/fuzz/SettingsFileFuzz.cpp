// The settings file's text from any bytes: never a crash or a hang; a number the game sets reads
// back as set, leaves every other key of the game's as it was, and setting it again changes
// nothing.
#include "media/SettingsText.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

struct Key
{
    const char *group;
    const char *key;
};

// The game's own keys, which it writes, first; then a few that look like them, which must never
// change when the game writes its own.
constexpr std::size_t kWritten = 5;
constexpr std::array kKeys{
    Key{"settings", "columns"},   Key{"settings", "rows"},      Key{"settings", "level"},
    Key{"record-3x2-4", "moves"}, Key{"record-3x2-4", "check"}, Key{"Settings", "columns"},
    Key{"", "columns"},           Key{"settings", "columns "},  Key{"record-3x2-4", "level"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quilterama;
    if (size == 0)
        return 0;
    // The first byte chooses the key and the value; the rest is the file.
    const Key &changed = kKeys[data[0] % kWritten];
    const qint64 value = qint64(data[0]) * 1000003 - 100000000;
    SettingsText text(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    IsSettingsText(text.bytes());
    std::array<std::optional<qint64>, kKeys.size()> before;
    for (std::size_t k = 0; k < kKeys.size(); ++k)
        before[k] = text.number(kKeys[k].group, kKeys[k].key);

    text.setNumber(changed.group, changed.key, value);
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        const bool isChanged = &kKeys[k] == &changed;
        if (text.number(kKeys[k].group, kKeys[k].key) != (isChanged ? value : before[k]))
            std::abort();
    }
    const QByteArray once = text.bytes();
    text.setNumber(changed.group, changed.key, value);
    if (text.bytes() != once)
        std::abort();
    return 0;
}
