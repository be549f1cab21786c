// Files from outside opened with O_NONBLOCK and looked at through the descriptor they gave.
#include "media/BoundedFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quilterama {
namespace {

FileProblem problemOfOpenError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return FileProblem::NotFound;
    case EISDIR:
    case ENXIO: // a socket, or a device without its driver
    case ENODEV:
        return FileProblem::NotRegularFile;
    default: // permissions, a lease held, no descriptors left
        return FileProblem::Unreadable;
    }
}

std::optional<FileProblem> problemOfOpenFile(int fd, qint64 maxBytes)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return FileProblem::Unreadable;
    if (!S_ISREG(status.st_mode))
        return FileProblem::NotRegularFile;
    if (status.st_size > maxBytes)
        return FileProblem::TooLarge;
    return std::nullopt;
}

} // namespace

QString ProblemInWords(FileProblem problem)
{
    switch (problem) {
    case FileProblem::NotFound:
        return QStringLiteral("not found");
    case FileProblem::NotRegularFile:
        return QStringLiteral("not a regular file");
    case FileProblem::Unreadable:
        return QStringLiteral("cannot be read");
    case FileProblem::TooLarge:
        break;
    }
    return QStringLiteral("too large");
}

std::optional<FileProblem> OpenBoundedFile(QFile &file, const QString &path, qint64 maxBytes)
{
    // A NUL would end the name early and open another file.
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return FileProblem::NotFound;
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return problemOfOpenError(errno);
    std::optional<FileProblem> problem = problemOfOpenFile(fd, maxBytes);
    if (!problem && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        problem = FileProblem::Unreadable;
    if (problem)
        ::close(fd);
    return problem;
}

} // namespace quilterama
