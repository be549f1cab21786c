// The command line from any bytes, each NUL ending an argument as the kernel hands them over:
// never a crash or a hang; the program either prints and ends with the status the text goes
// with, or starts, on a picture named by an absolute plain path or on the splash, or exports the
// history, and then plays no picture.
#include "media/PlainPaths.h"
#include "shell/CommandLine.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quilterama;
    QStringList arguments{QStringLiteral("quilterama")};
    for (const QByteArray &argument :
         QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0'))
        arguments.append(QFile::decodeName(argument));
    const CommandLine command = ParseCommandLine(arguments);
    if (command.exitStatus) {
        const bool printed = *command.exitStatus == 0 ? !command.standardOutput.isEmpty()
                                                      : !command.standardError.isEmpty();
        if (!printed || !command.picture.isEmpty() || !command.exportHistory.isEmpty())
            std::abort();
    } else if (!command.standardOutput.isEmpty() || !command.standardError.isEmpty()
               || (!command.exportHistory.isEmpty() && !command.picture.isEmpty())
               || (!command.picture.isEmpty()
                   && !AbsolutePlainPath(command.picture).startsWith(u'/'))) {
        std::abort();
    }
    return 0;
}
