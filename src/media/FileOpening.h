// Opening a file from outside the game for reading: a regular file only, and never waiting.
#pragma once

#include <QFile>

namespace quilterama {

enum class FileOpening {
    Opened,
    // Missing, or a folder, a pipe, a device or a socket: nothing to read a picture from.
    NotAFile,
    // The account may not read it.
    Refused,
};

// Opens file (by its name) read-only and unbuffered. Checked on the open file, so a pipe
// swapped in for it is never read, and opened without blocking, so a pipe never holds it up.
FileOpening OpenForReading(QFile &file);

} // namespace quilterama
