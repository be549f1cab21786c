// Copies the pictures a player drops onto the chooser into the player's pictures folder.
#include "chooser/PictureImport.h"

#include "media/FileListBox.h"
#include "media/FileRename.h"
#include "media/Picture.h"
#include "media/PlainPaths.h"
#include "media/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace quilterama {
namespace {

constexpr qint64 kChunk = 1 << 16;
// A new name taken by another program between the look and the copy is tried again this often.
constexpr int kCopyTries = 8;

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
    QFile first;
    QFile second;
    if (OpenRegularFile(first, a, kAnySize) || OpenRegularFile(second, b, kAnySize)
        || first.size() != second.size())
        return false;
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

// The whole of from, written into a hidden file of the folder, which the chooser never lists.
bool writeWhole(QFile &from, QTemporaryFile &copy)
{
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(kChunk);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size())
            return false;
    }
    return from.error() == QFileDevice::NoError && copy.flush();
}

// The copy's path in the folder, or empty. The file is read through the descriptor the open
// checked, and named only once whole: a rename that never replaces, so a name another program
// took meanwhile is passed over for the next free one.
QString copyInto(const QString &file, const QString &folder, const QString &name)
{
    QFile from;
    QTemporaryFile copy(PathInFolder(folder, QStringLiteral(".quilterama-XXXXXX")));
    if (OpenRegularFile(from, file, kAnySize) || !QDir().mkpath(folder) || !copy.open()
        || !writeWhole(from, copy))
        return {};
    // As QFile::copy leaves them: the dropped file's.
    copy.setPermissions(QFileInfo(file).permissions());
    for (int k = 0; k < kCopyTries; ++k) {
        const QString target = PathInFolder(folder, FreeName(folder, name));
        if (!target.isEmpty() && RenameWithoutReplacing(copy.fileName(), target)) {
            copy.setAutoRemove(false);
            return target;
        }
    }
    return {};
}

bool nameIsTaken(const QString &path)
{
    const QFileInfo taken(path);
    return taken.exists() || taken.isSymLink();
}

} // namespace

std::optional<RefusalReason> NameRefusal(const QString &name)
{
    if (name.startsWith(u'.'))
        return RefusalReason::HiddenName;
    if (PathInFolder(QStringLiteral("/"), name).isEmpty())
        return RefusalReason::NotFound;
    return std::nullopt;
}

QString FreeName(const QString &folder, const QString &name)
{
    const QString path = PathInFolder(folder, name);
    if (path.isEmpty())
        return {};
    if (!nameIsTaken(path))
        return name;
    // The suffix is what follows the last dot, so "a.tar.gz" numbers as "a.tar (2).gz"; a name
    // that begins with its only dot has no suffix.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
        if (!nameIsTaken(PathInFolder(folder, candidate)))
            return candidate;
    }
}

PictureImport ImportPictures(const QStringList &dropped, const QString &folder)
{
    PictureImport result;
    for (const QString &path : dropped) {
        for (const QString &file : filesOf(path)) {
            const QString name = QFileInfo(file).fileName();
            std::optional<RefusalReason> refusal = NameRefusal(name);
            if (!refusal)
                refusal = PictureRefusal(file);
            const QString inFolder = PathInFolder(folder, name);
            if (refusal) {
                result.refused.append({name, *refusal});
            } else if (inFolder.isEmpty()) {
                // No folder to copy into; a bare name would land in the working folder.
                result.failed.append(file);
            } else if (isIn(file, folder) || sameContent(file, inFolder)) {
                // In the folder already, or dropped again: the copy made before is the one to show.
                result.arrived.append(inFolder);
            } else if (const QString copy = copyInto(file, folder, name); !copy.isEmpty()) {
                result.arrived.append(copy);
            } else {
                result.failed.append(file);
            }
        }
    }
    return result;
}

} // namespace quilterama
