// Decoding thumbnails.
#include "chooser/ThumbnailLoading.h"

#include "chooser/ThumbnailFit.h"
#include "toolkit/Picture.h"
#include "toolkit/Twips.h"

#include <QtConcurrent/QtConcurrentMap>

namespace quilterama {

LoadedPicture LoadThumbnail(const QString &path, qreal devicePixelRatio)
{
    const QSize natural = PictureNaturalSize(path);
    if (natural.isEmpty())
        return {};
    const QSize fitted = FitThumbnail(natural * kTwipsPerPixel);
    const QSize target = DevicePixelSize(fitted.width(), fitted.height(), devicePixelRatio);
    return LoadedPicture(LoadPictureScaled(path, target), natural);
}

QList<LoadedPicture> LoadThumbnails(const QStringList &paths, qreal devicePixelRatio)
{
    return QtConcurrent::blockingMapped<QList<LoadedPicture>>(
        paths,
        [devicePixelRatio](const QString &path) { return LoadThumbnail(path, devicePixelRatio); });
}

} // namespace quilterama
