// Which tile stands in which slot of a board of columns x rows: a small copyable value, solved
// when it is made.
#pragma once

#include <array>
#include <cstdint>

namespace quilterama {

class SlotGrid
{
public:
    // The table's side: a grid has at most this many columns and rows.
    static constexpr int MaxSide = 16;

    // Every tile in its home slot: tile k at column k mod columns, row k div columns. Both sides
    // must be 1..MaxSide (std::out_of_range otherwise).
    SlotGrid(int columns, int rows);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int tileCount() const { return m_columns * m_rows; }

    // Every access checks both indices against the grid's own size and throws std::out_of_range.
    std::int16_t at(int x, int y) const;
    void set(int x, int y, std::int16_t tile);

    friend bool operator==(const SlotGrid &, const SlotGrid &) = default;

private:
    std::size_t indexOf(int x, int y) const;

    int m_columns;
    int m_rows;
    std::array<std::int16_t, MaxSide * MaxSide> m_tiles{};
};

} // namespace quilterama
