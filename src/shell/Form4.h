// The win dialog: the message from the language file with the game's score under it, and the
// new-game and end buttons.
#pragma once

#include "media/LanguageFile.h"
#include "shell/WinScore.h"
#include "toolkit/CommandButton.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"

namespace quilterama {

class AssetPaths;
class Label;
class PlayerFiles;
class Shape;
class SoundCues;

class Form4 : public Form
{
    Q_OBJECT

public:
    Form4(SoundCues &sounds, const AssetPaths &assets, const PlayerFiles &player,
          const WinScore &score);

signals:
    // The load step has centred the dialog: the board behind it stops taking input.
    void boardDisableDue();
    // Command1(0): the chooser shows and the dialog goes.
    void newGameRequested();
    // Command1(1): the player ends the program.
    void exitRequested();

protected:
    void onLoad() override;

private:
    void designButtons();
    void designKeys();
    void Command1_Click(int Index);
    LanguageTexts LoadWinMessage();
    void NameControls(const LanguageTexts &texts);

    SoundCues &m_sounds;
    const AssetPaths &m_assets;
    const PlayerFiles &m_player;
    const WinScore m_score;
    Label *Label1;
    Label *Label2; // the score line
    ControlArray<CommandButton> Command1;
    Shape *Shape2;
    Shape *Shape1;
};

} // namespace quilterama
