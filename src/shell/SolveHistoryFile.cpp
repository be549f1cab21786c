// The history file: appended in one write, its tail read for the statistics, and exported whole
// a part at a time, every line read through the history's one reader.
#include "shell/SolveHistoryFile.h"

#include "media/PrivateFolder.h"
#include "media/RegularFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quilterama {
namespace {

// The export reads and writes the history this much at a time.
constexpr qint64 kExportPart = qint64{1} << 20;

// Closes the descriptor however the append ends.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// What the append writes: the header first in a new file; a line end first after a last line
// that a crash cut short.
std::optional<std::string> textToAppend(int fd, const std::string &line, QString &problem)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = ReasonInWords(RefusalReason::NotRegularFile);
        return std::nullopt;
    }
    if (status.st_size == 0)
        return HistoryHeader() + line;
    char last = 0;
    if (::pread(fd, &last, 1, status.st_size - 1) != 1) {
        problem = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    return last == '\n' ? line : "\r\n" + line;
}

// Why the export may not write at the destination: a name that is no regular file, or the
// history itself, which an export would rewrite without its broken lines.
std::optional<QString> problemOfDestination(const QString &destination, const QString &history)
{
    struct stat target
    {
    };
    if (::stat(QFile::encodeName(destination).constData(), &target) != 0)
        return std::nullopt; // a new file
    if (!S_ISREG(target.st_mode))
        return ReasonInWords(RefusalReason::NotRegularFile);
    struct stat own
    {
    };
    if (!history.isEmpty() && ::stat(QFile::encodeName(history).constData(), &own) == 0
        && own.st_dev == target.st_dev && own.st_ino == target.st_ino)
        return QStringLiteral("the history itself");
    return std::nullopt;
}

// Exports the whole lines of text and keeps the rest, a line not yet ended, for the next part.
class LineExport
{
public:
    LineExport(QIODevice &destination, SolveHistoryFile::Export &result)
        : m_destination(destination)
        , m_result(result)
    { }

    // A stretch of a line longer than any solve's is skipped to its end without being kept.
    bool take(QByteArrayView part)
    {
        if (m_skipping) {
            const qsizetype end = part.indexOf('\n');
            if (end < 0)
                return true;
            part = part.sliced(end + 1);
            m_skipping = false;
        }
        m_rest.append(part.constData(), std::size_t(part.size()));
        const std::size_t end = m_rest.rfind('\n');
        if (end == std::string::npos) {
            if (m_rest.size() > kLongestHistoryLine) {
                m_rest.clear();
                m_skipping = true;
                ++m_result.leftOut;
            }
            return true;
        }
        const bool written = write(std::string_view(m_rest).substr(0, end + 1));
        m_rest.erase(0, end + 1);
        return written;
    }

    bool finish() { return m_skipping || write(m_rest); }

private:
    bool write(std::string_view lines)
    {
        const HistoryReading reading = ReadHistory(lines);
        m_result.leftOut += reading.broken + reading.foreign;
        std::string text;
        for (const HistoryEntry &entry : reading.entries)
            text += WriteHistoryLine(entry);
        m_result.solves += int(reading.entries.size());
        return m_destination.write(text.data(), qint64(text.size())) == qint64(text.size());
    }

    QIODevice &m_destination;
    SolveHistoryFile::Export &m_result;
    std::string m_rest;
    bool m_skipping = false;
};

} // namespace

SolveHistoryFile::SolveHistoryFile(QString path)
    : m_path(std::move(path))
{ }

