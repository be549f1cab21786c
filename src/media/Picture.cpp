// Picture loading for the board and the chooser: whole, scaled or header only, on any thread.
#include "media/Picture.h"

#include "media/PictureWarningFilter.h"
#include "media/RegularFile.h"
#include "media/ScaledJpeg.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>

#include <algorithm>

namespace quilterama {
namespace {

constexpr qint64 kLongestSignature = 8;
// Far beyond any photo or scan the board could show: a file this large is something else.
constexpr qint64 kLargestPictureFile = qint64{1} << 30;

// Which of the formats the game ships and reads most the first bytes name, if any.
QByteArray commonFormatOf(const QByteArray &head)
{
    if (head.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("jpeg");
    if (head.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n", kLongestSignature)))
        return QByteArrayLiteral("png");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (head.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    return {};
}

// One picture file open for decoding, a regular file opened without blocking. The reader gets the
// open file rather than its name, as it would otherwise try the name with each picture suffix
// appended when the file is missing.
// Unbuffered, so that a read past the end is the decoder's own and not read-ahead: the JPEG and
// GIF decoders show what they have of a cut-off file instead of failing, and that read is the
// only sign of it.
class PictureSource : public QFile
{
public:
    explicit PictureSource(const QString &path)
        : m_path(path)
        , m_refusal(OpenRegularFile(*this, path, kLargestPictureFile, SymbolicLinks::Followed,
                                    QIODevice::ReadOnly | QIODevice::Unbuffered))
        , m_reader(this)
    {
        m_reader.setAutoTransform(true);
        // Asking the plugins which of them reads the file loads every one of them, so the formats
        // the game reads most are named from their first bytes and only that reader loads.
        const QByteArray format = isOpen() ? commonFormatOf(firstBytes()) : QByteArray();
        if (format.isEmpty()) {
            m_reader.setDecideFormatFromContent(true);
        } else {
            m_reader.setFormat(format);
            m_reader.setAutoDetectImageFormat(false);
        }
    }

    std::optional<RefusalReason> refusal() const { return m_refusal; }

    bool turnsSideways()
    {
        return m_reader.transformation() & QImageIOHandler::TransformationRotate90;
    }

    QSize storedSize() { return m_reader.size(); }

    QSize naturalSize() { return turnsSideways() ? storedSize().transposed() : storedSize(); }

    // Only a JPEG is scaled while it is decoded. Any other picture is read pixel by pixel, and one
    // larger than Qt would decode whole takes seconds for every thumbnail and every board: a flat
    // PNG of 20000 x 20000 pixels is one megabyte on disk.
    bool isPicture()
    {
        const QSize size = m_reader.size();
        if (!m_reader.canRead() || !size.isValid())
            return false;
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        return m_reader.format() == "jpeg" || limit == 0
            || qint64(size.width()) * size.height() * 4 <= limit;
    }

    // The target in the file's own orientation, never larger than the stored picture; invalid
    // when the picture has no size.
    QSize storedTargetFor(QSize target)
    {
        const QSize stored = storedSize();
        if (!stored.isValid())
            return {};
        return (turnsSideways() ? target.transposed() : target).boundedTo(stored);
    }

    // What read(storedTarget) holds at its largest: Qt's readers hold the whole picture, four
    // bytes a pixel, and then the scaled one.
    qint64 readBytes(QSize storedTarget)
    {
        if (m_reader.format() == "jpeg" && storedTarget != storedSize()) {
            QFile file;
            return openOwnFile(file) ? JpegDecodeBytes(file, storedTarget) : 0;
        }
        const auto bytes = [](QSize size) {
            return qint64(size.width()) * size.height() * 4;
        };
        const qint64 scaled = storedTarget == storedSize() ? 0 : bytes(storedTarget);
        return bytes(storedSize()) + scaled;
    }

    // Decodes at storedTarget, which is in the file's own orientation, when that is valid.
    QImage read(QSize storedTarget = {})
    {
        if (storedTarget.isValid()) {
            // Below quality 50 the JPEG reader finishes the scaling with a fast, blocky filter.
            m_reader.setQuality(100);
            m_reader.setScaledSize(storedTarget);
        }
        // Asked before reading: afterwards the reader probes the file at its end and finds nothing.
        const QByteArray format = m_reader.format();
        // Qt's reader would hold the photo at the DCT scale it picks, a quarter of an 8000 x 6000
        // photo for a full-screen board, before scaling it down.
        if (format == "jpeg" && storedTarget.isValid() && storedTarget != storedSize())
            return readJpegScaled(storedTarget);
        // libpng prints its complaint about a cut-off file to the terminal, past any filter.
        if (format == "png" && !endsWithPngEnd())
            return {};
        // Only the decoder's own reads count: the GIF reader scans every frame to give the size.
        m_readPastEnd = false;
        QImage image = m_reader.read();
        if ((format == "jpeg" || format == "gif") && m_readPastEnd)
            return {};
        return image;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = QFile::readData(data, maxSize);
        if (count == 0 && maxSize > 0)
            m_readPastEnd = true;
        return count;
    }

private:
    // Peeked, so the reader starts at the beginning, and no more than the file holds, so that no
    // read finds its end.
    QByteArray firstBytes() { return peek(std::min<qint64>(size(), kLongestSignature)); }

    // The picture opened again: the reader has moved this one's place reading the header.
    bool openOwnFile(QFile &file) const
    {
        return !OpenRegularFile(file, m_path, kLargestPictureFile, SymbolicLinks::Followed,
                                QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    QImage readJpegScaled(QSize storedTarget)
    {
        QFile file;
        if (!openOwnFile(file))
            return {};
        return turned(DecodeJpegScaled(file, storedTarget), m_reader.transformation());
    }

    // The EXIF orientation applied as Qt's reader applies it: mirrored, then turned clockwise.
    static QImage turned(const QImage &image, QImageIOHandler::Transformations transformation)
    {
        const QImage mirrored
            = image.mirrored(transformation.testFlag(QImageIOHandler::TransformationMirror),
                             transformation.testFlag(QImageIOHandler::TransformationFlip));
        if (!transformation.testFlag(QImageIOHandler::TransformationRotate90))
            return mirrored;
        return mirrored.transformed(QTransform().rotate(90));
    }

    // Read apart from the decoder, whose place in the file must not move.
    bool endsWithPngEnd() const
    {
        static const QByteArray pngEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
        QFile tail;
        return !OpenRegularFile(tail, m_path, kLargestPictureFile) && tail.size() >= pngEnd.size()
            && tail.seek(tail.size() - pngEnd.size()) && tail.read(pngEnd.size()) == pngEnd;
    }

    const QString m_path;
    const std::optional<RefusalReason> m_refusal;
    PictureWarningFilter m_quiet;
    QImageReader m_reader;
    bool m_readPastEnd = false;
};

} // namespace

QImage LoadPicture(const QString &path)
{
    PictureSource source(path);
    return source.isOpen() ? source.read() : QImage();
}

QSize PictureNaturalSize(const QString &path)
{
    PictureSource source(path);
    return source.isOpen() ? source.naturalSize() : QSize();
}

QImage LoadPictureScaled(const QString &path, QSize target)
{
    PictureSource source(path);
    if (!source.isOpen() || target.isEmpty())
        return {};
    const QSize storedTarget = source.storedTargetFor(target);
    return storedTarget.isValid() ? source.read(storedTarget) : QImage();
}

qint64 PictureDecodeBytes(const QString &path, QSize target)
{
    PictureSource source(path);
    if (!source.isOpen() || target.isEmpty())
        return 0;
    const QSize storedTarget = source.storedTargetFor(target);
    return storedTarget.isValid() ? source.readBytes(storedTarget) : 0;
}

std::optional<RefusalReason> PictureRefusal(const QString &path)
{
    PictureSource source(path);
    if (source.refusal())
        return source.refusal();
    return source.isPicture() ? std::nullopt : std::optional(RefusalReason::NotPicture);
}

bool IsPictureFile(const QString &path)
{
    return !PictureRefusal(path);
}

LoadedPicture LoadBuiltInPicture(const QString &resource)
{
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return LoadedPicture(reader.read());
}

} // namespace quilterama
