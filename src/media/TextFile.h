// Sequential text input by file number, as the language file is read.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace quilterama {

// Opening reads the lines of a regular file at once (OpenRegularFile: a pipe or a device is none),
// at most its first mebibyte, so a huge or binary file cannot exhaust memory. Text is UTF-8 (a
// leading byte order mark is dropped), or Windows-1252 when it is not valid UTF-8. A line ends at
// LF, CRLF or CR and is kept as it stands, spaces and all; a last line without terminator is a
// line. Failures are return values; nothing is printed.
class TextFiles
{
public:
    // The lowest number not open; it is not reserved until opened.
    int FreeFile() const;
    // False when the number is below 1 or already open, or the file cannot be read.
    bool OpenForInput(const QString &path, int fileNumber);
    // The next line; nullopt at the end of the file or when the number is not open.
    std::optional<QString> LineInput(int fileNumber);
    // False when the number is not open.
    bool Close(int fileNumber);

private:
    struct OpenFile
    {
        QStringList lines;
        qsizetype next = 0;
    };

    std::map<int, OpenFile> m_open;
};

} // namespace quilterama
