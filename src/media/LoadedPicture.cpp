// A picture with its natural size.
#include "media/LoadedPicture.h"

#include "core/Twips.h"

#include <utility>

namespace quilterama {

// Fixes the natural size and pixels per twip at construction, so sizes in twips never depend on
// the pixel count.
LoadedPicture::LoadedPicture(QImage pixels)
    : m_pixels(std::move(pixels))
    , m_naturalSize(m_pixels.deviceIndependentSize().toSize())
    , m_pixelsPerTwipX(m_pixels.devicePixelRatio() / kTwipsPerPixel)
    , m_pixelsPerTwipY(m_pixelsPerTwipX)
{ }

LoadedPicture::LoadedPicture(QImage pixels, QSize naturalSize)
    : m_pixels(std::move(pixels))
    , m_naturalSize(m_pixels.isNull() ? QSize() : naturalSize)
{
    // Null pixels or an empty size leave both scales at 0, avoiding a division by zero.
    if (m_naturalSize.isEmpty())
        return;
    // 2000 pixels for a natural width of 1000 give 2 / kTwipsPerPixel.
    m_pixelsPerTwipX = qreal(m_pixels.width()) / (m_naturalSize.width() * kTwipsPerPixel);
    m_pixelsPerTwipY = qreal(m_pixels.height()) / (m_naturalSize.height() * kTwipsPerPixel);
}

int LoadedPicture::widthTwips() const
{
    // A default QSize is -1 wide, which would otherwise give negative twips.
    return isNull() ? 0 : m_naturalSize.width() * kTwipsPerPixel;
}

int LoadedPicture::heightTwips() const
{
    return isNull() ? 0 : m_naturalSize.height() * kTwipsPerPixel;
}

} // namespace quilterama
