// Sequential text input by file number, as the language file is read.
#include "media/TextFile.h"

#include "media/RegularFile.h"

#include <QByteArrayView>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace quilterama {
namespace {

constexpr qint64 kReadLimit = 1 << 20;

QString decodeText(QByteArrayView bytes)
{
    const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(byteOrderMark))
        bytes = bytes.sliced(byteOrderMark.size());
    // Stateful, so a character cut at the read limit is dropped rather than taken for bad UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252");
    return windows1252(bytes);
}

QStringList splitLines(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // The piece after a final terminator, or of an empty file, is no line.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

int TextFiles::FreeFile() const
{
    int number = 1;
    while (m_open.contains(number))
        ++number;
    return number;
}

bool TextFiles::OpenForInput(const QString &path, int fileNumber)
{
    if (fileNumber < 1 || m_open.contains(fileNumber) || path.isEmpty())
        return false;
    // Any size: no more than the read limit is read.
    QFile file;
    if (OpenRegularFile(file, path, kAnySize))
        return false;
    m_open[fileNumber].lines = splitLines(decodeText(file.read(kReadLimit)));
    return true;
}

std::optional<QString> TextFiles::LineInput(int fileNumber)
{
    const auto open = m_open.find(fileNumber);
    if (open == m_open.end() || open->second.next >= open->second.lines.size())
        return std::nullopt;
    return open->second.lines.at(open->second.next++);
}

bool TextFiles::Close(int fileNumber)
{
    return m_open.erase(fileNumber) > 0;
}

} // namespace quilterama
