// Breadth-first search with a hash set of the positions seen.
#include "BreadthFirst.h"

#include "core/Rotations.h"
#include "core/Shift.h"

#include <array>
#include <bit>
#include <deque>
#include <stdexcept>
#include <vector>

namespace quilterama {

namespace {

// A shift as the slot each slot takes its tile from, so that a packed position moves without a
// SlotGrid in between.
using SlotSources = std::array<int, 16>;

// The search keeps one byte for each arrangement: 10! is 3,628,800, and an eleventh tile would
// need eleven times as many.
constexpr int maxTiles = 10;

// Gives two shifts for each column and row, 2 * (4 + 3) = 14 on a 4 by 3 grid. On a side of two,
// opposite shifts are the same; the search then meets a position already seen and drops it.
std::vector<SlotSources> everyShift(int columns, int rows)
{
    using Direction = Shift::Direction;
    std::vector<Shift> shifts;
    for (int x = 0; x < columns; ++x) {
        shifts.push_back({Direction::ColumnUp, x});
        shifts.push_back({Direction::ColumnDown, x});
    }
    for (int y = 0; y < rows; ++y) {
        shifts.push_back({Direction::RowLeft, y});
        shifts.push_back({Direction::RowRight, y});
    }
    std::vector<SlotSources> sources;
    for (const Shift &shift : shifts) {
        SlotGrid slots(columns, rows); // each slot starts out holding its own index
        // After the shift, the tile in a slot is the number of the slot it came from, so the grid
        // read row by row is the table of sources.
        ApplyShift(slots, shift);
        SlotSources from{};
        for (int slot = 0; slot < columns * rows; ++slot)
            from[static_cast<std::size_t>(slot)] = slots.at(slot % columns, slot / columns);
        sources.push_back(from);
    }
    return sources;
}

// Slot s occupies bits 4s to 4s + 3. With sources 1, 0 for two slots, 0x10 becomes 0x01: slot 0
// takes the 1 and slot 1 the 0.
PackedPosition shifted(PackedPosition position, const SlotSources &from, int tileCount)
{
    PackedPosition next = 0;
    for (int slot = 0; slot < tileCount; ++slot)
        next |= (position >> (4 * from[static_cast<std::size_t>(slot)]) & 0xf) << (4 * slot);
    return next;
}

// The position's index among all arrangements of its tiles (its Lehmer code), so the positions
// seen can be a plain array.
std::size_t rankOf(PackedPosition position, int tileCount)
{
    // Needs each tile from 0 to tileCount - 1 exactly once, or the rank could run past the array.
    // For 2, 0, 1 it goes 2, then 2 * 2 + 0 = 4, then 4 * 1 + 0 = 4, within the range 0 to 5 of
    // three tiles.
    std::size_t rank = 0;
    std::uint32_t used = 0;
    for (int slot = 0; slot < tileCount; ++slot) {
        const auto tile = static_cast<std::uint32_t>(position >> (4 * slot) & 0xf);
        const auto smallerUnused = static_cast<std::size_t>(
            tile - static_cast<std::uint32_t>(std::popcount(used & ((1u << tile) - 1))));
        rank = rank * static_cast<std::size_t>(tileCount - slot) + smallerUnused;
        used |= 1u << tile;
    }
    return rank;
}

std::size_t arrangements(int tileCount)
{
    std::size_t count = 1;
    for (int k = 2; k <= tileCount; ++k)
        count *= static_cast<std::size_t>(k);
    return count;
}

// Calls visit(position, distance) once for every position in order of distance from start,
// until visit returns true.
template<typename Visit>
std::uint64_t searchOutwards(const SlotGrid &start, Visit visit)
{
    const int tileCount = start.tileCount();
    // Has to come before everyShift, whose tables have room for 16 slots, and before the array of
    // distances is sized.
    if (tileCount > maxTiles)
        throw std::invalid_argument("BreadthFirst: more tiles than it can keep track of");
    const std::vector<SlotSources> shifts = everyShift(start.columns(), start.rows());
    std::vector<std::int8_t> distances(arrangements(tileCount), -1);
    const PackedPosition first = Pack(start);
    distances[rankOf(first, tileCount)] = 0;
    std::deque<PackedPosition> queue{first};
    std::uint64_t nodes = 0;
    while (!queue.empty()) {
        const PackedPosition position = queue.front();
        queue.pop_front();
        ++nodes;
        const int distance = distances[rankOf(position, tileCount)];
        if (visit(position, distance))
            break;
        for (const SlotSources &from : shifts) {
            const PackedPosition next = shifted(position, from, tileCount);
            std::int8_t &seen = distances[rankOf(next, tileCount)];
            // Marked when queued, not when taken out, so a position enters the queue once. The
            // queue hands positions out in order of distance, so the first way found to one is a
            // shortest.
            if (seen < 0) {
                seen = static_cast<std::int8_t>(distance + 1);
                queue.push_back(next);
            }
        }
    }
    return nodes;
}

} // namespace

PackedPosition Pack(const SlotGrid &grid)
{
    PackedPosition packed = 0;
    // Runs from the last slot to the first so that slot 0 ends in the lowest four bits, where
    // Unpack starts: a 2 by 2 grid at home packs to 0x3210.
    for (int y = grid.rows() - 1; y >= 0; --y)
        for (int x = grid.columns() - 1; x >= 0; --x)
            packed = packed << 4 | static_cast<PackedPosition>(grid.at(x, y));
    return packed;
}

SlotGrid Unpack(PackedPosition position, int columns, int rows)
{
    SlotGrid grid(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            grid.set(x, y, static_cast<std::int16_t>(position & 0xf));
            position >>= 4;
        }
    }
    return grid;
}

BreadthFirstResult BreadthFirstDistance(const SlotGrid &grid)
{
    const PackedPosition solved = Pack(SlotGrid(grid.columns(), grid.rows()));
    int length = -1;
    // The search stops at home, so the length stored last is home's distance; a grid already there
    // gives length 0 and one node.
    const std::uint64_t nodes = searchOutwards(grid, [&](PackedPosition p, int d) {
        length = d;
        return p == solved;
    });
    return {length, nodes};
}

std::vector<std::pair<PackedPosition, int>> DistancesFromHome(int columns, int rows)
{
    std::vector<std::pair<PackedPosition, int>> distances;
    // Returning false lets the search run until the queue is empty, with home first at distance 0.
    // Each shift has an inverse, so the distance from home is also the distance back.
    searchOutwards(SlotGrid(columns, rows), [&](PackedPosition p, int d) {
        distances.emplace_back(p, d);
        return false;
    });
    return distances;
}

} // namespace quilterama
