// Writes the generated files below one root folder, so the same run can fill the repository or a
// scratch copy.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class OutputTree
{
public:
    explicit OutputTree(const QString &root);

    void writeBytes(const QString &relativePath, const QByteArray &bytes) const;

    // The file's suffix picks the format: bmp, png, jpg or gif; quality matters only for jpg.
    void writeImage(const QString &relativePath, const QImage &image, int quality = 90) const;

private:
    QString m_root;
};
