// The size a thumbnail frame takes for a picture: its longer side fitted to the browser's slot.
#pragma once

#include <QSize>

namespace quilterama {

// The largest thumbnail, in twips: as wide as 2000 or as high as 1600.
inline constexpr int kThumbnailMaxWidth = 2000;
inline constexpr int kThumbnailMaxHeight = 1600;

// natural is the picture's size in twips. A picture that fits both ways keeps it; otherwise the
// longer side is fitted and the other follows the aspect ratio, truncated, so a wide picture may
// end up higher than 1600.
QSize FitThumbnail(QSize natural);

} // namespace quilterama
