// Where a window goes to be centred on the screen, in twips.
#pragma once

#include "core/Numeric.h"

namespace quilterama {

// Half the free space, its odd half lost toward zero; a window larger than the screen gets a
// negative position, which nothing clamps.
inline int CentredPosition(double screenExtent, double windowExtent)
{
    return intDiv(roundToInt32(screenExtent - windowExtent), 2);
}

} // namespace quilterama
