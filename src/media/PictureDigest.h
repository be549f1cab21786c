// A picture named by its content: the SHA-256 of its file's bytes, by which a kept game knows its
// picture again and a shuffle code names a picture of the player's (ShortPictureHash).
#pragma once

#include "media/PictureCheck.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <cstdint>
#include <optional>

namespace quilterama {

// The 32 bytes of the SHA-256 of the file's content; none for a name that is not a regular file
// the player can read, for a file larger than kLargestPictureFile (or one that grows past it
// while it is read). The name is opened without blocking, so a named pipe or a device is refused
// at once. About 5 ms a megabyte: a phone's photo takes tens of milliseconds, so the GUI thread
// asks PictureDigestInBackground.
std::optional<QByteArray> PictureDigest(const QString &path);

// PictureDigest on a thread of Qt's global pool. Cancelling the future stops the reading within
// 64 KiB; it then gives no result.
QFuture<std::optional<QByteArray>> PictureDigestInBackground(const QString &path);

// The short hash by which a shuffle code names the picture whose digest this is.
std::uint32_t ShortPictureHashOf(const QByteArray &digest);

} // namespace quilterama
