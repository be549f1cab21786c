// Reading a BMP a row at a time.
#include "media/BmpReading.h"

#include "media/RowScaler.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace quilterama {
namespace {

// Both public functions have layoutOf parse the headers, masks and palette into a Layout, which
// checkLayout then holds against the size bounds and the file's length. Decoding goes on only from
// a Playable verdict: it seeks to the pixel data, and a ByteSource feeds either readPlain or a
// RunDecoder, which pass whole rows to a RowSink. The sink turns each row into four-byte pixels
// for the scaler, so the stages here work on one row at a time. The sink's row count ends both
// loops, and a source that runs dry before then gives a null image.
constexpr int kFileHeaderBytes = 14;
constexpr int kOs2HeaderBytes = 12;
// A run of up to 255 pixels is two bytes.
constexpr qint64 kMostRunPixelsPerByte = 128;

enum Compression : quint32 {
    Plain = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3,
    AlphaBitFields = 6,
};

using Rgba = std::array<std::uint8_t, 4>;

// One channel's bits within a pixel of 16 or 32 bits.
struct Field
{
    quint32 mask = 0;
    int shift = 0;
    // The largest value the field can hold, the divisor that stretches it to a byte: mask 0x7C00
    // gives shift 10 and most 31. It is initialised from shift, so it must stay declared after it.
    quint32 most = 0;

    // A zero mask gets shift 0, because countr_zero would give 32 and shifting a 32-bit value that
    // far is undefined.
    explicit Field(quint32 bits = 0)
        : mask(bits)
        , shift(bits == 0 ? 0 : std::countr_zero(bits))
        , most(bits >> shift)
    { }

    std::uint8_t of(quint32 pixel, std::uint8_t absent) const
    {
        // With most 31, a stored 31 becomes 255 and a stored 16 becomes 131. The product is taken
        // in 64 bits since a wide mask times 255 overflows 32. A field without bits gives absent,
        // which also avoids a division by zero.
        return most == 0 ? absent : std::uint8_t(quint64((pixel & mask) >> shift) * 255u / most);
    }
};

struct Layout
{
    QSize size;
    bool bottomUp = true;
    int bits = 0;
    quint32 compression = Plain;
    qint64 dataOffset = 0;
    std::array<Field, 4> fields; // red, green, blue, alpha
    // Empty above 8 bits, and possibly shorter than the depth allows, so look colours up through
    // RowSink::colourOf.
    std::vector<Rgba> palette;

