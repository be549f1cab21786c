// The records' groups in the settings file: reading them with every check, writing them whole.
#include "shell/RecordsFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QThread>

#include <optional>
#include <utility>

namespace quilterama {
namespace {

using std::chrono::milliseconds;

constexpr auto kMovesKey = "moves";
constexpr auto kTimeKey = "milliseconds";
constexpr auto kCheckKey = "check";

// Waiting longer than this for the other game means that one died holding the lock.
constexpr int kLockWaitMs = 2000;
// Longer than a tick of the clock that stamps files (a few milliseconds on Linux).
constexpr int kFileStampTickMs = 10;

QString GroupOf(const RecordBoard &board)
{
    return QStringLiteral("record-%1x%2-%3")
        .arg(board.columns)
        .arg(board.rows)
        .arg(board.shuffleMoves);
}

// A check that a truncated value, or a value typed in by hand, matches only by rare chance.
QString CheckOf(const QString &group, long long moves, long long time)
{
    const QByteArray text = QStringLiteral("%1 %2 %3").arg(group).arg(moves).arg(time).toUtf8();
    return QString::number(qChecksum(text));
}

std::optional<long long> WholeNumber(const QSettings &settings, const QString &key)
{
    bool ok = false;
    const long long number = settings.value(key).toString().toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

Record ReadGroup(QSettings &settings, const RecordBoard &board)
{
    const QString group = GroupOf(board);
    settings.beginGroup(group);
    const std::optional<long long> moves = WholeNumber(settings, QString::fromLatin1(kMovesKey));
    const std::optional<long long> time = WholeNumber(settings, QString::fromLatin1(kTimeKey));
    const QString check = settings.value(QString::fromLatin1(kCheckKey)).toString();
    settings.endGroup();
    if (!moves || !time || !IsRecordMoves(*moves) || !IsRecordTime(*time)
        || check != CheckOf(group, *moves, *time))
        return {};
    return {int(*moves), milliseconds(*time)};
}

} // namespace

RecordsFile::RecordsFile(QString settingsFile)
    : m_settingsFile(std::move(settingsFile))
{ }

Record RecordsFile::read(const RecordBoard &board) const
{
    if (m_settingsFile.isEmpty())
        return {};
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    return ReadGroup(settings, board);
}

RecordOutcome RecordsFile::enter(const RecordBoard &board, const GameResult &result)
{
    const std::unique_ptr<QLockFile> held = lock();
    Record &thisRun = m_thisRun[board];
    const RecordOutcome outcome = EnterResult(Best(read(board), thisRun), result);
    thisRun = outcome.record;
    if (outcome.newRecord()) {
        write(board, outcome.record);
        WaitOutFileStamp();
    }
    return outcome;
}

void RecordsFile::agree(const RecordBoard &board, const Record &history)
{
    const std::unique_ptr<QLockFile> held = lock();
    Record &thisRun = m_thisRun[board];
    thisRun = Best(thisRun, history);
    const Record kept = read(board);
    if (Best(kept, history) != kept) {
        write(board, Best(kept, history));
        WaitOutFileStamp();
    }
}

// Held from reading a record to writing it. A lock that cannot be taken (a folder that cannot be
// written) does not stop the game: the write then fails on its own.
std::unique_ptr<QLockFile> RecordsFile::lock() const
{
    if (m_settingsFile.isEmpty())
        return nullptr;
    QDir().mkpath(QFileInfo(m_settingsFile).path());
    auto held = std::make_unique<QLockFile>(m_settingsFile + QStringLiteral(".records-lock"));
    held->tryLock(kLockWaitMs);
    return held;
}

// QSettings takes a file as unchanged since it last read it when its size and its modification
// time to the millisecond are the same, so a record written by another game in the same tick
// of the file clock would go unseen. Holding the lock until the tick has passed gives every
// record written after this one a later stamp.
void RecordsFile::WaitOutFileStamp() const
{
    const QDateTime stamp = QFileInfo(m_settingsFile).lastModified();
    if (!stamp.isValid())
        return;
    const QDateTime past = stamp.addMSecs(kFileStampTickMs);
    while (QDateTime::currentDateTime() <= past)
        QThread::msleep(1);
}

void RecordsFile::write(const RecordBoard &board, const Record &record) const
{
    if (m_settingsFile.isEmpty() || !record.moves || !record.time)
        return;
    const QString group = GroupOf(board);
    const auto writeTo = [&](QSettings &settings) {
        settings.beginGroup(group);
        settings.setValue(QString::fromLatin1(kMovesKey), *record.moves);
        settings.setValue(QString::fromLatin1(kTimeKey), qlonglong(record.time->count()));
        settings.setValue(QString::fromLatin1(kCheckKey),
                          CheckOf(group, *record.moves, record.time->count()));
        settings.endGroup();
        settings.sync();
        return settings.status();
    };
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    if (writeTo(settings) != QSettings::AccessError)
        return;
    // QSettings will not replace a file it cannot read; what it held is lost to the game
    // already, so a fresh file takes its place.
    const QFileInfo file(m_settingsFile);
    if (file.exists() && !file.isReadable() && QFile::remove(m_settingsFile)) {
        QSettings fresh(m_settingsFile, QSettings::IniFormat);
        writeTo(fresh);
    }
}

} // namespace quilterama
