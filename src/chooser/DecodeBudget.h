// A bound on the memory that picture decodes running side by side hold at once.
#pragma once

#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>

namespace quilterama {

// Whether a decode that would hold wanted bytes may start while others hold held: when it fits
// the budget beside them, when nothing is held, so that one larger than the whole budget still
// runs, alone, and always when it holds nothing.
constexpr bool FitsDecodeBudget(qint64 held, qint64 wanted, qint64 budget)
{
    return wanted == 0 || held == 0 || held + wanted <= budget;
}

// Shared by the threads that decode: each takes what its decode holds before holding it, and
// waits until that fits. Safe on any thread.
class DecodeBudget
{
public:
    explicit DecodeBudget(qint64 bytes);
    DecodeBudget(const DecodeBudget &) = delete;
    DecodeBudget &operator=(const DecodeBudget &) = delete;

    // The bytes taken for as long as it lives, waiting until they fit.
    class Share
    {
    public:
        Share(DecodeBudget &budget, qint64 bytes);
        ~Share();
        Share(const Share &) = delete;
        Share &operator=(const Share &) = delete;

    private:
        DecodeBudget &m_budget;
        const qint64 m_bytes;
    };

    // What the decodes hold now.
    qint64 held() const;

private:
    void take(qint64 bytes);
    void giveBack(qint64 bytes);

    const qint64 m_bytes;
    mutable QMutex m_mutex;
    QWaitCondition m_givenBack;
    qint64 m_held = 0;
};

} // namespace quilterama
