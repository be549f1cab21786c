// The win dialog.
#include "shell/Form4.h"

#include "media/AssetPaths.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/SoundCues.h"
#include "toolkit/Colours.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"

#include <QShortcut>

namespace quilterama {

Form4::Form4(SoundCues &sounds, const AssetPaths &assets, const PlayerFiles &player,
             const WinScore &score)
    : Form(Frame::FixedSingle, 9180, 6465, colour::White)
    , m_sounds(sounds)
    , m_assets(assets)
    , m_player(player)
    , m_score(score)
    , Label1(new Label(client(), Qt::AlignHCenter))
    , Label2(new Label(client(), Qt::AlignHCenter))
    , Command1(new CommandButton(client()), [this](int index) { Command1_Click(index); })
    , Shape2(new Shape(client(), Shape::Kind::RoundedRectangle, 0x000000C0, 3))
    , Shape1(new Shape(client(), Shape::Kind::RoundedRectangle, 0x00C00000, 3))
{
    Label1->Move(960, 480, 6015, 1095);
    Label1->setForeColor(0x00FF0000);
    Label1->setFontSize(48);
    // Under the message's one line and centred on it, above the new-game button.
    Label2->Move(360, 1200, 7215, 405);
    Label2->setForeColor(0x000000C0);
    Label2->setFontSize(14);

    designButtons();
    designKeys();
    Shape2->Move(240, 240, 8655, 6015);
    Shape1->Move(120, 120, 8895, 6255);
}

void Form4::designButtons()
{
    CommandButton &newGame = Command1(0);
    newGame.Move(1800, 1680, 4335, 4215);
    newGame.setBackColor(0x00FFC0C0);
    newGame.setPicture(LoadBuiltInPicture(QStringLiteral(":/shell/new-game.jpg")));
    newGame.setFontSize(24);

    Command1.Load(1);
    CommandButton &end = Command1(1);
    end.Move(6720, 2880, 1575, 1695);
    end.setBackColor(colour::White);
    end.setPicture(LoadBuiltInPicture(QStringLiteral(":/shell/end.jpg")));
    end.setVisible(true);
}

// Enter and Escape both mean a new game, whichever button has the focus, so that no stray key ends
// the program; Ctrl+Q is the end button's key.
void Form4::designKeys()
{
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { Command1_Click(0); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            [this] { Command1_Click(1); });
}

void Form4::onLoad()
{
    Centre();
    emit boardDisableDue();
    const LanguageTexts texts = LoadWinMessage();
    m_sounds.play(SoundCue::Won);
    Label1->setFontSize(36);
    for (int i = 0; i <= 1; ++i)
        Command1(i).setFontSize(18);
    NameControls(texts);
}

void Form4::NameControls(const LanguageTexts &texts)
{
    Command1(0).setAccessibleName(texts[LanguageLine::NewGameButton]);
    Command1(1).setAccessibleName(texts[LanguageLine::ExitButton]);
}

void Form4::Command1_Click(int Index)
{
    if (Index == 0)
        emit newGameRequested();
    else if (Index == 1)
        emit exitRequested();
}

// Read anew at every win, so a file changed while the program runs shows at the next one; the
// texts go on to name the buttons.
LanguageTexts Form4::LoadWinMessage()
{
    LanguageTexts texts = ReadLanguageFile(ChosenLanguageFile(m_assets, m_player));
    Label1->setCaption(texts[LanguageLine::WinMessage]);
    Label2->setCaption(WinScoreLine(texts, m_score));
    return texts;
}

} // namespace quilterama
