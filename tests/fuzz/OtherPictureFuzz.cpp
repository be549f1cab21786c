// Any bytes as a picture: a JPEG's header read by Qt's reader and its pixels by the game's scaled
// decode, and every other format Qt's plugins read (TIFF, WebP and the rest), as the game offers
// them content it has no reader of its own for.
#include "PictureFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return quilterama::fuzzing::FuzzPicture(data, size);
}
