// Picture loading for the screens: whole, scaled or header only, on any thread.
#pragma once

#include "media/LoadedPicture.h"
#include "media/RefusalReason.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace quilterama {

// All of these return QImage, never QPixmap, so that worker threads may call them. Every failure
// (empty name, missing or unreadable file, not a regular file, not a picture, cut-off JPEG, GIF or
// PNG) gives a null image or an invalid size; no open ever blocks (OpenRegularFile). The format is
// found from the content, so the file name's suffix does not matter. Sizes are as shown, with the
// EXIF orientation applied.

// The picture at its natural size. Null when it is larger than Qt's image allocation limit
// (an 8000 x 6000 photo is): LoadPictureScaled reads those.
QImage LoadPicture(const QString &path);

// The natural size from the file's header, without decoding.
QSize PictureNaturalSize(const QString &path);

// The picture decoded at target, stretched to it if the aspect differs, but never enlarged: each
// side is at most the natural one. A JPEG is scaled while it is decoded, so memory follows target.
QImage LoadPictureScaled(const QString &path, QSize target);

// The most memory LoadPictureScaled(path, target) holds at once, from the file's header, for
// callers that bound what decodes side by side hold: the picture it gives and a few rows for a
// JPEG scaled as it decodes, and its coefficients as well for a progressive one (JpegDecodeBytes);
// the whole picture as well for any other, four bytes a pixel. 0 for a file that is no picture.
qint64 PictureDecodeBytes(const QString &path, QSize target);

// Whether the header names a picture of a valid size; nothing is decoded. A picture in any format
// but JPEG that Qt would not decode whole, for its size, is none.
bool IsPictureFile(const QString &path);

// Why IsPictureFile says no: the file's refusal as it was opened, or NotPicture; nullopt for a
// picture.
std::optional<RefusalReason> PictureRefusal(const QString &path);

// A picture stored with the program (a Qt resource), in the format its suffix names: the one way
// the screens load their designed pictures. Unlike the loaders above it never asks the picture
// plugins to find the format: that loads every one of them, which would be most of the splash
// screen's start-up time; a jpg loads the JPEG plugin alone.
LoadedPicture LoadBuiltInPicture(const QString &resource);

} // namespace quilterama
