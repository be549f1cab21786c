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

// Besides the row handed over, libjpeg keeps a few rows of samples about it: at most two
// rows of blocks of 8 for its smoothest upsampling, and then a few more.
constexpr qint64 kRowsHeld = 32;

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

    ~Decoding()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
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

bool isCmyk(const jpeg_decompress_struct &info)
{
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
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

// Chooses the output and the scale for target once the header is read; false when the picture
// is smaller than target.
bool chooseOutput(jpeg_decompress_struct &info, QSize target)
{
    if (int(info.image_width) < target.width() || int(info.image_height) < target.height())
        return false;
    info.out_color_space = isCmyk(info) ? JCS_CMYK : JCS_EXT_RGBX;
    chooseScale(info, target);
    return true;
}

// What the decode holds at its largest, once the scale is chosen: the target picture, the row
// handed over and libjpeg's rows of samples about it, and for a JPEG of several scans, such as a
// progressive one, every block of every component until the last scan, each 64 coefficients of
// two bytes.
qint64 heldBytes(jpeg_decompress_struct &info, QSize target)
{
    qint64 bytes
        = qint64(target.width()) * target.height() * 4 + qint64(info.output_width) * 4 * kRowsHeld;
    if (!jpeg_has_multiple_scans(&info))
        return bytes;
    const auto roundedUp = [](qint64 blocks, int factor) {
        return (blocks + factor - 1) / factor * factor;
    };
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info &component = info.comp_info[c];
        bytes += roundedUp(component.width_in_blocks, component.h_samp_factor)
            * roundedUp(component.height_in_blocks, component.v_samp_factor)
            * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

qint64 measure(Decoding &decoding, QSize target)
{
    if (!readHeader(decoding))
        return 0;
    jpeg_decompress_struct &info = decoding.info;
    if (setjmp(decoding.jump))
        return 0;
    if (!chooseOutput(info, target))
        return 0;
    // The output size of the scale chosen, as the decode will have it.
    jpeg_calc_output_dimensions(&info);
    return heldBytes(info, target);
}

bool decode(Decoding &decoding, QSize target)
{
    if (!readHeader(decoding))
        return false;
    jpeg_decompress_struct &info = decoding.info;
    if (setjmp(decoding.jump))
        return false;
    if (!chooseOutput(info, target))
        return false;
    const bool cmyk = isCmyk(info);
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

// A decoder reading from device, its errors and warnings reported to it.
std::unique_ptr<Decoding> decodingFrom(QIODevice &device)
{
    auto decoding = std::make_unique<Decoding>();
    prepare(*decoding, device);
    return decoding;
}

} // namespace

std::optional<JpegFrame> ReadJpegFrame(QIODevice &device)
{
    const auto decoding = decodingFrom(device);
    if (!readHeader(*decoding))
        return std::nullopt;
    const jpeg_decompress_struct &info = decoding->info;
    return JpegFrame{QSize(int(info.image_width), int(info.image_height)),
                     info.arith_code != FALSE};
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
    const auto decoding = decodingFrom(device);
    return decode(*decoding, target) ? decoding->scaler->picture() : QImage();
}

qint64 JpegDecodeBytes(QIODevice &device, QSize target)
{
    return target.isEmpty() ? 0 : measure(*decodingFrom(device), target);
}

} // namespace quilterama
