// Reading a PNG straight through libpng, with bounds on what any file may make it allocate.
#pragma once

#include "media/PictureCheck.h"

#include <QIODevice>
#include <QImage>
#include <QSize>

namespace quilterama {

// Qt's PNG reader lets libpng allocate whatever a chunk's length claims (an 89-byte file whose
// text chunk claims 1.5 GB costs 1.5 GB) and holds the whole picture before scaling it. These
// read from the device's start, let no chunk be longer than the file, skip every chunk but the
// pixels, the palette, the transparency and (for a thumbnail) the texts, and never print.

// What the file's header says, checked against the bounds and against what so many bytes of
// compressed rows could hold (deflate packs at most 1032 bytes into one): Playable,
// TooLarge or Damaged.
PictureHeader ReadPngHeader(QIODevice &device);

// The picture reduced to target, each side at most the stored one's, as its rows come, so only
// target and a few rows are held: RGB32, or premultiplied ARGB32 when the file has transparency;
// at its stored size, RGBX8888 or RGBA8888.
// An interlaced PNG is read from as few of its seven passes as give every 8th, 4th or 2nd pixel
// each way where that still covers target, held at that grid while its passes come (the first
// pass alone comes in order and is not held); where the grid that covers target would be more
// than MostPixelsHeld, from the finest one that is not, so the picture is then smaller than
// target. Null when the file does not decode, is cut off, or is beyond the bounds.
QImage DecodePngScaled(QIODevice &device, QSize target);

// The picture whole, with its text chunks as its texts (QImage::text; tEXt and zTXt read as
// Latin-1, iTXt as UTF-8), for a file at most largest on each side: the thumbnail cache's read.
// A text chunk longer than 64 KiB makes the file unreadable. Null otherwise, as above.
QImage DecodePngWithTexts(QIODevice &device, QSize largest);

} // namespace quilterama
