// The program's sound cues. (Silent stand-in until the sound work lands.)
#pragma once

#include "shell/toolkit/AssetPaths.h"
#include "shell/toolkit/SoundCues.h"

#include <QObject>

namespace quilterama {

class QtSoundCues : public QObject, public SoundCues
{
public:
    explicit QtSoundCues(AssetPaths, QObject *parent = nullptr)
        : QObject(parent)
    { }

    void play(const QString &) override { }
};

} // namespace quilterama
