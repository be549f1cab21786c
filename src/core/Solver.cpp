// The exact search on a compact copy of the position, with its lower bound kept up to date shift
// by shift.
#include "core/Solver.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quilterama {

namespace {

constexpr int maxSide = 7;
constexpr int maxTiles = maxSide * maxSide;
constexpr int maxDistance = maxSide / 2;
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

// The distances of one axis: their sum and how many tiles stand at each distance.
struct AxisDistances
{
    int sum = 0;
    std::array<int, maxDistance + 1> count{};

    void move(int from, int to)
    {
        sum += to - from;
        --count[static_cast<std::size_t>(from)];
        ++count[static_cast<std::size_t>(to)];
    }

    // Each shift across this axis moves `length` tiles by at most one each, and one tile at most.
    int shiftsNeeded(int length) const
    {
        int largest = maxDistance;
        while (largest > 0 && count[static_cast<std::size_t>(largest)] == 0)
            --largest;
        return std::max((sum + length - 1) / length, largest);
    }
};

class Search
{
public:
    Search(const SlotGrid &grid, int columns, int rows, const SearchBudget &budget);

    ExactSolution run();

private:
    int lowerBound() const
    {
        return m_horizontal.shiftsNeeded(m_columns) + m_vertical.shiftsNeeded(m_rows);
    }
    bool allowed(const Move &move, const LastMove &last) const;
    void apply(const Move &move);
    void undo(const Move &move) { apply({move.column, !move.forward, move.line}); }
    bool outOfTime();
    bool deepen(int depth, int bound, const LastMove &last);

    int m_columns;
    int m_rows;
    const SearchBudget &m_budget;
    std::chrono::nanoseconds m_start{};
    std::array<std::uint8_t, maxTiles> m_cells{}; // slot (x, y) at y * columns + x
    std::array<std::array<std::uint8_t, maxSide>, maxTiles> m_columnDistance{}; // [tile][x]
    std::array<std::array<std::uint8_t, maxSide>, maxTiles> m_rowDistance{}; // [tile][y]
    AxisDistances m_horizontal;
    AxisDistances m_vertical;
    std::vector<Move> m_moves;
    std::vector<Move> m_path;
    int m_nextBound = unbounded;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_nextClockRead = nodesPerClockRead;
    bool m_outOfTime = false;
};

Search::Search(const SlotGrid &grid, int columns, int rows, const SearchBudget &budget)
    : m_columns(columns)
    , m_rows(rows)
    , m_budget(budget)
{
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
    for (int tile = 0; tile < tileCount; ++tile) {
        auto &toColumn = m_columnDistance[static_cast<std::size_t>(tile)];
        for (int x = 0; x < columns; ++x)
            toColumn[static_cast<std::size_t>(x)]
                = static_cast<std::uint8_t>(wrapDistance(x, tile % columns, columns));
        auto &toRow = m_rowDistance[static_cast<std::size_t>(tile)];
        for (int y = 0; y < rows; ++y)
            toRow[static_cast<std::size_t>(y)]
                = static_cast<std::uint8_t>(wrapDistance(y, tile / columns, rows));
    }
    for (int slot = 0; slot < tileCount; ++slot) {
        const auto tile = m_cells[static_cast<std::size_t>(slot)];
        const int h = m_columnDistance[tile][static_cast<std::size_t>(slot % columns)];
        const int v = m_rowDistance[tile][static_cast<std::size_t>(slot / columns)];
        m_horizontal.sum += h;
        ++m_horizontal.count[static_cast<std::size_t>(h)];
        m_vertical.sum += v;
        ++m_vertical.count[static_cast<std::size_t>(v)];
    }
    // Lines that are likelier to matter first: rows, then columns, each forward then backward.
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

void Search::apply(const Move &move)
{
    const int length = move.column ? m_rows : m_columns;
    const int stride = move.column ? m_columns : 1;
    const int first = move.column ? move.line : move.line * m_columns;
    auto cell = [&](int i) -> std::uint8_t & {
        return m_cells[static_cast<std::size_t>(first + i * stride)];
    };
    if (move.forward) {
        const std::uint8_t saved = cell(0);
        for (int i = 1; i < length; ++i)
            cell(i - 1) = cell(i);
        cell(length - 1) = saved;
    } else {
        const std::uint8_t saved = cell(length - 1);
        for (int i = length - 1; i > 0; --i)
            cell(i) = cell(i - 1);
        cell(0) = saved;
    }
    AxisDistances &axis = move.column ? m_vertical : m_horizontal;
    const auto &distance = move.column ? m_rowDistance : m_columnDistance;
    for (int i = 0; i < length; ++i) {
        const int from = move.forward ? (i + 1) % length : (i + length - 1) % length;
        const auto &toHome = distance[cell(i)];
        axis.move(toHome[static_cast<std::size_t>(from)], toHome[static_cast<std::size_t>(i)]);
    }
}

bool Search::outOfTime()
{
    if (m_nodes >= m_nextClockRead) {
        m_nextClockRead = m_nodes + nodesPerClockRead;
        if (m_budget.clock() - m_start >= m_budget.time)
            m_outOfTime = true;
    }
    return m_outOfTime;
}

bool Search::deepen(int depth, int bound, const LastMove &last)
{
    std::array<Child, 4 * maxSide> children;
    std::size_t childCount = 0;
    for (const Move &move : m_moves) {
        if (!allowed(move, last))
            continue;
        apply(move);
        ++m_nodes;
        const int childBound = depth + 1 + lowerBound();
        if (childBound == depth + 1) { // every tile is home
            m_path.push_back(move);
            return true;
        }
        undo(move);
        if (childBound > bound)
            m_nextBound = std::min(m_nextBound, childBound);
        else
            children[childCount++] = {move, childBound};
    }
    if (outOfTime())
        return false;
    std::stable_sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(childCount),
                     [](const Child &a, const Child &b) { return a.bound < b.bound; });
    for (std::size_t i = 0; i < childCount; ++i) {
        const Move &move = children[i].move;
        const bool repeat = last.any && last.move.column == move.column
            && last.move.line == move.line && last.move.forward == move.forward;
        apply(move);
        m_path.push_back(move);
        if (deepen(depth + 1, bound, {true, move, repeat ? last.repeats + 1 : 1}))
            return true;
        m_path.pop_back();
        undo(move);
        if (m_outOfTime)
            return false;
    }
    return false;
}

ExactSolution Search::run()
{
    m_start = m_budget.clock();
    for (int bound = lowerBound(); bound < m_budget.lengthBelow; bound = m_nextBound) {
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

ExactSolution SolveExact(const SlotGrid &grid, int columns, int rows, const SearchBudget &budget)
{
    return Search(grid, columns, rows, budget).run();
}

} // namespace quilterama
