// Any bytes as the cache file where a picture's thumbnail would be: read without a crash, taken
// only as a thumbnail made from that picture; and a thumbnail kept over it is found after.
#include "chooser/ThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace quilterama;

// The picture need not exist: its path, time and size are what the cache looks at, and a fixed
// path lets the seed corpus hold its thumbnails.
const QFileInfo kPicture(QStringLiteral("/quilterama-fuzz/fotos/mi foto.png"));
const QSize kNatural(400, 300);
const QSize kShown(134, 100);
const QSize kKept(256, 192);

struct Cache
{
    Cache()
    {
        // The size folder made as the game makes it.
        cache.store(kPicture, kNatural, kShown, QImage(kKept, QImage::Format_RGB32));
        file = root.filePath(QStringLiteral("thumbnails/large/"))
            + ThumbnailFileName(ThumbnailUri(kPicture.absoluteFilePath()));
    }

    QTemporaryDir root;
    ThumbnailCache cache{root.filePath(QStringLiteral("thumbnails"))};
    QString file;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Cache fixture;
    QFile cacheFile(fixture.file);
    if (!cacheFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || cacheFile.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    cacheFile.close();
    const QImage found = fixture.cache.find(kPicture, kNatural, kShown);
    if (!found.isNull()
        && found.text(QStringLiteral("Thumb::URI")) != ThumbnailUri(kPicture.absoluteFilePath()))
        std::abort();
    QImage thumbnail(kKept, QImage::Format_RGB32);
    thumbnail.fill(size > 0 ? data[0] : 0);
    fixture.cache.store(kPicture, kNatural, kShown, thumbnail);
    const QImage kept = fixture.cache.find(kPicture, kNatural, kShown);
    if (kept.size() != kKept || kept.pixel(0, 0) != thumbnail.pixel(0, 0))
        std::abort();
    return 0;
}
