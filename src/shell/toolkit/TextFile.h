// Sequential text input by file number. (Stand-in until the I/O work lands.)
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace quilterama {

// Reads whole text files into memory and hands out their lines one by one under a caller-chosen
// number. A number from FreeFile() stays free until OpenForInput() succeeds with it, and Close()
// frees it again.
class TextFiles
{
public:
    int FreeFile() const
    {
        int number = 1;
        while (m_open.count(number) > 0)
            ++number;
        return number;
    }

    bool OpenForInput(const QString &path, int fileNumber)
    {
        QFile file(path);
        if (fileNumber < 1 || m_open.count(fileNumber) > 0 || !file.open(QIODevice::ReadOnly))
            return false;
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // A final newline leaves an empty last piece: "a\nb\n" splits into "a", "b" and "", and an
        // empty file ends up with no lines.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        m_open[fileNumber] = { lines, 0 };
        return true;
    }

    std::optional<QString> LineInput(int fileNumber)
    {
        const auto it = m_open.find(fileNumber);
        if (it == m_open.end() || it->second.next >= it->second.lines.size())
            return std::nullopt;
        return it->second.lines.at(it->second.next++);
    }

    bool Close(int fileNumber) { return m_open.erase(fileNumber) > 0; }

private:
    struct OpenFile
    {
        QStringList lines;
        qsizetype next = 0;
    };

    std::map<int, OpenFile> m_open;
};

} // namespace quilterama
