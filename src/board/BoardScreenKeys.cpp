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
    // A line held by the pointer answers only its own key, which lets it go back where it stood.
    if (m_drag) {
        event->accept();
        if (ActionOfKey(ActionScreen::HeldLine, event->key(), event->modifiers()))
            cancelDrag();
        return;
    }
    const BoardKeyAction action
        = m_keyboard.press(event->key(), event->modifiers(), event->isAutoRepeat());
    if (!action.action) {
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
    keyPressed(action);
}

void BoardScreen::keyPressed(const BoardKeyAction &action)
{
    if (!action.action)
        return;
    showCursor();
    switch (*action.action) {
    case GameAction::ShiftLine:
        playerMove(PlayerMove::single(action.shift));
        break;
    case GameAction::TogglePreview:
        if (m_preview->Visible())
            previewClicked();
        else
            tileClicked(0);
        break;
    case GameAction::HidePreview:
        previewClicked();
        break;
    case GameAction::Undo:
        playerMove(PlayerMove::undo());
        break;
    case GameAction::Redo:
        playerMove(PlayerMove::redo());
        break;
    case GameAction::Shuffle:
        shuffleClicked();
        break;
    case GameAction::Borders:
        bordersClicked();
        break;
    case GameAction::ChangePicture:
        emit changePictureRequested();
        break;
    case GameAction::Exit:
        emit exitRequested();
        break;
    case GameAction::ShowKeyHelp:
        showKeyHelp();
        break;
    case GameAction::Hint:
        showHint();
        break;
    case GameAction::Numbers:
        numbersToggled();
        break;
    case GameAction::ShowStatistics:
        emit statisticsRequested();
        break;
    case GameAction::MoveCursor:
        tellReader(QString());
        break;
    case GameAction::Retry:
        dealAgain();
        break;
    case GameAction::CopyCode:
        copyCode();
        break;
    case GameAction::PasteCode:
        emit pasteCodeRequested();
        break;
    default: // the other screens' actions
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
