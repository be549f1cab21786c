// Every solve entered once, into the history that rules and the records the win dialog reads.
#pragma once

#include "core/Records.h"
#include "shell/RecordsFile.h"
#include "shell/SolveHistoryFile.h"

namespace quilterama {

class SolveBook
{
public:
    SolveBook(SolveHistoryFile history, RecordsFile &records);

    // A solve, in one step: appended to the history first, then entered into the records, which
    // a game with hints or a retry leaves as they are. The history failing to take it leaves the
    // records to take it still: the player's record is never lost to a full disk.
    RecordOutcome enter(const HistoryEntry &solve);

    // The history's solves, for the statistics; where the history holds a better solve of a board
    // than its record (records kept by another copy of the game that could not write them, an
    // edited settings file), the record is raised to it.
    SolveHistoryFile::Reading read();
    // The same in two steps, so that the reading, tens of milliseconds, can run away from the GUI
    // thread: the history's file, to read anywhere, and the reading's bests for the records.
    const SolveHistoryFile &history() const { return m_history; }
    void agree(const SolveHistoryFile::Reading &reading);

private:
    SolveHistoryFile m_history;
    RecordsFile &m_records;
};

} // namespace quilterama
