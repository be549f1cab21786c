// The game's own BMP reader over any bytes after a BMP's signature.
#include "PictureFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return quilterama::fuzzing::FuzzPicture(data, size, "BM");
}
