// Picture loading for the board and the chooser: whole, scaled or header only, on any thread.
#include "media/Picture.h"

#include "media/BmpReading.h"
#include "media/GifReading.h"
#include "media/PictureWarningFilter.h"
#include "media/PngReading.h"
#include "media/RegularFile.h"
#include "media/ScaledJpeg.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <optional>
#include <utility>

namespace quilterama {
namespace {

constexpr qint64 kLongestSignature = 8;

// Four bytes a pixel, as every decode gives its picture and Qt's readers hold theirs.
qint64 pictureBytes(QSize size)
{
    return qint64(size.width()) * size.height() * 4;
}

// What a PNG holds beyond its rows, read from the file's start: an interlaced one holds its
// passes at a grid of at most the stored picture (IHDR's last byte says whether it is).
qint64 pngHeldBeyondRows(QIODevice &device, QSize stored)
{
    constexpr int kInterlaceByte = 28;
    const QByteArray head = device.peek(kInterlaceByte + 1);
    return head.size() > kInterlaceByte && head.at(kInterlaceByte) != 0 ? pictureBytes(stored) : 0;
}

// An interlaced first frame is held whole, a byte a pixel; only its image descriptor, past the
// palettes and extensions, says whether it is, so every GIF is taken to be.
qint64 gifHeldBeyondRows(QIODevice &, QSize stored)
{
    return qint64(stored.width()) * stored.height();
}

qint64 bmpHeldBeyondRows(QIODevice &, QSize)
{
    return 0;
}

// A reader of the game's own, for a format named by its first bytes.
struct OwnReader
{
    PictureHeader (*header)(QIODevice &device);
    QImage (*decode)(QIODevice &device, QSize target);
    qint64 (*heldBeyondRows)(QIODevice &device, QSize stored);
};

constexpr OwnReader kPngReader{ReadPngHeader, DecodePngScaled, pngHeldBeyondRows};
constexpr OwnReader kGifReader{ReadGifHeader, DecodeGifScaled, gifHeldBeyondRows};
constexpr OwnReader kBmpReader{ReadBmpHeader, DecodeBmpScaled, bmpHeldBeyondRows};

// What an own reader holds as its rows come besides the target: the row read and the reducer's
// two rows of sums, eight bytes a pixel each way at the most.
qint64 ownRowsBytes(QSize stored)
{
    return qint64(stored.width()) * 8 * 2;
}

// One picture file open for decoding, a regular file opened without blocking, from its first
// bytes read as the game's own format or as one for Qt's readers. Unbuffered, so that a read past
// the end is the decoder's own and not read-ahead: the JPEG decoder shows what it has of a cut-off
// file instead of failing, and that read is the only sign of it.
class PictureFile : public QFile
{
public:
    explicit PictureFile(const QString &path)
        : m_refusal(OpenRegularFile(*this, path, kLargestPictureFile, SymbolicLinks::Followed,
                                    QIODevice::ReadOnly | QIODevice::Unbuffered))
    {
        if (!isOpen())
            return;
        const QByteArray head = peek(std::min<qint64>(size(), kLongestSignature));
        if (head.startsWith("\xFF\xD8\xFF"))
            m_qtFormat = QByteArrayLiteral("jpeg");
        else if (head.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n", kLongestSignature)))
            m_ownReader = &kPngReader;
        else if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
            m_ownReader = &kGifReader;
        else if (head.startsWith("BM"))
            m_ownReader = &kBmpReader;
    }

    // Why the file could not be opened; none once it is.
    std::optional<RefusalReason> refusal() const { return m_refusal; }

    // The same as a verdict on the picture.
    PictureCheck openingCheck() const
    {
        switch (m_refusal.value_or(RefusalReason::NotPicture)) {
        case RefusalReason::Unreadable:
            return PictureCheck::Unreadable;
        case RefusalReason::TooLarge:
            return PictureCheck::TooLarge;
        default:
            return PictureCheck::NotAPicture;
        }
    }

    // Null for a format Qt's readers read.
    const OwnReader *ownReader() const { return m_ownReader; }
    // Named from the first bytes for Qt's reader ("jpeg"), or empty: every plugin is asked then.
    const QByteArray &qtFormat() const { return m_qtFormat; }

    // Whether a read has found the end since the last call.
    bool takeReadPastEnd() { return std::exchange(m_readPastEnd, false); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = QFile::readData(data, maxSize);
        if (count == 0 && maxSize > 0)
            m_readPastEnd = true;
        return count;
    }

private:
    std::optional<RefusalReason> m_refusal;
    const OwnReader *m_ownReader = nullptr;
    QByteArray m_qtFormat;
    bool m_readPastEnd = false;
};

// Qt's reader over a picture file of a format the game has no reader of its own for. It gets the
// open file rather than its name, as it would otherwise try the name with each picture suffix
// appended when the file is missing.
class QtPicture
{
public:
    explicit QtPicture(PictureFile &file)
        : m_file(file)
        , m_reader(&file)
    {
        m_reader.setAutoTransform(true);
        // Asking the plugins which of them reads the file loads every one of them, so a JPEG is
        // named from its first bytes and only that reader loads.
        if (file.qtFormat().isEmpty()) {
            m_reader.setDecideFormatFromContent(true);
        } else {
            m_reader.setFormat(file.qtFormat());
            m_reader.setAutoDetectImageFormat(false);
        }
    }

