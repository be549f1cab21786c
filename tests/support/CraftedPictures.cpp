// Picture files put together byte by byte.
#include "support/CraftedPictures.h"

#include <QtEndian>

#include <array>
#include <vector>

#include <zlib.h>

namespace quilterama::testing {
namespace {

// Where each of the seven passes of an interlaced picture starts and how far it steps, across
// and down.
struct Pass
{
    int left, across, top, down;
};
constexpr std::array<Pass, 7> kPasses{{
    {0, 8, 0, 8},
    {4, 8, 0, 8},
    {0, 4, 4, 8},
    {2, 4, 0, 4},
    {0, 2, 2, 4},
    {1, 2, 0, 2},
    {0, 1, 1, 2},
}};

int countFrom(int side, int start, int step)
{
    return side > start ? (side - start + step - 1) / step : 0;
}

// Deflates the rows of a picture of one colour as they are made: in each picture (the whole one,
// or each pass of an interlaced one) the first row holds the colour and every later row repeats
// the one above it (filter 2, all noughts), which run-length coding packs best.
class FlatRows
{
public:
    FlatRows()
    {
        if (deflateInit2(&m_stream, 9, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK)
            qFatal("deflateInit2 failed");
    }
    ~FlatRows() { deflateEnd(&m_stream); }
    FlatRows(const FlatRows &) = delete;
    FlatRows &operator=(const FlatRows &) = delete;

    void addPicture(int width, int height, QColor colour)
    {
        std::vector<unsigned char> first(1 + 3 * std::size_t(width));
        first[0] = 0;
        for (std::size_t x = 0; x < std::size_t(width); ++x) {
            first[1 + 3 * x] = static_cast<unsigned char>(colour.red());
            first[2 + 3 * x] = static_cast<unsigned char>(colour.green());
            first[3 + 3 * x] = static_cast<unsigned char>(colour.blue());
        }
        std::vector<unsigned char> repeated(first.size(), 0);
        repeated[0] = 2;
        for (int y = 0; y < height; ++y)
            deflateRow(y == 0 ? first : repeated, Z_NO_FLUSH);
    }

    QByteArray finish()
    {
        std::vector<unsigned char> none;
        deflateRow(none, Z_FINISH);
        return m_compressed;
    }

private:
    void deflateRow(std::vector<unsigned char> &row, int flush)
    {
        m_stream.next_in = row.data();
        m_stream.avail_in = uInt(row.size());
        std::array<unsigned char, 1 << 16> out;
        do {
            m_stream.next_out = out.data();
            m_stream.avail_out = uInt(out.size());
            deflate(&m_stream, flush);
            m_compressed.append(reinterpret_cast<const char *>(out.data()),
                                qsizetype(out.size() - m_stream.avail_out));
        } while (m_stream.avail_out == 0);
    }

    z_stream m_stream{};
    QByteArray m_compressed;
};

} // namespace

QByteArray PngSignature()
{
    return QByteArray("\x89PNG\r\n\x1A\n", 8);
}

QByteArray PngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray typed = QByteArray(type, 4) + data;
    chunk.append(typed);
    char crc[4];
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))),
        crc);
    return chunk.append(crc, 4);
}

QByteArray PngHeaderChunk(QSize size, bool interlaced)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), header.data());
    qToBigEndian<quint32>(quint32(size.height()), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // RGB
    header[12] = interlaced ? 1 : 0;
    return PngChunk("IHDR", header);
}

QByteArray FlatPng(QSize size, QColor colour, bool interlaced)
{
    FlatRows rows;
    if (!interlaced) {
        rows.addPicture(size.width(), size.height(), colour);
    } else {
        for (const Pass &pass : kPasses) {
            const int width = countFrom(size.width(), pass.left, pass.across);
            const int height = countFrom(size.height(), pass.top, pass.down);
            if (width > 0 && height > 0)
                rows.addPicture(width, height, colour);
        }
    }
    const QByteArray compressed = rows.finish();
    QByteArray png = PngSignature() + PngHeaderChunk(size, interlaced);
    for (qsizetype at = 0; at < compressed.size(); at += 1 << 16)
        png.append(PngChunk("IDAT", compressed.mid(at, 1 << 16)));
    return png.append(PngChunk("IEND", {}));
}

QByteArray PngTextBomb()
{
    // The header, then a text chunk's length and type, then a few of its 1.5 GB.
    return PngSignature() + PngHeaderChunk(QSize(1, 1)) + QByteArray("\x60\0\0\0tEXtComment\0", 16)
        + QByteArray(40, 'x');
}

QByteArray GifFrameHeader(QSize size, bool interlaced)
{
    char sides[4];
    qToLittleEndian<quint16>(quint16(size.width()), sides);
    qToLittleEndian<quint16>(quint16(size.height()), sides + 2);
    QByteArray gif("GIF89a", 6);
    // The canvas, a palette of two colours, then the frame at 0, 0 with no palette of its own.
    gif.append(sides, 4).append("\x80\0\0", 3).append(QByteArray(6, '\0'));
    gif.append(QByteArray(",\0\0\0\0", 5)).append(sides, 4).append(interlaced ? '\x40' : '\0');
    return gif.append('\x02');
}

QByteArray BmpHeader(QSize size, int bits, int compression)
{
    const qsizetype palette = bits <= 8 ? qsizetype(4) << bits : 0;
    QByteArray bmp(54 + palette, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian<quint32>(quint32(bmp.size()), bmp.data() + 10);
    qToLittleEndian<quint32>(40, bmp.data() + 14);
    qToLittleEndian<qint32>(size.width(), bmp.data() + 18);
    qToLittleEndian<qint32>(size.height(), bmp.data() + 22);
    qToLittleEndian<quint16>(1, bmp.data() + 26);
    qToLittleEndian<quint16>(quint16(bits), bmp.data() + 28);
    qToLittleEndian<quint32>(quint32(compression), bmp.data() + 30);
    return bmp;
}

} // namespace quilterama::testing
