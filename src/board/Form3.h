// The board screen. (Contract only: the board work fills it in.)
#pragma once

#include "core/GameSettings.h"
#include "core/RandomSource.h"
#include "shell/toolkit/Form.h"

namespace quilterama {

class AssetPaths;
class SoundCues;

class Form3 : public Form
{
    Q_OBJECT

public:
    Form3(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets, RandomSource &random);

signals:
    // Command9: the player wants another picture.
    void changePictureRequested();
    // Command5: the player ends the program.
    void exitRequested();
    // Timer2 ticked: the win dialog shows, before the timer is disabled.
    void winDialogDue();
};

} // namespace quilterama
