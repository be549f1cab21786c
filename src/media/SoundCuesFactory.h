// What the sound module offers the program: sound cues made by code that links Qt Multimedia,
// which the program itself does not.
#pragma once

#include "media/AssetPaths.h"
#include "media/SoundCues.h"

#include <QtPlugin>

#include <functional>
#include <memory>

namespace quilterama {

class SoundCuesFactory
{
public:
    virtual ~SoundCuesFactory() = default;

    // Cues that play the asset folders' WAV files; one that cannot be played rings alert instead.
    virtual std::unique_ptr<SoundCues> makeSoundCues(AssetPaths assets, std::function<void()> alert)
        = 0;
};

} // namespace quilterama

// A module built for another version of this interface is refused as it loads.
#define QUILTERAMA_SOUND_CUES_FACTORY_IID "org.quilterama.Quilterama.SoundCuesFactory/1"
Q_DECLARE_INTERFACE(quilterama::SoundCuesFactory, QUILTERAMA_SOUND_CUES_FACTORY_IID)
