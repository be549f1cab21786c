// How much a step raises the process's peak of resident memory, for tests that bound what a
// decode may cost.
#pragma once

#include <QByteArray>
#include <QFile>

#include <cstdlib>

namespace quilterama::testing {

// A field of /proc/self/status in KiB.
inline double ProcessStatusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble();
    return 0;
}

// The rise of VmHWM while step runs, in MiB: the peak is first set back to what is resident
// (Linux's clear_refs), so that what ran before does not count.
template<typename Step>
double PeakRiseMiB(Step step)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        std::abort();
    clear.close();
    const double before = ProcessStatusKiB("VmRSS");
    step();
    return (ProcessStatusKiB("VmHWM") - before) / 1024;
}

} // namespace quilterama::testing
