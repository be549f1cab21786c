// Colour values as the screens' designs give them: 0x00BBGGRR, or 0x8000000n for a system colour.
#pragma once

#include <QColor>

#include <cstdint>

namespace quilterama {

// The colour a design value names; system colours come from the desktop's palette.
QColor DesignColour(std::uint32_t value);

namespace colour {
inline constexpr std::uint32_t White = 0x00FFFFFF;
inline constexpr std::uint32_t SystemWindow = 0x80000005;
inline constexpr std::uint32_t SystemWindowText = 0x80000008;
inline constexpr std::uint32_t SystemButtonFace = 0x8000000F;
inline constexpr std::uint32_t SystemButtonText = 0x80000012;
} // namespace colour

} // namespace quilterama
