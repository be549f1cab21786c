// A picture as a control holds it: its pixels, and the natural size it stands for.
#pragma once

#include <QImage>
#include <QSize>

namespace quilterama {

// The pixels may be fewer than the natural size (a picture decoded at the size it is shown at)
// or more (pixels at device resolution on a high-DPI screen); every size in twips is the natural
// one, so the screens' geometry does not depend on how a picture was decoded.
class LoadedPicture
{
public:
    LoadedPicture() = default;
    explicit LoadedPicture(QImage pixels);
    LoadedPicture(QImage pixels, QSize naturalSize);

    bool isNull() const { return m_pixels.isNull(); }
    const QImage &pixels() const { return m_pixels; }
    // In device-independent pixels.
    QSize naturalSize() const { return m_naturalSize; }
    int widthTwips() const;
    int heightTwips() const;
    // How many of the pixels one twip spans. A picture made from pixels alone (a persistent
    // image) is at its device pixel ratio exactly, with no rounding of its natural size.
    qreal pixelsPerTwipX() const { return m_pixelsPerTwipX; }
    qreal pixelsPerTwipY() const { return m_pixelsPerTwipY; }

private:
    QImage m_pixels;
    QSize m_naturalSize;
    qreal m_pixelsPerTwipX = 0;
    qreal m_pixelsPerTwipY = 0;
};

} // namespace quilterama
