// Reading a PNG straight through libpng, with bounds on what any file may make it allocate.
#include "media/PngReading.h"

#include "media/RowScaler.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <vector>

#include <png.h>

namespace quilterama {
namespace {

// Deflate codes a run of 258 bytes in two bits at best.
constexpr qint64 kMostDeflateExpansion = 1032;
// A thumbnail's texts are a URI and a few numbers.
constexpr png_alloc_size_t kLongestThumbnailText = 64 * 1024;
// Text chunks kept at most; libpng skips any after them.
constexpr png_uint_32 kMostKeptChunks = 32;
// Each pixel after the expansions: red, green, blue and alpha or filler.
constexpr int kBytesPerPixel = 4;

// Which of a file's chunks libpng reads besides its header, palette, transparency and pixels.
enum class Chunks { PixelsOnly, WithTexts };

// An error leaves libpng by longjmp: everything with a destructor lives here, outside the frames
// that call setjmp, and those frames hold only plain values.
struct Reading
{
    Reading(QIODevice &from, Chunks chunks);
    ~Reading() { png_destroy_read_struct(&png, &info, nullptr); }
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;

    std::jmp_buf jump{};
    QIODevice *device;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // As stored, and after the expansions.
    QSize stored;
    bool interlaced = false;
    bool alpha = false;
    std::optional<RowScaler> scaler;
    // A picture read at its stored size, its rows read straight into it.
    QImage whole;
    std::vector<png_byte> row;
    // An interlaced picture's passes, placed at the grid they fill.
    std::vector<png_byte> grid;
};

Reading &readingOf(png_structp png)
{
    return *static_cast<Reading *>(png_get_error_ptr(png));
}

[[noreturn]] void leaveOnError(png_structp png, png_const_charp)
{
    std::longjmp(readingOf(png).jump, 1);
}

void ignoreWarning(png_structp, png_const_charp) { }

void readFromDevice(png_structp png, png_bytep data, png_size_t size)
{
    const qint64 wanted = qint64(size);
    if (readingOf(png).device->read(reinterpret_cast<char *>(data), wanted) != wanted)
        png_error(png, "cut off");
}

Reading::Reading(QIODevice &from, Chunks chunks)
    : device(&from)
{
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, leaveOnError, ignoreWarning);
    if (!png)
        return;
    info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return;
    }
    png_set_read_fn(png, this, readFromDevice);
    // The rows' checksum costs a tenth of the decode and guards nothing a wrong pixel would not.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_user_limits(png, kLongestPictureSide, kLongestPictureSide);
    png_set_chunk_cache_max(png, kMostKeptChunks);
    // Every chunk but the header, palette, transparency, pixels and end is skipped unread.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    if (chunks == Chunks::WithTexts) {
        static const png_byte texts[] = "tEXt\0zTXt\0iTXt";
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, texts, 3);
        png_set_chunk_malloc_max(png, kLongestThumbnailText);
        // A chunk past the limit is only a "benign" error, a warning, after which libpng
        // allocates the chunk whatever its length: as an error, it stops the read first.
        png_set_benign_errors(png, 0);
    } else {
        // No chunk is longer than the file. libpng only warns of one that claims to be, as of
        // other slips a picture shows well enough despite, but it reads none of those it skips,
        // and the pixels a block at a time.
        png_set_chunk_malloc_max(png, png_alloc_size_t(std::max<qint64>(from.size(), 1)));
    }
}

// Runs step, which calls libpng; false when libpng gave up on the file.
template<typename Step>
bool guarded(Reading &reading, Step step)
{
    if (setjmp(reading.jump))
        return false;
    step();
    return true;
}

