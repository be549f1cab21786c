// Sound cues that play nothing: silent ones, and recording ones that remember which cues were
// asked for and let a test look at a screen at the moment each one is.
#pragma once

#include "media/SoundCues.h"

#include <QList>
#include <QtGlobal>

#include <functional>

namespace quilterama {

// How QCOMPARE shows a cue: by its file.
inline char *toString(SoundCue cue)
{
    return qstrdup(SoundCueAsset(cue).toLatin1().constData());
}

} // namespace quilterama

namespace quilterama::testing {

class SilentSoundCues : public SoundCues
{
public:
    void play(SoundCue) override { }
};

class RecordingSoundCues : public SoundCues
{
public:
    void play(SoundCue cue) override
    {
        m_played.append(cue);
        if (onPlay)
            onPlay(cue);
    }

    QList<SoundCue> played() const { return m_played; }
    void clear() { m_played.clear(); }

    std::function<void(SoundCue)> onPlay;

private:
    QList<SoundCue> m_played;
};

} // namespace quilterama::testing
