// The win dialog.
#include "shell/WinDialog.h"

#include "media/AssetPaths.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/SoundCues.h"
#include "toolkit/Colours.h"
#include "toolkit/DesignName.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"

#include <QShortcut>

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
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                &WinDialog::newGameRequested);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &WinDialog::exitRequested);
    connect(new QShortcut(QKeySequence(Qt::Key_S), this), &QShortcut::activated, this,
            &WinDialog::statisticsRequested);
    connect(new QShortcut(QKeySequence(Qt::Key_P), this), &QShortcut::activated, this,
            &WinDialog::replayRequested);
    connect(new QShortcut(QKeySequence(Qt::Key_R), this), &QShortcut::activated, this,
            &WinDialog::sameShuffleRequested);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), this), &QShortcut::activated, this,
            &WinDialog::copyCodeRequested);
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
    m_newGameButton->setAccessibleName(texts[LanguageLine::NewGameButton]);
    m_newGameButton->setAccessibleDescription(texts[LanguageLine::WinDialogKeys]);
    m_newGameButton->setToolTip(texts[LanguageLine::WinDialogKeys]);
    m_exitButton->setAccessibleName(texts[LanguageLine::ExitButton]);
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
