// The win dialog.
#include "shell/WinDialog.h"

#include "media/AssetPaths.h"
#include "media/GameActions.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/SoundCues.h"
#include "toolkit/ActionControl.h"
#include "toolkit/Colours.h"
#include "toolkit/DesignName.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"

namespace quilterama {
namespace {

constexpr qreal kScoreLinePoints = 14;
constexpr qreal kSmallestScoreLinePoints = 8;

} // namespace

WinDialog::WinDialog(SoundCues &sounds, const AssetPaths &assets, const PlayerFiles &player,
                     const WinScore &score)
    : Form(Frame::FixedSingle, 9180, 6465, colour::White)
    , m_sounds(sounds)
    , m_assets(assets)
    , m_player(player)
    , m_score(score)
    , m_message(DesignNamed(new Label(client(), Qt::AlignHCenter), "Label1"))
    , m_scoreLine(DesignNamed(new Label(client(), Qt::AlignHCenter), "Label2"))
    , m_newGameButton(DesignNamed(new CommandButton(client()), "Command1"))
    , m_exitButton(DesignNamed(new CommandButton(client()), "Command1"))
    , m_innerFrame(
          DesignNamed(new Shape(client(), Shape::Kind::RoundedRectangle, 0x000000C0, 3), "Shape2"))
    , m_outerFrame(
          DesignNamed(new Shape(client(), Shape::Kind::RoundedRectangle, 0x00C00000, 3), "Shape1"))
{
    setObjectName(QStringLiteral("Form4"));
    m_message->Move(960, 480, 6015, 1095);
    m_message->setForeColor(0x00FF0000);
    m_message->setFontSize(48);
    // Between the message's one line and the new-game button, as wide as the frames leave it
    // while centred on the message.
    m_scoreLine->Move(330, 1290, 7275, 390);
    m_scoreLine->setForeColor(0x000000C0);
    m_scoreLine->setFontSize(kScoreLinePoints);

    designButtons();
    designKeys();
    m_innerFrame->Move(240, 240, 8655, 6015);
    m_outerFrame->Move(120, 120, 8895, 6255);
}

// Both buttons are designed at 24 points, which the load step makes 18.
void WinDialog::designButtons()
{
    m_newGameButton->Move(1800, 1680, 4335, 4215);
    m_newGameButton->setBackColor(0x00FFC0C0);
    m_newGameButton->setPicture(LoadBuiltInPicture(QStringLiteral(":/shell/new-game.jpg")));
    m_exitButton->Move(6720, 2880, 1575, 1695);
    m_exitButton->setBackColor(colour::White);
    m_exitButton->setPicture(LoadBuiltInPicture(QStringLiteral(":/shell/end.jpg")));
    for (CommandButton *button : {m_newGameButton, m_exitButton})
        button->setFontSize(24);
    connect(m_newGameButton, &Control::Click, this, &WinDialog::newGameRequested);
    connect(m_exitButton, &Control::Click, this, &WinDialog::exitRequested);
}

// Enter and Escape both mean a new game, whichever button has the focus, so that no stray key ends
// the program; Ctrl+Q is the end button's key.
void WinDialog::designKeys()
{
    using enum GameAction;
    constexpr ActionScreen screen = ActionScreen::WinDialog;
    BindActionKeys(this, screen, NewGame, this, &WinDialog::newGameRequested);
    BindActionKeys(this, screen, Exit, this, &WinDialog::exitRequested);
    BindActionKeys(this, screen, ShowStatistics, this, &WinDialog::statisticsRequested);
    BindActionKeys(this, screen, ReplaySolve, this, &WinDialog::replayRequested);
    BindActionKeys(this, screen, Retry, this, &WinDialog::sameShuffleRequested);
    BindActionKeys(this, screen, CopyCode, this, &WinDialog::copyCodeRequested);
}

void WinDialog::onLoad()
{
    Centre();
    emit boardDisableDue();
    const LanguageTexts texts = loadWinMessage();
    m_sounds.play(SoundCue::Won);
    m_message->setFontSize(36);
    for (CommandButton *button : {m_newGameButton, m_exitButton})
        button->setFontSize(18);
    nameControls(texts);
}

void WinDialog::nameControls(const LanguageTexts &texts)
{
    // The new game's keys, then those of the same shuffle again and of its code, which have no
    // button of their own.
    using enum GameAction;
    NameByAction(*m_newGameButton, ActionScreen::WinDialog, {NewGame, Retry, CopyCode}, texts);
    m_newGameButton->setAccessibleDescription(
        ActionTip(ActionScreen::WinDialog, {Retry, CopyCode}, texts));
    NameByAction(*m_exitButton, ActionScreen::WinDialog, {GameAction::Exit}, texts);
}

// Read anew at every win, so a file changed while the program runs shows at the next one; the
// texts go on to name the buttons.
LanguageTexts WinDialog::loadWinMessage()
{
    LanguageTexts texts = ReadLanguageFile(ChosenLanguageFile(m_assets, m_player));
    m_message->setCaption(texts[LanguageLine::WinMessage]);
    m_scoreLine->setCaption(WinScoreLine(texts, m_score));
    // A line that says much, a record and what it beat, is drawn smaller, and wraps at the least.
    m_scoreLine->setFontSizeToFit(kScoreLinePoints, kSmallestScoreLinePoints);
    return texts;
}

} // namespace quilterama
