// A picture with its natural size.
#include "shell/toolkit/LoadedPicture.h"

#include "shell/toolkit/Twips.h"

#include <utility>

namespace quilterama {

// Without a given size, the natural size is the pixel size divided by the image's device pixel
// ratio: 300 pixels at ratio 2 count as 150.
LoadedPicture::LoadedPicture(QImage pixels)
    : m_pixels(std::move(pixels))
    , m_naturalSize(m_pixels.deviceIndependentSize().toSize())
{
}

// A null image drops the given size, so naturalSize() is then invalid.
LoadedPicture::LoadedPicture(QImage pixels, QSize naturalSize)
    : m_pixels(std::move(pixels))
    , m_naturalSize(m_pixels.isNull() ? QSize() : naturalSize)
{
}

int LoadedPicture::widthTwips() const
{
    return isNull() ? 0 : m_naturalSize.width() * kTwipsPerPixel;
}

int LoadedPicture::heightTwips() const
{
    return isNull() ? 0 : m_naturalSize.height() * kTwipsPerPixel;
}

} // namespace quilterama
