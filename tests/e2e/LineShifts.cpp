// Row and column shifts on arrangements, and a breadth-first search for the shortest solution.
#include "LineShifts.h"

#include <deque>
#include <map>
#include <numeric>

namespace e2e {
namespace {

// Models tile shifts on a plain vector and searches for the fewest that restore the solved order.
// allShifts lists the possible moves, two per column and two per row. shortestSolution applies
// them, through shifted, to each arrangement it takes from its queue, then walks back from the
// goal along the links it recorded.
std::vector<Shift> allShifts(int columns, int rows)
{
    std::vector<Shift> shifts;
    for (int column = 0; column < columns; ++column) {
        shifts.push_back({Shift::Kind::ColumnUp, column});
        shifts.push_back({Shift::Kind::ColumnDown, column});
    }
    for (int row = 0; row < rows; ++row) {
        shifts.push_back({Shift::Kind::RowLeft, row});
        shifts.push_back({Shift::Kind::RowRight, row});
    }
    return shifts;
}

} // namespace

Arrangement solvedArrangement(int columns, int rows)
{
    Arrangement tiles(static_cast<std::size_t>(columns * rows));
    std::iota(tiles.begin(), tiles.end(), 0);
    return tiles;
}

Arrangement shifted(const Arrangement &tiles, Shift shift, int columns, int rows)
{
    Arrangement moved = tiles;
    const auto slot = [columns](int x, int y) {
        return static_cast<std::size_t>(y * columns + x);
    };
    // A column holds as many tiles as there are rows; the test relies on both column kinds coming
    // first in the enum. Reading from tiles and writing to moved keeps the wrapped tile from being
    // overwritten: with 3 rows, ColumnUp fills rows 0, 1, 2 from 1, 2, 0.
    for (int i = 0; i < (shift.kind <= Shift::Kind::ColumnDown ? rows : columns); ++i) {
        switch (shift.kind) {
        case Shift::Kind::ColumnUp:
            moved[slot(shift.line, i)] = tiles[slot(shift.line, (i + 1) % rows)];
            break;
        case Shift::Kind::ColumnDown:
            moved[slot(shift.line, (i + 1) % rows)] = tiles[slot(shift.line, i)];
            break;
        case Shift::Kind::RowLeft:
            moved[slot(i, shift.line)] = tiles[slot((i + 1) % columns, shift.line)];
            break;
        case Shift::Kind::RowRight:
            moved[slot((i + 1) % columns, shift.line)] = tiles[slot(i, shift.line)];
            break;
        }
    }
    return moved;
}

std::vector<Shift> shortestSolution(const Arrangement &tiles, int columns, int rows)
{
    const Arrangement goal = solvedArrangement(columns, rows);
    const std::vector<Shift> shifts = allShifts(columns, rows);
    // Each arrangement reached, with the one it was reached from and the shift that did it.
    std::map<Arrangement, std::pair<Arrangement, Shift>> reachedFrom;
    // The start is entered as reached from itself so that no shift queues it again. Its shift is a
    // filler, as the walk back stops before reading it.
    reachedFrom.emplace(tiles, std::pair(tiles, shifts.front()));
    std::deque<Arrangement> frontier{tiles};
    while (!frontier.empty() && !reachedFrom.contains(goal)) {
        const Arrangement current = frontier.front();
        frontier.pop_front();
        for (const Shift &shift : shifts) {
            Arrangement next = shifted(current, shift, columns, rows);
            // emplace fails for an arrangement already reached, so the first route found, which is
            // a shortest one, is kept.
            if (reachedFrom.emplace(next, std::pair(current, shift)).second)
                frontier.push_back(std::move(next));
        }
    }
    std::vector<Shift> solution;
    if (!reachedFrom.contains(goal))
        return solution;
    // The links run from the goal to the start, so each shift goes in at the front. A start that
    // is already solved gives an empty list.
    for (Arrangement at = goal; at != tiles; at = reachedFrom.at(at).first)
        solution.insert(solution.begin(), reachedFrom.at(at).second);
    return solution;
}

} // namespace e2e
