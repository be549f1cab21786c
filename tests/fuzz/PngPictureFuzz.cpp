// The game's own PNG reader over any bytes after a PNG's signature.
#include "PictureFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return quilterama::fuzzing::FuzzPicture(data, size, QByteArrayView("\x89PNG\r\n\x1A\n", 8));
}
