// The exact search on a compact copy of the position, with its lower bound kept up to date shift
// by shift.
#include "core/Solver.h"

#include "core/PatternDatabase.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <span>
#include <stdexcept>

namespace quilterama {

namespace {

constexpr int maxSide = 7;
constexpr int maxTiles = maxSide * maxSide;
constexpr std::uint64_t nodesPerClockRead = 1024;
constexpr int unbounded = std::numeric_limits<int>::max();

struct Move
{
    bool column;
    bool forward; // up or left
    int line;
};

// The last shift of the path and how many times in a row it was made.
struct LastMove
{
    bool any = false;
    Move move{};
    int repeats = 0;
};

struct Child
{
    Move move;
    int bound;
    int change; // of the distance sum along the move's axis
};

Shift toShift(const Move &move)
{
    using Direction = Shift::Direction;
    if (move.column)
        return {move.forward ? Direction::ColumnUp : Direction::ColumnDown, move.line};
    return {move.forward ? Direction::RowLeft : Direction::RowRight, move.line};
}

int wrapDistance(int from, int to, int length)
{
    const int d = std::abs(from - to);
    return std::min(d, length - d);
}

// A row shift moves each of its `columns` tiles by at most one column, a column shift none: so
// at least ceil(sum of horizontal wrap distances / columns) row shifts are needed, and the column
// shifts likewise.
int shiftsNeeded(int distanceSum, int length)
{
    return (distanceSum + length - 1) / length;
}

// How a tile's distance from home changes when a shift takes it from position i of a line:
// [forward][tile][i], for the row shifts or the column shifts.
using DistanceSteps = std::array<std::array<std::array<std::int8_t, maxSide>, maxTiles>, 2>;

void fillSteps(DistanceSteps &steps, int tile, int home, int length)
{
    for (int i = 0; i < length; ++i) {
        const int now = wrapDistance(i, home, length);
        const auto t = static_cast<std::size_t>(tile);
        const auto at = static_cast<std::size_t>(i);
        steps[1][t][at]
            = static_cast<std::int8_t>(wrapDistance((i + length - 1) % length, home, length) - now);
        steps[0][t][at]
            = static_cast<std::int8_t>(wrapDistance((i + 1) % length, home, length) - now);
    }
}

class Search
{
public:
    Search(const SlotGrid &grid, const SearchBudget &budget);

    ExactSolution run();

private:
    int lowerBound() const
    {
        return shiftsNeeded(m_horizontal, m_columns) + shiftsNeeded(m_vertical, m_rows);
    }
    bool allowed(const Move &move, const LastMove &last) const;
    std::uint8_t &cell(const Move &move, int i)
    {
        const int slot = move.column ? i * m_columns + move.line : move.line * m_columns + i;
        return m_cells[static_cast<std::size_t>(slot)];
    }
    // How the move would change the sum of distances along its axis, without making it.
    int distanceChange(const Move &move);
    // The move made, its change of the distance sum already known; taking it back changes the
    // sum by as much the other way.
    void apply(const Move &move, int change);
    void undo(const Move &move, int change)
    {
        apply({move.column, !move.forward, move.line}, -change);
    }
    bool outOfTime();
    // The patterns' lower bound, 0 without them; the reading may end once it exceeds `enough`.
    int patternBound(int enough) const;
    // Whether the position just reached at `depth` may still be home within the bound.
    bool patternsAllow(int depth, int bound);
    bool deepen(int depth, int bound, const LastMove &last);

    int m_columns;
    int m_rows;
    const SearchBudget &m_budget;
    std::chrono::nanoseconds m_start{};
    std::array<std::uint8_t, maxTiles> m_cells{}; // slot (x, y) at y * columns + x
    DistanceSteps m_rowSteps{};
    DistanceSteps m_columnSteps{};
    int m_horizontal = 0; // the sums of the tiles' wrap distances from their home column and row
    int m_vertical = 0;
    std::vector<Move> m_moves;
    std::vector<Move> m_path;
    int m_nextBound = unbounded;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_nextClockRead = nodesPerClockRead;
    bool m_outOfTime = false;
};

Search::Search(const SlotGrid &grid, const SearchBudget &budget)
    : m_columns(grid.columns())
    , m_rows(grid.rows())
    , m_budget(budget)
{
    const int columns = m_columns;
    const int rows = m_rows;
    if (columns < 2 || columns > maxSide || rows < 2 || rows > maxSide)
        throw std::invalid_argument("SolveExact: grid size outside 2..7");
    const int tileCount = columns * rows;
    std::array<bool, maxTiles> seen{};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int tile = grid.at(x, y);
            if (tile < 0 || tile >= tileCount || seen[static_cast<std::size_t>(tile)])
                throw std::invalid_argument("SolveExact: the grid is not a permutation of tiles");
            seen[static_cast<std::size_t>(tile)] = true;
            m_cells[static_cast<std::size_t>(y * columns + x)] = static_cast<std::uint8_t>(tile);
        }
    }
    if (budget.patterns
        && (budget.patterns->columns() != columns || budget.patterns->rows() != rows))
        throw std::invalid_argument("SolveExact: the patterns are of another grid size");
    for (int tile = 0; tile < tileCount; ++tile) {
        fillSteps(m_rowSteps, tile, tile % columns, columns);
        fillSteps(m_columnSteps, tile, tile / columns, rows);
    }
    for (int slot = 0; slot < tileCount; ++slot) {
        const int tile = m_cells[static_cast<std::size_t>(slot)];
        m_horizontal += wrapDistance(slot % columns, tile % columns, columns);
        m_vertical += wrapDistance(slot / columns, tile / columns, rows);
    }
    // The order candidates are weighed in, which children of equal bound keep: rows, then
    // columns, each forward then backward.
    for (const bool column : {false, true})
        for (const bool forward : {true, false})
            for (int line = 0; line < (column ? columns : rows); ++line)
                m_moves.push_back({column, forward, line});
}

