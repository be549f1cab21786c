// The history's export from a history file of any bytes: never a crash or a hang; it is always
// written, holds exactly the solves the history's reader takes from the file, nothing else, and
// exported again is the same text.
#include "core/SolveHistory.h"
#include "shell/SolveHistoryFile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

QByteArray Exported(const QString &history, const QByteArray &content)
{
    QFile file(history);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(content) != content.size())
        std::abort();
    file.close();
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!quilterama::SolveHistoryFile(history).exportTo(out).written)
        std::abort();
    return out.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quilterama;
    static const QTemporaryDir folder;
    const QString history = folder.filePath(QStringLiteral("history.csv"));
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray exported = Exported(history, content);
    const HistoryReading read = ReadHistory(std::string_view(content.constData(), size));
    const HistoryReading clean
        = ReadHistory(std::string_view(exported.constData(), exported.size()));
    if (!(clean.entries == read.entries) || clean.broken != 0 || clean.foreign != 0
        || Exported(history, exported) != exported)
        std::abort();
    return 0;
}
