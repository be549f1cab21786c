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

private:
    QImage m_pixels;
    QSize m_naturalSize;
};

} // namespace quilterama
