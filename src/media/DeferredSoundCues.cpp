// Sound cues that wait until the real ones are set up.
#include "media/DeferredSoundCues.h"

#include <utility>

namespace quilterama {

DeferredSoundCues::DeferredSoundCues(SetUp setUp)
    : m_setUp(std::move(setUp))
{ }

void DeferredSoundCues::play(SoundCue cue)
{
    if (!m_done)
        m_waiting.append(cue);
    else if (m_cues)
        m_cues->play(cue);
}

void DeferredSoundCues::setUpNow()
{
    if (std::exchange(m_done, true))
        return;
    m_cues = m_setUp();
    const QList<SoundCue> waiting = std::exchange(m_waiting, {});
    if (!m_cues)
        return;
    for (const SoundCue cue : waiting)
        m_cues->play(cue);
}

} // namespace quilterama
