// The asset file of each sound cue.
#include "media/SoundCues.h"

namespace quilterama {

// Maps each cue to a string literal, so the returned view stays valid for the whole run. A value
// outside the enumerators passes the switch and gives an empty view.
QStringView SoundCueAsset(SoundCue cue)
{
    switch (cue) {
    case SoundCue::Start:
        return u"\\sonidos\\inicio.wav";
    case SoundCue::LevelChosen:
        return u"\\sonidos\\2.wav";
    case SoundCue::GridSizeChanged:
        return u"\\sonidos\\3.wav";
    case SoundCue::PageTurned:
        return u"\\sonidos\\4.wav";
    case SoundCue::LineShifted:
        return u"\\sonidos\\6.wav";
    case SoundCue::Won:
        return u"\\sonidos\\7.wav";
    case SoundCue::Hint:
        return u"\\sonidos\\pista.wav";
    }
    return {};
}

} // namespace quilterama
