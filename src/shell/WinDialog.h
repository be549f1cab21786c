// The win dialog: the message from the language file with the game's score under it, and the
// new-game and end buttons.
#pragma once

#include "media/LanguageFile.h"
#include "shell/WinScore.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"

namespace quilterama {

class AssetPaths;
class Label;
class PlayerFiles;
class Shape;
class SoundCues;

class WinDialog : public Form
{
    Q_OBJECT

public:
    WinDialog(SoundCues &sounds, const AssetPaths &assets, const PlayerFiles &player,
              const WinScore &score);

signals:
    // The load step has centred the dialog: the board behind it stops taking input.
    void boardDisableDue();
    // The new-game button, Enter or Escape: the chooser shows and the dialog goes.
    void newGameRequested();
    // The exit button or Ctrl+Q: the player ends the program.
    void exitRequested();
    // S: the statistics of the game's grid and level.
    void statisticsRequested();
    // P: the replay of the game just won.
    void replayRequested();
    // R: the same shuffle again on the board behind.
    void sameShuffleRequested();
    // Ctrl+C: the game's shuffle code to the clipboard.
    void copyCodeRequested();

protected:
    void onLoad() override;

private:
    void designButtons();
    void designKeys();
    LanguageTexts loadWinMessage();
    void nameControls(const LanguageTexts &texts);

    SoundCues &m_sounds;
    const AssetPaths &m_assets;
    const PlayerFiles &m_player;
    const WinScore m_score;
    Label *const m_message;
    Label *const m_scoreLine;
    CommandButton *const m_newGameButton;
    CommandButton *const m_exitButton;
    Shape *const m_innerFrame;
    Shape *const m_outerFrame;
};

} // namespace quilterama
