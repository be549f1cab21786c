// The thumbnails of the pages about the one shown.
#include "chooser/ThumbnailPages.h"

#include "chooser/ThumbnailLoading.h"
#include "media/Picture.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include <utility>

namespace quilterama {
namespace {

// Enough to have the next page ready in the time a player looks at one; few enough that the
// decoders' buffers stay small beside the rest of the program.
constexpr int kBackgroundThreads = 2;
// The page to show decodes a picture on each core, as long as its decodes hold at most this much
// together, or one of them alone. A picture reduced as its rows come holds its thumbnail and a
// few rows, 0.3 MiB for a photo, so nine photos decode at once; a progressive JPEG's coefficients,
// a GIF's first frame or an interlaced PNG's passes hold megabytes, so a few of those at a time.
// This is what the page held at its largest when it decoded two pictures at once and the shipped
// 1600 x 900 GIF was decoded whole beside a photo.
constexpr qint64 kDecodeBytes = qint64{6} << 20;
// The check looks at this many files in one go, and then lets the pages' decodes go first.
constexpr int kFilesCheckedAtOnce = 32;
// Before the check: a page to show next matters more than knowing the whole folder.
constexpr int kDecodePriority = 1;
constexpr int kCheckPriority = 0;

} // namespace

ThumbnailPages::ThumbnailPages(ThumbnailCache cache)
    : m_cache(std::move(cache))
    , m_decodes(kDecodeBytes)
{
    m_background.setMaxThreadCount(kBackgroundThreads);
    // Idle: the background runs only on processor time nothing else wants, so neither the page
    // to show nor the board nor another program waits for it.
    m_background.setThreadPriority(QThread::IdlePriority);
    // The page's threads end once it is decoded: each keeps what its decode touched of its stack
    // and of the allocator's caches for as long as it lives, and with a thread a core that was
    // half a megabyte more under the board built next.
    m_foreground.setExpiryTimeout(0);
}

ThumbnailPages::~ThumbnailPages()
{
    {
        const QMutexLocker lock(&m_mutex);
        m_queued.clear();
        m_checkResting = true;
    }
    m_background.clear();
    m_background.waitForDone();
}

QList<LoadedPicture> ThumbnailPages::load(const QStringList &paths, qreal devicePixelRatio)
{
    const QList<Stamp> stamps = stampsOf(paths);
    QList<LoadedPicture> page(paths.size());
    QStringList missing;
    QList<qsizetype> places;
    {
        const QMutexLocker lock(&m_mutex);
        forgetOtherRatiosLocked(devicePixelRatio);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (holdsLocked(paths.at(i), stamps.at(i))) {
                page[i] = m_held.value(paths.at(i)).thumbnail;
            } else if (!brokenLocked(paths.at(i), stamps.at(i))) {
                // Taken over from the background, which skips it when its turn comes.
                m_queued.remove(paths.at(i));
                missing.append(paths.at(i));
                places.append(i);
            }
        }
    }
    // The wait for the page is bounded: every file a decode reads, picture or cached thumbnail,
    // is opened without blocking and read only when it is a regular file of a bounded size, so
    // each decode ends after a bounded read, whatever stands at a name.
    // As many threads as the program's global pool allows.
    m_foreground.setMaxThreadCount(QThreadPool::globalInstance()->maxThreadCount());
    const QList<LoadedPicture> decoded
        = LoadThumbnails(missing, devicePixelRatio, m_cache, m_foreground, m_decodes);
    const QMutexLocker lock(&m_mutex);
    for (qsizetype j = 0; j < places.size(); ++j) {
        page[places.at(j)] = decoded.at(j);
        holdLocked(missing.at(j), stamps.at(places.at(j)), decoded.at(j));
    }
    return page;
}

void ThumbnailPages::prefetch(const QStringList &ahead, const QStringList &keep,
                              qreal devicePixelRatio)
{
    const QList<Stamp> stamps = stampsOf(ahead);
    QStringList toStart;
    {
        const QMutexLocker lock(&m_mutex);
        forgetOtherRatiosLocked(devicePixelRatio);
        m_kept
            = QSet<QString>(keep.begin(), keep.end()) + QSet<QString>(ahead.begin(), ahead.end());
        m_held.removeIf([this](const auto &held) { return !m_kept.contains(held.key()); });
        QSet<QString> wanted;
        for (qsizetype i = 0; i < ahead.size(); ++i) {
            const QString &path = ahead.at(i);
            if (holdsLocked(path, stamps.at(i)) || m_running.contains(path))
                continue;
            wanted.insert(path);
            if (!m_queued.contains(path))
                toStart.append(path);
        }
        // A queued decode that is no longer wanted skips when its turn comes.
        m_queued = std::move(wanted);
    }
    for (const QString &path : std::as_const(toStart))
        m_background.start(
            [this, path, devicePixelRatio] { decodeInBackground(path, devicePixelRatio); },
            kDecodePriority);
}

void ThumbnailPages::checkInBackground(const QStringList &paths)
{
    const QMutexLocker lock(&m_mutex);
    m_toCheck = paths;
    m_checked = 0;
    // A part still queued or running for the paths before finds itself outdated and stops.
    ++m_checkGeneration;
    m_checkQueued = false;
    startCheckLocked();
}

void ThumbnailPages::restCheck()
{
    const QMutexLocker lock(&m_mutex);
    m_checkResting = true;
}

