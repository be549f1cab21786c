// The board screen's keys: the cursor, shifts at the cursor through the arrows' own path, undo
// and redo, the preview, the corner buttons' shortcuts and the key help.
#include "board/Form3.h"

#include "board/KeyHelp.h"
#include "board/KeyboardCursorView.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "toolkit/Twips.h"

#include <QKeyEvent>

namespace quilterama {

const KeyHelpWindow *Form3::keyHelp() const
{
    return m_keyHelp && m_keyHelp->isVisible() ? m_keyHelp : nullptr;
}

// Keys pressed during a slide wait in the window system's queue like clicks, and come here
// after it in the order they were pressed.
void Form3::keyPressEvent(QKeyEvent *event)
{
    // A line held by the pointer answers only Escape, which lets it go back where it stood.
    if (m_drag) {
        event->accept();
        if (event->key() == Qt::Key_Escape)
            CancelDrag();
        return;
    }
    const BoardKeyAction action
        = m_keyboard.press(event->key(), event->modifiers(), event->isAutoRepeat());
    if (action.kind == BoardKeyAction::Kind::None) {
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
    Form_KeyDown(action);
}

void Form3::Form_KeyDown(const BoardKeyAction &action)
{
    using Kind = BoardKeyAction::Kind;
    if (action.kind != Kind::None)
        ShowCursor();
    switch (action.kind) {
    case Kind::None:
    case Kind::CursorMoved:
        break;
    case Kind::Shift:
        KeyboardShift(action.shift);
        break;
    case Kind::TogglePreview:
        if (Picture2->Visible())
            Picture2_Click();
        else
            Picture1_Click(0);
        break;
    case Kind::HidePreview:
        Picture2_Click();
        break;
    case Kind::Undo:
        UndoShift();
        break;
    case Kind::Redo:
        RedoShift();
        break;
    case Kind::Shuffle:
        Command6_Click();
        break;
    case Kind::Borders:
        Command8_Click();
        break;
    case Kind::ChangePicture:
        Command9_Click();
        break;
    case Kind::Exit:
        Command5_Click();
        break;
    case Kind::KeyHelp:
        ShowKeyHelp();
        break;
    case Kind::Hint:
        ShowHint();
        break;
    }
}

// Only what a click on the arrow at the line's end would do, and only while that arrow takes
// clicks: after the solving shift the keys shift nothing either.
void Form3::KeyboardShift(const Shift &shift)
{
    ControlArray<CommandButton> &arrows = ArrowsOf(shift.direction);
    if (arrows.isLoaded(shift.line) && arrows(shift.line).Enabled())
        playerShift(shift);
}

// The reverse slide, with the cue and the solved test as any move has them.
void Form3::UndoShift()
{
    if (const std::optional<Shift> reverse = m_history.undo())
        MoveLine(*reverse);
}

void Form3::RedoShift()
{
    if (const std::optional<Shift> again = m_history.redo())
        MoveLine(*again);
}

void Form3::ShowCursor()
{
    m_cursorView->showAt(LayOutBoard(ScreenWidth(), ScreenHeight(), BuiltColumns, BuiltRows),
                         m_keyboard.column(), m_keyboard.row());
}

void Form3::ShowKeyHelp()
{
    if (!m_keyHelp)
        m_keyHelp = new KeyHelpWindow(
            this, KeyHelpFrom(ReadLanguageFile(ChosenLanguageFile(m_assets, m_player))));
    m_keyHelp->Show();
}

} // namespace quilterama
