// Picture files made on the spot, good and bad, as players' folders hold them: each returns the
// bytes of one file.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QStringList>

namespace quilterama::robustness {

QImage FlatPicture(QSize size, QColor colour);
// A picture whose pixels vary as a photo's do, so that its compressed data is long.
QImage NoisyPicture(QSize size);

// Written by Qt's own writer in a format it names ("PNG", "JPEG", "BMP").
QByteArray Encoded(const QImage &picture, const char *format);
QByteArray ProgressiveJpeg(const QImage &picture);
// 16 bits for each channel.
QByteArray DeepPng(QSize size, QColor colour);
// A JPEG stored at the picture's size whose EXIF orientation turns it a quarter clockwise.
QByteArray SidewaysJpeg(const QImage &picture);
// A small JPEG whose frame header claims a size far beyond what its data holds.
QByteArray HugeHeaderJpeg(int width, int height);

// Made by ImageMagick's convert, for what Qt does not write.
QByteArray CmykJpeg(QSize size, QColor colour);
QByteArray AnimatedGif(QSize size, QColor first, QColor second);
QByteArray NoisyGif(QSize size);

// The first part of a file, as a copy that was cut off.
QByteArray CutOff(const QByteArray &bytes, double part);

} // namespace quilterama::robustness
