// The bounds every decoder keeps.
#include "media/PictureCheck.h"

#include <QImageReader>

namespace quilterama {

qint64 MostPixelsHeld()
{
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // Qt holds four bytes a pixel; no limit set leaves the game's own bound.
    return limit == 0 ? kMostPicturePixels : limit / 4;
}

PictureCheck CheckPictureSize(QSize size)
{
    if (size.isEmpty())
        return PictureCheck::Damaged;
    if (size.width() > kLongestPictureSide || size.height() > kLongestPictureSide
        || qint64(size.width()) * size.height() > kMostPicturePixels)
        return PictureCheck::TooLarge;
    return PictureCheck::Playable;
}

} // namespace quilterama
