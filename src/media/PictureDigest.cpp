// The digest of a picture file, read a mebibyte at a time within the largest picture's bound.
#include "media/PictureDigest.h"

#include "core/ShuffleCode.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <functional>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quilterama {
namespace {

constexpr qint64 kChunkBytes = 1 << 20;

// The name opened without blocking (a pipe would wait for a writer), and kept only when what was
// opened is a regular file within the bound, so no name changed in between can fool the check.
bool openRegularFile(QFile &file, const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return false;
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > kLargestPictureFile
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> digestOf(const QString &path, const std::function<bool()> &stopped)
{
    QFile file;
    if (!openRegularFile(file, path))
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
