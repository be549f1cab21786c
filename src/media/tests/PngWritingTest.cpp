// Tests of the PNG writer: pixels and texts as Qt's reader reads them, and devices that refuse.
#include "media/PngWriting.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

using namespace quilterama;
using namespace Qt::StringLiterals;

using DeviceMaker = std::function<std::unique_ptr<QIODevice>()>;
// Drives WritePng and IsPngKeyword from both sides: pictures and texts written to a buffer are
// read back with QImageReader, while keys, values, pictures or devices that cannot be written must
// make WritePng return false. The helpers supply test pictures, a device that runs out of room and
// a capture of the standard error. Test rows are held as copyable values, so a row carries a
// DeviceMaker function instead of a device; this declaration lets it be a column type.
Q_DECLARE_METATYPE(DeviceMaker)

namespace {

// Every channel differs from pixel to pixel, and alpha runs from clear to opaque.
QImage patterned(QSize size, QImage::Format format)
{
    // ARGB32 keeps colour and alpha apart, so setPixel stores the values as given; a premultiplied
    // format would round the colours where alpha is low.
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        // The remainders keep each colour in 0 to 255: at x = 7 red is 259 % 256 = 3. Alpha is
        // divided by more than any x * 7 + y * 11 reached, so a 17x9 picture goes from 0 at the
        // top left to 200 * 255 / 218 = 233 at the bottom right.
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgba(x * 37 % 256, y * 53 % 256, (x + y) * 29 % 256,
                                 (x * 7 + y * 11) * 255 / (size.width() * 7 + size.height() * 11)));
    }
    return image.convertToFormat(format);
}

// The texts the thumbnail cache keeps, with a value that Latin-1 cannot hold.
const PngTexts kTexts{
    {u"Thumb::URI"_s, u"file:///home/player/Pictures/caf%C3%A9%20au%20lait.jpg"_s},
    {u"Thumb::MTime"_s, u"1767182400"_s},
    {u"Thumb::Size"_s, u"3480211"_s},
    {u"Thumb::Image::Width"_s, u"4000"_s},
    {u"Thumb::Image::Height"_s, u"3000"_s},
    {u"Software"_s, u"Quilterama"_s},
    {u"Comment"_s, u"Café ✓"_s},
};

// A picture that carries texts of its own, which are never written.
QImage withOwnTexts(QImage image)
{
    // Differs from the cache's key only by the final space, so it would collide with Thumb::URI if
    // it were written and trimmed.
    image.setText(u"Thumb::URI "_s, u"file:///somewhere/else.png"_s);
    image.setText(u"Comment"_s, u"the picture's own"_s);
    return image;
}

// Writes up to a set number of bytes, then refuses every write.
class FillingDevice : public QIODevice
{
public:
    explicit FillingDevice(qint64 room)
        : m_room(room)
    {
        // Opened at once, since QIODevice::write never reaches writeData on a closed device.
        open(QIODevice::WriteOnly);
    }

protected:
    // Pure virtual in QIODevice, so it needs a body, though a write-only device has nothing to
    // read.
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *, qint64 size) override
    {
        // A block that does not fit is refused whole and the room stays as it was: with 5 bytes
        // left, a write of 8 gives -1.
        if (size > m_room)
            return -1;
        m_room -= size;
        return size;
    }

private:
    qint64 m_room;
};

// What the call printed on the standard error, where libpng's own handlers would print.
QByteArray standardErrorOf(const std::function<void()> &call)
{
    QTemporaryFile capture;
    // Not empty, so a caller that expects silence fails instead of passing without the call having
    // been made.
    if (!capture.open())
        return "no capture file";
    // Flushed while the descriptor still leads to the old target, so that earlier text is not
    // captured.
    std::fflush(stderr);
    // The switch is made on the descriptor because C code prints past Qt's message handler. This
    // copy is what brings the real standard error back.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(capture.handle(), STDERR_FILENO);
    call();
    // The call's own text must reach the file before the descriptor is switched back.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The duplicated descriptor shares its file offset with capture, and printing has moved that
    // to the end.
    capture.seek(0);
    return capture.readAll();
}

} // namespace

class PngWritingTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row, as failOnWarning holds only for the test function being run. Qt warns
    // when a closed or read-only device is written to, so the writer has to find that out before
    // it writes.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void readsBackAsWritten_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<PngTexts>("texts");
        QTest::newRow("opaque") << patterned({40, 20}, QImage::Format_RGB32) << kTexts;
        QTest::newRow("alpha") << patterned({17, 9}, QImage::Format_ARGB32) << kTexts;
        // Rows of 9 bytes, padded in the picture and not in the file.
        QTest::newRow("3x1 indexed")
            << patterned({3, 1}, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8)
            << kTexts;
        // Shows that the writer adds no text key of its own.
        QTest::newRow("no texts") << patterned({5, 5}, QImage::Format_RGB32) << PngTexts();
        // Only the URI and MTime texts are passed in, so a "Comment" read back could only be the
        // picture's.
        QTest::newRow("the picture's own texts left out")
            << withOwnTexts(patterned({5, 5}, QImage::Format_RGB32)) << kTexts.mid(0, 2);
    }

    void readsBackAsWritten()
    {
        QFETCH(QImage, image);
        QFETCH(PngTexts, texts);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(WritePng(image, buffer, texts));

        // Closed first, because opening an open device again gives a warning, which fails the
        // test. Reopening also starts at position 0.
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        const QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(read.hasAlphaChannel(), image.hasAlphaChannel());
        // The reader picks its own pixel format, so both sides are brought to ARGB32 before they
        // are compared.
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                 image.convertToFormat(QImage::Format_ARGB32));
        QStringList keys = read.textKeys();
        QStringList expectedKeys;
        for (const PngText &text : texts) {
            expectedKeys.append(text.key);
            QCOMPARE(read.text(text.key), text.value);
        }
        // The order of the keys is not checked, but the whole lists are: that catches a key nobody
        // asked for, which the loop above cannot.
        keys.sort();
        expectedKeys.sort();
        QCOMPARE(keys, expectedKeys);
    }

    void keywordsAreThePngStandards_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("keyword");
        QTest::newRow("the cache's") << u"Thumb::Image::Width"_s << true;
        QTest::newRow("Latin-1") << u"Año"_s << true;
        // PNG keywords have 1 to 79 characters, so this row and the one with 80 stand on either
        // side of the limit.
        QTest::newRow("79 characters") << QString(79, u'k') << true;
        QTest::newRow("one space inside") << u"Creation Time"_s << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("80 characters") << QString(80, u'k') << false;
        QTest::newRow("a space at the end") << u"Thumb::URI "_s << false;
        QTest::newRow("a space at the start") << u" Thumb::URI"_s << false;
        QTest::newRow("two spaces in a row") << u"Thumb::  URI"_s << false;
        QTest::newRow("a control character") << u"Thumb::URI\n"_s << false;
        // U+00A0 lies within Latin-1, so checking the character range alone would let it pass.
        QTest::newRow("a non-breaking space") << u"Thumb::\u00A0URI"_s << false;
        // The first letter is U+0100, just past the end of Latin-1 at U+00FF.
        QTest::newRow("beyond Latin-1") << u"Ānyo"_s << false;
    }

    // Any other key is refused whole, not written as libpng would rewrite it.
    void keywordsAreThePngStandards()
    {
        QFETCH(QString, key);
        QFETCH(bool, keyword);
        QCOMPARE(IsPngKeyword(key), keyword);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Picture, device and value are all fit to write, so the result turns on the key alone.
        QCOMPARE(WritePng(patterned({2, 2}, QImage::Format_RGB32), buffer, {{key, u"1"_s}}),
                 keyword);
    }

    void aValueWithANoughtIsRefused()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // The literal keeps the NUL and what follows. Taken as a C string the value would end
        // there, and only "before" would be written.
        QVERIFY(!WritePng(patterned({2, 2}, QImage::Format_RGB32), buffer,
                          {{u"Comment"_s, u"before\0after"_s}}));
    }

    void failsQuietly_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<DeviceMaker>("makeDevice");
        const QImage noisy = patterned({64, 64}, QImage::Format_ARGB32);
        QBuffer whole;
        whole.open(QIODevice::WriteOnly);
        // Written once in full to learn the file's length. The test writes the same picture and
        // texts, so the rooms taken from that length fall where the row names say.
        QVERIFY(WritePng(noisy, whole, kTexts));
        const qint64 size = whole.size();
        const auto buffer = [](QIODevice::OpenMode mode) {
            return DeviceMaker([mode] {
                auto device = std::make_unique<QBuffer>();
                // QBuffer warns when it is opened without an access mode, so for NotOpen it stays
                // as made.
                if (mode != QIODevice::NotOpen)
                    device->open(mode);
                return std::unique_ptr<QIODevice>(std::move(device));
            });
        };
        const auto filling = [](qint64 room) {
            return DeviceMaker([room] { return std::make_unique<FillingDevice>(room); });
        };
        QTest::newRow("null picture") << QImage() << buffer(QIODevice::WriteOnly);
        QTest::newRow("closed buffer") << noisy << buffer(QIODevice::NotOpen);
        QTest::newRow("read-only buffer") << noisy << buffer(QIODevice::ReadOnly);
        QTest::newRow("refused from the start") << noisy << filling(0);
        QTest::newRow("refused amid the pixels") << noisy << filling(size / 2);
        // One byte short: all fits but the block that would complete the file, and a failure that
        // late must be reported too.
        QTest::newRow("refused at the end") << noisy << filling(size - 1);
    }

    void failsQuietly()
    {
        QFETCH(QImage, image);
        QFETCH(DeviceMaker, makeDevice);
        const std::unique_ptr<QIODevice> device = makeDevice();
        // Starts as true, so the last check passes only if WritePng ran and returned false.
        bool written = true;
        QCOMPARE(standardErrorOf([&] { written = WritePng(image, *device, kTexts); }),
                 QByteArray());
        QVERIFY(!written);
    }
};

QTEST_MAIN(PngWritingTest)
#include "PngWritingTest.moc"
