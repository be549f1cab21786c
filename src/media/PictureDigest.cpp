// The digest of a picture file, read 64 KiB at a time within the largest picture's bound.
#include "media/PictureDigest.h"

#include "core/ShuffleCode.h"
#include "media/RegularFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <span>

namespace quilterama {
namespace {

// Small, since the digest is read while the board decodes and paints its picture; the reads
// per file are still few against the hashing.
constexpr qint64 kChunkBytes = 64 << 10;

std::optional<QByteArray> digestOf(const QString &path, const std::function<bool()> &stopped)
{
    QFile file;
    if (OpenRegularFile(file, path, kLargestPictureFile))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    for (qint64 total = 0;;) {
        if (stopped())
            return std::nullopt;
        const qint64 read = file.read(chunk.data(), chunk.size());
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            return hash.result();
        total += read;
        if (total > kLargestPictureFile)
            return std::nullopt;
        hash.addData(QByteArrayView(chunk.constData(), read));
    }
}

} // namespace

std::optional<QByteArray> PictureDigest(const QString &path)
{
    return digestOf(path, [] { return false; });
}

QFuture<std::optional<QByteArray>> PictureDigestInBackground(const QString &path)
{
    return QtConcurrent::run([path](QPromise<std::optional<QByteArray>> &promise) {
        std::optional<QByteArray> digest
            = digestOf(path, [&promise] { return promise.isCanceled(); });
        if (!promise.isCanceled())
            promise.addResult(std::move(digest));
    });
}

std::uint32_t ShortPictureHashOf(const QByteArray &digest)
{
    return ShortPictureHash(
        std::as_bytes(std::span(digest.constData(), std::size_t(digest.size()))));
}

} // namespace quilterama