    bool turnsSideways()
    {
        return m_reader.transformation() & QImageIOHandler::TransformationRotate90;
    }

    QSize storedSize() { return m_reader.size(); }

    // A JPEG is scaled while it is decoded, so only the bounds hold it. Any other picture is read
    // whole by Qt, within its allocation limit.
    PictureHeader header()
    {
        if (!m_reader.canRead())
            return {isJpeg() ? PictureCheck::Damaged : PictureCheck::NotAPicture, {}};
        const QSize stored = storedSize();
        if (!stored.isValid())
            return {PictureCheck::Damaged, {}};
        const QSize natural = turnsSideways() ? stored.transposed() : stored;
        PictureCheck check = CheckPictureSize(stored);
        if (check == PictureCheck::Playable && !isJpeg()
            && qint64(stored.width()) * stored.height() > MostPixelsHeld())
            check = PictureCheck::TooLarge;
        if (check == PictureCheck::Playable && isJpeg() && !jpegFits(stored))
            check = PictureCheck::Damaged;
        return {check, natural};
    }

    // Decodes at storedTarget, which is in the file's own orientation, when that is valid.
    QImage read(QSize storedTarget = {})
    {
        if (storedTarget.isValid()) {
            // Below quality 50 the JPEG reader finishes the scaling with a fast, blocky filter.
            m_reader.setQuality(100);
            m_reader.setScaledSize(storedTarget);
        }
        // Qt's reader would hold the photo at the DCT scale it picks, a quarter of an 8000 x 6000
        // photo for a full-screen board, before scaling it down.
        if (isJpeg() && storedTarget.isValid() && storedTarget != storedSize())
            return readJpegScaled(storedTarget);
        // Only the decoder's own reads count.
        m_file.takeReadPastEnd();
        QImage image = m_reader.read();
        if (isJpeg() && m_file.takeReadPastEnd())
            return {};
        return image;
    }

    // What read(storedTarget) holds at its largest: a JPEG scaled as it decodes holds what
    // JpegDecodeBytes says, any other picture itself whole and then the scaled one.
    qint64 readBytes(QSize storedTarget)
    {
        if (isJpeg() && storedTarget != storedSize())
            return m_file.seek(0) ? JpegDecodeBytes(m_file, storedTarget) : 0;
        const qint64 scaled = storedTarget == storedSize() ? 0 : pictureBytes(storedTarget);
        return pictureBytes(storedSize()) + scaled;
    }

private:
    bool isJpeg() const { return m_file.qtFormat() == "jpeg"; }

