// Loading the sound module.
#include "media/SoundModule.h"

#include "media/SoundCuesFactory.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include <utility>

namespace quilterama {

// Finds the plugin file next to the executable and turns it into cues, or into a null pointer with
// the loader's error text.
QString SoundModuleBesideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quilterama-sound.so");
}

LoadedSoundModule LoadSoundModule(const QString &path, AssetPaths assets,
                                  std::function<void()> alert)
{
    // Destroying the loader does not unload the library, so the cues' code stays in memory.
    QPluginLoader loader(path);
    auto *factory = qobject_cast<SoundCuesFactory *>(loader.instance());
    if (!factory)
        return {nullptr, loader.errorString()};
    return {factory->makeSoundCues(std::move(assets), std::move(alert)), {}};
}

} // namespace quilterama
