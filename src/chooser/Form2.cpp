// The chooser screen.
#include "chooser/Form2.h"

namespace quilterama {

Form2::Form2(GameSettings &, SoundCues &, const AssetPaths &)
    : Form(Frame::FixedSingle, 10245, 7695, 0x00C0FFFF)
{
}

} // namespace quilterama
