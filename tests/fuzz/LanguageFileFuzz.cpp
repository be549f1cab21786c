// The language file read from any bytes, through the same opening and decoding as the game's own
// file: never a crash or a hang, every role has one line of text, and filling any line's
// placeholders never fails.
#include "media/LanguageFile.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The bytes as a file of their own, in memory: a regular file, as the reader demands.
class MemoryFile
{
public:
    MemoryFile(const std::uint8_t *data, std::size_t size)
        : m_fd(memfd_create("idioma.txt", MFD_CLOEXEC))
    {
        if (m_fd < 0 || write(m_fd, data, size) != static_cast<ssize_t>(size))
            std::abort();
    }
    ~MemoryFile() { close(m_fd); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }

private:
    int m_fd;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quilterama;
    const MemoryFile file(data, size);
    const LanguageTexts texts = ReadLanguageFile(file.path());
    for (int k = 0; k < kLanguageLineCount; ++k) {
        const auto line = LanguageLine(k);
        if (texts[line].contains(u'\n') || texts[line].contains(u'\r'))
            std::abort();
        texts.withNumber(line, 7);
        texts.withValues(line, {QStringLiteral("%2"), QStringLiteral("%1")});
    }
    return 0;
}