// Reads the chunks up to the pixels and asks for 8-bit RGBA or RGBX rows, whatever is stored.
void start(Reading &reading)
{
    png_structp png = reading.png;
    png_read_info(png, reading.info);
    const int colourType = png_get_color_type(png, reading.info);
    reading.stored = QSize(int(png_get_image_width(png, reading.info)),
                           int(png_get_image_height(png, reading.info)));
    reading.interlaced = png_get_interlace_type(png, reading.info) != PNG_INTERLACE_NONE;
    reading.alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0
        || png_get_valid(png, reading.info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    if (!reading.alpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, reading.info);
    if (png_get_rowbytes(png, reading.info) != png_size_t(reading.stored.width()) * kBytesPerPixel)
        png_error(png, "unexpected row layout");
}

// The last of the seven passes that an interlaced picture's grid at step needs: the first gives
// every 8th pixel each way, the first three every 4th, the first five every 2nd.
int lastPassFor(int step)
{
    return step == 8 ? 0 : step == 4 ? 2 : step == 2 ? 4 : 6;
}

QSize gridAt(QSize stored, int step)
{
    return {(stored.width() + step - 1) / step, (stored.height() + step - 1) / step};
}

// The coarsest grid of the passes that covers target, or the finest that may be held.
int stepFor(QSize stored, QSize target)
{
    int chosen = 8;
    for (const int step : {8, 4, 2, 1}) {
        const QSize grid = gridAt(stored, step);
        if (step < 8 && qint64(grid.width()) * grid.height() > MostPixelsHeld())
            break;
        chosen = step;
        if (grid.width() >= target.width() && grid.height() >= target.height())
            break;
    }
    return chosen;
}

RowScaler::Pixels pixelsOf(const Reading &reading)
{
    return reading.alpha ? RowScaler::Pixels::Rgba : RowScaler::Pixels::Rgbx;
}

void readRowsInOrder(Reading &reading, QSize target)
{
    if (target == reading.stored) {
        // The rows' bytes are already those of a QImage.
        reading.whole
            = QImage(target, reading.alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
        for (int y = 0; y < target.height(); ++y)
            png_read_row(reading.png, reading.whole.scanLine(y), nullptr);
        return;
    }
    reading.scaler.emplace(reading.stored, target, pixelsOf(reading));
    reading.row.resize(std::size_t(reading.stored.width()) * kBytesPerPixel);
    for (int y = 0; y < reading.stored.height(); ++y) {
        png_read_row(reading.png, reading.row.data(), nullptr);
        reading.scaler->addRow(reading.row.data());
    }
}

// Without libpng's interlace handling each pass comes as a small picture of its own, row by row.
void readPassesIntoGrid(Reading &reading, int step, QSize grid)
{
    const auto width = png_uint_32(reading.stored.width());
    const auto height = png_uint_32(reading.stored.height());
    const std::size_t gridLine = std::size_t(grid.width()) * kBytesPerPixel;
    reading.grid.resize(gridLine * std::size_t(grid.height()));
    for (int pass = 0; pass <= lastPassFor(step); ++pass) {
        const png_uint_32 rows = PNG_PASS_ROWS(height, pass);
        const png_uint_32 columns = PNG_PASS_COLS(width, pass);
        if (rows == 0 || columns == 0)
            continue;
        for (png_uint_32 j = 0; j < rows; ++j) {
            png_read_row(reading.png, reading.row.data(), nullptr);
            png_byte *line = reading.grid.data()
                + std::size_t(PNG_ROW_FROM_PASS_ROW(j, pass) / step) * gridLine;
            for (png_uint_32 i = 0; i < columns; ++i)
                std::memcpy(
                    line + std::size_t(PNG_COL_FROM_PASS_COL(i, pass) / step) * kBytesPerPixel,
                    &reading.row[std::size_t(i) * kBytesPerPixel], kBytesPerPixel);
        }
    }
}

void readInterlaced(Reading &reading, QSize target)
{
    const int step = stepFor(reading.stored, target);
    const QSize grid = gridAt(reading.stored, step);
    reading.scaler.emplace(grid, target.boundedTo(grid), pixelsOf(reading));
    // libpng copies a whole row's bytes whatever the pass.
    reading.row.resize(std::size_t(reading.stored.width()) * kBytesPerPixel);
    if (step == 8) {
        // The first pass alone is the grid, and comes in order.
        for (int y = 0; y < grid.height(); ++y) {
            png_read_row(reading.png, reading.row.data(), nullptr);
            reading.scaler->addRow(reading.row.data());
        }
        return;
    }
    readPassesIntoGrid(reading, step, grid);
    const std::size_t gridLine = std::size_t(grid.width()) * kBytesPerPixel;
    for (int y = 0; y < grid.height(); ++y)
        reading.scaler->addRow(reading.grid.data() + std::size_t(y) * gridLine);
}

void readPicture(Reading &reading, QSize target)
{
    if (reading.interlaced)
        readInterlaced(reading, target);
    else
        readRowsInOrder(reading, target);
}

QImage pictureOf(const Reading &reading)
{
    return reading.scaler ? reading.scaler->picture() : reading.whole;
}

// The chunks after the pixels are read too; every text is kept on the picture.
void takeTexts(Reading &reading, QImage &picture)
{
    png_read_end(reading.png, reading.info);
    png_textp texts = nullptr;
    int count = 0;
    png_get_text(reading.png, reading.info, &texts, &count);
    for (int k = 0; k < count; ++k) {
        const png_text &text = texts[k];
        const bool utf8 = text.compression >= PNG_ITXT_COMPRESSION_NONE;
        const QByteArray value(text.text, qsizetype(utf8 ? text.itxt_length : text.text_length));
        picture.setText(QString::fromLatin1(text.key),
                        utf8 ? QString::fromUtf8(value) : QString::fromLatin1(value));
    }
}

// The header chunk, which must come first: the picture's size, and the bits of each pixel.
struct HeaderChunk
{
    QSize size;
    int bitsPerPixel = 0;

    // What the rows take once inflated, each with its filter byte; for a size within the bounds.
    qint64 filteredBytes() const
    {
        return qint64(size.height()) * ((qint64(size.width()) * bitsPerPixel + 7) / 8 + 1);
    }
};

std::optional<HeaderChunk> headerChunkOf(QIODevice &device)
{
    static const QByteArray start("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    const QByteArray head = device.read(start.size() + 10);
    if (head.size() < start.size() + 10 || !head.startsWith(start))
        return std::nullopt;
    const auto width = qFromBigEndian<quint32>(head.constData() + 16);
    const auto height = qFromBigEndian<quint32>(head.constData() + 20);
    const int bitDepth = head.at(24);
    int channels = 0;
    switch (head.at(25)) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
        channels = 1;
        break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        channels = 2;
        break;
    case PNG_COLOR_TYPE_RGB:
        channels = 3;
        break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        channels = 4;
        break;
    default:
        return std::nullopt;
    }
    // PNG keeps both sides below 2^31.
    if (width > 0x7FFFFFFFu || height > 0x7FFFFFFFu || bitDepth < 1 || bitDepth > 16)
        return std::nullopt;
    return HeaderChunk{QSize(int(width), int(height)), channels * bitDepth};
}

// The header chunk against the bounds and against what the file's bytes could hold, before
// libpng reads a byte; the device is left at its start.
PictureHeader checkHeaderChunk(QIODevice &device)
{
    if (!device.seek(0))
        return {PictureCheck::Unreadable, {}};
    const std::optional<HeaderChunk> header = headerChunkOf(device);
    if (!header)
        return {PictureCheck::Damaged, {}};
    const PictureCheck bounds = CheckPictureSize(header->size);
    if (bounds != PictureCheck::Playable)
        return {bounds, header->size};
    if (header->filteredBytes() / kMostDeflateExpansion > device.size())
        return {PictureCheck::Damaged, header->size};
    if (!device.seek(0))
        return {PictureCheck::Unreadable, header->size};
    return {PictureCheck::Playable, header->size};
}

// The checks, then libpng's read of the chunks up to the pixels: false for a file it refuses.
bool started(Reading &reading)
{
    return checkHeaderChunk(*reading.device).check == PictureCheck::Playable && reading.png
        && guarded(reading, [&reading] { start(reading); });
}

} // namespace

PictureHeader ReadPngHeader(QIODevice &device)
{
    const PictureHeader header = checkHeaderChunk(device);
    if (header.check != PictureCheck::Playable)
        return header;
    Reading reading(device, Chunks::PixelsOnly);
    if (!started(reading))
        return {PictureCheck::Damaged, header.size};
    return header;
}

QImage DecodePngScaled(QIODevice &device, QSize target)
{
    Reading reading(device, Chunks::PixelsOnly);
    if (target.isEmpty() || !started(reading))
        return {};
    const QSize bounded = target.boundedTo(reading.stored);
    if (!guarded(reading, [&reading, bounded] { readPicture(reading, bounded); }))
        return {};
    return pictureOf(reading);
}

QImage DecodePngWithTexts(QIODevice &device, QSize largest)
{
    Reading reading(device, Chunks::WithTexts);
    if (!started(reading) || reading.stored.width() > largest.width()
        || reading.stored.height() > largest.height()
        || !guarded(reading, [&reading] { readPicture(reading, reading.stored); }))
        return {};
    QImage picture = pictureOf(reading);
    if (!guarded(reading, [&reading, &picture] { takeTexts(reading, picture); }))
        return {};
    return picture;
}

} // namespace quilterama
