// Decoding the browser's thumbnails at about the size they are shown, through the shared cache.
#pragma once

#include "chooser/DecodeBudget.h"
#include "chooser/ThumbnailCache.h"
#include "media/LoadedPicture.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

namespace quilterama {

// The size in device pixels a picture of the natural size is shown at in a thumbnail frame,
// never more than the natural size.
QSize ShownThumbnailSize(QSize natural, qreal devicePixelRatio);

// The picture at path at its shown thumbnail size, standing for its natural size, so that a
// frame with stretching off still takes the natural size. From the cache when it holds a fresh
// thumbnail; otherwise decoded from the picture and kept in the cache, with what the decode holds
// (PictureDecodeBytes) taken from the budget, if any, meanwhile. A null picture when the file is
// no picture (IsPictureFile) or cannot be decoded. Safe on any thread.
LoadedPicture LoadThumbnail(const QString &path, qreal devicePixelRatio,
                            const ThumbnailCache &cache, DecodeBudget *budget = nullptr);

// LoadThumbnail for each path, side by side on the pool, the decodes within the budget; the
// results are in the order of the paths, and the call returns when all of them are done.
QList<LoadedPicture> LoadThumbnails(const QStringList &paths, qreal devicePixelRatio,
                                    const ThumbnailCache &cache, QThreadPool &pool,
                                    DecodeBudget &budget);

} // namespace quilterama
