// The thumbnails of the browser's pages about the one shown: the page to show decoded at once,
// its neighbours ahead of time in the background, so that paging either way shows at once.
#pragma once

#include "chooser/DecodeBudget.h"
#include "chooser/ThumbnailCache.h"
#include "media/LoadedPicture.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>

namespace quilterama {

class ThumbnailPages
{
public:
    explicit ThumbnailPages(ThumbnailCache cache = ThumbnailCache());
    // What is queued is dropped and what runs is waited for: no work outlives the pages.
    ~ThumbnailPages();
    ThumbnailPages(const ThumbnailPages &) = delete;
    ThumbnailPages &operator=(const ThumbnailPages &) = delete;

    // The thumbnails of paths, in their order, a null picture for a file that is no picture or
    // does not decode. Those held for the files as they are now are taken, and a file known
    // broken as it is now is not read again; the others are decoded at once, side by side on a
    // pool of its own, including any the background has queued or is still decoding: the page
    // to show never waits for background work.
    QList<LoadedPicture> load(const QStringList &paths, qreal devicePixelRatio);

    // Holds the thumbnails of keep and forgets all others; then decodes those of ahead that are
    // not held, in order, in the background at idle priority. ahead is part of what is kept.
    void prefetch(const QStringList &ahead, const QStringList &keep, qreal devicePixelRatio);

    // Looks at each of paths in the background, after the pages' decodes and at their idle
    // priority, to know which are no pictures; a call replaces the paths of the one before and
    // starts over. The look goes on while it is not resting.
    void checkInBackground(const QStringList &paths);
    // The look at the paths waits, from the next path on, until resumed.
    void restCheck();
    void resumeCheck();

    // Called on the context's thread whenever the background has found more files broken. The
    // context outlives the pages.
    void setBrokenFoundHandler(QObject *context, std::function<void()> handler);

    // Returns once the background has nothing left to do, the check included.
    void waitForBackground();

    // How many thumbnails are held, decoded and ready.
    int heldCount() const;

    // Whether the file, as it is now, was found not to decode, here or in the background; it
    // stays known until it changes.
    bool knownBroken(const QString &path) const;

    // How many of paths were found broken, and the first of them in their order; the files are
    // not looked at again.
    struct Broken
    {
        int count = 0;
        QString first;
    };
    Broken brokenAmong(const QStringList &paths) const;
    // Grows each time another file is found broken.
    int brokenFound() const;

private:
    // Which state of a file a thumbnail was made from.
    struct Stamp
    {
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const Stamp &) const = default;
    };
    struct Held
    {
        Stamp stamp;
        LoadedPicture thumbnail;
    };

    static Stamp stampOf(const QString &path);
    // Taken before any lock, as each is a look at the file.
    static QList<Stamp> stampsOf(const QStringList &paths);
    // Under m_mutex: whether a thumbnail for the file as it is now is held.
    bool holdsLocked(const QString &path, const Stamp &stamp) const;
    void forgetOtherRatiosLocked(qreal devicePixelRatio);
    bool brokenLocked(const QString &path, const Stamp &stamp) const;
    void decodeInBackground(const QString &path, qreal devicePixelRatio);
    void holdLocked(const QString &path, const Stamp &stamp, const LoadedPicture &thumbnail);
    void noteBrokenLocked(const QString &path, const Stamp &stamp);
    // Under m_mutex: queues the next part of the check, unless it rests, is done or queued.
    void startCheckLocked();
    void checkPart(int generation);
    void tellBrokenFound();

    const ThumbnailCache m_cache;
    mutable QMutex m_mutex;
    qreal m_ratio = 0;
    QHash<QString, Held> m_held;
    // Kept whatever the pages: a broken file is left out of every page from then on.
    QHash<QString, Stamp> m_broken;
    QSet<QString> m_kept;
    // Queued for the background and not yet begun, or begun and not yet done.
    QSet<QString> m_queued;
    QSet<QString> m_running;
    int m_brokenFound = 0;
    // What the check looks at, how far it has come, which call of checkInBackground it is for,
    // and whether it rests or has a part queued or running.
    QStringList m_toCheck;
    qsizetype m_checked = 0;
    int m_checkGeneration = 0;
    bool m_checkResting = false;
    bool m_checkQueued = false;
    QObject *m_brokenContext = nullptr;
    std::function<void()> m_brokenHandler;
    // What the decodes of the page to show hold together.
    DecodeBudget m_decodes;
    QThreadPool m_foreground;
    // Last, so that it goes first, though the destructor empties it already.
    QThreadPool m_background;
};

} // namespace quilterama
