// Reading a GIF's first frame through giflib, a few rows at a time.
#pragma once

#include "media/PictureCheck.h"

#include <QIODevice>
#include <QImage>
#include <QSize>

namespace quilterama {

// What the file says of its canvas and first frame, read from the device's start: Playable,
// TooLarge (an interlaced first frame of more than MostPixelsHeld pixels, which must be held
// whole while its rows come out of order) or Damaged (no frame, or a canvas of more pixels than
// the file could hold: LZW codes at most 4096 pixels in 12 bits).
PictureHeader ReadGifHeader(QIODevice &device);

// The first frame on its canvas, reduced to target, each side at most the canvas's, as its rows
// come: RGB32, or premultiplied ARGB32 where the frame has a transparent colour or leaves part
// of the canvas uncovered. Null when the file is cut off or does not decode.
QImage DecodeGifScaled(QIODevice &device, QSize target);

} // namespace quilterama
