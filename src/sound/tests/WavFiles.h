// Writes the small WAV files the sound tests play: a steady quiet tone of a given length.
#pragma once

#include <QDataStream>
#include <QFile>
#include <QString>

#include <cmath>
#include <numbers>

namespace quilterama::testing {

enum class WavEncoding {
    Pcm16, // what the game's cues are made of
    Extensible32, // how sox writes 32-bit samples, which Qt Multimedia cannot decode
};

inline bool writeWav(const QString &path, WavEncoding encoding, double seconds)
{
    constexpr quint32 sampleRate = 22050;
    const bool extensible = encoding == WavEncoding::Extensible32;
    const quint16 bitsPerSample = extensible ? 32 : 16;
    const quint16 bytesPerFrame = bitsPerSample / 8;
    const auto frames = quint32(seconds * sampleRate);
    const quint32 dataBytes = frames * bytesPerFrame;
    const quint32 formatBytes = extensible ? 40 : 16;

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(4 + 8 + formatBytes + 8 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << formatBytes << quint16(extensible ? 0xFFFE : 1) << quint16(1) << sampleRate
        << sampleRate * bytesPerFrame << bytesPerFrame << bitsPerSample;
    if (extensible) {
        // Valid bits, front-centre channel mask, then the PCM sub-format GUID.
        out << quint16(22) << bitsPerSample << quint32(4) << quint32(1) << quint16(0)
            << quint16(0x10) << quint8(0x80) << quint8(0) << quint8(0) << quint8(0xAA) << quint8(0)
            << quint8(0x38) << quint8(0x9B) << quint8(0x71);
    }
    out.writeRawData("data", 4);
    out << dataBytes;
    for (quint32 frame = 0; frame < frames; ++frame) {
        const double level = 0.25 * std::sin(2 * std::numbers::pi * 440 * frame / sampleRate);
        if (extensible)
            out << qint32(level * 2147483647.0);
        else
            out << qint16(level * 32767.0);
    }
    return out.status() == QDataStream::Ok;
}

} // namespace quilterama::testing
