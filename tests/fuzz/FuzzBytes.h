// Values drawn from a fuzz input, one after another; noughts once it is used up.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace quilterama::fuzzing {

class FuzzBytes
{
public:
    FuzzBytes(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    std::uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }

    QByteArray take(int count)
    {
        QByteArray bytes;
        for (int k = 0; k < count; ++k)
            bytes.append(char(next()));
        return bytes;
    }

    // A text of up to most bytes, read as Latin-1 or as UTF-8 as the next byte says.
    QString text(int most)
    {
        const bool utf8 = next() & 1;
        const QByteArray bytes = take(next() % (most + 1));
        return utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace quilterama::fuzzing
