// A plain breadth-first search over positions, the reference the exact solver is checked and
// measured against.
#pragma once

#include "core/SlotGrid.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace quilterama {

// Positions of up to 16 tiles, four bits per slot in row-major order. The searches take boards of
// up to 10 tiles.
using PackedPosition = std::uint64_t;

PackedPosition Pack(const SlotGrid &grid);
SlotGrid Unpack(PackedPosition position, int columns, int rows);

struct BreadthFirstResult
{
    int length;
    std::uint64_t nodes; // positions taken from the queue
};

// The length of a shortest way home, searched outwards from the given position.
BreadthFirstResult BreadthFirstDistance(const SlotGrid &grid);

// Every position reachable from the solved one with its distance from home, nearest first.
std::vector<std::pair<PackedPosition, int>> DistancesFromHome(int columns, int rows);

} // namespace quilterama
