// Sound cues that only remember which cues were asked for, so tests can check when each plays.
#pragma once

#include "toolkit/SoundCues.h"

#include <QStringList>

namespace quilterama {

class RecordingSoundCues : public SoundCues
{
public:
    void play(const QString &relativeName) override { m_played.append(relativeName); }

    QStringList played() const { return m_played; }
    void clear() { m_played.clear(); }

private:
    QStringList m_played;
};

} // namespace quilterama
