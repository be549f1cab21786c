// The solved arrangement and bounds-checked access to the slot table.
#include "core/SlotGrid.h"

#include "core/Numeric.h"

#include <stdexcept>
#include <string>

namespace quilterama {

namespace {

void checkIndex(int index, int count, const char *axis)
{
    // The last valid index is count - 1, so a column index of 3 on a grid of three columns is
    // reported as outside 0..2.
    if (index < 0 || index >= count)
        throw std::out_of_range(std::string("SlotGrid: ") + axis + " index " + decimalText(index)
                                + " outside 0.." + decimalText(count - 1));
}

int checkedSide(int side, const char *axis)
{
    if (side < 1 || side > SlotGrid::MaxSide)
        throw std::out_of_range(std::string("SlotGrid: ") + decimalText(side) + " " + axis
                                + " outside 1.." + decimalText(SlotGrid::MaxSide));
    return side;
}

} // namespace

SlotGrid::SlotGrid(int columns, int rows)
    : m_columns(checkedSide(columns, "columns"))
    , m_rows(checkedSide(rows, "rows"))
{
    // Both sides were checked in the initializers, so a bad size throws before any tile is placed.
    // On a 3x2 grid tile 4 goes to column 1, row 1.
    for (int k = 0; k < tileCount(); ++k)
        set(k % columns, k / columns, static_cast<std::int16_t>(k));
}

std::int16_t SlotGrid::at(int x, int y) const
{
    return m_tiles[indexOf(x, y)];
}

void SlotGrid::set(int x, int y, std::int16_t tile)
{
    m_tiles[indexOf(x, y)] = tile;
}

std::size_t SlotGrid::indexOf(int x, int y) const
{
    checkIndex(x, m_columns, "column");
    checkIndex(y, m_rows, "row");
    // The stride is MaxSide whatever the number of rows, so the largest index is 15 * 16 + 15 =
    // 255. Slots outside the grid keep their zeros, which lets the defaulted comparison compare
    // whole tables.
    return static_cast<std::size_t>(x * MaxSide + y);
}

} // namespace quilterama
