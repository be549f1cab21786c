// The settings file's INI text: the game's own keys read and written in place.
#include "media/SettingsText.h"

#include <utility>

namespace quilterama {
namespace {

const QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The part of bytes from begin to end without the blanks at either side, as positions.
std::pair<qsizetype, qsizetype> trimmed(QByteArrayView bytes, qsizetype begin, qsizetype end)
{
    while (begin < end && isBlank(bytes[begin]))
        ++begin;
    while (end > begin && isBlank(bytes[end - 1]))
        --end;
    return {begin, end};
}

// One line of the text, by positions in it, and what it means.
struct Line
{
    enum class Kind { Other, Header, Entry };
    qsizetype end = 0; // where the line's own bytes end and its terminator begins
    qsizetype next = 0; // where the next line begins
    Kind kind = Kind::Other;
    QByteArrayView group; // a header's name, or the group an entry belongs to
    QByteArrayView key;
    qsizetype valueBegin = 0;
    qsizetype valueEnd = 0;
};

// Calls visit for every line of bytes, in order.
template<typename Visit>
void forEachLine(QByteArrayView bytes, Visit visit)
{
    QByteArrayView group;
    qsizetype begin = bytes.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (begin < bytes.size()) {
        Line line;
        line.end = begin;
        while (line.end < bytes.size() && bytes[line.end] != '\n' && bytes[line.end] != '\r')
            ++line.end;
        line.next = line.end;
        if (line.next < bytes.size() && bytes[line.next] == '\r')
            ++line.next;
        if (line.next < bytes.size() && bytes[line.next] == '\n')
            ++line.next;
        const auto [first, last] = trimmed(bytes, begin, line.end);
        const QByteArrayView text = bytes.sliced(first, last - first);
        const qsizetype equals = text.indexOf('=');
        if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
            line.kind = Line::Kind::Header;
            group = text.sliced(1, text.size() - 2);
        } else if (!text.startsWith(';') && !text.startsWith('#') && equals > 0) {
            const auto [keyBegin, keyEnd] = trimmed(bytes, first, first + equals);
            std::tie(line.valueBegin, line.valueEnd) = trimmed(bytes, first + equals + 1, last);
            line.key = bytes.sliced(keyBegin, keyEnd - keyBegin);
            line.kind = line.key.isEmpty() ? Line::Kind::Other : Line::Kind::Entry;
        }
        line.group = group;
        visit(line);
        begin = line.next;
    }
}

std::optional<qint64> wholeNumber(QByteArrayView value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.sliced(1, value.size() - 2);
    bool ok = false;
    const qint64 number = value.toByteArray().toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// The terminator the file's lines end with, so that a line the game adds matches them.
QByteArray lineEndOf(QByteArrayView bytes)
{
    QByteArray end = "\n";
    bool found = false;
    forEachLine(bytes, [&](const Line &line) {
        if (!found && line.next > line.end) {
            end = bytes.sliced(line.end, line.next - line.end).toByteArray();
            found = true;
        }
    });
    return end;
}

bool endsWithLineEnd(QByteArrayView bytes)
{
    return bytes.endsWith('\n') || bytes.endsWith('\r');
}

} // namespace

SettingsText::SettingsText(QByteArray bytes)
    : m_bytes(std::move(bytes))
{ }

std::optional<qint64> SettingsText::number(QByteArrayView group, QByteArrayView key) const
{
    std::optional<qint64> found;
    bool given = false;
    forEachLine(m_bytes, [&](const Line &line) {
        if (line.kind == Line::Kind::Entry && line.group == group && line.key == key) {
            found = wholeNumber(
                QByteArrayView(m_bytes).sliced(line.valueBegin, line.valueEnd - line.valueBegin));
            given = true;
        }
    });
    return given ? found : std::nullopt;
}

void SettingsText::setNumber(QByteArrayView group, QByteArrayView key, qint64 value)
{
    const QByteArray number = QByteArray::number(value);
    std::optional<std::pair<qsizetype, qsizetype>> lastValue;
    // After the last line of the group's last section that is its header or an entry.
    std::optional<Line> lastOfGroup;
    forEachLine(m_bytes, [&](const Line &line) {
        if (line.kind == Line::Kind::Other || line.group != group)
            return;
        lastOfGroup = line;
        if (line.kind == Line::Kind::Entry && line.key == key)
            lastValue = {line.valueBegin, line.valueEnd};
    });
    if (lastValue) {
        m_bytes.replace(lastValue->first, lastValue->second - lastValue->first, number);
        return;
    }
    const QByteArray end = lineEndOf(m_bytes);
    const QByteArray entry = key.toByteArray() + '=' + number;
    if (lastOfGroup) {
        // A last line without terminator gets one before the new line, and keeps having none.
        const bool last = lastOfGroup->next == lastOfGroup->end;
        m_bytes.insert(lastOfGroup->next, last ? end + entry : entry + end);
        return;
    }
    if (!m_bytes.isEmpty() && !endsWithLineEnd(m_bytes))
        m_bytes += end;
    if (!m_bytes.isEmpty())
        m_bytes += end;
    m_bytes += '[' + group.toByteArray() + ']' + end + entry + end;
}

bool IsSettingsText(QByteArrayView bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || byte == 0x7F)
            return false;
    }
    return true;
}

} // namespace quilterama
