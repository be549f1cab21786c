// Encodes mono 16-bit PCM samples as a WAV file, the one format every sound player accepts.
#include "WavWriter.h"

namespace {

// Builds the header field by field and then appends the samples, passing each number through
// appendLittleEndian, which emits the lowest byte first whatever the byte order of the machine.
// The sizes are written before the data they describe, so dataSize has to be worked out from the
// sample count up front.
void appendLittleEndian(QByteArray &bytes, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray encodeWav(const std::vector<std::int16_t> &samples, int sampleRate)
{
    constexpr int channels = 1;
    constexpr int bitsPerSample = 16;
    constexpr int blockAlign = channels * bitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * blockAlign);

    QByteArray bytes;
    bytes.append("RIFF");
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format block with its header
    // and 8 for the data header make 36.
    appendLittleEndian(bytes, 36 + dataSize, 4);
    bytes.append("WAVEfmt ");
    appendLittleEndian(bytes, 16, 4); // size of the PCM format block
    appendLittleEndian(bytes, 1, 2); // PCM
    appendLittleEndian(bytes, channels, 2);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate * blockAlign), 4);
    appendLittleEndian(bytes, blockAlign, 2);
    appendLittleEndian(bytes, bitsPerSample, 2);
    bytes.append("data");
    appendLittleEndian(bytes, dataSize, 4);
    for (const std::int16_t sample : samples)
        appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}
