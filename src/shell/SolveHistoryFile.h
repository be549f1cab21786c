// The solve history in the player's data folder: a line appended at every solve in one write,
// never rewritten, and read back only when the statistics or an export ask, as hostile input.
#pragma once

#include "core/SolveHistory.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <string>

namespace quilterama {

class SolveHistoryFile
{
public:
    // The statistics read the history's last 16 MiB: 50,000 solves of a few dozen moves, or
    // 10,000 of 200 moves on 7 x 7.
    static constexpr qint64 kReadBytes = qint64{16} << 20;
    // An export reads the whole history, a mebibyte at a time, up to this; a larger file is no
    // history.
    static constexpr qint64 kLargestFile = qint64{1} << 30;

    // history.csv (PlayerFiles::historyFile); an empty name keeps no history.
    explicit SolveHistoryFile(QString path);

    // Appends the solve's line with one write(2) to the file opened for appending, so that two
    // games appending at once never mix their lines; the header comes first in a new file, and a
    // line cut short by a crash is ended first, so it is kept, and never joined to the new one.
    // The file (0600) and its folders (0700) are made when missing. False, with a warning on the
    // terminal, when it cannot be written: the name is no regular file, or the disk is full.
    bool append(const HistoryEntry &entry) const;

    struct Reading
    {
        HistoryReading history;
        // Bytes at the start of a history longer than kReadBytes that were not read, the first
        // line read in part included.
        qint64 leftOut = 0;
        // Why the file could not be read at all (no regular file, unreadable); empty when it was
        // read or there is none.
        QString problem;
    };

    // The solves of the history's last kReadBytes, for the statistics.
    Reading read() const;

    struct Export
    {
        bool written = false;
        int solves = 0;
        int leftOut = 0; // lines that did not read, broken or foreign, not exported
        QString problem; // why nothing was written
    };

    // The whole history as a spreadsheet reads it: the header and every solve that reads, each
    // line written anew, to a file that is written beside its place and renamed over it, so a
    // failed export leaves what was there. A name that is no regular file, or is the history
    // itself, is refused.
    Export exportTo(const QString &destination) const;
    // The same into an open device, as the standard output.
    Export exportTo(QIODevice &destination) const;

private:
    QString m_path;
};

// A solve's moment as the history writes it, "2026-12-31T17:05:09+01:00": the local time with its
// offset from UTC, to the second.
std::string MomentOfSolve(const QDateTime &when);

} // namespace quilterama
