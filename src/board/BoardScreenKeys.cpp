// The board screen's keys: the cursor, shifts at the cursor, undo and redo, the preview, the
// corner buttons' shortcuts and the key help.
#include "board/BoardScreen.h"

#include "board/KeyHelp.h"
#include "board/KeyboardCursorView.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "toolkit/Twips.h"

#include <QKeyEvent>

namespace quilterama {

const KeyHelpWindow *BoardScreen::keyHelp() const
{
    return m_keyHelp && m_keyHelp->isVisible() ? m_keyHelp : nullptr;
}

// Keys pressed during a slide wait with the clicks (HeldInput), and come here after it in the
// order they were pressed.
void BoardScreen::keyPressEvent(QKeyEvent *event)
{
    // A line held by the pointer answers only Escape, which lets it go back where it stood.
    if (m_drag) {
        event->accept();
        if (event->key() == Qt::Key_Escape)
            cancelDrag();
        return;
    }
    const BoardKeyAction action
        = m_keyboard.press(event->key(), event->modifiers(), event->isAutoRepeat());
    if (action.kind == BoardKeyAction::Kind::None) {
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
    keyPressed(action);
}

void BoardScreen::keyPressed(const BoardKeyAction &action)
{
    using Kind = BoardKeyAction::Kind;
    if (action.kind != Kind::None)
        showCursor();
    switch (action.kind) {
    case Kind::None:
        break;
    case Kind::CursorMoved:
        tellReader(QString());
        break;
    case Kind::Shift:
        playerMove(PlayerMove::single(action.shift));
        break;
    case Kind::TogglePreview:
        if (m_preview->Visible())
            previewClicked();
        else
            tileClicked(0);
        break;
    case Kind::HidePreview:
        previewClicked();
        break;
    case Kind::Undo:
        playerMove(PlayerMove::undo());
        break;
    case Kind::Redo:
        playerMove(PlayerMove::redo());
        break;
    case Kind::Shuffle:
        shuffleClicked();
        break;
    case Kind::Borders:
        bordersClicked();
        break;
    case Kind::ChangePicture:
        emit changePictureRequested();
        break;
    case Kind::Exit:
        emit exitRequested();
        break;
    case Kind::KeyHelp:
        showKeyHelp();
        break;
    case Kind::Hint:
        showHint();
        break;
    case Kind::Numbers:
        numbersToggled();
        break;
    case Kind::Statistics:
        emit statisticsRequested();
        break;
    case Kind::DealAgain:
        dealAgain();
        break;
    case Kind::CopyCode:
        copyCode();
        break;
    case Kind::PasteCode:
        emit pasteCodeRequested();
        break;
    }
}

void BoardScreen::showCursor()
{
    m_cursorView->showAt(LayOutBoard(ScreenWidth(), ScreenHeight(), columns(), rows()),
                         m_keyboard.column(), m_keyboard.row());
}

void BoardScreen::showKeyHelp()
{
    // Made anew each time: the list shows the code of the game on the board now.
    delete m_keyHelp;
    m_keyHelp = new KeyHelpWindow(
        this, KeyHelpFrom(ReadLanguageFile(ChosenLanguageFile(m_assets, m_player)), shuffleCode()),
        KeyHelpPoints(ScreenHeight()));
    m_keyHelp->Show();
}

} // namespace quilterama
