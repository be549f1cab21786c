// Decoding a JPEG straight into a smaller picture, a few rows at a time.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>

#include <optional>

namespace quilterama {

// What a JPEG's frame header says, as libjpeg reads it from the device: its stored size, and
// whether its data is arithmetic-coded rather than Huffman-coded.
struct JpegFrame
{
    QSize size;
    bool arithmetic = false;
};

// The frame header, read from where the device stands; none when libjpeg reads no header.
std::optional<JpegFrame> ReadJpegFrame(QIODevice &device);

// Whether a Huffman-coded JPEG of that frame could be held in so many bytes: its first scan
// spends at least a bit on every 8 x 8 block of the picture. A header that claims more is a lie
// a progressive decode would hold all the coefficients of.
bool JpegFrameFits(const JpegFrame &frame, qint64 bytes);

// The JPEG read from device, in its stored orientation, reduced to target (RGB32) by libjpeg's
// DCT scaling to the nearest eighth at least as large and then area averaging as the rows come,
// so only target and a few rows are ever held. Null when the data is not a JPEG libjpeg decodes,
// when it ends before the picture does (a cut-off file), or when target is empty or larger than
// the stored picture on either side.
QImage DecodeJpegScaled(QIODevice &device, QSize target);

// The most memory DecodeJpegScaled(device, target) holds at once, from the JPEG's header: the
// target and a few rows, and for a JPEG of several scans, such as a progressive one, all its
// coefficients, which libjpeg keeps until the last scan: two bytes a pixel of each component at
// its sampling, three bytes a pixel of a photo as cameras store colour, two of a grey one. 0 when
// the header says DecodeJpegScaled would give a null picture.
qint64 JpegDecodeBytes(QIODevice &device, QSize target);

} // namespace quilterama
