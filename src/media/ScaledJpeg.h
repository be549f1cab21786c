// Decoding a JPEG straight into a smaller picture, a few rows at a time.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>

namespace quilterama {

// The JPEG read from device, in its stored orientation, reduced to target (RGB32) by libjpeg's
// DCT scaling to the nearest eighth at least as large and then area averaging as the rows come,
// so only target and a few rows are ever held. Null when the data is not a JPEG libjpeg decodes,
// when it ends before the picture does (a cut-off file), or when target is empty or larger than
// the stored picture on either side.
QImage DecodeJpegScaled(QIODevice &device, QSize target);

} // namespace quilterama
