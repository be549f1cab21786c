// The board screen: the chosen picture cut into tiles, the arrow strips that slide its lines,
// the corner commands, and the timers that shuffle a new board and announce a solved one. It
// asks the game on the board (BoardGame) and shows its answers.
#pragma once

#include "board/BoardClock.h"
#include "board/BoardKeyboard.h"
#include "board/BoardLayout.h"
#include "board/LineAnimator.h"
#include "board/LineDrag.h"
#include "board/ParSearch.h"
#include "core/BoardGame.h"
#include "core/GameSettings.h"
#include "core/PlayerMove.h"
#include "core/RandomSource.h"
#include "core/Records.h"
#include "core/Shift.h"
#include "core/ShuffleCode.h"
#include "core/SlotGrid.h"
#include "media/LanguageFile.h"
#include "media/LoadedPicture.h"
#include "toolkit/CommandButton.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"
#include "toolkit/HeldInput.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace quilterama {

class AssetPaths;
class HintFlash;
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
    BoardScreen(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets,
                const PlayerFiles &player, RandomSource &random);
    ~BoardScreen() override;

    // The game on the board: its position, phase, history and score.
    const BoardGame &game() const { return m_game; }
    const SlotGrid &slotGrid() const { return m_game.grid(); }
    // No line slides and no input waits for one.
    bool isIdle() const { return m_animator.isIdle(); }
    // The win dialog has opened over the game: the board waits for the next picture.
    bool gameOver() const { return m_game.over(); }
    // The moves, time and hints of the game so far.
    GameResult result() const;
    // The fewest moves that solve the last deal, once the search in the background has found it.
    std::optional<int> par() const { return m_parSearch.par(); }
    const BoardKeyboard &keyboard() const { return m_keyboard; }
    const KeyboardCursorView &cursorView() const { return *m_cursorView; }
    // The key help while it is open, or none.
    const KeyHelpWindow *keyHelp() const;
    const HintFlash &hintFlash() const { return *m_hintFlash; }
    BoardClock &clock() { return m_clock; }
    // Tests slide faster than a player could follow; zero lands each slide at once.
    void setSlideDuration(std::chrono::nanoseconds duration) { m_animator.setDuration(duration); }

    // The picture the next build shows, as LoadBoardPicture decodes it; the board only ever gets
    // pictures that decoded.
    void setChosenPicture(LoadedPicture picture);
    // A newly chosen picture: the board is torn down and built anew for the current settings and
    // the chosen picture, and shuffled a second later.
    void rebuildBoard();
    // A game kept across quitting, on a board built for its grid and picture: the board shows it
    // as it was, and no shuffle comes.
    void resumeGame(const BoardGame &game);
    // The shuffle due after the build deals the seed's arrangement (a shuffle code's) instead of
    // a fresh one; the shuffle button's later shuffles are fresh again.
    void dealNextFrom(std::uint32_t seed);
    // The same shuffle again from its start (R here, or in the win dialog): its moves, time and
    // undo history begin anew, and it sets no record. Refused in the win wait.
    void dealAgain();
    // The picture as a shuffle code names it, once the flow knows it; none while it is unknown.
    void setCodePicture(std::optional<ShuffleCode::Picture> picture);
    // The code of the game's shuffle on its picture; empty where it has none.
    QString shuffleCode() const;
    // The line a player is dragging now, if any.
    const std::optional<LineDrag> &drag() const { return m_drag; }
    // Each tile shows its home number in a corner.
    bool numbersShown() const { return m_numbersShown; }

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
    // A player's move solved the board and has landed; its score is final.
    void gameSolved();
    // S: the statistics of this grid and level.
    void statisticsRequested();
    // The game changed (a move, a shuffle, a deal, a hint counted): it is kept anew.
    void gameChanged();
    // Ctrl+V: the player wants the shuffle of the code on the clipboard.
    void pasteCodeRequested();

protected:
    void onLoad() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A right-click anywhere on the board shows the next move, as H does.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Tab moves nothing: the focus stays on the cursor's tile, as the board's keys are its own.
    bool focusNextPrevChild(bool next) override;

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
    int columns() const { return m_game.grid().columns(); }
    int rows() const { return m_game.grid().rows(); }

    void playerMove(const PlayerMove &move);
    BoardGame::Outcome enterMove(const PlayerMove &move);
    void showWhenLanded(const BoardGame::Outcome &outcome);
    void showSolved();
    void shuffle();
    void openWinDialog();
    void followBoard();
    void showCursor();
    void showKeyHelp();
    void watchTile(PictureBox &tile);
    void showDraggedLine();
    void dropLine();
    void cancelDrag();
    void showHint();
    void searchPar();
    void copyCode();
    void placeTilesOn(const SlotGrid &grid);
    ControlArray<CommandButton> &arrowsOf(Shift::Direction direction);
    // For a screen reader: every tile named by where it stands, and the focus on the cursor's,
    // which tells the news too (none when empty) until the next call.
    void tellReader(const QString &news);
    void showNumbers();
    void numbersToggled();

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
    Timer *const m_winTimer; // the win dialog, two seconds after the solving move has landed

    // The entering part of a tile that wraps during a slide.
    TileShadow *const m_shadow;
    GameSettings &m_settings;
    SoundCues &m_sounds;
    const AssetPaths &m_assets;
    const PlayerFiles &m_player;
    RandomSource &m_random;

    // The game on the board that exists, built for its grid size: a size changed in the
    // chooser since the build never reaches a tile that does not exist.
    BoardGame m_game;
    bool m_bordersShown = false;

    BoardKeyboard m_keyboard;
    KeyboardCursorView *const m_cursorView;
    KeyHelpWindow *m_keyHelp = nullptr; // made anew each time it is asked for
    std::optional<LineDrag> m_drag;
    // The dragged line's tiles, from the moment the drag takes its row or column.
    std::unique_ptr<LineSlide> m_draggedLine;
    // Where the pointer was pressed, in device-independent pixels of the screen.
    QPointF m_dragStart;
    // A drag given up while the button is still down: its release is no click.
    bool m_releaseTaken = false;

    // The game has moved at once; the tiles catch up, and input waits for them.
    LineAnimator m_animator;
    HeldInput m_heldInput;
    BoardClock m_clock;
    HintFlash *const m_hintFlash;
    // The seed the next shuffle deals from, for a code's game.
    std::optional<std::uint32_t> m_nextSeed;
    std::optional<ShuffleCode::Picture> m_codePicture;

    // The lines of the language file the board was last built with.
    LanguageTexts m_texts;
    bool m_numbersShown = false;
    // Each deal's par, looked for on its own thread until the game is solved.
    ParSearch m_parSearch;
};

} // namespace quilterama
