// What every picture fuzz target checks of a file's bytes, read as the game reads a picture from
// the player's folder: the header's verdict, then the decode at a thumbnail's size and, for a
// small picture, whole. Never a crash or a hang, and the decodes agree with the verdict.
#pragma once

#include "media/Picture.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace quilterama::fuzzing {

// The bytes as a picture file: the readers take a path, as the game's callers do.
inline QString PictureFileOf(const QByteArray &bytes)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

// signature, when given, replaces the first bytes, so that the fuzzer's changes stay within one
// reader instead of wandering to another.
inline int FuzzPicture(const std::uint8_t *data, std::size_t size, QByteArrayView signature = {})
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.size() >= signature.size())
        bytes.replace(0, signature.size(), signature.toByteArray());
    const QString path = PictureFileOf(bytes);
    const PictureHeader header = ExaminePicture(path);
    const QSize thumbnail(64, 48);
    const QImage scaled = LoadPictureScaled(path, thumbnail);
    if (header.check != PictureCheck::Playable) {
        // A file the check refuses never decodes.
        if (!scaled.isNull())
            std::abort();
        return 0;
    }
    if (!scaled.isNull() && scaled.size() != thumbnail.boundedTo(header.size)
        && scaled.size() != thumbnail.boundedTo(header.size.transposed()))
        std::abort();
    if (qint64(header.size.width()) * header.size.height() <= 512 * 512) {
        const QImage whole = LoadPicture(path);
        if (!whole.isNull() && whole.size() != header.size)
            std::abort();
    }
    return 0;
}

} // namespace quilterama::fuzzing
