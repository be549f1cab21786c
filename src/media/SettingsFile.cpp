// The player's settings file: read within a bound, written atomically, set aside when unusable.
#include "media/SettingsFile.h"

#include "media/FileRename.h"
#include "media/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <utility>
#include <variant>

namespace quilterama {
namespace {

// Longer than any write of the file takes; a game that held the lock longer has died with it.
constexpr int kLockWaitMs = 2000;
// Names tried for a file set aside within the same second.
constexpr int kSetAsideNames = 100;

// The file's text when the game can use it (an empty one when there is none), else why not.
std::variant<SettingsText, QString> contentOf(const QString &path)
{
    FileContent content = ReadRegularFile(path, SettingsFile::kLargestFile);
    if (content.refusal == RefusalReason::NotFound)
        return SettingsText();
    if (content.refusal)
        return ReasonInWords(*content.refusal);
    if (!IsSettingsText(content.bytes))
        return QStringLiteral("not text");
    return SettingsText(std::move(content.bytes));
}

} // namespace

SettingsFile::SettingsFile(QString path)
    : m_path(std::move(path))
{ }

SettingsFile::Reading SettingsFile::read() const
{
    if (m_path.isEmpty())
        return {};
    // Every write replaces the file whole, so a usable file reads as it stands without the lock
    // (which costs a sync); only setting a file aside must not cross another game's write.
    if (auto content = contentOf(m_path); std::holds_alternative<SettingsText>(content))
        return {std::get<SettingsText>(std::move(content)), {}, true};
    // A lock that cannot be taken (a folder that cannot be written) does not stop the reading.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(kLockWaitMs);
    return readLocked();
}

bool SettingsFile::update(const std::function<bool(SettingsText &)> &change) const
{
    if (m_path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_path).path());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(kLockWaitMs);
    Reading reading = readLocked();
    const QByteArray before = reading.text.bytes();
    if (!reading.writable || !change(reading.text) || reading.text.bytes() == before)
        return false;
    QSaveFile file(m_path);
    const QByteArray &after = reading.text.bytes();
    return file.open(QIODevice::WriteOnly) && file.write(after) == after.size() && file.commit();
}

SettingsFile::Reading SettingsFile::readLocked() const
{
    auto content = contentOf(m_path);
    if (std::holds_alternative<SettingsText>(content))
        return {std::get<SettingsText>(std::move(content)), {}, true};
    const QString aside = setAside(std::get<QString>(content));
    return {SettingsText(), aside, !aside.isEmpty()};
}

// The file under a new name beside it, which no other file has; empty when it cannot be moved.
QString SettingsFile::setAside(const QString &reason) const
{
    const QString stem = m_path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    for (int n = 1; n <= kSetAsideNames; ++n) {
        const QString name = n == 1 ? stem : stem + u'-' + QString::number(n);
        if (RenameWithoutReplacing(m_path, name)) {
            qWarning("quilterama: the settings file %s could not be used (%s); it is kept as %s",
                     qPrintable(m_path), qPrintable(reason), qPrintable(name));
            return name;
        }
        if (!QFileInfo(name).exists() && !QFileInfo(name).isSymLink())
            break;
    }
    qWarning("quilterama: the settings file %s could not be used (%s) nor set aside; this run's "
             "settings are not kept",
             qPrintable(m_path), qPrintable(reason));
    return {};
}

} // namespace quilterama
