// The thumbnail fit.
#include "chooser/ThumbnailFit.h"

#include <cstdint>

namespace quilterama {

QSize FitThumbnail(QSize natural)
{
    const int w = natural.width();
    const int h = natural.height();
    if (h < kThumbnailMaxHeight && w < kThumbnailMaxWidth)
        return natural;
    // Exact 64-bit products, divided truncating toward zero; each quotient is below the fitted
    // side, so it fits in an int even when a product does not.
    if (w > h)
        return {kThumbnailMaxWidth, static_cast<int>(std::int64_t{h} * kThumbnailMaxWidth / w)};
    return {static_cast<int>(std::int64_t{w} * kThumbnailMaxHeight / h), kThumbnailMaxHeight};
}

} // namespace quilterama