// Keeps one shortest path of each set that differs only in order of parallel shifts: within a
// run of parallel shifts lines ascend, and a line turns one way by at most half its length (on a
// line of even length n, n / 2 only forward). A shortest way home can always be written so.
bool Search::allowed(const Move &move, const LastMove &last) const
{
    const int length = move.column ? m_rows : m_columns;
    const int limit = move.forward ? length / 2 : (length - 1) / 2;
    if (limit == 0)
        return false;
    if (!last.any || last.move.column != move.column || move.line > last.move.line)
        return true;
    if (move.line < last.move.line)
        return false;
    return move.forward == last.move.forward && last.repeats < limit;
}

int Search::distanceChange(const Move &move)
{
    const int length = move.column ? m_rows : m_columns;
    const auto &steps = (move.column ? m_columnSteps : m_rowSteps)[move.forward ? 1 : 0];
    int change = 0;
    for (int i = 0; i < length; ++i)
        change += steps[cell(move, i)][static_cast<std::size_t>(i)];
    return change;
}

void Search::apply(const Move &move, int change)
{
    (move.column ? m_vertical : m_horizontal) += change;
    const int length = move.column ? m_rows : m_columns;
    if (move.forward) {
        const std::uint8_t saved = cell(move, 0);
        for (int i = 1; i < length; ++i)
            cell(move, i - 1) = cell(move, i);
        cell(move, length - 1) = saved;
    } else {
        const std::uint8_t saved = cell(move, length - 1);
        for (int i = length - 1; i > 0; --i)
            cell(move, i) = cell(move, i - 1);
        cell(move, 0) = saved;
    }
}

bool Search::outOfTime()
{
    if (m_nodes >= m_nextClockRead) {
        m_nextClockRead = m_nodes + nodesPerClockRead;
        if (m_budget.stop.stop_requested() || m_budget.clock() - m_start >= m_budget.time)
            m_outOfTime = true;
    }
    return m_outOfTime;
}

int Search::patternBound(int enough) const
{
    if (!m_budget.patterns)
        return 0;
    const auto tileCount = static_cast<std::size_t>(m_columns * m_rows);
    return m_budget.patterns->lowerBound(std::span(m_cells).first(tileCount), enough);
}

bool Search::patternsAllow(int depth, int bound)
{
    const int needed = depth + patternBound(bound - depth);
    if (needed <= bound)
        return true;
    m_nextBound = std::min(m_nextBound, needed);
    return false;
}

bool Search::deepen(int depth, int bound, const LastMove &last)
{
    std::array<Child, 4 * maxSide> children;
    std::size_t childCount = 0;
    for (const Move &move : m_moves) {
        if (!allowed(move, last))
            continue;
        ++m_nodes;
        const int change = distanceChange(move);
        const int childBound = depth + 1
            + (move.column ? shiftsNeeded(m_horizontal, m_columns)
                       + shiftsNeeded(m_vertical + change, m_rows)
                           : shiftsNeeded(m_horizontal + change, m_columns)
                       + shiftsNeeded(m_vertical, m_rows));
        if (childBound == depth + 1) { // every tile is home
            m_path.push_back(move);
            return true;
        }
        if (childBound > bound)
            m_nextBound = std::min(m_nextBound, childBound);
        else
            children[childCount++] = {move, childBound, change};
    }
    if (outOfTime())
        return false;
    std::stable_sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(childCount),
                     [](const Child &a, const Child &b) { return a.bound < b.bound; });
    for (std::size_t i = 0; i < childCount; ++i) {
        const Move &move = children[i].move;
        const bool repeat = last.any && last.move.column == move.column
            && last.move.line == move.line && last.move.forward == move.forward;
        apply(move, children[i].change);
        if (patternsAllow(depth + 1, bound)) {
            m_path.push_back(move);
            if (deepen(depth + 1, bound, {true, move, repeat ? last.repeats + 1 : 1}))
                return true;
            m_path.pop_back();
        }
        undo(move, children[i].change);
        if (m_outOfTime)
            return false;
    }
    return false;
}

ExactSolution Search::run()
{
    m_start = m_budget.clock();
    for (int bound = std::max(lowerBound(), patternBound(unbounded)); bound < m_budget.lengthBelow;
         bound = m_nextBound) {
        if (bound == 0)
            return {ExactSolution::Outcome::Found, {}, m_nodes};
        m_nextBound = unbounded;
        if (deepen(0, bound, {})) {
            std::vector<Shift> shifts;
            std::transform(m_path.begin(), m_path.end(), std::back_inserter(shifts), toShift);
            return {ExactSolution::Outcome::Found, shifts, m_nodes};
        }
        if (m_outOfTime)
            return {ExactSolution::Outcome::OutOfTime, {}, m_nodes};
    }
    return {ExactSolution::Outcome::NoneShorter, {}, m_nodes};
}

} // namespace

ElapsedTime SteadyElapsedTime()
{
    return [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

ExactSolution SolveExact(const SlotGrid &grid, const SearchBudget &budget)
{
    return Search(grid, budget).run();
}

} // namespace quilterama
