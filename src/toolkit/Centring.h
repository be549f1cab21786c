// Where a window goes to be centred on the screen, in twips.
#pragma once

#include "core/Numeric.h"

#include <algorithm>

namespace quilterama {

// Half the free space, its odd half lost toward zero; a window larger than the screen gets a
// negative position.
inline int CentredPosition(double screenExtent, double windowExtent)
{
    return intDiv(roundToInt32(screenExtent - windowExtent), 2);
}

// Where a fixed window goes along one side of a screen that starts at 0, given the part of it
// that panels leave free: centred on the screen where it fits that part, kept inside it; a
// window larger than the free part starts where that part starts, so that its title and its
// top-left corner stay in sight.
inline int FixedWindowPosition(int screenExtent, int freeStart, int freeExtent, int windowExtent)
{
    if (windowExtent > freeExtent)
        return freeStart;
    return std::clamp(CentredPosition(screenExtent, windowExtent), freeStart,
                      freeStart + freeExtent - windowExtent);
}

} // namespace quilterama
