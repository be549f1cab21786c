// The splash screen.
#include "shell/Form1.h"

#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/SoundCues.h"
#include "toolkit/Colours.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Shape.h"

#include <QKeyEvent>

#include <cstdint>

namespace quilterama {
namespace {

struct CreditLine
{
    int index;
    int left;
    int top;
    int width;
    int height;
    std::uint32_t colour;
    const char16_t *caption;
    qreal designedPoints;
};

// In tab order: the version line, then the author credit's heading, name, address and date.
constexpr CreditLine kCreditLines[] = {
    {0, 1560, 6120, 3255, 495, 0x000000C0, u"Versión 2.0", 18},
    {4, 960, 6600, 4455, 375, 0x00404000, u"Creado por", 14.25},
    {1, 600, 7080, 5295, 375, 0x00800080, u"El equipo de Quilterama", 14.25},
    {2, 1440, 7560, 3255, 375, 0x00FF0000, u"hola@example.org", 14.25},
    {3, 720, 8040, 4815, 375, colour::SystemWindowText, u"Diciembre de 2026", 14.25},
};

} // namespace

Form1::Form1(SoundCues &sounds, const AssetPaths &assets, const PlayerFiles &player)
    : Form(Frame::FixedSingle, 6525, 8910, colour::White)
    , m_sounds(sounds)
    , m_assets(assets)
    , m_player(player)
    , Image1(new ImageControl(client()))
    , Label1(new Label(client()))
    , Label2(new Label(client(), Qt::AlignHCenter))
    , Shape2(new Shape(client(), Shape::Kind::Rectangle, 0x000000C0, 3))
    , Shape1(new Shape(client(), Shape::Kind::Rectangle, 0x00C00000, 2))
{
    Image1->Move(960, 1200, 4725, 4800);
    Image1->setPicture(LoadBuiltInPicture(QStringLiteral(":/shell/splash.bmp")));
    connect(Image1, &ImageControl::Click, this, &Form1::Image1_Click);

    Label1->Move(720, 360, 5415, 1095);
    Label1->setCaption(QStringLiteral("Quilterama"));
    Label1->setForeColor(0x00C00000);
    Label1->setFontSize(36);

    designCredits();
    Shape2->Move(120, 120, 6255, 8655);
    Shape1->Move(240, 240, 6015, 8415);
}

void Form1::designCredits()
{
    for (int i = 1; i <= 4; ++i)
        Label2.Load(i);
    for (const CreditLine &line : kCreditLines) {
        Label &label = Label2(line.index);
        label.Move(line.left, line.top, line.width, line.height);
        label.setForeColor(line.colour);
        label.setCaption(QString::fromUtf16(line.caption));
        label.setFontSize(line.designedPoints);
        label.setVisible(true);
    }
}

void Form1::onLoad()
{
    Centre();
    m_sounds.play(SoundCue::Start);
    Label1->setFontSize(36);
    for (int i = 0; i <= 4; ++i)
        Label2(i).setFontSize(14);
    NameControls();
}

void Form1::NameControls()
{
    const LanguageTexts texts = ReadLanguageFile(ChosenLanguageFile(m_assets, m_player));
    Image1->setAccessibleName(texts[LanguageLine::SplashPicture]);
    Image1->setAccessibleDescription(texts[LanguageLine::SplashDescription]);
}

// The picture is the splash's one control, so Enter or Space leads into the game as its click does.
void Form1::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        Image1_Click();
    else
        Form::keyPressEvent(event);
}

void Form1::Image1_Click()
{
    emit pictureClicked();
}

} // namespace quilterama
