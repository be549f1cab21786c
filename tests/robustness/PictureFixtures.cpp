// Making the picture files.
#include "PictureFixtures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QProcess>
#include <QtEndian>

namespace quilterama::robustness {
namespace {

// Names a plain canvas for ImageMagick: pure red becomes xc:rgb(255,0,0). Alpha is dropped.
QString colourArgument(QColor colour)
{
    return QStringLiteral("xc:rgb(%1,%2,%3)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

QString sizeArgument(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Returns what the command writes to its standard output, so the arguments must end in an output
// such as gif:-. A failure ends the whole test program, since no test can go on without its
// picture.
QByteArray convert(const QStringList &arguments)
{
    const QString program = QStringLiteral(QUILTERAMA_CONVERT);
    if (program.isEmpty() || program.endsWith(QLatin1String("-NOTFOUND")))
        qFatal("ImageMagick's convert is needed to make this picture (scripts/packages.txt)");
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("convert %s failed: %s", qPrintable(arguments.join(u' ')),
               process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

} // namespace

QImage FlatPicture(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QImage NoisyPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // A fixed start makes the same picture on every run.
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Unsigned arithmetic wraps at 32 bits as the generator needs. Red and green take the
            // upper bits, since the low ones repeat after few steps; blue is a plain slope, 44 at
            // x 200 and y 100.
            state = state * 1664525u + 1013904223u;
            line[x] = qRgb(int(state >> 24), int(state >> 16) & 0xFF, (x + y) & 0xFF);
        }
    }
    return picture;
}

QByteArray Encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format, 90))
        qFatal("cannot write a %s picture", format);
    return bytes;
}

QByteArray ProgressiveJpeg(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // This is only a request to the writer, so the bytes are checked afterwards.
    writer.setProgressiveScanWrite(true);
    if (!writer.write(picture))
        qFatal("cannot write a progressive JPEG");
    // Start of frame 2 marks a progressive JPEG.
    if (!bytes.contains(QByteArray("\xFF\xC2", 2)))
        qFatal("Qt's writer did not write a progressive JPEG");
    return bytes;
}

QByteArray DeepPng(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGBX64);
    picture.fill(colour);
    // The depth is at byte 24: 8 of signature, 4 of length, 4 of type, 4 of width and 4 of height
    // come before it.
    const QByteArray bytes = Encoded(picture, "PNG");
    // The header's bit depth follows the signature, the chunk's length and type, width and height.
    if (bytes.size() < 25 || bytes.at(24) != 16)
        qFatal("Qt's writer did not write a 16-bit PNG");
    return bytes;
}

QByteArray SidewaysJpeg(const QImage &picture)
{
    // An APP1 segment right after the start of image: "Exif", a big-endian TIFF header and one
    // directory entry, Orientation (0x0112), a SHORT of value 6.
    const QByteArray exif("Exif\0\0"
                          "MM\0\x2A\0\0\0\x08"
                          "\0\x01"
                          "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
                          "\0\0\0\0",
                          6 + 8 + 2 + 12 + 4);
    QByteArray segment("\xFF\xE1", 2);
    char length[2];
    qToBigEndian<quint16>(quint16(exif.size() + 2), length);
    // The length counts its own two bytes but not the marker: 32 of Exif data give 34.
    segment.append(length, 2).append(exif);
    // Offset 2 is just behind the start of image marker. The pixels stay unturned; a reader that
    // heeds the orientation shows a 64 by 48 picture as 48 by 64.
    return Encoded(picture, "JPEG").insert(2, segment);
}

QByteArray HugeHeaderJpeg(int width, int height)
{
    // The scan data remains that of 64 by 48 pixels; only the announced size changes.
    QByteArray bytes = Encoded(NoisyPicture(QSize(64, 48)), "JPEG");
    // Baseline start of frame: marker, length, precision, then height and width.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        qFatal("no baseline frame header");
    // Two bytes of marker, two of length and one of precision put the height at 5 and the width at
    // 7. Each has 16 bits, so sizes above 65535 would wrap: 70000 becomes 4464.
    qToBigEndian<quint16>(quint16(height), bytes.data() + frame + 5);
    qToBigEndian<quint16>(quint16(width), bytes.data() + frame + 7);
    return bytes;
}

QByteArray CmykJpeg(QSize size, QColor colour)
{
    // The size must precede the canvas it applies to, and the conversion must follow it.
    return convert({QStringLiteral("-size"), sizeArgument(size), colourArgument(colour),
                    QStringLiteral("-colorspace"), QStringLiteral("CMYK"),
                    QStringLiteral("jpg:-")});
}

QByteArray AnimatedGif(QSize size, QColor first, QColor second)
{
    // Two canvases make two frames, each shown for 20 hundredths of a second, and loop 0 repeats
    // them forever.
    return convert({QStringLiteral("-delay"), QStringLiteral("20"), QStringLiteral("-size"),
                    sizeArgument(size), colourArgument(first), colourArgument(second),
                    QStringLiteral("-loop"), QStringLiteral("0"), QStringLiteral("gif:-")});
}

QByteArray NoisyGif(QSize size)
{
    // The seed comes before the plasma it governs, so the random picture can be repeated.
    return convert({QStringLiteral("-seed"), QStringLiteral("7"), QStringLiteral("-size"),
                    sizeArgument(size), QStringLiteral("plasma:"), QStringLiteral("gif:-")});
}

QByteArray CutOff(const QByteArray &bytes, double part)
{
    // The fraction is rounded down: half of 1001 bytes keeps the first 500.
    return bytes.left(qsizetype(bytes.size() * part));
}

} // namespace quilterama::robustness
