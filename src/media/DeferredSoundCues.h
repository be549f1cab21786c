// Sound cues that wait until the real ones are set up, so that setting them up never delays the
// first window.
#pragma once

#include "media/SoundCues.h"

#include <QList>

#include <functional>
#include <memory>

namespace quilterama {

class DeferredSoundCues : public SoundCues
{
public:
    // Gives the real cues, or null when there are none: the game then plays silently.
    using SetUp = std::function<std::unique_ptr<SoundCues>()>;

    explicit DeferredSoundCues(SetUp setUp);

    // Before setUpNow, the cue waits with those asked for before it; after, it plays at once.
    void play(SoundCue cue) override;

    // Sets the real cues up, once, and plays those that waited, in order.
    void setUpNow();

private:
    SetUp m_setUp;
    bool m_done = false;
    QList<SoundCue> m_waiting;
    std::unique_ptr<SoundCues> m_cues;
};

} // namespace quilterama
