// Tests of picture loading: formats, broken files, EXIF orientation, scaled decoding and threads.
#include "media/Picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <vector>

using namespace quilterama;
using namespace Qt::StringLiterals;

namespace {

// A 40 x 20 picture whose left half is red and right half blue, so turns and mirrors show.
QImage splitPicture()
{
    // Columns 0 to 19 are red and 20 to 39 blue. The sides differ as well, so a quarter turn shows
    // in the size even before the colours are looked at.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width() / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    }
    return image;
}

// A picture large enough for half of its JPEG to end inside the scan data.
QImage noisyPicture()
{
    // The product in the blue channel changes quickly from pixel to pixel, which JPEG compresses
    // badly, so the scan data makes up most of the file.
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    return image;
}

// Gradients across, down and in squares of 50: every filter shrinks it alike, and a swapped or
// inverted channel shows everywhere.
QImage smoothPicture()
{
    // Dividing by 399 and 299, the last column and row, makes both gradients run over the full 0
    // to 255. The blue squares are 0 or 200.
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 399, y * 255 / 299, (x / 50 + y / 50) % 2 * 200));
    }
    return image;
}

// An 8000 x 6000 phone-sized photo; a gradient keeps the file small.
QImage hugePicture()
{
    // Three bytes a pixel make this 144 MB while it is being built, where a 32-bit format would
    // take 192.
    QImage image(8000, 6000, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        // Writing through the row pointer avoids a call of setPixel for each of the 48 million
        // pixels. The three bytes of a pixel lie in the order red, green, blue.
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            line[3 * x] = static_cast<uchar>(x * 255 / image.width());
            line[3 * x + 1] = static_cast<uchar>(y * 255 / image.height());
            line[3 * x + 2] = 128;
        }
    }
    return image;
}

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// An EXIF segment holding only an orientation tag, inserted right after the JPEG's start marker.
QByteArray withExifOrientation(const QByteArray &jpeg, char orientation)
{
    // The length of 25 is given because the text is full of zero bytes, at the first of which it
    // would otherwise end. Its last zero and the orientation form one big-endian SHORT. Of the six
    // zeros after it, two fill up the four-byte value and four say that no further directory
    // follows.
    const QByteArray exif = QByteArray("Exif\0\0"
                                       "MM\0\x2a\0\0\0\x08" // big-endian TIFF header
                                       "\0\x01" // one IFD entry:
                                       "\x01\x12\0\x03\0\0\0\x01\0", // orientation, one SHORT
                                       25)
        + orientation + QByteArray(6, '\0');
    // A JPEG segment's length counts its own two bytes but not the marker. The EXIF part is 25 + 1
    // + 6 = 32 bytes, so 34 is written, high byte first.
    const int length = static_cast<int>(exif.size()) + 2;
    const QByteArray segment = QByteArray("\xFF\xE1") + char(length >> 8) + char(length & 0xFF);
    // The first two bytes are the start marker, which must stay in front. The stored pixels are
    // not touched: only the tag says how to turn them.
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

// The mean difference of the two pictures' channels, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    // Alpha is left out, as the pictures compared here are opaque. The second picture must be at
    // least as large as the first, which the caller checks beforehand.
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return total / (3.0 * a.width() * a.height());
}

// The margins leave room for what JPEG and smooth shrinking do to a pure colour, while a swapped
// channel, or a blend of red and blue in equal parts, still fails.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}
bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

} // namespace

