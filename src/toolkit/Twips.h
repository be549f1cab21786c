// Twips, the unit every position and size is given in, and their one conversion to pixels.
#pragma once

#include "core/Twips.h"

#include <QRect>
#include <QSize>

namespace quilterama {

// A position in pixels: the nearest whole pixel, halves to even.
int PixelPosition(int twips);

// A size in pixels, rounded up so that controls laid edge to edge never leave a gap between them;
// a negative size counts as empty.
int PixelExtent(int twips);

// The distance in twips, in whole pixels, between two places as they stand on the screen: a
// picture cut at this offset meets the control placed there exactly, where the offset's own
// twips might round to the neighbouring pixel.
int PixelAlignedOffset(int originTwips, int offsetTwips);

// A control's rectangle in pixels, from its left, top, width and height in twips.
QRect PixelRect(int left, int top, int width, int height);

// The size in device pixels of an area given in twips, at the given device pixel ratio.
QSize DevicePixelSize(int widthTwips, int heightTwips, qreal devicePixelRatio);

// The device pixels a control of that size in twips covers on the screen: its whole pixels at the
// given ratio, which at a ratio above 1 can be one more than the area itself needs.
QSize CoveredDevicePixels(int widthTwips, int heightTwips, qreal devicePixelRatio);

// The primary screen's size in twips.
int ScreenWidth();
int ScreenHeight();
// The part of the primary screen that the desktop's panels leave free, in twips of the screen.
QRect FreeScreenArea();

} // namespace quilterama
