// Bounds-checked access to the slot table.
#include "core/SlotGrid.h"

#include "core/Numeric.h"

#include <stdexcept>
#include <string>

namespace quilterama {

namespace {

void checkIndex(int index, const char *axis)
{
    if (index < 0 || index >= SlotGrid::Size)
        throw std::out_of_range(std::string("SlotGrid: ") + axis + " index " + decimalText(index)
                                + " outside 0.." + decimalText(SlotGrid::Size - 1));
}

} // namespace

std::int16_t SlotGrid::at(int x, int y) const
{
    return m_tiles[indexOf(x, y)];
}

void SlotGrid::set(int x, int y, std::int16_t tile)
{
    m_tiles[indexOf(x, y)] = tile;
}

std::size_t SlotGrid::indexOf(int x, int y)
{
    checkIndex(x, "column");
    checkIndex(y, "row");
    return static_cast<std::size_t>(x * Size + y);
}

} // namespace quilterama
