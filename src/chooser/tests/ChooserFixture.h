// What the chooser's tests share: the chooser loaded over a program folder they fill.
#pragma once

#include "chooser/ChooserScreen.h"
#include "core/GameSettings.h"
#include "media/AssetPaths.h"
#include "media/PlayerFiles.h"
#include "support/Clicks.h"
#include "support/ProgramFolder.h"
#include "support/SoundCueDoubles.h"

#include <functional>
#include <memory>

namespace quilterama::testing {

// The chooser over a program folder, loaded and shown as the screen flow shows it. The settings
// start far from their load values, so that what the load step sets shows.
class Chooser
{
public:
    // beforeLoad runs between the creation and the load step, to watch the load.
    explicit Chooser(const ProgramFolder &folder,
                     const std::function<void(Chooser &)> &beforeLoad = {})
        : assets(folder.assets())
        , player(folder.player())
    {
        settings.ColumnCount = 7;
        settings.RowCount = 6;
        settings.ShuffleMoves = 20;
        form = std::make_unique<ChooserScreen>(settings, sounds, assets, player);
        if (beforeLoad)
            beforeLoad(*this);
        form->load();
        form->Show();
    }

    GameSettings settings;
    RecordingSoundCues sounds;
    AssetPaths assets;
    PlayerFiles player;
    std::unique_ptr<ChooserScreen> form;
};

} // namespace quilterama::testing
