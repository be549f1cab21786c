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

class BoardScreen : public Form
{
    Q_OBJECT

public:
    // What the board is busy with; a shuffle's shifts count as shuffling.
    enum class Work { Idle, Sliding, Shuffling, SolvedWaiting };

    BoardScreen(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets,
                const PlayerFiles &player, RandomSource &random);
    ~BoardScreen() override;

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
    void rebuildBoard();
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

    // The designed controls, for the flow and the tests.
    const ControlArray<CommandButton> &upArrows() const { return m_upArrows; }
    const ControlArray<CommandButton> &leftArrows() const { return m_leftArrows; }
    const ControlArray<CommandButton> &rightArrows() const { return m_rightArrows; }
    const ControlArray<CommandButton> &downArrows() const { return m_downArrows; }
    CommandButton *exitButton() const { return m_exitButton; }
    const ControlArray<PictureBox> &tiles() const { return m_tiles; }
    PictureBox *preview() const { return m_preview; }
    CommandButton *shuffleButton() const { return m_shuffleButton; }
    CommandButton *bordersButton() const { return m_bordersButton; }
    CommandButton *changePictureButton() const { return m_changePictureButton; }
    PictureBox *picture() const { return m_picture; }
    Timer *shuffleTimer() const { return m_shuffleTimer; }
    Timer *winTimer() const { return m_winTimer; }

signals:
    // The change-picture button or its key: the player wants another picture.
    void changePictureRequested();
    // The exit button or its key: the player ends the program.
    void exitRequested();
    // The win timer ticked: the win dialog shows, before the timer is disabled.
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
    void upArrowClicked(int index);
    void leftArrowClicked(int index);
    void rightArrowClicked(int index);
    void downArrowClicked(int index);
    void shuffleClicked();
    void bordersClicked();
    void tileClicked(int index);
    void previewClicked();
    void shuffleTimerTicked();
    void winTimerTicked();
    void keyPressed(const BoardKeyAction &action);
    bool tilePressed(int index, const QMouseEvent &event);
    bool pointerMoved(const QMouseEvent &event);
    bool pointerReleased();

    void buildBoard();
    void stretchPictureToBoard(const BoardLayout &board);
    void placeTiles(const BoardLayout &board);
    void enableArrows();
    void layOutColumnStrip(ControlArray<CommandButton> &strip, const TwipRect &first);
    void layOutRowStrip(ControlArray<CommandButton> &strip, const TwipRect &first);
    void placeCornerButtons(const BoardLayout &board);
    void nameControls(const LanguageTexts &texts);
    void paintTiles();
    void placePreview();
    void tearDownBoard();
    void loadCornerPictures();

    void notePlayerShift(const Shift &shift);
    void moveLine(const Shift &shift);
    void countPlayerMove();
    void shiftGrid(const Shift &shift);
    void undoShift();
    void redoShift();
    void slideLine(const Shift &shift);
    void moveLineAlong(LineSlide &line, int from, int to, int steps);
    std::vector<PictureBox *> tilesOfLine(const Shift &shift);
    void shuffle();
    void checkSolved();
    void keyboardShift(const Shift &shift);
    void showCursor();
    void showKeyHelp();
    void watchTile(PictureBox &tile);
    void showDraggedLine();
    void dropLine();
    void cancelDrag();
    void showHint();
    ControlArray<CommandButton> &arrowsOf(Shift::Direction direction);

    // The designed controls, in tab order.
    ControlArray<CommandButton> m_upArrows; // one above each column
    ControlArray<CommandButton> m_leftArrows; // one beside each row
    ControlArray<CommandButton> m_rightArrows;
    ControlArray<CommandButton> m_downArrows;
    CommandButton *const m_exitButton;
    ControlArray<PictureBox> m_tiles; // m_tiles(k) is tile k
    PictureBox *const m_preview; // the stretched picture, shown over the board
    CommandButton *const m_shuffleButton;
    CommandButton *const m_bordersButton; // tile borders on and off
    CommandButton *const m_changePictureButton;
    PictureBox *const m_picture; // the picture as read from its file; never shown
    Timer *const m_shuffleTimer; // shuffles a second after a build
    Timer *const m_winTimer; // the win dialog, two seconds after the solving shift

    // The entering part of a tile that wraps during a slide.
    TileShadow *const m_shadow;
    GameSettings &m_settings;
    SoundCues &m_sounds;
    const AssetPaths &m_assets;
    const PlayerFiles &m_player;
    RandomSource &m_random;

    SlotGrid m_slotGrid;
    // The grid size of the board that exists; every board operation works on it, so a size
    // changed in the chooser since the build never reaches a tile that does not exist.
    std::uint8_t m_builtColumns = 0;
    std::uint8_t m_builtRows = 0;
    bool m_bordersShown = false;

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
