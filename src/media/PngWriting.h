// Writing a picture as a PNG straight through libpng, without Qt's picture plugins.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QList>
#include <QString>

namespace quilterama {

// One text chunk: its keyword and its value.
struct PngText
{
    QString key;
    QString value;
};
using PngTexts = QList<PngText>;

// Whether key is a PNG keyword: 1 to 79 printable Latin-1 characters, without a space at either
// end or two in a row. libpng rewrites any other into one that is, which can make it another
// text's keyword.
bool IsPngKeyword(const QString &key);

// The picture written to device as an 8-bit PNG: RGBA when it has an alpha channel, else RGB,
// with exactly texts, each as a tEXt chunk, or an iTXt one in UTF-8 for a value beyond Latin-1;
// the picture's own texts (QImage::text) are not written. Qt's own writer offers the picture to
// every picture plugin first, which loads them all. False, with nothing printed, when the picture
// is null, a key is no PNG keyword or a value holds a nought, the device is not writable or a
// write to it fails; what was written by then stays written.
bool WritePng(const QImage &image, QIODevice &device, const PngTexts &texts = {});

} // namespace quilterama
