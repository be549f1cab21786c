// A picture box: shows a picture, and keeps what is drawn into it in a persistent image.
#pragma once

#include "media/LoadedPicture.h"
#include "toolkit/Control.h"

#include <QImage>
#include <QString>

class QPainter;

namespace quilterama {

class PictureBox : public Control
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent);

    // What a newly loaded element of a control array copies from element 0.
    void copyDesignFrom(const PictureBox &element0);

    const LoadedPicture &Picture() const { return m_picture; }
    // Replaces the picture and the persistent image; with AutoSize on the box takes its size.
    void setPicture(const LoadedPicture &picture);
    // The persistent image, at device resolution.
    LoadedPicture Image() const;

    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on) { m_autoSize = on; }
    // 0 none, 1 a single line.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // The inner area in twips, inside the border.
    int ScaleWidth() const;
    int ScaleHeight() const;

    // Draws the whole source stretched into the destination rectangle.
    void PaintPicture(const LoadedPicture &source, int x1, int y1, int w1, int h1);
    // Draws a source rectangle stretched into the destination rectangle. A rectangle copied at
    // its own size between pictures of one resolution is copied pixel for pixel, unblurred.
    void PaintPicture(const LoadedPicture &source, int x1, int y1, int w1, int h1, int x2, int y2,
                      int w2, int h2);

    // A short text in the top-left corner, on a plate of the back colour in the fore colour, both
    // sized with the box, so it reads over any picture; empty shows none. It is part of the
    // box's painting, so it goes wherever the box is painted.
    const QString &CornerMark() const { return m_cornerMark; }
    void setCornerMark(const QString &mark);

    // Paints the box as it shows itself, whatever its mask, with its corner at the painter's
    // origin and inside the painter's clip.
    void paintWhole(QPainter &painter) const;

    // Repaints at once, handling no other event.
    void Refresh() { repaint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int borderTwips() const;
    void ensureImage();
    void drawInto(const LoadedPicture &source, const QRectF &target, const QRectF &sourceRect);
    void copyInto(const LoadedPicture &source, QPoint target, QRect sourceRect);
    bool shareInto(const LoadedPicture &source, QPoint target, QRect sourceRect);
    void paintCornerMark(QPainter &painter) const;

    LoadedPicture m_picture;
    QImage m_image;
    bool m_autoSize = false;
    int m_borderStyle = 0;
    QString m_cornerMark;
};

} // namespace quilterama
