// The settings file's INI text as the game reads and writes its own keys, leaving every other
// byte of the player's as it stands.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace quilterama {

// Lines end at LF, CRLF or a lone CR. A line "[name]" (spaces around it allowed) starts the
// group name; "key=value" is an entry of the group above it (none before the first group); a
// line that begins with ';' or '#' is a comment; any other line is kept and means nothing. A
// UTF-8 byte order mark before the first line is not part of it. Keys and groups are matched as
// written, case and all; a group given twice is one group, and a key given twice is its last.
// Only whole numbers are read, as the game keeps nothing else: a value, with spaces around it or
// in double quotes, that is no decimal number within 64 bits is none. A change rewrites only the
// value it sets, or adds one line (a group and its line at the file's end), in the file's own
// line ends: comments, blank lines, order, other groups and keys, duplicates and a last line
// without terminator stay.
class SettingsText
{
public:
    SettingsText() = default;
    explicit SettingsText(QByteArray bytes);

    std::optional<qint64> number(QByteArrayView group, QByteArrayView key) const;
    // The key's last entry takes the value; a key the group lacks goes after the group's last
    // entry, in the group's last section.
    void setNumber(QByteArrayView group, QByteArrayView key, qint64 value);

    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Whether bytes can be a settings file: text without NUL bytes or control characters other
// than tab, line ends and form feed. Any 8-bit encoding passes, for a comment the player wrote in
// Latin-1 is kept byte for byte all the same.
bool IsSettingsText(QByteArrayView bytes);

} // namespace quilterama
