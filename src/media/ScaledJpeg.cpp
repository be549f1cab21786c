// Decoding a JPEG straight into a smaller picture, a few rows at a time.
#include "media/ScaledJpeg.h"

#include "media/RowScaler.h"

#include <QImageReader>

#include <array>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared
#include <memory>
#include <optional>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace quilterama {
namespace {

// An error leaves the decoder by longjmp: everything with a destructor lives here, outside the
// frame that calls setjmp, and only plain values live in that frame.
struct Decoding
{
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    jpeg_source_mgr source{};
    QIODevice *device = nullptr;
    // Set when the data ends before the picture does: the picture was cut off.
    bool ended = false;
    std::array<JOCTET, 16384> buffer{};
    jpeg_decompress_struct info{};
    bool created = false;
    std::optional<RowScaler> scaler;
    std::vector<JSAMPLE> row;
};

Decoding &decodingOf(j_common_ptr info)
{
    return *static_cast<Decoding *>(info->client_data);
}

Decoding &decodingOf(j_decompress_ptr info)
{
    return decodingOf(reinterpret_cast<j_common_ptr>(info));
}

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    std::longjmp(decodingOf(info).jump, 1);
}

// Warnings are not shown. One that the data ended early, in a scan or in the file, makes the
// picture a cut-off one; libjpeg decodes what else it warns about, as Qt's reader does.
void noteWarning(j_common_ptr info, int level)
{
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_JPEG_EOF))
        decodingOf(info).ended = true;
}

void startSource(j_decompress_ptr) { }

void endSource(j_decompress_ptr) { }

boolean fillSource(j_decompress_ptr info)
{
    Decoding &decoding = decodingOf(info);
    qint64 count = 0;
    if (!decoding.ended)
        count = decoding.device->read(reinterpret_cast<char *>(decoding.buffer.data()),
                                      qint64(decoding.buffer.size()));
    if (count <= 0) {
        // libjpeg's own advice: an end marker, so the decoder finishes with what it has.
        decoding.ended = true;
        decoding.buffer[0] = 0xFF;
        decoding.buffer[1] = JPEG_EOI;
        count = 2;
    }
    decoding.source.next_input_byte = decoding.buffer.data();
    decoding.source.bytes_in_buffer = std::size_t(count);
    return TRUE;
}

void skipSource(j_decompress_ptr info, long count)
{
    Decoding &decoding = decodingOf(info);
    while (count > 0 && std::size_t(count) > decoding.source.bytes_in_buffer) {
        count -= long(decoding.source.bytes_in_buffer);
        fillSource(info);
        if (decoding.ended)
            return;
    }
    if (count > 0) {
        decoding.source.next_input_byte += count;
        decoding.source.bytes_in_buffer -= std::size_t(count);
    }
}

// The smallest DCT scale, in eighths, whose picture still covers target on both sides.
void chooseScale(jpeg_decompress_struct &info, QSize target)
{
    info.scale_denom = 8;
    for (info.scale_num = 1; info.scale_num < 8; ++info.scale_num) {
        jpeg_calc_output_dimensions(&info);
        if (int(info.output_width) >= target.width() && int(info.output_height) >= target.height())
            return;
    }
}

// Qt's reader reads CMYK as Adobe writes it, inverted; the same here, so both give one picture.
void cmykToRgbx(JSAMPLE *pixels, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, pixels += 4) {
        const int k = pixels[3];
        for (int c = 0; c < 3; ++c)
            pixels[c] = JSAMPLE(k * pixels[c] / 255);
    }
}

// libjpeg's error and source managers set up on the decoding, reading from device.
void prepare(Decoding &decoding, QIODevice &device)
{
    decoding.device = &device;
    decoding.info.client_data = &decoding;
    decoding.info.err = jpeg_std_error(&decoding.errors);
    decoding.errors.error_exit = leaveOnError;
    decoding.errors.emit_message = noteWarning;
    decoding.source.init_source = startSource;
    decoding.source.fill_input_buffer = fillSource;
    decoding.source.skip_input_data = skipSource;
    decoding.source.resync_to_restart = jpeg_resync_to_restart;
    decoding.source.term_source = endSource;
}

bool readHeader(Decoding &decoding)
{
    jpeg_decompress_struct &info = decoding.info;
    if (setjmp(decoding.jump))
        return false;
    jpeg_create_decompress(&info);
    decoding.created = true;
    info.src = &decoding.source;
    jpeg_read_header(&info, TRUE);
    return true;
}

bool decode(Decoding &decoding, QSize target)
{
    if (!readHeader(decoding))
        return false;
    jpeg_decompress_struct &info = decoding.info;
    if (setjmp(decoding.jump))
        return false;
    if (int(info.image_width) < target.width() || int(info.image_height) < target.height())
        return false;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
    chooseScale(info, target);
    // A progressive JPEG keeps all its coefficients while it decodes; past Qt's limit for a
    // picture, libjpeg gives up rather than take the memory.
    info.mem->max_memory_to_use = long(QImageReader::allocationLimit()) * 1024 * 1024;
    jpeg_start_decompress(&info);
    decoding.scaler.emplace(QSize(int(info.output_width), int(info.output_height)), target);
    decoding.row.resize(std::size_t(info.output_width) * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = decoding.row.data();
        if (jpeg_read_scanlines(&info, &row, 1) != 1 || decoding.ended)
            return false;
        if (cmyk)
            cmykToRgbx(row, info.output_width);
        decoding.scaler->addRow(row);
    }
    jpeg_finish_decompress(&info);
    return !decoding.ended;
}

} // namespace

std::optional<JpegFrame> ReadJpegFrame(QIODevice &device)
{
    auto decoding = std::make_unique<Decoding>();
    prepare(*decoding, device);
    const bool read = readHeader(*decoding);
    const jpeg_decompress_struct &info = decoding->info;
    const std::optional<JpegFrame> frame = read
        ? std::optional(JpegFrame{QSize(int(info.image_width), int(info.image_height)),
                                  info.arith_code != FALSE})
        : std::nullopt;
    if (decoding->created)
        jpeg_destroy_decompress(&decoding->info);
    return frame;
}

bool JpegFrameFits(const JpegFrame &frame, qint64 bytes)
{
    const qint64 blocks = qint64((frame.size.width() + 7) / 8) * ((frame.size.height() + 7) / 8);
    return frame.arithmetic || blocks <= bytes * 8;
}

QImage DecodeJpegScaled(QIODevice &device, QSize target)
{
    if (target.isEmpty())
        return {};
    auto decoding = std::make_unique<Decoding>();
    prepare(*decoding, device);
    const bool decoded = decode(*decoding, target);
    if (decoding->created)
        jpeg_destroy_decompress(&decoding->info);
    return decoded ? decoding->scaler->picture() : QImage();
}

} // namespace quilterama