// All fixtures are made once in a temporary folder and only read after that, so the tests do not
// depend on each other's order. Two of them need ImageMagick, and a flag for each tells whether it
// was made.
class PictureTest : public QObject
{
    Q_OBJECT

private:
    // An empty name has to stay empty: joined to the folder it would name the folder itself, and
    // the rows for an empty name would test the same thing as the row for a folder.
    QString fixture(const QString &name) const
    {
        return name.isEmpty() ? name : m_dir.filePath(name);
    }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(fixture(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }

    // The format is passed apart from the name, which is what lets a PNG be stored as
    // png-content.dat. Quality 100 keeps the lossy formats close to the source, so the colour
    // checks can be strict.
    void save(const QImage &image, const QString &name, const char *format)
    {
        if (!image.save(fixture(name), format, 100))
            qFatal("cannot save %s", qPrintable(name));
    }

    // QImage::save cannot ask for progressive scans, so this goes through QImageWriter.
    void saveProgressive(const QImage &image, const QString &name)
    {
        QImageWriter writer(fixture(name), "jpeg");
        writer.setQuality(95);
        writer.setProgressiveScanWrite(true);
        if (!writer.write(image))
            qFatal("cannot save %s", qPrintable(name));
    }

    // Reads smooth.png, so it must run after that file is saved. The && keeps an empty program
    // name from being started, and any exit code but 0 leaves the flag false.
    void makeCmyk()
    {
        const QString convert = QStandardPaths::findExecutable(u"convert"_s);
        m_haveCmyk = !convert.isEmpty()
            && QProcess::execute(convert,
                                 {fixture(u"smooth.png"_s), u"-colorspace"_s, u"CMYK"_s,
                                  u"-quality"_s, u"95"_s, fixture(u"cmyk.jpg"_s)})
                == 0;
    }

    // Qt has no GIF writer, so convert makes this one from split.png, which must exist by then.
    void makeGif()
    {
        const QString convert = QStandardPaths::findExecutable(u"convert"_s);
        m_haveGif = !convert.isEmpty()
            && QProcess::execute(convert, {fixture(u"split.png"_s), fixture(u"split.gif"_s)}) == 0;
    }

    void skipGifWithoutConvert(const QString &file)
    {
        if (file.endsWith(u".gif"_s) && !m_haveGif)
            QSKIP("no GIF writer: ImageMagick's convert is not installed");
    }

    QTemporaryDir m_dir;
    bool m_haveGif = false;
    bool m_haveCmyk = false;

private slots:
    // The order counts in two places: split.png comes before makeGif and smooth.png before
    // makeCmyk, because convert reads them.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QImage split = splitPicture();
        save(split, u"split.bmp"_s, "BMP");
        save(split, u"split.png"_s, "PNG");
        save(split, u"split.jpg"_s, "JPEG");
        save(split, u"split.tif"_s, "TIFF");
        save(split, u"split.webp"_s, "WEBP");
        save(split, u"png-content.dat"_s, "PNG");
        makeGif();
        // The stored picture stays 40 x 20, and orientation 6 makes it 20 x 40 as shown. The tests
        // expect the second size everywhere.
        write(u"sideways.jpg"_s, withExifOrientation(jpegBytes(split), 6));
        const QByteArray noisy = jpegBytes(noisyPicture());
        // Half of the bytes leaves the header whole, so the size can still be told, while the scan
        // data breaks off.
        write(u"cut.jpg"_s, noisy.left(noisy.size() / 2));
        save(smoothPicture(), u"smooth.jpg"_s, "JPEG");
        save(smoothPicture(), u"smooth.png"_s, "PNG");
        save(smoothPicture().convertToFormat(QImage::Format_Grayscale8), u"grey.jpg"_s, "JPEG");
        saveProgressive(smoothPicture(), u"progressive.jpg"_s);
        makeCmyk();
        write(u"notes.txt"_s, "not a picture\n");
        write(u"empty.jpg"_s, {});
        save(hugePicture(), u"huge.jpg"_s, "JPEG");
    }

    // Set before every test because Qt Test drops it afterwards. It makes silence part of what is
    // tested: loading cut.jpg must return a null picture without any warning getting out.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    // Being a picture and loading whole are separate columns because they can differ: the huge and
    // the cut-off JPEG have good headers and sizes, yet LoadPicture returns nothing for them.
    void loadsAtNaturalSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<bool>("isPicture");
        QTest::addColumn<bool>("loads");

