// A picture box with its persistent image.
#include "toolkit/PictureBox.h"

#include "toolkit/Colours.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace quilterama {

PictureBox::PictureBox(QWidget *parent)
    : Control(parent)
{
    setBackColor(colour::SystemWindow);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::copyDesignFrom(const PictureBox &element0)
{
    Control::copyDesignFrom(element0);
    m_picture = element0.m_picture;
    m_autoSize = element0.m_autoSize;
    m_borderStyle = element0.m_borderStyle;
    m_cornerMark = element0.m_cornerMark;
}

void PictureBox::setPicture(const LoadedPicture &picture)
{
    m_picture = picture;
    m_image = QImage();
    if (m_autoSize && !picture.isNull())
        Move(Left(), Top(), picture.widthTwips() + 2 * borderTwips(),
             picture.heightTwips() + 2 * borderTwips());
    update();
}

LoadedPicture PictureBox::Image() const
{
    if (m_image.isNull())
        return m_picture;
    return LoadedPicture(m_image);
}

void PictureBox::setBorderStyle(int style)
{
    m_borderStyle = style == 1 ? 1 : 0;
    update();
}

void PictureBox::setCornerMark(const QString &mark)
{
    if (mark == m_cornerMark)
        return;
    m_cornerMark = mark;
    update();
}

int PictureBox::ScaleWidth() const
{
    return std::max(0, Width() - 2 * borderTwips());
}

int PictureBox::ScaleHeight() const
{
    return std::max(0, Height() - 2 * borderTwips());
}

void PictureBox::PaintPicture(const LoadedPicture &source, int x1, int y1, int w1, int h1)
{
    PaintPicture(source, x1, y1, w1, h1, 0, 0, source.widthTwips(), source.heightTwips());
}

void PictureBox::PaintPicture(const LoadedPicture &source, int x1, int y1, int w1, int h1, int x2,
                              int y2, int w2, int h2)
{
    if (source.isNull() || source.widthTwips() == 0 || source.heightTwips() == 0)
        return;
    // Source twips map onto the source's pixels, whatever resolution it was decoded at.
    const qreal sx = source.pixelsPerTwipX();
    const qreal sy = source.pixelsPerTwipY();
    const qreal own = devicePixelRatioF() / kTwipsPerPixel;
    if (w1 == w2 && h1 == h2 && qFuzzyCompare(sx, own) && qFuzzyCompare(sy, own)) {
        const auto device = [own](int twips) {
            return qRound(twips * own);
        };
        // As many pixels as the destination covers on the screen, so that a copy filling the
        // whole box leaves none of its background showing.
        const QSize size = CoveredDevicePixels(w1, h1, devicePixelRatioF());
        copyInto(source, QPoint(device(x1), device(y1)),
                 QRect(QPoint(device(x2), device(y2)), size));
        return;
    }
    drawInto(source, QRectF(x1, y1, w1, h1), QRectF(x2 * sx, y2 * sy, w2 * sx, h2 * sy));
}

void PictureBox::drawInto(const LoadedPicture &source, const QRectF &target,
                          const QRectF &sourceRect)
{
    ensureImage();
    if (m_image.isNull())
        return;
    // The image's last pixels reach past the inner area when it is not a whole number of pixels;
    // a drawing that reaches the far edge covers them too, so they show no blend with the
    // background.
    QRectF covered = target;
    const QSizeF imageTwips = m_image.deviceIndependentSize() * kTwipsPerPixel;
    if (covered.right() >= ScaleWidth())
        covered.setRight(std::max<qreal>(covered.right(), imageTwips.width()));
    if (covered.bottom() >= ScaleHeight())
        covered.setBottom(std::max<qreal>(covered.bottom(), imageTwips.height()));
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter works in device-independent pixels of the image.
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    painter.drawImage(covered, source.pixels(), sourceRect);
    update();
}

void PictureBox::copyInto(const LoadedPicture &source, QPoint target, QRect sourceRect)
{
    if (shareInto(source, target, sourceRect))
        return;
    ensureImage();
    const QRect from = sourceRect.intersected(source.pixels().rect());
    if (m_image.isNull() || from.isEmpty())
        return;
    const QPoint to = target + (from.topLeft() - sourceRect.topLeft());
    // In device pixels throughout: the image's own ratio would scale the copy and resample it.
    const qreal ratio = m_image.devicePixelRatio();
    m_image.setDevicePixelRatio(1);
    {
        QPainter painter(&m_image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRect(to, from.size()), source.pixels(), from);
    }
    m_image.setDevicePixelRatio(ratio);
    update();
}

bool PictureBox::shareInto(const LoadedPicture &source, QPoint target, QRect sourceRect)
{
    // A copy that would fill the whole image from a picture of the same format takes that part
    // of the picture's pixels as they are: a board's tiles are then no second copy of its picture.
    // The image is read-only, so anything drawn into it later makes it a copy of its own.
    const QImage &pixels = source.pixels();
    const qreal ratio = devicePixelRatioF();
    if (target != QPoint(0, 0) || !pixels.rect().contains(sourceRect)
        || sourceRect.size() != CoveredDevicePixels(ScaleWidth(), ScaleHeight(), ratio)
        || (pixels.format() != QImage::Format_RGB32 && pixels.format() != QImage::Format_ARGB32))
        return false;
    const uchar *first = pixels.constScanLine(sourceRect.top()) + sourceRect.left() * 4;
    m_image = QImage(
        first, sourceRect.width(), sourceRect.height(), pixels.bytesPerLine(), pixels.format(),
        [](void *held) { delete static_cast<QImage *>(held); }, new QImage(pixels));
    // Its only handle yet: a read-only image takes its ratio then without a copy, and stays
    // read-only.
    m_image.setDevicePixelRatio(ratio);
    update();
    return true;
}

void PictureBox::ensureImage()
{
    const qreal ratio = devicePixelRatioF();
    // Every device pixel of the inner area, its last ones included.
    const QSize size = CoveredDevicePixels(ScaleWidth(), ScaleHeight(), ratio);
    if (!m_image.isNull() && m_image.size() == size)
        return;
    if (size.isEmpty()) {
        m_image = QImage();
        return;
    }
    // A new size keeps what was drawn so far, as the persistent image always has.
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(DesignColour(BackColor()));
    QPainter painter(&image);
    if (!m_image.isNull())
        painter.drawImage(QPoint(0, 0), m_image);
    else if (!m_picture.isNull())
        painter.drawImage(QRect(QPoint(0, 0), m_picture.naturalSize()), m_picture.pixels());
    painter.end();
    m_image = image;
}

int PictureBox::borderTwips() const
{
    return m_borderStyle * kTwipsPerPixel;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintWhole(painter);
}

void PictureBox::paintWhole(QPainter &painter) const
{
    painter.save();
    fillBackground(painter);
    const int border = m_borderStyle;
    // Drawn from the inner area's corner; what passes the far edges is cut off.
    painter.setClipRect(rect().adjusted(border, border, -border, -border), Qt::IntersectClip);
    if (!m_image.isNull())
        painter.drawImage(QPoint(border, border), m_image);
    else if (!m_picture.isNull())
        painter.drawImage(QRect(QPoint(border, border), m_picture.naturalSize()),
                          m_picture.pixels());
    paintCornerMark(painter);
    painter.restore();
    if (border) {
        painter.setPen(DesignColour(ForeColor()));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// The plate's height is a fifth of the box's smaller side, never below what a digit needs to be
// read; the plate stands as far from the corner as a tenth of its height.
void PictureBox::paintCornerMark(QPainter &painter) const
{
    if (m_cornerMark.isEmpty())
        return;
    constexpr int kSmallestPlate = 14;
    constexpr int kPlateOpacity = 240;
    const int plateHeight = std::max(kSmallestPlate, std::min(width(), height()) / 5);
    QFont font = CaptionFont(12);
    font.setPixelSize(plateHeight * 3 / 4);
    const QFontMetrics metrics(font);
    const int margin = std::max(1, plateHeight / 10);
    const int padding = plateHeight / 4;
    const QRect plate(m_borderStyle + margin, m_borderStyle + margin,
                      metrics.horizontalAdvance(m_cornerMark) + 2 * padding, plateHeight);
    QColor back = DesignColour(BackColor());
    back.setAlpha(kPlateOpacity);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(back);
    painter.drawRoundedRect(plate, padding, padding);
    painter.setFont(font);
    painter.setPen(DesignColour(ForeColor()));
    painter.drawText(plate, Qt::AlignCenter, m_cornerMark);
}

} // namespace quilterama
