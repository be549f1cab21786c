// What the screens need to give audible feedback. (Stand-in until the sound work lands.)
#pragma once

#include <QString>

namespace quilterama {

class SoundCues
{
public:
    virtual ~SoundCues() = default;
    virtual void play(const QString &relativeName) = 0;

protected:
    SoundCues() = default;
    SoundCues(const SoundCues &) = default;
    SoundCues &operator=(const SoundCues &) = default;
};

} // namespace quilterama
