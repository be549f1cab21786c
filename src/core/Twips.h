// Twips, the unit every position and size is given in: how many make one pixel.
#pragma once

namespace quilterama {

// Twips per device-independent pixel on a 96-dpi desktop.
inline constexpr int kTwipsPerPixel = 15;

} // namespace quilterama
