// The part of a wrapping tile that has left the board at one edge, shown entering at the other.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace quilterama {

class TileShadow : public QWidget
{
public:
    // Hidden until a slide shows it; it takes no clicks.
    explicit TileShadow(QWidget *parent);

    // Shows look, a tile as it is painted, with its top-left corner at origin, only inside
    // visible; both in the parent's pixels.
    void showPart(const QPixmap &look, QPoint origin, const QRect &visible);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_look;
    QPoint m_origin;
};

} // namespace quilterama
