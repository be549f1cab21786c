// Decoding thumbnails.
#include "chooser/ThumbnailLoading.h"

#include "chooser/ThumbnailFit.h"
#include "toolkit/Picture.h"
#include "toolkit/Twips.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <utility>

namespace quilterama {

QSize ShownThumbnailSize(QSize natural, qreal devicePixelRatio)
{
    const QSize fitted = FitThumbnail(natural * kTwipsPerPixel);
    return DevicePixelSize(fitted.width(), fitted.height(), devicePixelRatio).boundedTo(natural);
}

LoadedPicture LoadThumbnail(const QString &path, qreal devicePixelRatio,
                            const ThumbnailCache &cache)
{
    const QSize natural = PictureNaturalSize(path);
    if (natural.isEmpty())
        return {};
    const QSize shown = ShownThumbnailSize(natural, devicePixelRatio);
    // The cache reads the modification time before the picture is decoded, and QFileInfo keeps
    // it: a change while the picture is read makes the kept thumbnail stale rather than wrong.
    const QFileInfo file(path);
    QImage pixels = cache.find(file, natural, shown);
    if (pixels.isNull()) {
        // Decoded at the cache's size, which is never smaller than shown, for the next run and
        // for other programs; the JPEG decoder's scaling makes that cost about the same.
        const int edge = ThumbnailEdgeFor(shown);
        pixels = LoadPictureScaled(path, edge == 0 ? shown : KeptThumbnailSize(natural, edge));
        if (pixels.isNull())
            return {};
        if (edge != 0)
            cache.store(file, natural, shown, pixels);
    }
    if (pixels.size() != shown)
        pixels = pixels.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return LoadedPicture(std::move(pixels), natural);
}

QList<LoadedPicture> LoadThumbnails(const QStringList &paths, qreal devicePixelRatio,
                                    const ThumbnailCache &cache)
{
    return QtConcurrent::blockingMapped<QList<LoadedPicture>>(
        paths, [devicePixelRatio, &cache](const QString &path) {
            return LoadThumbnail(path, devicePixelRatio, cache);
        });
}

} // namespace quilterama
