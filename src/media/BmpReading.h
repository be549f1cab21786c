// Reading a BMP a row at a time: no library reads one a row at a time, and the format is small.
#pragma once

#include "media/PictureCheck.h"

#include <QIODevice>
#include <QImage>
#include <QSize>

namespace quilterama {

// What the headers say, read from the device's start: Playable; NotAPicture for what the game
// does not read (an embedded JPEG or PNG, an unknown header); TooLarge; or Damaged for a header
// that does not hold together or claims more pixels than the file could hold: the rows' bytes
// when they are stored plain, 255 pixels for every two bytes when run-length coded.
//
// Read are the Windows headers of 40 to 124 bytes and the OS/2 one of 12; 1, 4 and 8 bits of
// palette, plain or run-length coded (RLE4, RLE8), and 16, 24 and 32 bits, plain or with bit
// fields, an alpha one included.
PictureHeader ReadBmpHeader(QIODevice &device);

// The picture reduced to target, each side at most the stored one's, as its rows come, bottom
// row first when it is so stored: RGB32, or premultiplied ARGB32 when it has an alpha field.
// Pixels a run-length code skips are palette colour 0. Null when the file ends before the
// picture does, or as ReadBmpHeader refuses it.
QImage DecodeBmpScaled(QIODevice &device, QSize target);

} // namespace quilterama
