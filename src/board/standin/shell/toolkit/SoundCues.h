// Stand-in until the toolkit's sound cues land: play one short cue and carry on at once.
#pragma once

#include <QString>

namespace quilterama {

class SoundCues
{
public:
    virtual ~SoundCues() = default;

    // relativeName is an asset name such as "\sonidos\6.wav".
    virtual void play(const QString &relativeName) = 0;
};

} // namespace quilterama
