// Files from outside opened for reading without ever blocking: regular files only, of a bounded
// size, each refusal with its reason. Every reader of a file the game did not write opens it here.
#pragma once

#include "media/RefusalReason.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <limits>
#include <optional>

namespace quilterama {

// Whether a symbolic link at the name itself is followed (a player's picture may well be one) or
// refused as no regular file (a cache entry that only the game writes never is).
enum class SymbolicLinks { Followed, Refused };

// For a reader that reads no more than it needs of any file, however large.
inline constexpr qint64 kAnySize = std::numeric_limits<qint64>::max();

// Opens the file at path into file, which must not be open, for reading in mode. The name is
// opened without blocking (a named pipe with no writer, a device, a lease), then the open file
// itself is looked at: only a regular file of at most maxBytes is kept open, so no later check
// can be fooled by a name that changed meanwhile. The name is taken as a plain path, never as a
// Qt resource. The reason when it is refused, and file is then closed; nothing is printed.
// An open file has no fileName(): the caller keeps the path.
std::optional<RefusalReason> OpenRegularFile(QFile &file, const QString &path, qint64 maxBytes,
                                             SymbolicLinks links = SymbolicLinks::Followed,
                                             QIODevice::OpenMode mode = QIODevice::ReadOnly);

// A whole regular file of at most maxBytes, or why not; never more than maxBytes are read, even
// of a file that grows meanwhile.
struct FileContent
{
    QByteArray bytes;
    std::optional<RefusalReason> refusal;
};
FileContent ReadRegularFile(const QString &path, qint64 maxBytes,
                            SymbolicLinks links = SymbolicLinks::Followed);

} // namespace quilterama
