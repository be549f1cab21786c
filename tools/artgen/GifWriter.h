// Encodes a picture as a GIF file, since Qt reads GIF but cannot write it.
#pragma once

#include <QByteArray>
#include <QImage>

QByteArray encodeGif(const QImage &image);
