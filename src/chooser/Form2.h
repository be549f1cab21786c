// The chooser screen. (Contract only: the chooser work fills it in.)
#pragma once

#include "core/GameSettings.h"
#include "shell/toolkit/Form.h"

namespace quilterama {

class AssetPaths;
class SoundCues;

class Form2 : public Form
{
    Q_OBJECT

public:
    Form2(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets);

signals:
    // The load step has set up the settings: the splash screen goes.
    void splashUnloadDue();
    // A picture was chosen and stored in the settings: the board is enabled and shown.
    void pictureChosen();
    // The chooser was unloaded: the program ends.
    void unloaded();
};

} // namespace quilterama
