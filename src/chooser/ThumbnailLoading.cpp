// Decoding thumbnails.
#include "chooser/ThumbnailLoading.h"

#include "chooser/ThumbnailFit.h"
#include "media/Picture.h"
#include "toolkit/Twips.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <optional>
#include <utility>

namespace quilterama {

QSize ShownThumbnailSize(QSize natural, qreal devicePixelRatio)
{
    const QSize fitted = FitThumbnail(natural * kTwipsPerPixel);
    return DevicePixelSize(fitted.width(), fitted.height(), devicePixelRatio).boundedTo(natural);
}

LoadedPicture LoadThumbnail(const QString &path, qreal devicePixelRatio,
                            const ThumbnailCache &cache, DecodeBudget *budget)
{
    // One look at the header tells both whether it is a picture and its size.
    const PictureHeader header = ExaminePicture(path);
    const QSize natural = header.size;
    if (header.check != PictureCheck::Playable || natural.isEmpty())
        return {};
    const QSize shown = ShownThumbnailSize(natural, devicePixelRatio);
    // The cache reads the modification time before the picture is decoded, and QFileInfo keeps
    // it: a change while the picture is read makes the kept thumbnail stale rather than wrong.
    const QFileInfo file(path);
    const auto atShownSize = [shown](const QImage &pixels) {
        return pixels.size() == shown
            ? pixels
            : pixels.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    if (const QImage cached = cache.find(file, natural, shown); !cached.isNull())
        return LoadedPicture(atShownSize(cached), natural);
    // Decoded at the cache's size, which is never smaller than shown, for the next run and for
    // other programs; the JPEG decoder's scaling makes that cost about the same.
    const int edge = ThumbnailEdgeFor(shown);
    const QSize decodedSize = edge == 0 ? shown : KeptThumbnailSize(natural, edge);
    // Taken until the thumbnail is kept, as the decoded picture lives until then.
    std::optional<DecodeBudget::Share> share;
    if (budget)
        share.emplace(*budget, PictureDecodeBytes(path, decodedSize));
    QImage decoded = LoadPictureScaled(path, decodedSize);
    if (decoded.isNull())
        return {};
    LoadedPicture thumbnail(atShownSize(decoded), natural);
    if (edge != 0)
        cache.store(file, natural, shown, decoded);
    return thumbnail;
}

QList<LoadedPicture> LoadThumbnails(const QStringList &paths, qreal devicePixelRatio,
                                    const ThumbnailCache &cache, QThreadPool &pool,
                                    DecodeBudget &budget)
{
    return QtConcurrent::blockingMapped<QList<LoadedPicture>>(
        &pool, paths, [devicePixelRatio, &cache, &budget](const QString &path) {
            return LoadThumbnail(path, devicePixelRatio, cache, &budget);
        });
}

} // namespace quilterama
