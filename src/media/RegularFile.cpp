// Files from outside opened for reading without ever blocking.
#include "media/RegularFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quilterama {
namespace {

RefusalReason reasonOfOpenError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return RefusalReason::NotFound;
    case ELOOP: // a link where none is followed
    case EISDIR:
    case ENXIO: // a socket, or a device without its driver
    case ENODEV:
        return RefusalReason::NotRegularFile;
    default: // permissions, a lease held (EWOULDBLOCK), no descriptors left
        return RefusalReason::Unreadable;
    }
}

// O_NONBLOCK makes the open itself return at once whatever the name is (a pipe waits for a
// writer otherwise); on a regular file it changes nothing else.
int openWithoutBlocking(const QByteArray &name, SymbolicLinks links)
{
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == SymbolicLinks::Refused)
        flags |= O_NOFOLLOW;
    int fd = -1;
    do {
        fd = ::open(name.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// What the open file is, rather than what the name was when someone looked.
std::optional<RefusalReason> refusalOfOpen(int fd, qint64 maxBytes)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return RefusalReason::Unreadable;
    if (!S_ISREG(status.st_mode))
        return RefusalReason::NotRegularFile;
    if (status.st_size > maxBytes)
        return RefusalReason::TooLarge;
    return std::nullopt;
}

} // namespace

std::optional<RefusalReason> OpenRegularFile(QFile &file, const QString &path, qint64 maxBytes,
                                             SymbolicLinks links, QIODevice::OpenMode mode)
{
    Q_ASSERT(!file.isOpen() && !(mode & QIODevice::WriteOnly));
    // A NUL would end the name early and open another file.
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return RefusalReason::NotFound;
    const int fd = openWithoutBlocking(QFile::encodeName(path), links);
    if (fd < 0)
        return reasonOfOpenError(errno);
    std::optional<RefusalReason> refusal = refusalOfOpen(fd, maxBytes);
    if (!refusal && !file.open(fd, mode, QFileDevice::AutoCloseHandle))
        refusal = RefusalReason::Unreadable;
    if (refusal)
        ::close(fd);
    return refusal;
}

FileContent ReadRegularFile(const QString &path, qint64 maxBytes, SymbolicLinks links)
{
    QFile file;
    if (const std::optional<RefusalReason> refusal = OpenRegularFile(file, path, maxBytes, links))
        return {{}, refusal};
    // A file that has grown since it was looked at is read no further than the bound.
    QByteArray bytes = file.read(std::min(file.size(), maxBytes));
    if (file.error() != QFileDevice::NoError)
        return {{}, RefusalReason::Unreadable};
    return {std::move(bytes), std::nullopt};
}

} // namespace quilterama
