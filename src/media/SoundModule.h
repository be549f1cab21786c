// Loading the sound module, the one part of the program that links Qt Multimedia and the sound
// server's libraries, so that the first window can paint without them.
#pragma once

#include "media/AssetPaths.h"
#include "media/SoundCues.h"

#include <QString>

#include <functional>
#include <memory>

namespace quilterama {

// The module's file beside the program: the build's bin folder, or the installed program's.
QString SoundModuleBesideProgram();

struct LoadedSoundModule
{
    std::unique_ptr<SoundCues> cues; // null when the module could not be loaded
    QString error; // why not, for the terminal
};

// The cues of the module at path, made for assets and alert (SoundCuesFactory). The module stays
// loaded until the program ends, so its cues never outlive their code.
LoadedSoundModule LoadSoundModule(const QString &path, AssetPaths assets,
                                  std::function<void()> alert);

} // namespace quilterama
