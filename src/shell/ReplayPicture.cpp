// The replay's picture.
#include "shell/ReplayPicture.h"

#include "board/BoardPicture.h"
#include "media/PictureDigest.h"

#include <QDir>
#include <QFileInfo>

namespace quilterama {
namespace {

bool IsThePicture(const HistoryEntry &solve, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    if (solve.pictureDigest.empty())
        return QFileInfo(path).fileName().toStdString() == solve.pictureName;
    const std::optional<QByteArray> digest = PictureDigest(path);
    return digest && digest->toHex().toStdString() == solve.pictureDigest;
}

LoadedPicture Decoded(const HistoryEntry &solve, const QString &path)
{
    return LoadBoardPicture(path, solve.solve.board.columns, solve.solve.board.rows);
}

} // namespace

LoadedPicture FindReplayPicture(const HistoryEntry &solve, const QStringList &folders)
{
    const QString name = QString::fromStdString(solve.pictureName);
    for (const QString &folder : folders) {
        const QString named = QDir(folder).filePath(name);
        if (!name.isEmpty() && !name.contains(u'/') && IsThePicture(solve, named))
            return Decoded(solve, named);
    }
    if (solve.pictureDigest.empty())
        return {};
    int searched = 0;
    for (const QString &folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo &file : files) {
            if (++searched > kSearchedFiles)
                return {};
            if (file.fileName() != name && IsThePicture(solve, file.filePath()))
                return Decoded(solve, file.filePath());
        }
    }
    return {};
}

} // namespace quilterama
