// The board screen.
#include "board/Form3.h"

#include "shell/toolkit/Colours.h"

namespace quilterama {

Form3::Form3(GameSettings &, SoundCues &, const AssetPaths &, RandomSource &)
    : Form(Frame::FullScreen, 7665, 6420, colour::SystemWindow)
{
}

} // namespace quilterama
