// A whole file's bytes read or written in one call, for tests that look at what a program kept.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace quilterama::testing {

// Empty for a file that cannot be read.
inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace quilterama::testing
