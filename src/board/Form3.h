// The board screen: the chosen picture cut into tiles, the arrow strips that slide its lines,
// the corner commands, and the timers that shuffle a new board and announce a solved one.
#pragma once

#include "board/BoardHint.h"
#include "board/BoardKeyboard.h"
#include "board/BoardLayout.h"
#include "board/LineDrag.h"
#include "board/SlidePacing.h"
#include "core/GameSettings.h"
#include "core/MoveHistory.h"
#include "core/RandomSource.h"
#include "core/Shift.h"
#include "core/SlotGrid.h"
#include "media/LoadedPicture.h"
#include "toolkit/CommandButton.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quilterama {

class AssetPaths;
class BoardScore;
class KeyHelpWindow;
class KeyboardCursorView;
class PlayerFiles;
class LanguageTexts;
class LineSlide;
class SoundCues;
class TileShadow;

class Form3 : public Form
{
    Q_OBJECT

public:
    // What the board is busy with; a shuffle's shifts count as shuffling.
    enum class Work { Idle, Sliding, Shuffling, SolvedWaiting };

    Form3(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets,
          const PlayerFiles &player, RandomSource &random);
    ~Form3() override;

    Work work() const { return m_work; }
    const SlotGrid &slotGrid() const { return m_slotGrid; }
    const BoardKeyboard &keyboard() const { return m_keyboard; }
    const KeyboardCursorView &cursorView() const { return *m_cursorView; }
    // The key help while it is open, or none.
    const KeyHelpWindow *keyHelp() const;
    // Tests slide faster than a player could follow; zero shows each slide in one frame.
    void setSlideDuration(std::chrono::nanoseconds duration) { m_slideDuration = duration; }

    // The picture the next build shows, as LoadBoardPicture decodes it; the board only ever gets
    // pictures that decoded.
    void setChosenPicture(LoadedPicture picture);
    // A newly chosen picture: the board is torn down and built anew for the current settings and
    // the chosen picture, and shuffled a second later.
    void RebuildBoard();
    // Every move the player makes, whatever made it: it can be undone, the preview goes, the
    // shift cue plays, the line slides and the solved test follows.
    void playerShift(const Shift &shift);
    // The player's shifts since the shuffle, for undo and redo.
    const MoveHistory &history() const { return m_history; }
    // The line a player is dragging now, if any.
    const std::optional<LineDrag> &drag() const { return m_drag; }

    // The moves, time and hints of the game on the board.
    const BoardScore &score() const { return *m_score; }
    BoardScore &score() { return *m_score; }
    const BoardHint &hint() const { return m_hint; }

    // The designed controls, in tab order.
    ControlArray<CommandButton> Command1; // up arrows, one above each column
    ControlArray<CommandButton> Command2; // left arrows, one beside each row
    ControlArray<CommandButton> Command3; // right arrows
    ControlArray<CommandButton> Command4; // down arrows
    CommandButton *const Command5; // exit
    ControlArray<PictureBox> Picture1; // the tiles: Picture1(k) is tile k
    PictureBox *const Picture2; // the stretched picture, shown over the board as preview
    CommandButton *const Command6; // shuffle
    CommandButton *const Command8; // tile borders on and off
    CommandButton *const Command9; // change picture
    PictureBox *const Picture3; // the picture as read from its file; never shown
    Timer *const Timer1; // shuffles a second after a build
    Timer *const Timer2; // the win dialog, two seconds after the solving shift

signals:
    // Command9: the player wants another picture.
    void changePictureRequested();
    // Command5: the player ends the program.
    void exitRequested();
    // Timer2 ticked: the win dialog shows, before the timer is disabled.
    void winDialogDue();
    // A player's shift solved the board; its score is final.
    void gameSolved();

protected:
    void onLoad() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A right-click anywhere on the board shows the next move, as H does.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void Command1_Click(int Index);
    void Command2_Click(int Index);
    void Command3_Click(int Index);
    void Command4_Click(int Index);
    void Command5_Click();
    void Command6_Click();
    void Command8_Click();
    void Command9_Click();
    void Picture1_Click(int Index);
    void Picture2_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Form_KeyDown(const BoardKeyAction &action);
    bool Picture1_MouseDown(int Index, const QMouseEvent &event);
    bool Picture1_MouseMove(const QMouseEvent &event);
    bool Picture1_MouseUp();

    void BuildBoard();
    void StretchPictureToBoard(const BoardLayout &board);
    void PlaceTiles(const BoardLayout &board);
    void EnableArrows();
    void LayOutColumnStrip(ControlArray<CommandButton> &strip, const TwipRect &first);
    void LayOutRowStrip(ControlArray<CommandButton> &strip, const TwipRect &first);
    void PlaceCornerButtons(const BoardLayout &board);
    void NameControls(const LanguageTexts &texts);
    void PaintTiles();
    void PlacePreview();
    void TearDownBoard();
    void LoadCornerPictures();

    void NotePlayerShift(const Shift &shift);
    void MoveLine(const Shift &shift);
    void CountPlayerMove();
    void ShiftGrid(const Shift &shift);
    void UndoShift();
    void RedoShift();
    void SlideLine(const Shift &shift);
    void MoveLineAlong(LineSlide &line, int from, int to, int steps);
    std::vector<PictureBox *> TilesOfLine(const Shift &shift);
    void Shuffle();
    void CheckSolved();
    void KeyboardShift(const Shift &shift);
    void ShowCursor();
    void ShowKeyHelp();
    void WatchTile(PictureBox &tile);
    void ShowDraggedLine();
    void DropLine();
    void CancelDrag();
    void ShowHint();
    ControlArray<CommandButton> &ArrowsOf(Shift::Direction direction);

    // The entering part of a tile that wraps during a slide.
    TileShadow *const m_shadow;
    GameSettings &m_settings;
    SoundCues &m_sounds;
    const AssetPaths &m_assets;
    const PlayerFiles &m_player;
    RandomSource &m_random;

    SlotGrid m_slotGrid;
    std::int16_t SelectedLine = 0;
    // The grid size of the board that exists; every board operation works on it, so a size
    // changed in the chooser since the build never reaches a tile that does not exist.
    std::uint8_t BuiltColumns = 0;
    std::uint8_t BuiltRows = 0;
    bool BordersShown = false;

    MoveHistory m_history;
    BoardKeyboard m_keyboard;
    KeyboardCursorView *const m_cursorView;
    KeyHelpWindow *m_keyHelp = nullptr; // made when first asked for
    std::optional<LineDrag> m_drag;
    // The dragged line's tiles, from the moment the drag takes its row or column.
    std::unique_ptr<LineSlide> m_draggedLine;
    // Where the pointer was pressed, in device-independent pixels of the screen.
    QPointF m_dragStart;
    // A drag given up while the button is still down: its release is no click.
    bool m_releaseTaken = false;

    Work m_work = Work::Idle;
    std::chrono::nanoseconds m_slideDuration = kSlideDuration;
    BoardScore *const m_score;
    BoardHint m_hint;
};

} // namespace quilterama
