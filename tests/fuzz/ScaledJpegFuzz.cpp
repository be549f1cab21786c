// The scaled JPEG decode over any bytes, at a target its first two bytes choose: a null picture
// or one of the target's size, never a crash or a hang.
#include "media/ScaledJpeg.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QSize target(1 + data[0] % 128, 1 + data[1] % 128);
    QByteArray bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage picture = quilterama::DecodeJpegScaled(buffer, target);
    if (!picture.isNull() && picture.size() != target)
        std::abort();
    return 0;
}