bool SolveHistoryFile::append(const HistoryEntry &entry) const
{
    if (m_path.isEmpty())
        return false;
    const std::string line = WriteHistoryLine(entry);
    MakePrivateFolder(QFileInfo(m_path).absolutePath());
    // Read and written, to see how the file ends; without blocking, so that a named pipe at the
    // name is refused at once.
    const Descriptor file(::open(QFile::encodeName(m_path).constData(),
                                 O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                                 0600));
    QString problem;
    std::optional<std::string> text;
    if (file.fd() < 0)
        problem = QString::fromLocal8Bit(std::strerror(errno));
    else
        text = textToAppend(file.fd(), line, problem);
    if (text) {
        ssize_t written = -1;
        do {
            written = ::write(file.fd(), text->data(), text->size());
        } while (written < 0 && errno == EINTR);
        if (written == ssize_t(text->size()))
            return true;
        problem = written < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                              : QStringLiteral("the disk is full");
    }
    qWarning("quilterama: the solve could not be added to the history %s (%s)", qPrintable(m_path),
             qPrintable(problem));
    return false;
}

SolveHistoryFile::Reading SolveHistoryFile::read() const
{
    Reading reading;
    QFile file;
    if (m_path.isEmpty())
        return reading;
    if (const auto problem = OpenRegularFile(file, m_path, kAnySize)) {
        if (*problem != RefusalReason::NotFound)
            reading.problem = ReasonInWords(*problem);
        return reading;
    }
    // From the byte before the part read, so that a line starting right there is read whole.
    const qint64 start = std::max<qint64>(0, file.size() - kReadBytes - 1);
    // No more than the file holds, so that a short history takes no room for a long one.
    const qint64 wanted = std::min(file.size() - start, kReadBytes + 1);
    const QByteArray bytes = file.seek(start) ? file.read(wanted) : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        reading.problem = ReasonInWords(RefusalReason::Unreadable);
        return reading;
    }
    qsizetype from = 0;
    if (start > 0) {
        const qsizetype end = bytes.indexOf('\n');
        from = end < 0 ? bytes.size() : end + 1;
    }
    reading.leftOut = start + from;
    reading.history = ReadHistory(std::string_view(bytes).substr(std::size_t(from)));
    return reading;
}

SolveHistoryFile::Export SolveHistoryFile::exportTo(const QString &destination) const
{
    if (destination.isEmpty())
        return {false, 0, 0, ReasonInWords(RefusalReason::NotFound)};
    if (const std::optional<QString> problem = problemOfDestination(destination, m_path))
        return {false, 0, 0, *problem};
    QSaveFile file(destination);
    if (!file.open(QIODevice::WriteOnly))
        return {false, 0, 0, file.errorString()};
    Export result = exportTo(static_cast<QIODevice &>(file));
    if (!result.written) {
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        return {false, 0, 0, file.errorString()};
    return result;
}

SolveHistoryFile::Export SolveHistoryFile::exportTo(QIODevice &destination) const
{
    Export result;
    QFile file;
    const auto problem = OpenRegularFile(file, m_path, kLargestFile);
    if (problem && *problem != RefusalReason::NotFound) {
        result.problem = QStringLiteral("the history %1: %2").arg(m_path, ReasonInWords(*problem));
        return result;
    }
    const std::string header = HistoryHeader();
    bool written = destination.write(header.data(), qint64(header.size())) == qint64(header.size());
    LineExport lines(destination, result);
    while (written && file.isOpen()) {
        const QByteArray part = file.read(kExportPart);
        if (part.isEmpty())
            break;
        written = lines.take(part);
    }
    if (file.error() != QFileDevice::NoError) {
        result.problem = QStringLiteral("the history %1: %2")
                             .arg(m_path, ReasonInWords(RefusalReason::Unreadable));
        return result;
    }
    result.written = written && lines.finish();
    if (!result.written)
        result.problem = destination.errorString();
    return result;
}

std::string MomentOfSolve(const QDateTime &when)
{
    const int offset = when.offsetFromUtc() / 60;
    const int minutes = std::abs(offset);
    return (when.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
            + QStringLiteral("%1%2:%3")
                  .arg(QChar(offset < 0 ? u'-' : u'+'))
                  .arg(minutes / 60, 2, 10, QChar(u'0'))
                  .arg(minutes % 60, 2, 10, QChar(u'0')))
        .toStdString();
}

} // namespace quilterama
