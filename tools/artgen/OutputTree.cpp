// Writes the generated files below one root folder, so the same run can fill the repository or a
// scratch copy.
#include "OutputTree.h"

#include "GifWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <stdexcept>

// Joins each relative path to the root, creates the folders it needs and replaces the file there.
// Images are encoded in memory first and then take the same byte route as other files, so an image
// that fails to encode throws before its target is opened or truncated.
OutputTree::OutputTree(const QString &root)
    : m_root(root)
{ }

void OutputTree::writeBytes(const QString &relativePath, const QByteArray &bytes) const
{
    const QString path = m_root + QLatin1Char('/') + relativePath;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw std::runtime_error("cannot create the folder of " + path.toStdString());
    QFile file(path);
    // A byte count other than the full size counts as a failure too, so a partial write throws.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void OutputTree::writeImage(const QString &relativePath, const QImage &image, int quality) const
{
    const QByteArray suffix = QFileInfo(relativePath).suffix().toLatin1();
    if (suffix == "gif") {
        writeBytes(relativePath, encodeGif(image));
        return;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to take a format from, so the format is named here.
    QImageWriter writer(&buffer, suffix == "jpg" ? QByteArray("jpeg") : suffix);
    if (suffix == "jpg")
        writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error("cannot encode " + relativePath.toStdString() + ": "
                                 + writer.errorString().toStdString());
    writeBytes(relativePath, bytes);
}
