// The sound module's entry: Qt's plugin loader finds this in quilterama-sound.so and the program
// asks it for the cues.
#pragma once

#include "media/SoundCuesFactory.h"

#include <QObject>

namespace quilterama {

class QtSoundCuesPlugin : public QObject, public SoundCuesFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUILTERAMA_SOUND_CUES_FACTORY_IID)
    Q_INTERFACES(quilterama::SoundCuesFactory)

public:
    std::unique_ptr<SoundCues> makeSoundCues(AssetPaths assets,
                                             std::function<void()> alert) override;
};

} // namespace quilterama
