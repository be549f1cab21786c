// Decoding the browser's thumbnails at about the size they are shown, a page at a time.
#pragma once

#include "toolkit/LoadedPicture.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quilterama {

// The picture at path decoded at its fitted thumbnail size in device pixels, standing for its
// natural size, so that a frame with stretching off still takes the natural size. A null picture
// when the file cannot be decoded.
LoadedPicture LoadThumbnail(const QString &path, qreal devicePixelRatio);

// LoadThumbnail for each path, side by side on the global thread pool; the results are in the
// order of the paths, and the call returns when all of them are done.
QList<LoadedPicture> LoadThumbnails(const QStringList &paths, qreal devicePixelRatio);

} // namespace quilterama
