// The part of a wrapping tile that has left the board at one edge, shown entering at the other.
#pragma once

#include "toolkit/PictureBox.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace quilterama {

class TileShadow : public QWidget
{
public:
    // Hidden until a slide shows it; it takes no clicks.
    explicit TileShadow(QWidget *parent);

    // Shows tile, whole as it paints itself whatever its mask, with its top-left corner at
    // origin, only inside visible; both in the parent's pixels.
    void showPart(PictureBox &tile, QPoint origin, const QRect &visible);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<PictureBox> m_tile;
    QPoint m_origin;
};

} // namespace quilterama
