// Tests of the game's own PNG, GIF and BMP readers: they show what Qt's readers show, in every
// layout of those formats; their headers are checked against the bounds and against what the
// file could hold; and pictures too large for Qt play, read in bounded memory.
#include "media/Picture.h"
#include "media/PngReading.h"
#include "media/PngWriting.h"
#include "support/CraftedPictures.h"
#include "support/OpeningAsPlayer.h"
#include "support/PeakMemory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// Gradients both ways, a checker of 8 and a transparent corner: every layout loses something
// different of it, and a reader that swaps, shifts or mirrors shows.
QImage patternPicture()
{
    // Both gradients stay inside a byte without wrapping: x * 4 ends at 236 and y * 6 at 234. The
    // blue checker is either 0 or 220, so a shift by one pixel shows at every edge of a square.
    QImage image(60, 40, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The corner of 12 x 10 keeps its colours under an alpha of 0. Comparing raw pixels
            // would count those hidden colours, which is why the comparisons below premultiply
            // first.
            const int alpha = x < 12 && y < 10 ? 0 : 255;
            image.setPixel(x, y, qRgba(x * 4, y * 6, (x / 8 + y / 8) % 2 * 220, alpha));
        }
    }
    return image;
}

// The format a file's suffix names, for Qt's reader.
QByteArray formatOf(const char *name)
{
    // The part after the last dot, so "top-down.bmp" gives "bmp". A name without a dot would come
    // back whole.
    return QByteArray(name).split('.').last();
}

QByteArray encoded(const QImage &image, const char *format)
{
    // The file is built in memory and not on disk, so that topDown can rearrange its bytes before
    // anything is written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The largest difference of any channel of any pixel, both premultiplied, so that what a
// transparent pixel hides does not count.
int largestDifference(const QImage &a, const QImage &b)
{
    // Premultiplying turns every pixel of alpha 0 into four zeros, whatever colour it hid. The
    // loops run over the first picture's size, so the second must be at least as large: compare
    // the sizes before calling.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            // The running maximum is one of the five values, so a single bad channel in a single
            // pixel decides the result. A difference in alpha counts like one in colour.
            largest
                = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                            std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// Where largestDifference catches one wrong pixel, this averages over all four channels. One
// channel off by 24 in every pixel, with the other three equal, gives 6. The sizes must match here
// too, and an empty picture would divide by zero.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return total / (4.0 * left.width() * left.height());
}

// A BMP written bottom row first turned into the same picture stored top row first: its height
// negated and its rows reversed.
QByteArray topDown(QByteArray bmp)
{
    // These are fixed places in a BMP with the 40-byte information header: where the pixels start
    // at 10, width at 18, height at 22 and bits a pixel at 28, all little-endian. The older OS/2
    // header keeps its sizes elsewhere and would be misread.
    const auto offset = qFromLittleEndian<quint32>(bmp.constData() + 10);
    const auto width = qFromLittleEndian<qint32>(bmp.constData() + 18);
    const auto height = qFromLittleEndian<qint32>(bmp.constData() + 22);
    const auto bits = qFromLittleEndian<quint16>(bmp.constData() + 28);
    // BMP rows are padded to whole groups of four bytes. 60 pixels of 24 bits are 1440 bits, which
    // gives 45 groups or 180 bytes; 5 such pixels need 15 bytes and take 16.
    const qsizetype rowBytes = (qsizetype(width) * bits + 31) / 32 * 4;
    QByteArray rows;
    // The last row stored is the top one of the picture, so counting down from height - 1 copies
    // the rows from top to bottom.
    for (qint32 y = height - 1; y >= 0; --y)
        rows.append(bmp.mid(qsizetype(offset) + y * rowBytes, rowBytes));
    // A negative height is how a BMP says that its top row comes first. Changing it without
    // reversing the rows would turn the picture upside down. The parameter is a copy, so the
    // caller's bytes stay as they were.
    qToLittleEndian<qint32>(-height, bmp.data() + 22);
    // Everything before the pixel offset, a colour table included, is kept as it is.
    return bmp.left(offset) + rows;
}

// A small JPEG whose frame header claims another size, baseline or progressive.
QByteArray jpegClaiming(int width, int height, bool progressive = false)
{
    // The scan data stays that of 16 x 16 pixels whatever size is claimed later, so the file is a
    // few hundred bytes that cannot fill a large frame.
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(small);
    // The marker of the frame header depends on the coding: FF C0 for baseline and FF C2 for
    // progressive. The writer's setting and the marker looked for must therefore follow the same
    // flag.
    const qsizetype frame
        = bytes.indexOf(progressive ? QByteArray("\xFF\xC2", 2) : QByteArray("\xFF\xC0", 2));
    // After the marker's two bytes come two of length and one of sample precision, so the height
    // is at 5 and the width at 7, height first. Both are big-endian 16-bit numbers, which limits a
    // claim to 65535 a side.
    qToBigEndian<quint16>(quint16(height), bytes.data() + frame + 5);
    qToBigEndian<quint16>(quint16(width), bytes.data() + frame + 7);
    return bytes;
}

} // namespace

