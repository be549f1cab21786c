// The focus frame.
#include "toolkit/FocusFrame.h"

#include <QColor>
#include <QPainter>
#include <QRegion>

namespace quilterama {
namespace {

// Draws two nested rings, each made by cutting a smaller rectangle out of a larger one, so what
// lies inside them stays untouched.
constexpr int kRingWidth = 2;

void FillRing(QPainter &painter, const QRect &outer, const QColor &colour)
{
    const QRegion ring = QRegion(outer).subtracted(
        outer.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth));
    for (const QRect &part : ring)
        painter.fillRect(part, colour);
}

} // namespace

void DrawFocusFrame(QPainter &painter, const QRect &outer)
{
    FillRing(painter, outer, Qt::black);
    // Starts where the black ring ends: two pixels further in.
    FillRing(painter, outer.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth), Qt::white);
}

} // namespace quilterama
