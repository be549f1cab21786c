// A lower bound on the shifts a position needs: the exact distances home of one block of six
// tiles, built once per board size and read at every place the block can stand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace quilterama {

class PatternDatabase
{
public:
    // Boards of 6 to 16 tiles: a slot fits four bits, and the largest table, 4 x 4's, takes
    // 2.9 MB.
    static bool Covers(int columns, int rows);

    // The block's distances by breadth-first search from home over its positions alone; none when
    // the stop is requested first. A board it does not cover throws std::invalid_argument.
    static std::optional<PatternDatabase> Build(int columns, int rows, std::stop_token stop = {});

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    std::size_t bytes() const { return m_distances.size(); }

    // The most shifts the block needs to come home from any of its places, in the position or in
    // its inverse; the whole position needs at least as many. cells[y * columns + x] is the tile
    // in slot (x, y). The reading ends as soon as one place needs more than `enough`.
    int lowerBound(std::span<const std::uint8_t> cells, int enough) const;

private:
    static constexpr int BlockTiles = 6;
    static constexpr int MostTiles = 16;
    using Slots = std::array<std::uint8_t, BlockTiles>;
    using SlotMap = std::array<std::uint8_t, MostTiles>;

    // The block moved by whole columns and rows: the tiles whose homes it covers there, and each
    // slot seen from the block's home, where the move takes it.
    struct Place
    {
        Slots tiles;
        SlotMap slotFromHome;
    };

    PatternDatabase(int columns, int rows);

    // Each shift of the board as where it takes each slot's tile.
    std::vector<SlotMap> everyShift() const;
    std::size_t rank(const Slots &slots) const;
    Slots unrank(std::size_t rank) const;
    int distance(std::size_t rank) const;
    // The most the block needs from any place, slotOf[tile] being the tile's slot.
    int mostAtAnyPlace(const SlotMap &slotOf, int enough) const;
    void setDistance(std::size_t rank, int distance);
    // Gives depth + 1 to every position without a distance one shift from a position at `depth`,
    // found from the layer's positions or from those without one; how many, or none if stopped.
    std::optional<std::size_t> fillLayer(int depth, const std::vector<SlotMap> &shifts,
                                         bool fromUnreached, const std::stop_token &stop);
    // Whether `test` holds for the rank of a position one shift from the one of rank r; it is
    // asked for each in turn until it does.
    template<typename Test>
    bool anyNeighbour(std::size_t r, const std::vector<SlotMap> &shifts, Test test) const;

    int m_columns;
    int m_rows;
    int m_tiles;
    std::vector<Place> m_places; // the first at home
    std::size_t m_positions = 1;
    std::vector<std::uint8_t> m_distances; // two positions a byte, by rank
};

} // namespace quilterama