// initTestCase fills a temporary folder with one pattern in many layouts, and the tests find those
// files by name. Files made by ImageMagick may be absent, and the rows that need them are then
// skipped. Tests that craft their own bytes write "claim", "large.png" and the like over again for
// each row.
class PictureReadersTest : public QObject
{
    Q_OBJECT

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A failed QVERIFY in a helper only returns from the helper, and the test would go on without
    // its file. qFatal ends the whole run instead. A short write counts as a failure too.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
    }

    // The pattern written by ImageMagick into name ("PNG8:name" style prefixes choose the
    // layout); false when convert is not installed.
    bool convert(const QStringList &options, const QString &name)
    {
        const QString program = QStandardPaths::findExecutable(u"convert"_s);
        if (program.isEmpty())
            return false;
        // For "PNG8:palette-transparent.png" the target is the part after the colon and the prefix
        // is "PNG8:". The folder has to go between them, because ImageMagick expects the layout in
        // front of the whole path. A name without a colon gets an empty prefix.
        const QString target = name.section(u':', -1);
        const QString prefix = name.contains(u':') ? name.section(u':', 0, 0) + u':' : QString();
        // The call waits for convert to end. A crash or a failed start gives a negative number, so
        // anything but 0 counts as not made. The options stand between input and output because
        // they work on the picture already read.
        return QProcess::execute(program,
                                 QStringList{path(u"pattern.png"_s)} + options
                                     + QStringList{prefix + path(target)})
            == 0;
    }

    QTemporaryDir m_dir;
    bool m_haveConvert = false;