void ThumbnailPages::resumeCheck()
{
    const QMutexLocker lock(&m_mutex);
    m_checkResting = false;
    startCheckLocked();
}

void ThumbnailPages::setBrokenFoundHandler(QObject *context, std::function<void()> handler)
{
    const QMutexLocker lock(&m_mutex);
    m_brokenContext = context;
    m_brokenHandler = std::move(handler);
}

void ThumbnailPages::startCheckLocked()
{
    if (m_checkResting || m_checkQueued || m_checked >= m_toCheck.size())
        return;
    m_checkQueued = true;
    const int generation = m_checkGeneration;
    m_background.start([this, generation] { checkPart(generation); }, kCheckPriority);
}

void ThumbnailPages::checkPart(int generation)
{
    bool found = false;
    for (int n = 0; n < kFilesCheckedAtOnce; ++n) {
        QString path;
        {
            const QMutexLocker lock(&m_mutex);
            if (generation != m_checkGeneration || m_checkResting || m_checked >= m_toCheck.size())
                break;
            path = m_toCheck.at(m_checked++);
            if (m_held.contains(path) || m_broken.contains(path))
                continue;
        }
        const Stamp stamp = stampOf(path);
        if (IsPictureFile(path))
            continue;
        const QMutexLocker lock(&m_mutex);
        noteBrokenLocked(path, stamp);
        found = true;
    }
    {
        const QMutexLocker lock(&m_mutex);
        if (generation == m_checkGeneration) {
            m_checkQueued = false;
            startCheckLocked();
        }
    }
    if (found)
        tellBrokenFound();
}

void ThumbnailPages::tellBrokenFound()
{
    const QMutexLocker lock(&m_mutex);
    if (m_brokenContext && m_brokenHandler)
        QMetaObject::invokeMethod(m_brokenContext, m_brokenHandler, Qt::QueuedConnection);
}

void ThumbnailPages::waitForBackground()
{
    // Each part of the check queues the next before it ends, so this waits for the whole check.
    m_background.waitForDone();
}

int ThumbnailPages::heldCount() const
{
    const QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_held.size());
}

ThumbnailPages::Stamp ThumbnailPages::stampOf(const QString &path)
{
    const QFileInfo file(path);
    return {file.lastModified(), file.size()};
}

QList<ThumbnailPages::Stamp> ThumbnailPages::stampsOf(const QStringList &paths)
{
    QList<Stamp> stamps;
    stamps.reserve(paths.size());
    for (const QString &path : paths)
        stamps.append(stampOf(path));
    return stamps;
}

bool ThumbnailPages::holdsLocked(const QString &path, const Stamp &stamp) const
{
    const auto held = m_held.constFind(path);
    return held != m_held.constEnd() && held->stamp == stamp;
}

bool ThumbnailPages::brokenLocked(const QString &path, const Stamp &stamp) const
{
    const auto broken = m_broken.constFind(path);
    return broken != m_broken.constEnd() && *broken == stamp;
}

void ThumbnailPages::forgetOtherRatiosLocked(qreal devicePixelRatio)
{
    // Thumbnails made for another screen have the wrong number of pixels.
    if (devicePixelRatio != m_ratio) {
        m_held.clear();
        m_ratio = devicePixelRatio;
    }
}

void ThumbnailPages::decodeInBackground(const QString &path, qreal devicePixelRatio)
{
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_queued.remove(path))
            return;
        m_running.insert(path);
    }
    const Stamp stamp = stampOf(path);
    const LoadedPicture thumbnail = LoadThumbnail(path, devicePixelRatio, m_cache);
    {
        const QMutexLocker lock(&m_mutex);
        m_running.remove(path);
        if (devicePixelRatio == m_ratio && m_kept.contains(path))
            holdLocked(path, stamp, thumbnail);
        else if (thumbnail.isNull())
            noteBrokenLocked(path, stamp);
    }
    if (thumbnail.isNull())
        tellBrokenFound();
}

void ThumbnailPages::holdLocked(const QString &path, const Stamp &stamp,
                                const LoadedPicture &thumbnail)
{
    m_held.insert(path, {stamp, thumbnail});
    if (thumbnail.isNull())
        noteBrokenLocked(path, stamp);
    else
        m_broken.remove(path);
}

void ThumbnailPages::noteBrokenLocked(const QString &path, const Stamp &stamp)
{
    const auto known = m_broken.constFind(path);
    if (known != m_broken.constEnd() && *known == stamp)
        return;
    m_broken.insert(path, stamp);
    ++m_brokenFound;
}

// The file is looked at only when it is known broken, so a listing costs no file lookups.
bool ThumbnailPages::knownBroken(const QString &path) const
{
    Stamp known;
    {
        const QMutexLocker lock(&m_mutex);
        const auto broken = m_broken.constFind(path);
        if (broken == m_broken.constEnd())
            return false;
        known = *broken;
    }
    return stampOf(path) == known;
}

ThumbnailPages::Broken ThumbnailPages::brokenAmong(const QStringList &paths) const
{
    Broken broken;
    const QMutexLocker lock(&m_mutex);
    for (const QString &path : paths) {
        if (!m_broken.contains(path))
            continue;
        if (broken.count++ == 0)
            broken.first = path;
    }
    return broken;
}

int ThumbnailPages::brokenFound() const
{
    const QMutexLocker lock(&m_mutex);
    return m_brokenFound;
}

} // namespace quilterama