    // Only a file that would not fit Huffman-coded has its frame header read, from the file's
    // start and then back where Qt's reader left it, to see whether it is arithmetic-coded.
    bool jpegFits(QSize stored)
    {
        if (JpegFrameFits({stored, false}, m_file.size()))
            return true;
        const qint64 place = m_file.pos();
        const std::optional<JpegFrame> frame
            = m_file.seek(0) ? ReadJpegFrame(m_file) : std::nullopt;
        return m_file.seek(place) && frame && JpegFrameFits(*frame, m_file.size());
    }

    // From the file's start: the reader has moved its place reading the header.
    QImage readJpegScaled(QSize storedTarget)
    {
        const QImageIOHandler::Transformations transformation = m_reader.transformation();
        if (!m_file.seek(0))
            return {};
        return turned(DecodeJpegScaled(m_file, storedTarget), transformation);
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

    PictureFile &m_file;
    PictureWarningFilter m_quiet;
    QImageReader m_reader;
};

PictureHeader headerOf(PictureFile &file)
{
    if (!file.isOpen())
        return {file.openingCheck(), {}};
    if (const OwnReader *reader = file.ownReader())
        return reader->header(file);
    return QtPicture(file).header();
}

} // namespace

PictureHeader ExaminePicture(const QString &path)
{
    PictureFile file(path);
    return headerOf(file);
}

QSize PictureNaturalSize(const QString &path)
{
    return ExaminePicture(path).size;
}

bool IsPictureFile(const QString &path)
{
    return ExaminePicture(path).check == PictureCheck::Playable;
}

std::optional<RefusalReason> PictureRefusal(const QString &path)
{
    PictureFile file(path);
    if (file.refusal())
        return file.refusal();
    switch (headerOf(file).check) {
    case PictureCheck::Playable:
        return std::nullopt;
    case PictureCheck::Unreadable:
        return RefusalReason::Unreadable;
    case PictureCheck::TooLarge:
        return RefusalReason::TooLarge;
    case PictureCheck::NotAPicture:
    case PictureCheck::Damaged:
        break;
    }
    return RefusalReason::NotPicture;
}

QImage LoadPicture(const QString &path)
{
    PictureFile file(path);
    if (!file.isOpen())
        return {};
    if (const OwnReader *reader = file.ownReader()) {
        const PictureHeader header = reader->header(file);
        if (header.check != PictureCheck::Playable
            || qint64(header.size.width()) * header.size.height() > MostPixelsHeld())
            return {};
        return reader->decode(file, header.size);
    }
    QtPicture picture(file);
    return picture.header().check == PictureCheck::Playable ? picture.read() : QImage();
}

QImage LoadPictureScaled(const QString &path, QSize target)
{
    PictureFile file(path);
    if (!file.isOpen() || target.isEmpty())
        return {};
    if (const OwnReader *reader = file.ownReader())
        return reader->decode(file, target);
    QtPicture picture(file);
    if (picture.header().check != PictureCheck::Playable)
        return {};
    const QSize stored = picture.storedSize();
    const QSize storedTarget = picture.turnsSideways() ? target.transposed() : target;
    return picture.read(storedTarget.boundedTo(stored));
}

qint64 PictureDecodeBytes(const QString &path, QSize target)
{
    PictureFile file(path);
    if (!file.isOpen() || target.isEmpty())
        return 0;
    if (const OwnReader *reader = file.ownReader()) {
        const PictureHeader header = reader->header(file);
        if (header.check != PictureCheck::Playable || !file.seek(0))
            return 0;
        return pictureBytes(target.boundedTo(header.size)) + ownRowsBytes(header.size)
            + reader->heldBeyondRows(file, header.size);
    }
    QtPicture picture(file);
    if (picture.header().check != PictureCheck::Playable)
        return 0;
    const QSize storedTarget = picture.turnsSideways() ? target.transposed() : target;
    return picture.readBytes(storedTarget.boundedTo(picture.storedSize()));
}

LoadedPicture LoadBuiltInPicture(const QString &resource)
{
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return LoadedPicture(reader.read());
}

} // namespace quilterama
