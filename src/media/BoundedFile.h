// A file from outside opened for reading without ever blocking: a regular file of a bounded size
// only, or the problem in a few words.
#pragma once

#include <QFile>
#include <QString>

#include <optional>

namespace quilterama {

enum class FileProblem {
    NotFound, // nothing at the name, or a folder on the way is missing
    NotRegularFile, // a folder, a pipe, a socket or a device
    Unreadable, // no permission, or the system would not open it
    TooLarge, // larger than any file of its kind
};

// "not found", "not a regular file", "cannot be read", "too large", for the terminal.
QString ProblemInWords(FileProblem problem);

// Opens the file at path into file, which must not be open. The name is opened without blocking
// (a named pipe with no writer would wait for one), then the open file itself is looked at, so a
// name changed meanwhile cannot fool the check: only a regular file of at most maxBytes is kept
// open. Nothing is printed.
std::optional<FileProblem> OpenBoundedFile(QFile &file, const QString &path, qint64 maxBytes);

} // namespace quilterama
