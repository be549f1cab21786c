// Encodes a picture as a GIF file, since Qt reads GIF but cannot write it.
#include "GifWriter.h"

#include "ColourQuantizer.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Low byte first, as GIF stores its numbers: 300 becomes 0x2C, 0x01. Bits above the sixteenth are
// dropped.
void appendWord(QByteArray &bytes, int value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

// Packs variable-width codes least significant bit first into sub-blocks of at most 255 bytes.
class CodeStream
{
public:
    explicit CodeStream(QByteArray &out)
        : m_out(out)
    { }

    // Fewer than 8 bits are left over between calls, so a 12-bit code fits easily in m_bits. With
    // width 3, the codes 4, 1, 5 build up 332: the byte 0x4C goes out and a single 1 bit waits.
    void put(int code, int width)
    {
        m_bits |= static_cast<quint32>(code) << m_bitCount;
        m_bitCount += width;
        while (m_bitCount >= 8) {
            pushByte(static_cast<char>(m_bits & 0xFF));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }

    // Must be the last call: it pads the remaining bits with zeros to a whole byte, and the
    // terminator closes the data.
    void finish()
    {
        if (m_bitCount > 0)
            pushByte(static_cast<char>(m_bits & 0xFF));
        flushBlock();
        m_out.append('\0'); // block terminator
    }

private:
    void pushByte(char byte)
    {
        m_block.append(byte);
        if (m_block.size() == 255)
            flushBlock();
    }

    void flushBlock()
    {
        // An empty block would write a length of 0, which a decoder takes for the terminator.
        if (m_block.isEmpty())
            return;
        m_out.append(static_cast<char>(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_bitCount = 0;
};

void appendLzw(QByteArray &out, const QImage &indexed, int minCodeSize)
{
    out.append(static_cast<char>(minCodeSize));
    CodeStream stream(out);
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    constexpr int maxCode = 4095;
    int width = minCodeSize + 1;
    // The last code handed out. With minCodeSize 2, clear is 4, end is 5 and the first table entry
    // gets 6.
    int lastCode = endCode;
    std::unordered_map<int, int> table;
    table.reserve(8192);
    stream.put(clearCode, width);

    int prefix = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar *line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int pixel = line[x];
            if (prefix < 0) {
                prefix = pixel;
                continue;
            }
            // A pixel takes 8 bits, so each pair of prefix and pixel has its own key. Single
            // pixels need no entry, as their value is their code.
            const int key = (prefix << 8) | pixel;
            const auto found = table.find(key);
            if (found != table.end()) {
                prefix = found->second;
                continue;
            }
            stream.put(prefix, width);
            table.emplace(key, ++lastCode);
            // The entry just added may be the very next code sent, so the width grows at once: at
            // width 3, adding entry 8 moves to 4 bits.
            if (lastCode >= (1 << width))
                ++width;
            // Code 4095 still fits GIF's limit of 12 bits; another entry would need 13.
            if (lastCode == maxCode) {
                // A full table restarts, so the decoder's table and ours stay in step.
                stream.put(clearCode, width);
                table.clear();
                width = minCodeSize + 1;
                lastCode = endCode;
            }
            prefix = pixel;
        }
    }
    stream.put(prefix, width);
    stream.put(endCode, width);
    stream.finish();
}

} // namespace

// Quantizes first, then writes header, colour table, one image covering the whole screen, its LZW
// data and the trailer, in the order the format fixes.
QByteArray encodeGif(const QImage &image)
{
    const QImage indexed = quantizeColours(image);
    const QList<QRgb> palette = indexed.colorTable();
    // A colour table's size can only be a power of two: 5 colours give tableBits 3 and 8 entries,
    // the unused ones filled with black below.
    int tableBits = 1;
    while ((1 << tableBits) < palette.size())
        ++tableBits;

    QByteArray out("GIF89a");
    appendWord(out, indexed.width());
    appendWord(out, indexed.height());
    // Global colour table present, 8-bit colour resolution, table size 2^tableBits.
    out.append(static_cast<char>(0xF0 | (tableBits - 1)));
    out.append('\0'); // background colour index
    out.append('\0'); // square pixels
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qRed(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qBlue(colour)));
    }
    out.append(',');
    appendWord(out, 0);
    appendWord(out, 0);
    appendWord(out, indexed.width());
    appendWord(out, indexed.height());
    out.append('\0'); // no local table, not interlaced
    // GIF asks for a minimum code size of 2 even when the table has two colours.
    appendLzw(out, indexed, std::max(2, tableBits));
    out.append(';');
    return out;
}
