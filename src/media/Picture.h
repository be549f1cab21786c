// Picture loading for the screens: whole, scaled or header only, on any thread.
#pragma once

#include "media/LoadedPicture.h"
#include "media/PictureCheck.h"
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
//
// A PNG, GIF or BMP is read by the game's own readers (PngReading, GifReading, BmpReading), a
// JPEG scaled by DecodeJpegScaled, both a few rows at a time; any other format by Qt's readers,
// which hold the picture whole.

// What the file's header says of it as a picture to play, and its size as shown whenever the
// header gives one. Playable when it is within the bounds (PictureCheck.h) and, for a format the
// game has no reader of its own for, no larger than Qt decodes whole; nothing is decoded.
PictureHeader ExaminePicture(const QString &path);

// The natural size from the file's header, without decoding: ExaminePicture's.
QSize PictureNaturalSize(const QString &path);

// Whether ExaminePicture finds the file Playable.
bool IsPictureFile(const QString &path);

// Why IsPictureFile says no, for the chooser's line of the files left out: the file's refusal as
// it was opened, TooLarge beyond the bounds, NotPicture for a damaged one or one that is none;
// nullopt for a picture.
std::optional<RefusalReason> PictureRefusal(const QString &path);

// The picture at its natural size. Null when it has more pixels than MostPixelsHeld (an
// 8000 x 6000 photo has): LoadPictureScaled reads those.
QImage LoadPicture(const QString &path);

// The picture decoded at target, stretched to it if the aspect differs, but never enlarged: each
// side is at most the natural one. A PNG, GIF, BMP or JPEG is scaled while it is decoded, so
// memory follows target; an interlaced PNG far larger than target may come out smaller than it
// (see DecodePngScaled).
QImage LoadPictureScaled(const QString &path, QSize target);

// The most memory LoadPictureScaled(path, target) holds at once, from the file's header, for
// callers that bound what decodes side by side hold: the picture it gives and a few rows for a
// picture reduced as its rows come; its coefficients as well for a JPEG of several scans, such as
// a progressive one (JpegDecodeBytes); the whole picture, four bytes a pixel, for one that must
// be held while its rows come out of order or that Qt's readers read. 0 for no picture.
qint64 PictureDecodeBytes(const QString &path, QSize target);

// A picture stored with the program (a Qt resource), in the format its suffix names: the one way
// the screens load their designed pictures. Unlike the loaders above it never asks the picture
// plugins to find the format: that loads every one of them, which would be most of the splash
// screen's start-up time; a jpg loads the JPEG plugin alone.
LoadedPicture LoadBuiltInPicture(const QString &resource);

} // namespace quilterama
