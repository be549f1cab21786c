// Writing a picture as a PNG straight through libpng, without Qt's picture plugins.
#pragma once

#include <QIODevice>
#include <QImage>

namespace quilterama {

// The picture written to device as an 8-bit PNG: RGBA when it has an alpha channel, else RGB,
// with each of its texts (QImage::text) as a tEXt chunk, or an iTXt one in UTF-8 for a value
// beyond Latin-1. Qt's own writer offers the picture to every picture plugin first, which loads
// them all. False, with nothing printed, when the picture is null, the device is not writable or
// a write to it fails; what was written by then stays written.
bool WritePng(const QImage &image, QIODevice &device);

} // namespace quilterama
