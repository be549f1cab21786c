// The process's peak resident memory, for the benchmarks that report what a step cost.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quilterama {

// The peak resident memory of this process so far, in KiB; -1 where the kernel does not say.
inline long PeakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace quilterama
