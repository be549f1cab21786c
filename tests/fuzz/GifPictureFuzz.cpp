// The game's own GIF reader, through giflib, over any bytes after a GIF's signature.
#include "PictureFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return quilterama::fuzzing::FuzzPicture(data, size, "GIF89a");
}