        for (const QString &file : {u"split.bmp"_s, u"split.gif"_s, u"split.jpg"_s, u"split.png"_s,
                                    u"split.tif"_s, u"split.webp"_s, u"png-content.dat"_s})
            QTest::newRow(qPrintable(file)) << file << QSize(40, 20) << true << true;
        QTest::newRow("EXIF turned") << u"sideways.jpg"_s << QSize(20, 40) << true << true;
        QTest::newRow("over the allocation limit")
            << u"huge.jpg"_s << QSize(8000, 6000) << true << false;
        QTest::newRow("cut-off JPEG") << u"cut.jpg"_s << QSize(400, 300) << true << false;
        QTest::newRow("text") << u"notes.txt"_s << QSize() << false << false;
        QTest::newRow("zero bytes") << u"empty.jpg"_s << QSize() << false << false;
        QTest::newRow("missing") << u"missing.jpg"_s << QSize() << false << false;
        // Given a name that does not exist, Qt's reader tries it with the suffixes it knows and
        // would find split.png. This row asks that the name be taken as it stands.
        QTest::newRow("no suffix guessed") << u"split"_s << QSize() << false << false;
        QTest::newRow("folder") << u"."_s << QSize() << false << false;
        QTest::newRow("empty name") << QString() << QSize() << false << false;
    }

    void loadsAtNaturalSize()
    {
        QFETCH(QString, file);
        QFETCH(QSize, natural);
        QFETCH(bool, isPicture);
        QFETCH(bool, loads);
        skipGifWithoutConvert(file);
        // Size, check and load each get the path on their own, so they must agree on what the file
        // is without relying on an earlier call.
        const QString path = fixture(file);
        QCOMPARE(PictureNaturalSize(path), natural);
        QCOMPARE(IsPictureFile(path), isPicture);
        const QImage image = LoadPicture(path);
        QCOMPARE(!image.isNull(), loads);
        if (loads)
            QCOMPARE(image.size(), natural);
    }

    // The last column is the size expected, and an invalid one stands for a null picture.
    void loadsScaled_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("size");

        QTest::newRow("JPEG stretched") << u"split.jpg"_s << QSize(16, 16) << QSize(16, 16);
        QTest::newRow("PNG shrunk") << u"split.png"_s << QSize(20, 10) << QSize(20, 10);
        QTest::newRow("GIF shrunk") << u"split.gif"_s << QSize(20, 10) << QSize(20, 10);
        QTest::newRow("never enlarged") << u"split.png"_s << QSize(80, 60) << QSize(40, 20);
        // Each side is limited by itself: the width stays at 40, the height goes down to 10, and
        // the shape changes.
        QTest::newRow("neither side enlarged") << u"split.bmp"_s << QSize(80, 10) << QSize(40, 10);
        // The target refers to the turned picture of 20 x 40. Held against the stored 40 x 20, a
        // height of 30 would be cut to 20.
        QTest::newRow("EXIF turned, target as shown")
            << u"sideways.jpg"_s << QSize(10, 30) << QSize(10, 30);
        // Both sides exceed the turned picture, so it comes back at its own 20 x 40. Limits taken
        // from the stored sides would have cut 50 down to 20.
        QTest::newRow("EXIF turned, bound as shown")
            << u"sideways.jpg"_s << QSize(30, 50) << QSize(20, 40);
        // LoadPicture gives nothing for this same file; shrinking while decoding is what makes it
        // usable.
        QTest::newRow("phone photo") << u"huge.jpg"_s << QSize(800, 600) << QSize(800, 600);
        QTest::newRow("phone photo stretched")
            << u"huge.jpg"_s << QSize(1000, 300) << QSize(1000, 300);
        QTest::newRow("cut-off JPEG") << u"cut.jpg"_s << QSize(40, 30) << QSize();
        QTest::newRow("text") << u"notes.txt"_s << QSize(40, 30) << QSize();
        QTest::newRow("missing") << u"missing.jpg"_s << QSize(40, 30) << QSize();
        QTest::newRow("empty name") << QString() << QSize(40, 30) << QSize();
        QTest::newRow("empty target") << u"split.png"_s << QSize(0, 10) << QSize();
        QTest::newRow("invalid target") << u"split.png"_s << QSize() << QSize();
    }

    void loadsScaled()
    {
        QFETCH(QString, file);
        QFETCH(QSize, target);
        QFETCH(QSize, size);
        skipGifWithoutConvert(file);
        const QImage image = LoadPictureScaled(fixture(file), target);
        QCOMPARE(image.isNull(), !size.isValid());
        if (!image.isNull())
            QCOMPARE(image.size(), size);
    }

    // The scaled decode reads a JPEG on its own and shrinks it as the rows come: it must show what
    // the whole decode, shrunk afterwards, shows.
    void scaledJpegShowsTheWholeDecode_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("target");
        // 400 / 133 is not a whole number, so source pixels are shared between neighbouring target
        // pixels and the weights of the shrinking are tested too.
        QTest::newRow("colour, a third") << u"smooth.jpg"_s << QSize(133, 100);
        QTest::newRow("colour, stretched") << u"smooth.jpg"_s << QSize(250, 90);
        // The width stays as it is and only the height shrinks, so the two directions have to be
        // scaled independently.
        QTest::newRow("colour, one side whole") << u"smooth.jpg"_s << QSize(400, 120);
        QTest::newRow("greyscale") << u"grey.jpg"_s << QSize(133, 100);
        QTest::newRow("progressive") << u"progressive.jpg"_s << QSize(133, 100);
        QTest::newRow("CMYK") << u"cmyk.jpg"_s << QSize(133, 100);
    }

    void scaledJpegShowsTheWholeDecode()
    {
        QFETCH(QString, file);
        QFETCH(QSize, target);
        if (file == u"cmyk.jpg"_s && !m_haveCmyk)
            QSKIP("no CMYK JPEG writer: ImageMagick's convert is not installed");
        // The reference is the program's own whole decode, not the source picture, so what JPEG
        // itself lost is the same on both sides.
        const QImage whole = LoadPicture(fixture(file));
        QVERIFY(!whole.isNull());
        const QImage scaled = LoadPictureScaled(fixture(file), target);
        QCOMPARE(scaled.size(), target);
        const QImage expected
            = whole.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The mean may be off by less than 3 of 255, room for two different filters. Inverted CMYK
        // or swapped channels would be off by far more.
        QVERIFY2(meanDifference(scaled, expected) < 3.0,
                 qPrintable(QString::number(meanDifference(scaled, expected))));
    }

    // What a decode holds, told before it runs: a picture reduced as its rows come holds its
    // target and a few rows (split.* is 40 x 20: two rows of sums at eight bytes a pixel), a GIF
    // its first frame as well, a progressive JPEG its coefficients too.
    void decodeBytes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<qint64>("least");
        QTest::addColumn<qint64>("most");

        // Two rows of 40 pixels at eight bytes each: 640 bytes.
        const qint64 rows = 40 * 8 * 2;
        // 800 bytes for the target and 640 for the rows make 1440. Least and most are equal, so
        // the figure has to be exact.
        QTest::newRow("PNG shrunk")
            << u"split.png"_s << QSize(20, 10) << 20 * 10 * 4 + rows << 20 * 10 * 4 + rows;
        // A target of 80 x 60 is cut to the picture's 40 x 20 before anything is counted: 3200 +
        // 640 = 3840 bytes, not the 19,200 that the target alone would take.
        QTest::newRow("PNG at its size, never more")
            << u"split.png"_s << QSize(80, 60) << 40 * 20 * 4 + rows << 40 * 20 * 4 + rows;
        QTest::newRow("BMP shrunk")
            << u"split.bmp"_s << QSize(20, 10) << 20 * 10 * 4 + rows << 20 * 10 * 4 + rows;
        // 800 for the target, 640 for the rows and 800 for the frame: 2240 bytes.
        const qint64 gif = 20 * 10 * 4 + rows + 40 * 20;
        QTest::newRow("GIF, its frame a byte a pixel")
            << u"split.gif"_s << QSize(20, 10) << gif << gif;
        // The target takes 1,920,000 bytes, and up to 64 source rows at four bytes a pixel may add
        // 2,048,000. The whole photo would be 192 million.
        const qint64 photoTarget = 800 * 600 * 4;
        QTest::newRow("photo, a few of its rows")
            << u"huge.jpg"_s << QSize(800, 600) << photoTarget << photoTarget + 8000 * 4 * 64;
        // Two bytes a coefficient, one coefficient a pixel for the brightness and at most two
        // more for the colours.
        const qint64 progressiveTarget = 133 * 100 * 4;
        // The range runs from 293,200 bytes, with coefficients for the brightness alone, to
        // 875,600 with full colour and 64 rows on top.
        QTest::newRow("progressive")
            << u"progressive.jpg"_s << QSize(133, 100) << progressiveTarget + 400 * 300 * 2
            << progressiveTarget + 400 * 300 * 6 + 400 * 4 * 64;
        QTest::newRow("text") << u"notes.txt"_s << QSize(40, 30) << qint64(0) << qint64(0);
        QTest::newRow("missing") << u"missing.jpg"_s << QSize(40, 30) << qint64(0) << qint64(0);
        // A target with an empty side decodes nothing, so the answer is 0 even though the file
        // itself is a good picture.
        QTest::newRow("empty target") << u"huge.jpg"_s << QSize(0, 10) << qint64(0) << qint64(0);
    }

    void decodeBytes()
    {
        QFETCH(QString, file);
        QFETCH(QSize, target);
        QFETCH(qint64, least);
        QFETCH(qint64, most);
        skipGifWithoutConvert(file);
        const qint64 bytes = PictureDecodeBytes(fixture(file), target);
        QVERIFY2(bytes >= least && bytes <= most, qPrintable(QString::number(bytes)));
    }

    void keepsColoursInPlace_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("red");
        QTest::addColumn<QPoint>("blue");

        // Both points lie well away from the border at column 20, where JPEG and the smooth filter
        // mix the two colours.
        for (const QString &file : {u"split.bmp"_s, u"split.gif"_s, u"split.jpg"_s, u"split.png"_s,
                                    u"split.tif"_s, u"split.webp"_s})
            QTest::newRow(qPrintable(file)) << file << QPoint(6, 10) << QPoint(34, 10);
        // Orientation 6 turns the stored picture a quarter clockwise: its left half goes on top.
        QTest::newRow("EXIF turned") << u"sideways.jpg"_s << QPoint(10, 6) << QPoint(10, 34);
    }

    void keepsColoursInPlace()
    {
        QFETCH(QString, file);
        QFETCH(QPoint, red);
        QFETCH(QPoint, blue);
        skipGifWithoutConvert(file);
        const QImage whole = LoadPicture(fixture(file));
        QVERIFY(isRed(whole.pixel(red)));
        QVERIFY(isBlue(whole.pixel(blue)));
        // All coordinates are even, so halving them is exact: (6, 10) becomes (3, 5) in a picture
        // of 20 x 10, still six columns or more from the border.
        const QImage half = LoadPictureScaled(fixture(file), whole.size() / 2);
        QCOMPARE(half.size(), whole.size() / 2);
        QVERIFY(isRed(half.pixel(red / 2)));
        QVERIFY(isBlue(half.pixel(blue / 2)));
    }

    // The broken load comes first, so that a silencing of warnings left in place after it would be
    // noticed. ignoreMessage fails the test if the message never arrives, and it has to be called
    // before the warning is given.
    void letsOtherWarningsThrough()
    {
        QVERIFY(LoadPicture(fixture(u"cut.jpg"_s)).isNull());
        // This is the category Qt's own image readers log under, so a filter on the category that
        // outlived the load would swallow this message.
        const QLoggingCategory imageIo("qt.gui.imageio");
        QTest::ignoreMessage(QtWarningMsg, "outside a picture load");
        qCWarning(imageIo, "outside a picture load");
    }

    void loadsOnWorkerThreads()
    {
        // Good and broken loads run side by side, which shows whether the handling of one load's
        // warnings or errors disturbs another. launch::async gives each its own thread instead of
        // running it at get().
        std::vector<std::future<QImage>> photos;
        std::vector<std::future<QImage>> broken;
        for (int k = 0; k < 4; ++k) {
            photos.push_back(std::async(std::launch::async, [this] {
                return LoadPictureScaled(fixture(u"huge.jpg"_s), QSize(400, 300));
            }));
            broken.push_back(std::async(std::launch::async,
                                        [this] { return LoadPicture(fixture(u"cut.jpg"_s)); }));
        }
        // get() waits for its thread. If a check fails and the function returns early, the
        // futures' destructors still wait for the others, so no thread outlives the fixtures.
        for (std::future<QImage> &photo : photos)
            QCOMPARE(photo.get().size(), QSize(400, 300));
        for (std::future<QImage> &picture : broken)
            QVERIFY(picture.get().isNull());
    }
};

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
