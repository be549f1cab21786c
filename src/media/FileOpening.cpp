// Opening a file from outside the game for reading.
#include "media/FileOpening.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quilterama {

// Opens the file by its name, then makes its checks on the descriptor it got and hands that to the
// QFile, which closes it from then on.
FileOpening OpenForReading(QFile &file)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    if (name.isEmpty())
        return FileOpening::NotAFile;
    // O_NOCTTY keeps a terminal at that name from becoming the program's controlling terminal, and
    // O_CLOEXEC closes the descriptor in programs it executes.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return errno == EACCES || errno == EPERM ? FileOpening::Refused : FileOpening::NotAFile;
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return FileOpening::NotAFile;
    }
    return FileOpening::Opened;
}

} // namespace quilterama
