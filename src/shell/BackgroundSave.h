// A file replaced whole on a thread of its own, so that a save after every move costs the GUI
// thread no write and no sync: contents are written in the order handed in, and one handed in
// while another is being written takes the place of any still waiting, the last one winning.
#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quilterama {

class BackgroundSave
{
public:
    // The file, readable and writable by the player alone; its folder must exist.
    explicit BackgroundSave(QString path);
    // What still waits is written first.
    ~BackgroundSave();
    BackgroundSave(const BackgroundSave &) = delete;
    BackgroundSave &operator=(const BackgroundSave &) = delete;

    // The file's next content. Each write is a new file synced and renamed over the old one, so
    // the file is always one whole content or another, whenever the program is killed.
    void save(std::string content);
    // The file removed, once what was handed in before has been written.
    void remove();
    // Returns once everything handed in has been written.
    void waitUntilWritten();

private:
    struct Job
    {
        bool remove = false;
        std::string content;
    };

    void hand(Job job);
    void run(std::stop_token stop);
    void write(const Job &job);

    const QString m_path;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::optional<Job> m_waiting;
    bool m_writing = false;
    bool m_warned = false; // of a file that could not be written, once a run
    std::jthread m_thread; // last: it stops and joins before the rest goes
};

} // namespace quilterama
