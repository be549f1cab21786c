// Encodes mono 16-bit PCM samples as a WAV file, the one format every sound player accepts.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

QByteArray encodeWav(const std::vector<std::int16_t> &samples, int sampleRate);