private slots:
    // Runs once before all tests. pattern.png has to be written first, since each call of convert
    // reads it as its input.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(u"pattern.png"_s, encoded(patternPicture(), "PNG"));
        const QImage opaque = patternPicture().convertToFormat(QImage::Format_RGB32);
        write(u"qt.bmp"_s, encoded(opaque, "BMP"));
        // The same picture as qt.bmp with only the order of its rows changed, so a failure of this
        // one alone points at the handling of a negative height.
        write(u"top-down.bmp"_s, topDown(encoded(opaque, "BMP")));
        write(u"qt-grey.png"_s, encoded(opaque.convertToFormat(QImage::Format_Grayscale8), "PNG"));
        write(u"qt-indexed.png"_s, encoded(opaque.convertToFormat(QImage::Format_Indexed8), "PNG"));
        write(u"qt-deep.png"_s,
              encoded(patternPicture().convertToFormat(QImage::Format_RGBA64), "PNG"));
        // Each entry is one layout: the prefix picks the kind of file and the options its details.
        // Where a layout is to have no transparency, the pattern is first flattened onto white,
        // which gives the clear corner a definite colour.
        const struct
        {
            QStringList options;
            const char *name;
        } made[] = {
            {{}, "PNG32:rgba.png"},
            {{u"-interlace"_s, u"PNG"_s}, "PNG32:interlaced.png"},
            {{u"-background"_s, u"white"_s, u"-flatten"_s, u"-interlace"_s, u"PNG"_s},
             "PNG24:interlaced-rgb.png"},
            {{}, "PNG8:palette-transparent.png"},
            {{u"-colorspace"_s, u"Gray"_s}, "PNG:grey-alpha.png"},
            {{u"-type"_s, u"Bilevel"_s}, "PNG:one-bit.png"},
            {{}, "PNG64:deep-rgba.png"},
            {{}, "GIF:transparent.gif"},
            {{u"-interlace"_s, u"GIF"_s}, "GIF:interlaced.gif"},
            {{u"-background"_s, u"white"_s, u"-flatten"_s}, "BMP3:rgb24.bmp"},
            {{u"-background"_s, u"white"_s, u"-flatten"_s, u"-type"_s, u"Palette"_s},
             "BMP3:palette8.bmp"},
            {{u"-background"_s, u"white"_s, u"-flatten"_s, u"-colors"_s, u"16"_s},
             "BMP3:palette4.bmp"},
            {{u"-background"_s, u"white"_s, u"-flatten"_s, u"-type"_s, u"Bilevel"_s},
             "BMP3:bilevel.bmp"},
            {{u"-background"_s, u"white"_s, u"-flatten"_s, u"-type"_s, u"Palette"_s, u"-compress"_s,
              u"RLE"_s},
             "BMP3:rle8.bmp"},
            {{u"-background"_s, u"white"_s, u"-flatten"_s, u"-define"_s, u"bmp:subtype=RGB565"_s},
             "BMP:rgb565.bmp"},
            {{}, "BMP:argb32.bmp"},
            {{u"-background"_s, u"white"_s, u"-flatten"_s}, "BMP2:os2.bmp"},
        };
        m_haveConvert = true;
        // The && stops at the first file that fails: convert is not started for the rest, and the
        // tests that want those files see that they do not exist.
        for (const auto &file : made)
            m_haveConvert = m_haveConvert && convert(file.options, QString::fromLatin1(file.name));
    }

    // Qt Test forgets this setting after each test function, so it is made again before every one.
    // The pattern matches any text, which makes any warning a failure, also one from a refused
    // picture.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void showsWhatQtsReaderShows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        // Qt itself wrote these, so these rows run on every machine; the list after it depends on
        // convert.
        for (const char *name : {"qt.bmp", "top-down.bmp", "qt-grey.png", "qt-indexed.png",
                                 "qt-deep.png", "pattern.png"})
            QTest::newRow(name) << QString::fromLatin1(name) << formatOf(name);
        for (const char *name :
             {"rgba.png", "interlaced.png", "interlaced-rgb.png", "palette-transparent.png",
              "grey-alpha.png", "one-bit.png", "deep-rgba.png", "transparent.gif", "interlaced.gif",
              "rgb24.bmp", "palette8.bmp", "palette4.bmp", "bilevel.bmp", "rle8.bmp", "rgb565.bmp",
              "argb32.bmp", "os2.bmp"})
            QTest::newRow(name) << QString::fromLatin1(name) << formatOf(name);
    }

    // Whole, the pictures are Qt's to within the rounding of 16 bits or 5 to 8; shrunk, within the
    // difference of two smooth filters.
    void showsWhatQtsReaderShows()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        if (!QFile::exists(path(file)))
            QSKIP("ImageMagick's convert is not installed");
        // Naming the format tells Qt which of its readers to use, so the expected picture comes
        // from the reader of that very format.
        QImageReader reader(path(file), format);
        const QImage expected = reader.read();
        QVERIFY2(!expected.isNull(), qPrintable(reader.errorString()));
        // Header, natural size and pixels are compared in turn. The size has to match before the
        // pixels are walked, because largestDifference does not check it.
        QCOMPARE(ExaminePicture(path(file)).check, PictureCheck::Playable);
        QCOMPARE(PictureNaturalSize(path(file)), expected.size());
        const QImage whole = LoadPicture(path(file));
        QCOMPARE(whole.size(), expected.size());
        QVERIFY2(largestDifference(whole, expected) <= 2,
                 qPrintable(QString::number(largestDifference(whole, expected))));
        // For the pattern this is 30 x 20.
        const QSize half = expected.size() / 2;
        const QImage scaled = LoadPictureScaled(path(file), half);
        QCOMPARE(scaled.size(), half);
        // Premultiplied before shrinking, so that the colours hidden in the transparent corner do
        // not bleed into the pixels along its edge.
        const QImage expectedScaled
            = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                  .scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(meanDifference(scaled, expectedScaled) < 6,
                 qPrintable(QString::number(meanDifference(scaled, expectedScaled))));
    }

    // Each row is a file's bytes, the verdict and the size reported. A refused picture still
    // reports its size when the header could be read; an invalid size means that none was found.
    // Too large is said of the claim itself, damaged of a claim within the bounds that the file's
    // few bytes cannot meet.
    void checksWhatTheHeaderClaims_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PictureCheck>("check");
        QTest::addColumn<QSize>("size");

        const QByteArray onePixel = FlatPng(QSize(1, 1), Qt::red);
        QTest::newRow("PNG") << onePixel << PictureCheck::Playable << QSize(1, 1);
        // The header, then a text chunk's length and type, then a few of its 1.5 GB.
        QTest::newRow("PNG whose text chunk claims 1.5 GB")
            << PngSignature() + PngHeaderChunk(QSize(1, 1))
                + QByteArray("\x60\0\0\0tEXtComment\0", 17) + QByteArray(39, 'x')
            << PictureCheck::Damaged << QSize(1, 1);
        // 3.6 billion pixels. The file has no pixel data either, but the size is judged first, so
        // the verdict is too large and not damaged.
        QTest::newRow("PNG claiming 60000 x 60000")
            << PngSignature() + PngHeaderChunk(QSize(60000, 60000)) << PictureCheck::TooLarge
            << QSize(60000, 60000);
        // Only two million pixels in all, fewer than many photos have: here it is the length of
        // one side that is refused.
        QTest::newRow("PNG two million pixels wide")
            << PngSignature() + PngHeaderChunk(QSize(2'000'000, 1)) << PictureCheck::TooLarge
            << QSize(2'000'000, 1);
        // 225 million pixels are within the bounds, so this gets as far as the comparison with the
        // file's length and fails there.
        QTest::newRow("PNG claiming 15000 x 15000 in a few bytes")
            << PngSignature() + PngHeaderChunk(QSize(15000, 15000)) + PngChunk("IEND", {})
            << PictureCheck::Damaged << QSize(15000, 15000);
        QByteArray badCrc = onePixel;
        // The checksum of the header chunk starts at byte 29: 8 of signature, 4 of length, 4 of
        // type and 13 of data come before it. One flipped bit leaves the size readable but the
        // chunk wrong.
        badCrc[29] = char(badCrc.at(29) ^ 1);
        QTest::newRow("PNG header of a wrong checksum")
            << badCrc << PictureCheck::Damaged << QSize(1, 1);
        QTest::newRow("PNG signature alone") << PngSignature() << PictureCheck::Damaged << QSize();

        // A GIF keeps its sides in 16 bits, so this is the largest canvas the format can claim.
        QTest::newRow("GIF canvas of 65535 x 65535")
            << GifFrameHeader(QSize(65535, 65535), false) << PictureCheck::TooLarge
            << QSize(65535, 65535);
        QTest::newRow("GIF of 15000 x 15000 in a few bytes")
            << GifFrameHeader(QSize(15000, 15000), false) << PictureCheck::Damaged
            << QSize(15000, 15000);
        // Enough bytes after the descriptor for the canvas, which the check does not read.
        QTest::newRow("interlaced GIF frame beyond what may be held")
            << GifFrameHeader(QSize(8000, 6000), true) + QByteArray(20000, '\0')
            << PictureCheck::TooLarge << QSize(8000, 6000);
        // The first 19 bytes still hold the canvas size of 10 x 10, and the semicolon is the
        // format's end mark. Without a frame there is nothing to show, so no size is reported.
        QTest::newRow("GIF with no frame")
            << GifFrameHeader(QSize(10, 10)).left(19) + ';' << PictureCheck::Damaged << QSize();

        QTest::newRow("BMP claiming 40000 x 40000")
            << BmpHeader(QSize(40000, 40000), 24) << PictureCheck::TooLarge << QSize(40000, 40000);
        // A row of 800 pixels at 24 bits takes 2400 bytes, so 600 rows need 1,440,000, and the
        // file has 1000.
        QTest::newRow("BMP whose rows the file does not hold")
            << BmpHeader(QSize(800, 600), 24) + QByteArray(1000, '\0') << PictureCheck::Damaged
            << QSize(800, 600);
        // Compressed rows have no fixed length, so the row arithmetic cannot be used. Still, a run
        // covers at most 255 pixels in two bytes, and ten bytes are far from 225 million pixels.
        QTest::newRow("run-length BMP claiming 15000 x 15000 in a few bytes")
            << BmpHeader(QSize(15000, 15000), 8, 1) + QByteArray(10, '\0') << PictureCheck::Damaged
            << QSize(15000, 15000);
        // Compression 4 means that the pixels are a whole JPEG file. That kind is turned away as
        // no picture at all, not as a damaged one.
        QTest::newRow("BMP of an embedded JPEG")
            << BmpHeader(QSize(10, 10), 24, 4) + QByteArray(400, '\0') << PictureCheck::NotAPicture
            << QSize();
        QTest::newRow("BMP of nought rows")
            << BmpHeader(QSize(10, 0), 24) << PictureCheck::Damaged << QSize();

        QTest::newRow("JPEG claiming 65000 x 65000")
            << jpegClaiming(65000, 65000) << PictureCheck::TooLarge << QSize(65000, 65000);
        // Decoded, it would hold all its coefficients: 86 MiB.
        QTest::newRow("progressive JPEG claiming 6000 x 5000 in a few bytes")
            << jpegClaiming(6000, 5000, true) << PictureCheck::Damaged << QSize(6000, 5000);
        // 30 million pixels are within the bounds for a baseline JPEG too; it is the length of the
        // file that gives the claim away.
        QTest::newRow("JPEG claiming 6000 x 5000 in a few bytes")
            << jpegClaiming(6000, 5000) << PictureCheck::Damaged << QSize(6000, 5000);
        // The text starts with the two letters of the BMP signature, so it is taken for a BMP, and
        // its 12 bytes are shorter than even the 14-byte file header. The letter below matches no
        // signature and is no picture.
        QTest::newRow("text") << QByteArray("BM is a car\n") << PictureCheck::Damaged << QSize();
        QTest::newRow("a letter") << QByteArray("Querida abuela:\n") << PictureCheck::NotAPicture
                                  << QSize();
        QTest::newRow("empty") << QByteArray() << PictureCheck::NotAPicture << QSize();
    }

    void checksWhatTheHeaderClaims()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(PictureCheck, check);
        QFETCH(QSize, size);
        // The name has no suffix, so the kind can only be told from the bytes.
        write(u"claim"_s, bytes);
        const PictureHeader header = ExaminePicture(path(u"claim"_s));
        QCOMPARE(header.check, check);
        QCOMPARE(header.size, size);
        QCOMPARE(IsPictureFile(path(u"claim"_s)), check == PictureCheck::Playable);
        // What the chooser's line of the files left out says of it.
        const std::optional<RefusalReason> refusal = check == PictureCheck::Playable
            ? std::nullopt
            : std::optional(check == PictureCheck::TooLarge ? RefusalReason::TooLarge
                                                            : RefusalReason::NotPicture);
        QCOMPARE(PictureRefusal(path(u"claim"_s)), refusal);
        // A refusal must hold for the loader as well: a caller that skips the check gets a null
        // picture.
        if (check != PictureCheck::Playable)
            QVERIFY(LoadPictureScaled(path(u"claim"_s), QSize(100, 100)).isNull());
    }

    // Covers paths that exist in some way but give no readable bytes. The order matters near the
    // end: the last checks are skipped for an account that can read everything, so what does not
    // depend on permissions comes before them.
    void tellsWhatIsNoFileToRead()
    {
        QCOMPARE(ExaminePicture(path(u"missing.png"_s)).check, PictureCheck::NotAPicture);
        QCOMPARE(ExaminePicture(m_dir.path()).check, PictureCheck::NotAPicture);
        const QString pipe = path(u"pipe.png"_s);
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // Nothing ever writes to the pipe: a read that waited for it would never return.
        QCOMPARE(ExaminePicture(pipe).check, PictureCheck::NotAPicture);
        // ExaminePicture gives the pipe the same verdict as a missing file; only PictureRefusal
        // tells that it is not a regular file.
        QCOMPARE(PictureRefusal(pipe), RefusalReason::NotRegularFile);
        QVERIFY(LoadPictureScaled(pipe, QSize(10, 10)).isNull());
        // A complete, valid picture, so its permissions are the only reason left to refuse it.
        write(u"private.png"_s, FlatPng(QSize(4, 4), Qt::blue));
        QVERIFY(QFile::setPermissions(path(u"private.png"_s), {}));
        // Being a named variable, it lasts until the function returns and so covers the trial
        // opening and both checks after it.
        const OpeningAsPlayer player;
        if (QFile(path(u"private.png"_s)).open(QIODevice::ReadOnly))
            QSKIP("this account reads files whatever their permissions");
        QCOMPARE(ExaminePicture(path(u"private.png"_s)).check, PictureCheck::Unreadable);
        QCOMPARE(PictureRefusal(path(u"private.png"_s)), RefusalReason::Unreadable);
    }

    void cutOffPicturesDoNotDecode_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"rgba.png", "interlaced.png", "interlaced.gif", "rle8.bmp"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void cutOffPicturesDoNotDecode()
    {
        QFETCH(QString, file);
        if (!QFile::exists(path(file)))
            QSKIP("ImageMagick's convert is not installed");
        QFile whole(path(file));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        // Drops the last third: of 900 bytes, 600 stay. The header is whole, so the fault only
        // shows once the pixels are read, and the loader must then give nothing rather than half a
        // picture.
        write(u"cut-"_s + file, whole.readAll().chopped(whole.size() / 3));
        QVERIFY(LoadPicture(path(u"cut-"_s + file)).isNull());
        // Scaled to a size that needs every pass of an interlaced picture: a smaller one can be
        // read from the first passes alone, which the cut may have left whole.
        const QSize target = QImageReader(path(file)).size() * 3 / 4;
        QVERIFY(LoadPictureScaled(path(u"cut-"_s + file), target).isNull());
    }

    void thumbnailTextsAreBounded_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<bool>("read");
        // Builds a small valid PNG whose only unusual part is the length of its comment, so length
        // alone decides between the first two rows. The limit lies somewhere between 1 KiB and 100
        // KiB; the rows do not fix it more closely.
        const auto withComment = [](qsizetype length) {
            QImage picture(4, 3, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            WritePng(picture, buffer, {{u"Comment"_s, QString(length, u'c')}});
            return png;
        };
        QTest::newRow("a text of 1 KiB") << withComment(1024) << true;
        QTest::newRow("a text of 100 KiB") << withComment(100 * 1024) << false;
        QTest::newRow("a text chunk claiming 1.5 GB") << PngTextBomb() << false;
    }

    // Read for the thumbnail cache, a long text makes the file unreadable before it costs
    // anything.
    void thumbnailTextsAreBounded()
    {
        QFETCH(QByteArray, png);
        QFETCH(bool, read);
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        QImage picture;
        // The picture is assigned from inside the measured call, so the memory it takes counts
        // towards the rise. The size passed is an upper bound that the 4 x 3 pixels are well
        // within.
        const double rise
            = PeakRiseMiB([&] { picture = DecodePngWithTexts(buffer, QSize(1024, 1024)); });
        QCOMPARE(!picture.isNull(), read);
        // An accepted text has to come through at its full length, not shortened to fit a limit.
        if (read)
            QCOMPARE(picture.text(u"Comment"_s).size(), 1024);
        // The bound of 4 MiB holds for refused files too: a claim of 1.5 GB must be turned down
        // before room is made for it.
        QVERIFY2(rise < 4, qPrintable(QString::number(rise)));
    }

    // Above Qt's allocation limit, and read in a few megabytes: the board's picture and a
    // thumbnail's, of the one colour.
    void largePicturesPlayInBoundedMemory_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<bool>("interlaced");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("decoded");
        // The grid of an interlaced picture's passes held while they come.
        QTest::addColumn<QSize>("held");

        QTest::newRow("48 megapixels, board")
            << QSize(8000, 6000) << false << QSize(1370, 914) << QSize(1370, 914) << QSize();
        QTest::newRow("100 megapixels, thumbnail")
            << QSize(12500, 8000) << false << QSize(256, 164) << QSize(256, 164) << QSize();
        QTest::newRow("100 megapixels, board")
            << QSize(12500, 8000) << false << QSize(1370, 914) << QSize(1370, 914) << QSize();
        // The first pass of an interlaced PNG holds every 8th pixel each way, here 1000 x 750.
        // That is already larger than the target, so the rows can be shrunk as they come and no
        // grid is held.
        QTest::newRow("interlaced, thumbnail from the first pass")
            << QSize(8000, 6000) << true << QSize(256, 192) << QSize(256, 192) << QSize();
        // Every 8th pixel would give 1000 x 750, less than the 1370 x 914 wanted, so the next
        // finer grid is needed. Its pixels arrive over several passes and have to be held until it
        // is full.
        QTest::newRow("interlaced, board from every 4th pixel")
            << QSize(8000, 6000) << true << QSize(1370, 914) << QSize(1370, 914)
            << QSize(2000, 1500);
        // Every 2nd pixel each way would be 40 million: every 4th, 4000 x 2500, it is.
        QTest::newRow("interlaced, past what may be held")
            << QSize(16000, 10000) << true << QSize(4200, 2600) << QSize(4000, 2500)
            << QSize(4000, 2500);
    }

    void largePicturesPlayInBoundedMemory()
    {
        QFETCH(QSize, natural);
        QFETCH(bool, interlaced);
        QFETCH(QSize, target);
        QFETCH(QSize, decoded);
        QFETCH(QSize, held);
        const QColor colour(30, 140, 200);
        write(u"large.png"_s, FlatPng(natural, colour, interlaced));
        const PictureHeader header = ExaminePicture(path(u"large.png"_s));
        QCOMPARE(header.check, PictureCheck::Playable);
        QCOMPARE(header.size, natural);
        // Playable does not mean that the picture can be loaded whole. At this size only
        // LoadPictureScaled returns pixels.
        QVERIFY(LoadPicture(path(u"large.png"_s)).isNull());
        QImage picture;
        const double rise
            = PeakRiseMiB([&] { picture = LoadPictureScaled(path(u"large.png"_s), target); });
        QCOMPARE(picture.size(), decoded);
        // The picture is of one colour, so averaging any of its pixels must give exactly that
        // colour, and no tolerance is needed.
        QCOMPARE(picture.pixelColor(decoded.width() / 2, decoded.height() / 2), colour);
        // The picture and the grid, at four bytes a pixel, and a few rows: the whole picture
        // would be 180 MiB or more.
        const double heldMiB
            = (decoded.width() * decoded.height() + held.width() * held.height()) * 4.0 / (1 << 20);
        // For 1370 x 914 without a grid the sum is 4.8 MiB, so the rise may reach about 21; with
        // the grid of 2000 x 1500 it is 16.2, and 32 are allowed. An invalid QSize is -1 x -1,
        // whose product of 1 adds only four bytes.
        QVERIFY2(rise < heldMiB + 16, qPrintable(QString::number(rise)));
    }
};

QTEST_MAIN(PictureReadersTest)
#include "PictureReadersTest.moc"
