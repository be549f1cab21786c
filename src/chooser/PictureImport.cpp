// Copies the pictures a player drops onto the chooser into the player's pictures folder.
#include "chooser/PictureImport.h"

#include "media/FileListBox.h"
#include "media/Picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quilterama {
namespace {

// The files a dropped path stands for.
QStringList filesOf(const QString &dropped)
{
    if (!QFileInfo(dropped).isDir())
        return {dropped};
    FileListBox list;
    list.setPath(dropped);
    QStringList files;
    for (int i = 0; i < list.ListCount(); ++i)
        files.append(list.FilePath(i));
    return files;
}

bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly)
        || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 16;
    while (!first.atEnd()) {
        if (first.read(kChunk) != second.read(kChunk))
            return false;
    }
    return true;
}

bool isIn(const QString &file, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty()
        && QFileInfo(QFileInfo(file).canonicalPath()).canonicalFilePath() == canonicalFolder;
}

} // namespace

QString FreeName(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(name)) && !QFileInfo(dir.filePath(name)).isSymLink())
        return name;
    // The suffix is what follows the last dot, so "a.tar.gz" numbers as "a.tar (2).gz"; a name
    // that begins with its only dot has no suffix.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
        const QFileInfo taken(dir.filePath(candidate));
        if (!taken.exists() && !taken.isSymLink())
            return candidate;
    }
}

PictureImport ImportPictures(const QStringList &dropped, const QString &folder)
{
    PictureImport result;
    for (const QString &path : dropped) {
        for (const QString &file : filesOf(path)) {
            const QString name = QFileInfo(file).fileName();
            if (!IsPictureFile(file)) {
                result.refused.append(name);
            } else if (folder.isEmpty()) {
                // No folder to copy into; a bare name would land in the working folder.
                result.failed.append(file);
            } else if (isIn(file, folder)) {
                result.arrived.append(QDir(folder).filePath(name));
            } else if (sameContent(file, QDir(folder).filePath(name))) {
                // Dropped again: the copy made before is the one to show.
                result.arrived.append(QDir(folder).filePath(name));
            } else {
                const QString copy = QDir(folder).filePath(FreeName(folder, name));
                if (QDir().mkpath(folder) && QFile::copy(file, copy))
                    result.arrived.append(copy);
                else
                    result.failed.append(file);
            }
        }
    }
    return result;
}

} // namespace quilterama
