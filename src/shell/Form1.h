// The splash screen: the title, a picture that leads into the game, and the credits.
#pragma once

#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

namespace quilterama {

class AssetPaths;
class PlayerFiles;
class ImageControl;
class Shape;
class SoundCues;

class Form1 : public Form
{
    Q_OBJECT

public:
    Form1(SoundCues &sounds, const AssetPaths &assets, const PlayerFiles &player);

signals:
    // Image1 was clicked: the chooser shows.
    void pictureClicked();

protected:
    void onLoad() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void designCredits();
    void NameControls();
    void Image1_Click();

    SoundCues &m_sounds;
    const AssetPaths &m_assets;
    const PlayerFiles &m_player;
    ImageControl *Image1;
    Label *Label1;
    ControlArray<Label> Label2;
    Shape *Shape2;
    Shape *Shape1;
};

} // namespace quilterama
