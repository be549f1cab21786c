// The writer thread of a file saved whole: it takes the newest content waiting and writes it.
#include "shell/BackgroundSave.h"

#include <QFile>
#include <QSaveFile>

#include <utility>

namespace quilterama {

BackgroundSave::BackgroundSave(QString path)
    : m_path(std::move(path))
    , m_thread([this](std::stop_token stop) { run(stop); })
{ }

BackgroundSave::~BackgroundSave()
{
    m_thread.request_stop();
}

void BackgroundSave::save(std::string content)
{
    hand({false, std::move(content)});
}

void BackgroundSave::remove()
{
    hand({true, {}});
}

void BackgroundSave::waitUntilWritten()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting && !m_writing; });
}

void BackgroundSave::hand(Job job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = std::move(job);
    }
    m_changed.notify_all();
}

// A stop waits for the job in hand and the one waiting, so that quitting keeps the last move.
void BackgroundSave::run(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, stop, [this] { return m_waiting.has_value(); });
        if (!m_waiting)
            return;
        const Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_writing = true;
        lock.unlock();
        write(job);
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}

void BackgroundSave::write(const Job &job)
{
    if (job.remove) {
        QFile::remove(m_path);
        return;
    }
    QSaveFile file(m_path);
    const auto size = static_cast<qint64>(job.content.size());
    const bool written = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(job.content.data(), size) == size && file.commit();
    if (!written && !std::exchange(m_warned, true))
        qWarning("quilterama: %s could not be written (%s)", qPrintable(m_path),
                 qPrintable(file.errorString()));
}

} // namespace quilterama
