// Comparisons of screenshot regions, in the 0..255 scale of one colour channel.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace e2e {

// The mean absolute difference per channel between two regions of equal size.
double meanDifference(const QImage &a, const QRect &inA, const QImage &b, const QRect &inB);
double meanDifference(const QImage &a, const QImage &b, const QRect &region);

bool sameRegion(const QImage &a, const QImage &b, const QRect &region);

// The share of the region's pixels within the tolerance of the colour on every channel.
double shareOfColour(const QImage &image, const QRect &region, QRgb colour, int tolerance = 8);

// The region brought to a small size, for comparing pictures shown at different sizes.
QImage reduced(const QImage &image, const QRect &region, QSize size);

} // namespace e2e
