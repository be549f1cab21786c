// A picture and texts made from any bytes, written by WritePng and read back by the game's own
// PNG reader: the same pixels and texts, or a refusal exactly when a key is no PNG keyword or a
// value holds a nought.
#include "FuzzBytes.h"

#include "media/PngReading.h"
#include "media/PngWriting.h"

#include <QBuffer>
#include <QMap>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace quilterama;

QImage pictureOf(fuzzing::FuzzBytes &bytes)
{
    const int width = 1 + bytes.next() % 32;
    const int height = 1 + bytes.next() % 32;
    const bool alpha = bytes.next() & 1;
    QImage picture(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(
                x, y, qRgba(bytes.next(), bytes.next(), bytes.next(), alpha ? bytes.next() : 255));
    return picture;
}

PngTexts textsOf(fuzzing::FuzzBytes &bytes)
{
    PngTexts texts;
    for (int k = bytes.next() % 6; k > 0; --k)
        texts.append({bytes.text(82), bytes.text(64)});
    return texts;
}

// Premultiplied on both sides, as the reader gives it, a step of rounding apart at most.
bool samePixels(const QImage &written, const QImage &read)
{
    const QImage left = written.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = read.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (left.size() != right.size())
        return false;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1
                || std::abs(qBlue(p) - qBlue(q)) > 1 || qAlpha(p) != qAlpha(q))
                return false;
        }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::FuzzBytes bytes(data, size);
    const QImage picture = pictureOf(bytes);
    const PngTexts texts = textsOf(bytes);
    const bool writable = std::all_of(texts.begin(), texts.end(), [](const PngText &text) {
        return IsPngKeyword(text.key) && !text.value.contains(QChar(0));
    });
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (WritePng(picture, buffer, texts) != writable)
        std::abort();
    if (!writable)
        return 0;
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    const QImage read = DecodePngWithTexts(buffer, picture.size());
    if (!samePixels(picture, read))
        std::abort();
    // A key given twice reads as its last value.
    QMap<QString, QString> expected;
    for (const PngText &text : texts)
        expected.insert(text.key, text.value);
    if (read.textKeys().size() != expected.size())
        std::abort();
    for (auto text = expected.cbegin(); text != expected.cend(); ++text)
        if (read.text(text.key()) != text.value())
            std::abort();
    return 0;
}
