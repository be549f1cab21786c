// The kept game's file: the lock of this run, the reading with every bound, setting a bad file
// aside, and the writes handed to a thread of their own.
#include "shell/KeptGame.h"

#include "media/FileRename.h"
#include "media/PictureDigest.h"
#include "media/PrivateFolder.h"
#include "media/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <variant>

namespace quilterama {
namespace {

// Names tried for a file set aside within the same second.
constexpr int kSetAsideNames = 100;

// The file's whole text, or why it cannot be taken; none for no file at all.
std::optional<std::variant<std::string, QString>> contentOf(const QString &path)
{
    const FileContent content = ReadRegularFile(path, qint64(kLongestGameText));
    if (content.refusal == RefusalReason::NotFound)
        return std::nullopt;
    if (content.refusal)
        return ReasonInWords(*content.refusal);
    return content.bytes.toStdString();
}

bool samePicture(const GamePicture &picture)
{
    const std::optional<QByteArray> digest = PictureDigest(QString::fromStdString(picture.path));
    return digest && !picture.contentHash.empty()
        && digest->toHex().toStdString() == picture.contentHash;
}

} // namespace

KeptGame::KeptGame(const QString &folder)
{
    if (folder.isEmpty() || !MakePrivateFolder(folder))
        return;
    m_file = QDir::cleanPath(folder) + QStringLiteral("/game.txt");
    m_lock.emplace(QDir::cleanPath(folder) + QStringLiteral("/game.lock"));
    // Held for the whole run, so never stale for its age: only for its process having ended.
    m_lock->setStaleLockTime(0);
    m_owned = m_lock->tryLock(0);
    if (!m_owned)
        return;
    removeLeftoverSaves();
    m_save = std::make_unique<BackgroundSave>(m_file);
}

KeptGame::Reading KeptGame::read()
{
    if (!m_owned)
        return {};
    const auto content = contentOf(m_file);
    if (!content)
        return {};
    if (const auto *problem = std::get_if<QString>(&*content))
        return setAside(*problem);
    auto game = ReadGame(std::get<std::string>(*content));
    if (const auto *error = std::get_if<GameTextError>(&game))
        return setAside(QString::fromStdString(error->message));
    SavedGame &saved = std::get<SavedGame>(game);
    const auto kind = samePicture(saved.picture) ? Reading::Kind::Game : Reading::Kind::PictureGone;
    return {kind, std::move(saved), {}, {}};
}

void KeptGame::keep(const BoardGame &game, const GamePicture &picture, ScoreTime now)
{
    if (m_save && m_writable)
        m_save->save(WriteGame(game, picture, now));
}

void KeptGame::end()
{
    if (m_save && m_writable)
        m_save->remove();
}

void KeptGame::waitUntilWritten()
{
    if (m_save)
        m_save->waitUntilWritten();
}

// A save killed between its link and its rename leaves a whole copy under a temporary name.
void KeptGame::removeLeftoverSaves() const
{
    const QFileInfo file(m_file);
    QDir folder = file.dir();
    for (const QString &name : folder.entryList({file.fileName() + QStringLiteral(".??????")},
                                                QDir::Files | QDir::Hidden))
        folder.remove(name);
}

KeptGame::Reading KeptGame::setAside(const QString &problem)
{
    const QString stem = m_file + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    for (int n = 1; n <= kSetAsideNames; ++n) {
        const QString name = n == 1 ? stem : stem + u'-' + QString::number(n);
        if (RenameWithoutReplacing(m_file, name)) {
            qWarning("quilterama: the kept game %s could not be read (%s); it is set aside as %s",
                     qPrintable(m_file), qPrintable(problem), qPrintable(name));
            return {Reading::Kind::Unreadable, {}, name, problem};
        }
        if (!QFileInfo(name).exists() && !QFileInfo(name).isSymLink())
            break;
    }
    m_writable = false;
    qWarning("quilterama: the kept game %s could not be read (%s) nor set aside; this run's game "
             "is not kept",
             qPrintable(m_file), qPrintable(problem));
    return {Reading::Kind::Unreadable, {}, {}, problem};
}

} // namespace quilterama
