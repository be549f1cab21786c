// The player's settings file, which the remembered settings and the records share: read within a
// bound, written whole and atomically, and set aside, never replaced, when the game cannot use it.
#pragma once

#include "media/SettingsText.h"

#include <QString>

#include <functional>

namespace quilterama {

class SettingsFile
{
public:
    // Larger than any settings file the game writes by far; a larger one is no settings file.
    static constexpr qint64 kLargestFile = 1 << 20;

    // An empty path stands for a player whose folders the desktop cannot name: nothing is read
    // and nothing is written.
    explicit SettingsFile(QString path);

    struct Reading
    {
        SettingsText text;
        // The name the file was kept under when the game could not use it.
        QString setAsideAs;
        // False when there is a file the game can neither use nor set aside: nothing may be
        // written over it.
        bool writable = true;
    };

    // The file's text, empty when there is no file. A file the game cannot use (larger than
    // kLargestFile, unreadable, not text, not a regular file) is renamed beside itself, to
    // quilterama.conf.unreadable-2026-12-31T17-00-00 (-2, -3 when that is taken), never over
    // another file, with a warning on the terminal; the text is then empty. At most kLargestFile
    // bytes are read, so a read costs no more than that whatever lies at the name.
    Reading read() const;

    // Reads the file as read() does and writes back what change makes of its text, under a lock
    // that other games take too, so that no change of theirs is lost in between. Nothing is
    // written when change returns false or leaves the text as it was, or the file can be neither
    // used nor set aside. The file is replaced whole (written beside it, synced, renamed over it),
    // so a reader sees the old file or the new, never half of one; a link is written through.
    // False when nothing was written.
    bool update(const std::function<bool(SettingsText &)> &change) const;

    const QString &path() const { return m_path; }

private:
    Reading readLocked() const;
    QString setAside(const QString &reason) const;

    QString m_path;
};

} // namespace quilterama
