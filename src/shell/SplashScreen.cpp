// The splash screen.
#include "shell/SplashScreen.h"

#include "media/GameActions.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/SoundCues.h"
#include "toolkit/ActionControl.h"
#include "toolkit/Colours.h"
#include "toolkit/DesignName.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Shape.h"

#include <QKeyEvent>

#include <cstdint>

namespace quilterama {
namespace {

// Builds the splash at fixed places and relays its input as two signals, one to go on into the
// game and one to exit. The constructor lays out the controls from the design's numbers. onLoad
// then centres the form, plays the start sound, sets the final font sizes and puts in the texts of
// the chosen language. The credit table drives both the layout and the captions, so a line's place
// and its words stay together.
struct CreditLine
{
    // The label's index in m_creditLines, not the row's place in the table: the heading stands
    // second here but is label 4.
    int index;
    int left;
    int top;
    int width;
    int height;
    std::uint32_t colour;
    LanguageLine caption;
    // Set while the form is built; onLoad replaces it with 14 before the captions go in.
    qreal designedPoints;
};

// In tab order: the version line, then the author credit's heading, name, address and date.
constexpr CreditLine kCreditLines[] = {
    {0, 1560, 6120, 3255, 495, 0x000000C0, LanguageLine::SplashVersion, 18},
    {4, 960, 6600, 4455, 375, 0x00404000, LanguageLine::SplashCreditHeading, 14.25},
    {1, 600, 7080, 5295, 375, 0x00800080, LanguageLine::SplashAuthor, 14.25},
    {2, 1440, 7560, 3255, 375, 0x00FF0000, LanguageLine::SplashAddress, 14.25},
    {3, 720, 8040, 4815, 375, colour::SystemWindowText, LanguageLine::SplashDate, 14.25},
};

} // namespace

SplashScreen::SplashScreen(SoundCues &sounds, const AssetPaths &assets, const PlayerFiles &player)
    : Form(Frame::FixedSingle, 6525, 8910, colour::White)
    , m_sounds(sounds)
    , m_assets(assets)
    , m_player(player)
    , m_picture(DesignNamed(new ImageControl(client()), "Image1"))
    , m_title(DesignNamed(new Label(client()), "Label1"))
    , m_creditLines(DesignNamed(new Label(client(), Qt::AlignHCenter), "Label2"))
    , m_outerFrame(
          DesignNamed(new Shape(client(), Shape::Kind::Rectangle, 0x000000C0, 3), "Shape2"))
    , m_innerFrame(
          DesignNamed(new Shape(client(), Shape::Kind::Rectangle, 0x00C00000, 2), "Shape1"))
{
    setObjectName(QStringLiteral("Form1"));
    m_picture->Move(960, 1200, 4725, 4800);
    m_picture->setPicture(LoadBuiltInPicture(QStringLiteral(":/shell/splash.bmp")));
    connect(m_picture, &ImageControl::Click, this, &SplashScreen::pictureClicked);

    m_title->Move(720, 360, 5415, 1095);
    m_title->setCaption(QStringLiteral("Quilterama"));
    m_title->setForeColor(0x00C00000);
    m_title->setFontSize(36);

    // Makes labels 1 to 4, which onLoad and showCredits index later.
    designCredits();
    BindActionKeys(this, ActionScreen::Splash, GameAction::Exit, this,
                   &SplashScreen::exitRequested);
    m_outerFrame->Move(120, 120, 6255, 8655);
    m_innerFrame->Move(240, 240, 6015, 8415);
}

void SplashScreen::designCredits()
{
    // Label 0 was handed to the array by the constructor, so loading starts at 1. The loop below
    // reaches index 4 and needs them loaded first.
    for (int i = 1; i <= 4; ++i)
        m_creditLines.Load(i);
    for (const CreditLine &line : kCreditLines) {
        Label &label = m_creditLines(line.index);
        label.Move(line.left, line.top, line.width, line.height);
        label.setForeColor(line.colour);
        label.setFontSize(line.designedPoints);
        label.setVisible(true);
    }
}

void SplashScreen::onLoad()
{
    Centre();
    m_sounds.play(SoundCue::Start);
    // These sizes win over the designed ones: the version line goes from 18 to 14 points, the
    // other credits from 14.25 to 14.
    m_title->setFontSize(36);
    for (int i = 0; i <= 4; ++i)
        m_creditLines(i).setFontSize(14);
    // Read here and not in the constructor, so that the language is the one chosen when the screen
    // loads.
    const LanguageTexts texts = ReadLanguageFile(ChosenLanguageFile(m_assets, m_player));
    showCredits(texts);
    nameControls(texts);
}

// The credits speak the player's language, as every other screen does.
void SplashScreen::showCredits(const LanguageTexts &texts)
{
    for (const CreditLine &line : kCreditLines)
        m_creditLines(line.index).setCaption(texts[line.caption]);
}

void SplashScreen::nameControls(const LanguageTexts &texts)
{
    NameByAction(*m_picture, ActionScreen::Splash, {GameAction::Start}, texts);
    m_picture->setAccessibleDescription(texts[LanguageLine::SplashDescription]);
}

// The picture is the splash's one control, so its keys lead into the game as its click does.
void SplashScreen::keyPressEvent(QKeyEvent *event)
{
    const std::optional<ActionKey> found
        = ActionOfKey(ActionScreen::Splash, event->key(), event->modifiers());
    // Emits the same signal as a click on the picture, so whoever listens needs one path for both.
    // A key with another action, or with none, goes on to the form.
    if (found && found->action == GameAction::Start)
        emit pictureClicked();
    else
        Form::keyPressEvent(event);
}

} // namespace quilterama
