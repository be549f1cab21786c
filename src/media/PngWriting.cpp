// Writing a picture as a PNG straight through libpng, without Qt's picture plugins.
#include "media/PngWriting.h"

#include <QByteArray>

#include <algorithm>
#include <csetjmp>
#include <vector>

#include <png.h>

namespace quilterama {
namespace {

// An 8 KiB window and a hash and buffers of zlib's level 6: 64 KiB of zlib's memory in all.
constexpr int kWindowBits = 13;
constexpr int kMemoryLevel = 6;

// An error leaves the encoder by longjmp, so the frame that calls setjmp holds only this plain
// data; the picture, the rows and the texts it points into live in the caller's frame.
struct Encoding
{
    std::jmp_buf jump{};
    QIODevice *device = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colourType = PNG_COLOR_TYPE_RGB;
    png_bytepp rows = nullptr;
    // Rows of QImage::Format_RGB32, four bytes a pixel in the machine's order, the unused one
    // left out as they are written.
    bool rgb32Rows = false;
    png_textp texts = nullptr;
    int textCount = 0;
};

Encoding &encodingOf(png_structp png)
{
    return *static_cast<Encoding *>(png_get_error_ptr(png));
}

[[noreturn]] void leaveOnError(png_structp png, png_const_charp)
{
    std::longjmp(encodingOf(png).jump, 1);
}

void ignoreWarning(png_structp, png_const_charp) { }

void writeToDevice(png_structp png, png_bytep data, png_size_t size)
{
    const qint64 wanted = qint64(size);
    if (encodingOf(png).device->write(reinterpret_cast<const char *>(data), wanted) != wanted)
        png_error(png, "write failed");
}

// The caller flushes the device when the whole picture is written.
void flushDevice(png_structp) { }

bool encode(Encoding &encoding)
{
    if (setjmp(encoding.jump)) {
        png_destroy_write_struct(&encoding.png, &encoding.info);
        return false;
    }
    encoding.png
        = png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, leaveOnError, ignoreWarning);
    if (!encoding.png)
        return false;
    encoding.info = png_create_info_struct(encoding.png);
    if (!encoding.info)
        png_error(encoding.png, "out of memory");
    png_set_write_fn(encoding.png, &encoding, writeToDevice, flushDevice);
    // zlib's defaults take 256 KiB for each picture written at once, a quarter of it enough for
    // thumbnails: their matches lie within a few rows, and the file is as small.
    png_set_compression_window_bits(encoding.png, kWindowBits);
    png_set_compression_mem_level(encoding.png, kMemoryLevel);
    png_set_IHDR(encoding.png, encoding.info, encoding.width, encoding.height, 8,
                 encoding.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (encoding.textCount > 0)
        png_set_text(encoding.png, encoding.info, encoding.texts, encoding.textCount);
    png_write_info(encoding.png, encoding.info);
    if (encoding.rgb32Rows) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        png_set_bgr(encoding.png);
        png_set_filler(encoding.png, 0, PNG_FILLER_AFTER);
#else
        png_set_filler(encoding.png, 0, PNG_FILLER_BEFORE);
#endif
    }
    png_write_image(encoding.png, encoding.rows);
    png_write_end(encoding.png, nullptr);
    png_destroy_write_struct(&encoding.png, &encoding.info);
    return true;
}

bool isLatin1(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; });
}

// The bytes each text chunk points into, kept alive while the picture is written.
struct Texts
{
    std::vector<QByteArray> bytes;
    std::vector<png_text> chunks;
};

Texts chunksOf(const PngTexts &texts)
{
    Texts chunks;
    chunks.bytes.reserve(std::size_t(texts.size()) * 2);
    for (const PngText &text : texts) {
        const bool latin1 = isLatin1(text.value);
        QByteArray &keyBytes = chunks.bytes.emplace_back(text.key.toLatin1());
        QByteArray &valueBytes
            = chunks.bytes.emplace_back(latin1 ? text.value.toLatin1() : text.value.toUtf8());
        png_text chunk{};
        chunk.compression = latin1 ? PNG_TEXT_COMPRESSION_NONE : PNG_ITXT_COMPRESSION_NONE;
        chunk.key = keyBytes.data();
        chunk.text = valueBytes.data();
        if (latin1)
            chunk.text_length = png_size_t(valueBytes.size());
        else
            chunk.itxt_length = png_size_t(valueBytes.size());
        chunks.chunks.push_back(chunk);
    }
    return chunks;
}

bool writable(const PngTexts &texts)
{
    return std::all_of(texts.begin(), texts.end(), [](const PngText &text) {
        return IsPngKeyword(text.key) && !text.value.contains(QChar(0));
    });
}

} // namespace

bool IsPngKeyword(const QString &key)
{
    const auto printable = [](QChar c) {
        return (c.unicode() >= 32 && c.unicode() <= 126)
            || (c.unicode() >= 161 && c.unicode() <= 255);
    };
    return !key.isEmpty() && key.size() <= 79 && std::all_of(key.begin(), key.end(), printable)
        && !key.startsWith(u' ') && !key.endsWith(u' ') && !key.contains(QStringLiteral("  "));
}

bool WritePng(const QImage &image, QIODevice &device, const PngTexts &texts)
{
    if (image.isNull() || !device.isWritable() || !writable(texts))
        return false;
    const bool alpha = image.hasAlphaChannel();
    // A thumbnail is written from its own rows: a copy at three bytes a pixel would cost three
    // quarters of the picture again.
    const bool rgb32Rows = image.format() == QImage::Format_RGB32;
    const QImage pixels = rgb32Rows
        ? image
        : image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    std::vector<png_bytep> rows;
    rows.reserve(std::size_t(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        rows.push_back(const_cast<png_bytep>(pixels.constScanLine(y)));
    Texts chunks = chunksOf(texts);
    Encoding encoding;
    encoding.device = &device;
    encoding.width = png_uint_32(pixels.width());
    encoding.height = png_uint_32(pixels.height());
    encoding.colourType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    encoding.rows = rows.data();
    encoding.rgb32Rows = rgb32Rows;
    encoding.texts = chunks.chunks.data();
    encoding.textCount = int(chunks.chunks.size());
    return encode(encoding);
}

} // namespace quilterama
