// Arrangements of a board's tiles and the row and column shifts that move them, worked out
// independently of the game so that its moves can be predicted and a board solved.
#pragma once

#include <vector>

namespace e2e {

// The tile number standing in each slot, row by row from the top-left slot; tile k's home is
// slot k.
using Arrangement = std::vector<int>;

struct Shift
{
    enum class Kind { ColumnUp, ColumnDown, RowLeft, RowRight };
    Kind kind;
    int line;

    bool operator==(const Shift &) const = default;
};

Arrangement solvedArrangement(int columns, int rows);
// The arrangement after one shift: the tile pushed off one end comes back at the other.
Arrangement shifted(const Arrangement &tiles, Shift shift, int columns, int rows);
// A shortest list of shifts that brings every tile home, found breadth first.
std::vector<Shift> shortestSolution(const Arrangement &tiles, int columns, int rows);

} // namespace e2e
