// The sound module's entry.
#include "sound/QtSoundCuesPlugin.h"

#include "sound/QtSoundCues.h"

#include <utility>

namespace quilterama {

// The new object gets no QObject parent, so the returned pointer is its sole owner and deletes it.
std::unique_ptr<SoundCues> QtSoundCuesPlugin::makeSoundCues(AssetPaths assets,
                                                            std::function<void()> alert)
{
    return std::make_unique<QtSoundCues>(std::move(assets), std::move(alert));
}

} // namespace quilterama
