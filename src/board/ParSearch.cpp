// The par's worker thread.
#include "board/ParSearch.h"

#include "core/Par.h"
#include "core/Solver.h"

namespace quilterama {

// Hands table and deal requests to one worker thread and brings each par back through the event
// loop. Callers leave the latest request in a one-place slot under the mutex and wake the worker,
// which empties the slots and works unlocked. A result carries its deal's number, and deliver
// compares that with the current one before it stores the par.
ParSearch::ParSearch()
    : m_worker([this](std::stop_token end) { run(std::move(end)); })
{ }

ParSearch::~ParSearch()
{
    {
        const std::scoped_lock lock(m_mutex);
        // The search listens to m_searchStop, not to the thread's own token, so without this the
        // join could wait out the search time.
        dropDeal();
    }
    m_worker.request_stop();
    m_worker.join();
}

void ParSearch::prepare(int columns, int rows)
{
    if (!PatternDatabase::Covers(columns, rows))
        return;
    {
        const std::scoped_lock lock(m_mutex);
        m_wantedTable = Size{columns, rows};
    }
    m_wake.notify_one();
}

void ParSearch::search(const SlotGrid &dealt, std::vector<Shift> dealtBy)
{
    {
        const std::scoped_lock lock(m_mutex);
        dropDeal();
        // A stop source stays stopped once asked, so each deal needs a fresh one.
        m_searchStop = std::stop_source();
        m_wantedDeal = Deal{dealt, std::move(dealtBy), ++m_dealNumber};
    }
    m_par.reset();
    m_wake.notify_one();
}

void ParSearch::stop()
{
    const std::scoped_lock lock(m_mutex);
    dropDeal();
}

void ParSearch::forget()
{
    {
        const std::scoped_lock lock(m_mutex);
        dropDeal();
        // A par already queued for delivery now carries an old number; stop() leaves the number
        // alone, so there it still arrives.
        ++m_dealNumber;
    }
    m_par.reset();
}

void ParSearch::dropDeal()
{
    m_searchStop.request_stop();
    m_wantedDeal.reset();
}

void ParSearch::run(std::stop_token end)
{
    for (;;) {
        std::optional<Size> table;
        std::optional<Deal> deal;
        std::stop_token stop;
        {
            std::unique_lock lock(m_mutex);
            // False comes back only when the end is asked for and neither slot holds a request.
            if (!m_wake.wait(lock, end, [this] { return m_wantedTable || m_wantedDeal; }))
                return;
            table = std::exchange(m_wantedTable, std::nullopt);
            deal = std::exchange(m_wantedDeal, std::nullopt);
            stop = m_searchStop.get_token();
        }
        if (table)
            tableFor(*table, end);
        if (!deal)
            continue;
        const PatternDatabase *patterns
            = tableFor({deal->dealt.columns(), deal->dealt.rows()}, end);
        const std::optional<int> par = FindPar(deal->dealt, deal->dealtBy,
                                               {kSearchTime, SteadyElapsedTime(), stop, patterns});
        if (par)
            QMetaObject::invokeMethod(
                this, [this, number = deal->number, found = *par] { deliver(number, found); },
                Qt::QueuedConnection);
    }
}

const PatternDatabase *ParSearch::tableFor(const Size &size, std::stop_token stop)
{
    if (!PatternDatabase::Covers(size.first, size.second))
        return nullptr;
    auto &table = m_tables[size];
    if (!table) {
        std::optional<PatternDatabase> built
            = PatternDatabase::Build(size.first, size.second, std::move(stop));
        // A build that gives nothing leaves the entry null, so the next call for this size tries
        // again.
        if (built)
            table = std::make_unique<const PatternDatabase>(std::move(*built));
    }
    return table.get();
}

// On the GUI thread, in the event loop's turn: a par that came after its deal was given up is
// dropped.
void ParSearch::deliver(std::uint64_t number, int par)
{
    if (number != m_dealNumber)
        return;
    m_par = par;
    emit found(par);
}

} // namespace quilterama
