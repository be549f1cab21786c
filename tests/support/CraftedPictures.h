// Picture files put together byte by byte, for what Qt's writer would not make: flat PNGs of any
// size, streamed so that even gigapixels cost a few megabytes, interlaced ones, and PNG, GIF and
// BMP headers that claim more than their files hold.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace quilterama::testing {

// The eight bytes every PNG starts with.
QByteArray PngSignature();
// One chunk: its length, type, data and CRC.
QByteArray PngChunk(const char *type, const QByteArray &data);
// The header chunk of an 8-bit RGB picture of size.
QByteArray PngHeaderChunk(QSize size, bool interlaced = false);
// A whole 8-bit RGB PNG of one colour, its rows deflated as they are made.
QByteArray FlatPng(QSize size, QColor colour, bool interlaced = false);
// 89 bytes: a PNG of one pixel whose text chunk claims 1.5 GB, which Qt's reader lets libpng
// allocate.
QByteArray PngTextBomb();

// A GIF's canvas of two colours and a frame that covers it, up to the code size its pixels
// start with, and no pixels.
QByteArray GifFrameHeader(QSize size, bool interlaced = false);

// The headers of a bottom-up Windows BMP, with a palette of noughts for 8 bits or fewer, and no
// pixels; compression 1 is RLE8.
QByteArray BmpHeader(QSize size, int bits, int compression = 0);

} // namespace quilterama::testing
