// A bound on the memory that picture decodes running side by side hold at once.
#include "chooser/DecodeBudget.h"

#include <QMutexLocker>

namespace quilterama {

DecodeBudget::DecodeBudget(qint64 bytes)
    : m_bytes(bytes)
{ }

DecodeBudget::Share::Share(DecodeBudget &budget, qint64 bytes)
    : m_budget(budget)
    , m_bytes(bytes)
{
    m_budget.take(m_bytes);
}

DecodeBudget::Share::~Share()
{
    m_budget.giveBack(m_bytes);
}

qint64 DecodeBudget::held() const
{
    const QMutexLocker lock(&m_mutex);
    return m_held;
}

void DecodeBudget::take(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    while (!FitsDecodeBudget(m_held, bytes, m_bytes))
        m_givenBack.wait(&m_mutex);
    m_held += bytes;
}

void DecodeBudget::giveBack(qint64 bytes)
{
    {
        const QMutexLocker lock(&m_mutex);
        m_held -= bytes;
    }
    // Every waiter looks again: a small decode may fit where a large one still does not.
    m_givenBack.wakeAll();
}

} // namespace quilterama