    bool alpha() const { return fields[3].mask != 0; }
    // Stored rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, which
    // round up to 16 bytes.
    qint64 rowBytes() const { return (qint64(size.width()) * bits + 31) / 32 * 4; }
    bool runLength() const { return compression == Rle8 || compression == Rle4; }
};

// Nothing checks the bounds here; callers first make sure that the bytes reach at + 4.
quint32 u32At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Later code leans on this: readPalette shifts by the depth, and addStored takes any depth it does
// not list for 32.
bool validDepth(int bits, quint32 compression)
{
    switch (compression) {
    case Plain:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case Rle8:
        return bits == 8;
    case Rle4:
        return bits == 4;
    case BitFields:
    case AlphaBitFields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

// The fields a plain picture of 16 or 32 bits has: 5 bits a colour, or a byte, and no alpha.
void plainFields(Layout &layout)
{
    if (layout.bits == 16)
        layout.fields = {Field(0x7C00), Field(0x03E0), Field(0x001F), Field()};
    else
        layout.fields = {Field(0xFF0000), Field(0xFF00), Field(0xFF), Field()};
}

// The masks, in the header from 52 bytes on, after a 40-byte one otherwise.
bool readFields(QIODevice &device, Layout &layout, const QByteArray &header)
{
    // Empty for a 40-byte header, whose masks follow it in the file and must be read from the
    // device, which also moves it on to the palette. A 52-byte header holds three masks, the
    // longer ones a fourth for alpha.
    QByteArray masks = header.mid(40);
    if (masks.size() < 12) {
        masks = device.read(layout.compression == AlphaBitFields ? 16 : 12);
        if (masks.size() < 12)
            return false;
    }
    const bool withAlpha = masks.size() >= 16;
    layout.fields = {Field(u32At(masks, 0)), Field(u32At(masks, 4)), Field(u32At(masks, 8)),
                     Field(withAlpha ? u32At(masks, 12) : 0)};
    return true;
}

bool readPalette(QIODevice &device, Layout &layout, quint32 used, int entryBytes)
{
    if (layout.bits > 8)
        return true;
    const quint32 most = 1u << layout.bits;
    // A count of 0, or one beyond what the depth can index, means the full table: 256 entries at 8
    // bits, 16 at 4.
    const quint32 count = used == 0 || used > most ? most : used;
    const QByteArray entries = device.read(qint64(count) * entryBytes);
    if (entries.size() < qint64(count) * entryBytes)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        const char *entry = entries.constData() + qsizetype(i) * entryBytes;
        // Entries are stored blue, green, red; a fourth byte, where there is one, is ignored and
        // the colour is opaque.
        layout.palette.push_back(
            {std::uint8_t(entry[2]), std::uint8_t(entry[1]), std::uint8_t(entry[0]), 255});
    }
    return true;
}

// The layout from the headers, the device left where the palette ends; a check that is not
// Playable when it reads none.
std::optional<Layout> layoutOf(QIODevice &device, PictureHeader &verdict)
{
    // Damaged stands unless a check below sets something else, so a bare nullopt means a damaged
    // file. It also stands when a layout is returned; the caller then takes checkLayout's verdict
    // instead.
    verdict = {PictureCheck::Damaged, {}};
    if (!device.seek(0))
        return std::nullopt;
    // Four bytes more than the file header, to learn the size of the header that follows.
    const QByteArray fileHeader = device.read(kFileHeaderBytes + 4);
    if (fileHeader.size() < kFileHeaderBytes + 4 || !fileHeader.startsWith("BM"))
        return std::nullopt;
    Layout layout;
    layout.dataOffset = u32At(fileHeader, 10);
    const quint32 headerBytes = u32At(fileHeader, kFileHeaderBytes);
    static constexpr quint32 kHeaderSizes[] = {kOs2HeaderBytes, 40, 52, 56, 108, 124};
    if (std::find(std::begin(kHeaderSizes), std::end(kHeaderSizes), headerBytes)
        == std::end(kHeaderSizes)) {
        verdict.check = PictureCheck::NotAPicture;
        return std::nullopt;
    }
    // The four size bytes are already read; zeros in their place keep the offsets below counted
    // from the header's start. The subtraction cannot wrap, as the smallest size accepted is 12.
    const QByteArray header = QByteArray(4, '\0') + device.read(headerBytes - 4);
    if (header.size() < qsizetype(headerBytes))
        return std::nullopt;
    quint32 used = 0;
    qint64 height = 0;
    if (headerBytes == kOs2HeaderBytes) {
        layout.size.setWidth(u16At(header, 4));
        height = u16At(header, 6);
        layout.bits = u16At(header, 10);
    } else {
        layout.size.setWidth(qint32(u32At(header, 4)));
        // Signed, as a negative height marks rows stored top first. It is held in 64 bits so that
        // negating the lowest 32-bit value does not overflow.
        height = qint32(u32At(header, 8));
        layout.bits = u16At(header, 14);
        layout.compression = u32At(header, 16);
        used = u32At(header, 32);
    }
    // Must come before the sign is dropped on the next line.
    layout.bottomUp = height > 0;
    height = height < 0 ? -height : height;
    if (!validDepth(layout.bits, layout.compression)) {
        verdict.check = PictureCheck::NotAPicture;
        return std::nullopt;
    }
    if (layout.size.width() <= 0 || height == 0)
        return std::nullopt;
    // Checked before the height is narrowed to int; the width is left to CheckPictureSize.
    if (height > kLongestPictureSide) {
        verdict = {PictureCheck::TooLarge, {}};
        return std::nullopt;
    }
    layout.size.setHeight(int(height));
    // From here on a refusal carries the picture's size as well.
    verdict.size = layout.size;
    if (layout.compression == BitFields || layout.compression == AlphaBitFields) {
        if (!readFields(device, layout, header))
            return std::nullopt;
    } else if (layout.bits >= 16) {
        plainFields(layout);
    }
    // By now the device stands behind all headers, masks and palette entries. Pixel data may begin
    // later than that, but not inside them.
    if (!readPalette(device, layout, used, headerBytes == kOs2HeaderBytes ? 3 : 4)
        || layout.dataOffset < device.pos())
        return std::nullopt;
    return layout;
}

// The verdict on a layout read whole: the bounds, then what the file's bytes could hold.
PictureHeader checkLayout(QIODevice &device, const Layout &layout)
{
    const PictureCheck bounds = CheckPictureSize(layout.size);
    if (bounds != PictureCheck::Playable)
        return {bounds, layout.size};
    // Negative when the data offset lies past the file's end, which fails either comparison below.
    const qint64 dataBytes = device.size() - layout.dataOffset;
    const qint64 pixels = qint64(layout.size.width()) * layout.size.height();
    // A lower bound only: 640 by 480 run-length coded needs at least 307200 / 128 = 2400 bytes.
    // Decoding can still run out of data afterwards.
    const bool fits = layout.runLength() ? pixels / kMostRunPixelsPerByte <= dataBytes
                                         : layout.rowBytes() * layout.size.height() <= dataBytes;
    return {fits ? PictureCheck::Playable : PictureCheck::Damaged, layout.size};
}

// The device's bytes, a block at a time: the file is read unbuffered.
class ByteSource
{
public:
    explicit ByteSource(QIODevice &device)
        : m_device(device)
    { }

    // False once the file has ended.
    bool next(std::uint8_t &byte)
    {
        if (m_at == m_block.size() && !refill())
            return false;
        byte = std::uint8_t(m_block.at(m_at++));
        return true;
    }

    bool read(std::uint8_t *bytes, qint64 count)
    {
        // A row may straddle blocks: with 100 bytes wanted and 40 left, 40 are copied, the block
        // is refilled and 60 follow. On failure the bytes may be partly overwritten.
        while (count > 0) {
            if (m_at == m_block.size() && !refill())
                return false;
            const qsizetype taken = qsizetype(std::min<qint64>(count, m_block.size() - m_at));
            std::copy_n(m_block.constData() + m_at, taken, reinterpret_cast<char *>(bytes));
            bytes += taken;
            count -= taken;
            m_at += taken;
        }
        return true;
    }

private:
    bool refill()
    {
        // Reads ahead, so the device's position does not tell how far decoding has come. An empty
        // block means the end or a read error, treated alike.
        m_block = m_device.read(kBlockBytes);
        m_at = 0;
        return !m_block.isEmpty();
    }

    static constexpr qint64 kBlockBytes = 64 * 1024;
    QIODevice &m_device;
    QByteArray m_block;
    qsizetype m_at = 0;
};

// The stored rows, as pixels of four bytes, handed on to the scaler one at a time.
class RowSink
{
public:
    RowSink(const Layout &layout, QSize target)
        : m_layout(layout)
        , m_scaler(layout.size, target,
                   layout.alpha() ? RowScaler::Pixels::Rgba : RowScaler::Pixels::Rgbx,
                   layout.bottomUp ? RowScaler::Order::BottomUp : RowScaler::Order::TopDown)
        , m_pixels(std::size_t(layout.size.width()) * 4)
    { }

    bool complete() const { return m_rows == m_layout.size.height(); }
    QImage picture() const { return m_scaler.picture(); }

    void addIndices(const std::vector<std::uint8_t> &indices)
    {
        convert([&](int x) { return colourOf(indices[std::size_t(x)]); });
    }

    void addStored(const std::uint8_t *row)
    {
        switch (m_layout.bits) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 is byte 1, shifted right by 5.
            convert([&](int x) { return colourOf((row[x / 8] >> (7 - x % 8)) & 1); });
            break;
        case 4:
            // The left pixel of each pair is the high half of the byte.
            convert([&](int x) { return colourOf((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF); });
            break;
        case 8:
            convert([&](int x) { return colourOf(row[x]); });
            break;
        case 16:
            convert([&](int x) { return fromFields(qFromLittleEndian<quint16>(row + 2 * x)); });
            break;
        case 24:
            convert([&](int x) -> Rgba {
                return {row[3 * x + 2], row[3 * x + 1], row[3 * x], 255};
            });
            break;
        default:
            convert([&](int x) { return fromFields(qFromLittleEndian<quint32>(row + 4 * x)); });
        }
    }

private:
    template<typename PixelAt>
    void convert(PixelAt pixelAt)
    {
        for (int x = 0; x < m_layout.size.width(); ++x)
            put(std::size_t(x), pixelAt(x));
        handOn();
    }

    Rgba colourOf(std::size_t index) const
    {
        // An index past a short palette gives opaque black instead of reading beyond it.
        return index < m_layout.palette.size() ? m_layout.palette[index] : Rgba{0, 0, 0, 255};
    }

    Rgba fromFields(quint32 pixel) const
    {
        const auto &f = m_layout.fields;
        // A missing colour field reads as 0, a missing alpha as opaque.
        return {f[0].of(pixel, 0), f[1].of(pixel, 0), f[2].of(pixel, 0), f[3].of(pixel, 255)};
    }

    void put(std::size_t x, const Rgba &colour)
    {
        std::copy(colour.begin(), colour.end(), m_pixels.begin() + std::ptrdiff_t(x * 4));
    }

    void handOn()
    {
        if (complete())
            return;
        m_scaler.addRow(m_pixels.data());
        ++m_rows;
    }

    // Held by reference, so the layout must outlive the sink.
    const Layout &m_layout;
    RowScaler m_scaler;
    std::vector<std::uint8_t> m_pixels;
    int m_rows = 0;
};

bool readPlain(ByteSource &source, const Layout &layout, RowSink &sink)
{
    // The row includes its padding, which must be read too or the next row would start out of
    // step.
    std::vector<std::uint8_t> row(std::size_t(layout.rowBytes()));
    while (!sink.complete()) {
        if (!source.read(row.data(), qint64(row.size())))
            return false;
        sink.addStored(row.data());
    }
    return true;
}

// A run-length coded picture: pairs of a count and the colour (RLE8) or two alternating colours
// (RLE4) to repeat, or a nought and an escape: the end of a row, the end of the picture, a move
// right and down, or a count of colours given one by one, padded to a whole number of pairs.
class RunDecoder
{
public:
    RunDecoder(ByteSource &source, const Layout &layout, RowSink &sink)
        : m_source(source)
        , m_nibbles(layout.compression == Rle4)
        , m_sink(sink)
        , m_row(std::size_t(layout.size.width()), 0)
    { }

    // A row counts only once an end of row, an end of picture or a move down hands it on; filling
    // it to its width does not. When the last row is handed on, decoding stops without needing an
    // end-of-picture code.
    bool decode()
    {
        while (!m_sink.complete()) {
            std::uint8_t count = 0, value = 0;
            if (!m_source.next(count) || !m_source.next(value))
                return false;
            if (count > 0)
                run(count, value);
            else if (!escape(value))
                return false;
        }
        return true;
    }

private:
    void set(std::uint8_t index)
    {
        // Pixels beyond the right edge are dropped, not wrapped to the next row, while the column
        // still counts on.
        if (m_x < m_row.size())
            m_row[m_x] = index;
        ++m_x;
    }

    void run(int count, std::uint8_t value)
    {
        // For RLE4 the high half comes first: a count of 3 with 0x12 gives 1, 2, 1.
        for (int k = 0; k < count; ++k)
            set(m_nibbles ? std::uint8_t(k % 2 == 0 ? value >> 4 : value & 0xF) : value);
    }

    void endRow()
    {
        m_sink.addIndices(m_row);
        // Cleared so that pixels the next row's codes skip come out as index 0, not as this row's
        // colours.
        std::fill(m_row.begin(), m_row.end(), std::uint8_t(0));
        m_x = 0;
    }

    bool escape(std::uint8_t code)
    {
        switch (code) {
        case 0:
            endRow();
            return true;
        case 1:
            // Hands on the current row as far as it got, then blank ones for the rest.
            while (!m_sink.complete())
                endRow();
            return true;
        case 2:
            return move();
        default:
            return given(code);
        }
    }

    bool move()
    {
        std::uint8_t right = 0, down = 0;
        if (!m_source.next(right) || !m_source.next(down))
            return false;
        // Kept first, because endRow sets the column back to 0. From column 10, a move of 5 right
        // and 2 down hands on the current row and a blank one, then goes on at column 15.
        const std::size_t x = m_x + right;
        for (int k = 0; k < down && !m_sink.complete(); ++k)
            endRow();
        m_x = x;
        return true;
    }

    bool given(int count)
    {
        // Five RLE4 colours take 3 bytes, the last low half being unused; as 3 is odd, one padding
        // byte follows and is read at the end.
        const int bytes = m_nibbles ? (count + 1) / 2 : count;
        std::uint8_t byte = 0;
        for (int k = 0; k < bytes; ++k) {
            if (!m_source.next(byte))
                return false;
            if (!m_nibbles) {
                set(byte);
                continue;
            }
            set(byte >> 4);
            if (2 * k + 1 < count)
                set(byte & 0xF);
        }
        return bytes % 2 == 0 || m_source.next(byte);
    }

    ByteSource &m_source;
    bool m_nibbles;
    RowSink &m_sink;
    std::vector<std::uint8_t> m_row;
    std::size_t m_x = 0;
};

} // namespace

PictureHeader ReadBmpHeader(QIODevice &device)
{
    PictureHeader verdict;
    const std::optional<Layout> layout = layoutOf(device, verdict);
    return layout ? checkLayout(device, *layout) : verdict;
}

QImage DecodeBmpScaled(QIODevice &device, QSize target)
{
    PictureHeader verdict;
    const std::optional<Layout> layout = layoutOf(device, verdict);
    if (!layout || checkLayout(device, *layout).check != PictureCheck::Playable || target.isEmpty()
        || !device.seek(layout->dataOffset))
        return {};
    ByteSource source(device);
    // Bounded side by side, so the picture is never enlarged.
    RowSink sink(*layout, target.boundedTo(layout->size));
    const bool read = layout->runLength() ? RunDecoder(source, *layout, sink).decode()
                                          : readPlain(source, *layout, sink);
    // A picture cut short is given up whole, not returned with the rows read so far.
    return read ? sink.picture() : QImage();
}

} // namespace quilterama
