// PNG files put together chunk by chunk, for pictures Qt's writer would not make: flat ones of
// any size, streamed so that even gigapixels cost a few megabytes, interlaced ones, and files
// whose chunks lie about their length.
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

} // namespace quilterama::testing
