// The records kept across runs in the player's settings file, with this run's own copy of them.
#pragma once

#include "core/Records.h"
#include "media/SettingsFile.h"

#include <QString>

#include <map>

namespace quilterama {

// A record's moves, milliseconds and check in a group of the settings file, whichever group it
// is; a group that does not hold one whole is no record. Writing takes a record with both.
Record ReadRecordGroup(const SettingsText &text, const QByteArray &group);
void WriteRecordGroup(SettingsText &text, const QByteArray &group, const Record &record);

// Each board's record is a group of the INI file, [record-3x2-4] for 3 columns, 2 rows and 4
// shuffle turns, with its moves, its milliseconds and a check of the two; a group with a value
// out of range or a check that does not match (a hand edit, a file cut short) is no record. The
// file is the player's SettingsFile: a reader never sees half a file, and a won game is entered
// under the file's lock, from reading the record to writing it, so that two games won at once
// never write back a record worse than the other's.
class RecordsFile
{
public:
    // The settings file; an empty name keeps the records of this run only.
    explicit RecordsFile(QString settingsFile);

    // The record of a board as the file holds it now.
    Record read(const RecordBoard &board) const;
    // A won game, against the better of the file's record and this run's: the file is written
    // when the game sets a record. A file that cannot be written leaves this run's records
    // standing, and the game is never lost for it.
    RecordOutcome enter(const RecordBoard &board, const GameResult &result);
    // The best of a board's solves in the history, which rules where the two disagree: the
    // file's record and this run's are raised to it where it is better.
    void agree(const RecordBoard &board, const Record &history);

private:
    SettingsFile m_file;
    std::map<RecordBoard, Record> m_thisRun;
};

} // namespace quilterama
