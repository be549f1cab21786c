// A solve into the history and the records, and the records brought up to the history's bests.
#include "shell/SolveBook.h"

#include <map>
#include <utility>

namespace quilterama {
namespace {

// The fewest moves and the shortest time of each board's counted solves, as the records keep them.
std::map<RecordBoard, Record> BestsOf(const std::vector<HistoryEntry> &entries)
{
    std::map<RecordBoard, Record> bests;
    for (const HistoryEntry &entry : entries) {
        const Solve &solve = entry.solve;
        if (IsCounted(solve)) {
            Record &best = bests[solve.board];
            best = Best(best, {solve.moves, solve.time});
        }
    }
    return bests;
}

} // namespace

SolveBook::SolveBook(SolveHistoryFile history, RecordsFile &records)
    : m_history(std::move(history))
    , m_records(records)
{ }

RecordOutcome SolveBook::enter(const HistoryEntry &solve)
{
    m_history.append(solve);
    const Solve &played = solve.solve;
    if (played.retried) {
        const Record kept = m_records.read(played.board);
        return {kept, kept};
    }
    return m_records.enter(played.board, {played.moves, played.time, played.hints});
}

SolveHistoryFile::Reading SolveBook::read()
{
    SolveHistoryFile::Reading reading = m_history.read();
    agree(reading);
    return reading;
}

void SolveBook::agree(const SolveHistoryFile::Reading &reading)
{
    for (const auto &[board, best] : BestsOf(reading.history.entries))
        m_records.agree(board, best);
}

} // namespace quilterama
