// Which tile stands in which slot: a fixed 16 x 16 table of tile numbers, column first.
#pragma once

#include <array>
#include <cstdint>

namespace quilterama {

class SlotGrid
{
public:
    static constexpr int Size = 16;

    // Every access checks both indices against 0..Size - 1 and throws std::out_of_range.
    std::int16_t at(int x, int y) const;
    void set(int x, int y, std::int16_t tile);

    friend bool operator==(const SlotGrid &, const SlotGrid &) = default;

private:
    static std::size_t indexOf(int x, int y);

    std::array<std::int16_t, Size * Size> m_tiles{};
};

} // namespace quilterama
