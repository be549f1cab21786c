// The splash screen: the title, a picture that leads into the game, and the credits.
#pragma once

#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

namespace quilterama {

class AssetPaths;
class LanguageTexts;
class PlayerFiles;
class ImageControl;
class Shape;
class SoundCues;

class SplashScreen : public Form
{
    Q_OBJECT

public:
    SplashScreen(SoundCues &sounds, const AssetPaths &assets, const PlayerFiles &player);

signals:
    // The picture was clicked, or Enter or Space pressed: the chooser shows.
    void pictureClicked();
    // Ctrl+Q: the player ends the program.
    void exitRequested();

protected:
    void onLoad() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void designCredits();
    void showCredits(const LanguageTexts &texts);
    void nameControls(const LanguageTexts &texts);

    SoundCues &m_sounds;
    const AssetPaths &m_assets;
    const PlayerFiles &m_player;
    ImageControl *const m_picture;
    Label *const m_title;
    // The version line (0), then the author credit's name (1), address (2), date (3) and its
    // heading (4).
    ControlArray<Label> m_creditLines;
    Shape *const m_outerFrame;
    Shape *const m_innerFrame;
};

} // namespace quilterama
