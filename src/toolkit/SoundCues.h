// What the screens need to give audible feedback: play one short cue and carry on at once.
#pragma once

#include <QString>

namespace quilterama {

class SoundCues
{
public:
    virtual ~SoundCues() = default;

    // relativeName is an asset name such as "\sonidos\6.wav"; a new cue cuts off one still
    // playing, and a cue that cannot be played is never an error.
    virtual void play(const QString &relativeName) = 0;
};

} // namespace quilterama
