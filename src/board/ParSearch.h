// The par of each deal looked for on a thread of its own, the board size's pattern table built
// there once, as soon as the size is known: the board's input never waits for either.
#pragma once

#include "core/PatternDatabase.h"
#include "core/Shift.h"
#include "core/SlotGrid.h"

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace quilterama {

class ParSearch : public QObject
{
    Q_OBJECT

public:
    // What one deal's search may take. Every 3 x 3 and 4 x 4 par is found well within it; on
    // larger boards the few searches that would go on are given up rather than keep a core busy
    // through the whole game.
    static constexpr std::chrono::seconds kSearchTime{10};

    ParSearch();
    // Whatever runs is stopped, and the thread joined.
    ~ParSearch() override;
    ParSearch(const ParSearch &) = delete;
    ParSearch &operator=(const ParSearch &) = delete;

    // A board of this size is built: its table is made now, unless it was before.
    void prepare(int columns, int rows);
    // The dealt position's par is looked for, dealtBy being the shifts that led there from home;
    // the search for the deal before is given up, and its par forgotten.
    void search(const SlotGrid &dealt, std::vector<Shift> dealtBy);
    // The search under way is given up; a par already found stays.
    void stop();
    // A new board: no par, and no search.
    void forget();

    // The last deal's par, once found.
    std::optional<int> par() const { return m_par; }

signals:
    void found(int par);

private:
    using Size = std::pair<int, int>;
    struct Deal
    {
        SlotGrid dealt;
        std::vector<Shift> dealtBy;
        std::uint64_t number;
    };

    // The worker's loop: the table wanted, then the deal wanted, until the end is asked for.
    void run(std::stop_token end);
    // The worker's own tables, one per size, each built once.
    const PatternDatabase *tableFor(const Size &size, std::stop_token stop);
    void deliver(std::uint64_t number, int par);
    // The search under way, and any deal still waiting for one, given up; the lock is held.
    void dropDeal();

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::optional<Size> m_wantedTable;
    std::optional<Deal> m_wantedDeal;
    std::stop_source m_searchStop;
    // The number of the last deal, so that the par of one given up is never taken for it.
    std::uint64_t m_dealNumber = 0;
    std::optional<int> m_par;
    std::map<Size, std::unique_ptr<const PatternDatabase>> m_tables;
    // Last: it starts once the rest is made, and is joined before the rest goes.
    std::jthread m_worker;
};

} // namespace quilterama
