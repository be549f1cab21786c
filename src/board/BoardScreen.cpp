// The board screen: its design, build and teardown, the picture on its tiles, the player's
// shifts, the shuffle and the end of a game.
#include "board/BoardScreen.h"

#include "board/BoardPicture.h"
#include "board/BoardScore.h"
#include "board/CornerSymbols.h"
#include "board/KeyHelp.h"
#include "board/KeyboardCursorView.h"
#include "board/LineSlide.h"
#include "board/TileShadow.h"
#include "core/Rotations.h"
#include "core/Shuffle.h"
#include "media/AssetPaths.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/SoundCues.h"
#include "toolkit/Colours.h"
#include "toolkit/DesignName.h"
#include "toolkit/LongHandler.h"
#include "toolkit/Twips.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QScreen>

#include <utility>

namespace quilterama {
namespace {

constexpr std::uint32_t kArrowBackground = 0x00FF00FF;

CommandButton *DesignedArrow(QWidget *client, const char *resource)
{
    auto *arrow = new CommandButton(client);
    arrow->setBackColor(kArrowBackground);
    arrow->setPicture(LoadBuiltInPicture(QString::fromLatin1(resource)));
    return arrow;
}

CommandButton *DesignedCornerButton(QWidget *client)
{
    auto *button = new CommandButton(client);
    button->setBackColor(colour::White);
    return button;
}

PictureBox *DesignedPictureBox(QWidget *client, std::uint32_t backColor, bool visible)
{
    auto *box = new PictureBox(client);
    box->setBackColor(backColor);
    box->setForeColor(colour::SystemWindowText);
    box->setVisible(visible);
    return box;
}

void Place(Control &control, const TwipRect &rect)
{
    control.Move(rect.left, rect.top, rect.width, rect.height);
}

// Sets the board's work for one scope and gives back what it was doing before.
class WorkScope
{
public:
    WorkScope(BoardScreen::Work &work, BoardScreen::Work during)
        : m_work(work)
        , m_before(std::exchange(work, during))
    { }
    ~WorkScope() { m_work = m_before; }
    WorkScope(const WorkScope &) = delete;
    WorkScope &operator=(const WorkScope &) = delete;

private:
    BoardScreen::Work &m_work;
    BoardScreen::Work m_before;
};

// The slide's time, counted from its start; the waits keep the window painting.
class LongHandlerClock : public SlideClock
{
public:
    explicit LongHandlerClock(LongHandler &handler)
        : m_handler(handler)
        , m_start(std::chrono::steady_clock::now())
    { }

    std::chrono::nanoseconds elapsed() const override
    {
        return std::chrono::steady_clock::now() - m_start;
    }

    void waitUntil(std::chrono::nanoseconds sinceStart) override
    {
        m_handler.waitUntil(
            m_start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(sinceStart));
    }

private:
    LongHandler &m_handler;
    std::chrono::steady_clock::time_point m_start;
};

} // namespace

BoardScreen::BoardScreen(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets,
                         const PlayerFiles &player, RandomSource &random)
    : Form(Frame::FullScreen, 7665, 6420, colour::SystemWindow)
    , m_upArrows(DesignNamed(DesignedArrow(client(), ":/board/arrows-up.png"), "Command1"),
                 [this](int i) { upArrowClicked(i); })
    , m_leftArrows(DesignNamed(DesignedArrow(client(), ":/board/arrows-left.png"), "Command2"),
                   [this](int i) { leftArrowClicked(i); })
    , m_rightArrows(DesignNamed(DesignedArrow(client(), ":/board/arrows-right.png"), "Command3"),
                    [this](int i) { rightArrowClicked(i); })
    , m_downArrows(DesignNamed(DesignedArrow(client(), ":/board/arrows-down.png"), "Command4"),
                   [this](int i) { downArrowClicked(i); })
    , m_exitButton(DesignNamed(DesignedCornerButton(client()), "Command5"))
    , m_tiles(DesignNamed(DesignedPictureBox(client(), colour::SystemWindow, true), "Picture1"),
              [this](int i) { tileClicked(i); })
    , m_preview(DesignNamed(DesignedPictureBox(client(), colour::SystemWindow, false), "Picture2"))
    , m_shuffleButton(DesignNamed(DesignedCornerButton(client()), "Command6"))
    , m_bordersButton(DesignNamed(DesignedCornerButton(client()), "Command8"))
    , m_changePictureButton(DesignNamed(DesignedCornerButton(client()), "Command9"))
    , m_picture(DesignNamed(DesignedPictureBox(client(), colour::White, false), "Picture3"))
    , m_shuffleTimer(DesignNamed(new Timer(this, 1000), "Timer1"))
    , m_winTimer(DesignNamed(new Timer(this, 2000), "Timer2"))
    , m_shadow(new TileShadow(client()))
    , m_settings(settings)
    , m_sounds(sounds)
    , m_assets(assets)
    , m_player(player)
    , m_random(random)
    , m_slotGrid(settings.ColumnCount, settings.RowCount)
    , m_cursorView(new KeyboardCursorView(client()))
    , m_score(new BoardScore(*this))
    , m_hint(client())
{
    setObjectName(QStringLiteral("Form3"));
    // The board's keys are its own: no control takes the focus, so Space and Enter never press
    // an arrow that a click happened to focus.
    setFocusPolicy(Qt::StrongFocus);
    for (Control *control : std::initializer_list<Control *>{
             &m_upArrows(0), &m_leftArrows(0), &m_rightArrows(0), &m_downArrows(0), m_exitButton,
             &m_tiles(0), m_preview, m_shuffleButton, m_bordersButton, m_changePictureButton,
             m_picture})
        control->setFocusPolicy(Qt::NoFocus);
    // The cursor's frames lie over the tiles and arrows; the preview covers them as it covers
    // the board.
    m_preview->raise();
    watchTile(m_tiles(0));
    m_preview->setAutoSize(true);
    m_picture->setAutoSize(true);
    // Over the tiles, under the preview, which covers a board that shuffles.
    m_shadow->stackUnder(m_preview);
    connect(m_exitButton, &Control::Click, this, &BoardScreen::exitRequested);
    connect(m_preview, &Control::Click, this, &BoardScreen::previewClicked);
    connect(m_shuffleButton, &Control::Click, this, &BoardScreen::shuffleClicked);
    connect(m_bordersButton, &Control::Click, this, &BoardScreen::bordersClicked);
    connect(m_changePictureButton, &Control::Click, this, &BoardScreen::changePictureRequested);
    connect(m_shuffleTimer, &Timer::Tick, this, &BoardScreen::shuffleTimerTicked);
    connect(m_winTimer, &Timer::Tick, this, &BoardScreen::winTimerTicked);
}

BoardScreen::~BoardScreen() = default;

void BoardScreen::onLoad()
{
    buildBoard();
    paintTiles();
    placePreview();
    m_exitButton->setFontSize(18);
    m_shuffleButton->setFontSize(14);
    m_bordersButton->setFontSize(18);
    m_changePictureButton->setFontSize(18);
    loadCornerPictures();
    Refresh();
    m_shuffleTimer->setEnabled(true);
}

void BoardScreen::setChosenPicture(LoadedPicture picture)
{
    m_picture->setPicture(std::move(picture));
}

void BoardScreen::rebuildBoard()
{
    tearDownBoard();
    buildBoard();
    paintTiles();
    placePreview();
    m_shuffleTimer->setEnabled(true);
}

void BoardScreen::buildBoard()
{
    m_builtColumns = m_settings.ColumnCount;
    m_builtRows = static_cast<std::uint8_t>(m_settings.RowCount);
    m_score->newGame(m_builtColumns, m_builtRows);
    m_hint.solved();
    m_hint.stopFlash();
    m_keyboard.setBoardSize(m_builtColumns, m_builtRows);
    m_history.clear();
    // A win dialog still due from the previous board would cover this new, unsolved one.
    m_winTimer->setEnabled(false);
    m_work = Work::Idle;
    const BoardLayout board
        = LayOutBoard(ScreenWidth(), ScreenHeight(), m_builtColumns, m_builtRows);
    stretchPictureToBoard(board);
    placeTiles(board);
    enableArrows();
    layOutColumnStrip(m_upArrows, board.upArrow);
    layOutRowStrip(m_leftArrows, board.leftArrow);
    layOutRowStrip(m_rightArrows, board.rightArrow);
    layOutColumnStrip(m_downArrows, board.downArrow);
    placeCornerButtons(board);
    nameControls(ReadLanguageFile(ChosenLanguageFile(m_assets, m_player)));
    if (m_keyboard.cursorShown())
        showCursor();
    Refresh();
}

// Picture step B: the picture stretched to the board, whatever its proportions. The previous
// board's picture goes first, so none of it can show along the board's edges.
void BoardScreen::stretchPictureToBoard(const BoardLayout &board)
{
    m_preview->setPicture(LoadedPicture());
    m_preview->setTop(m_tiles(0).Top());
    m_preview->setLeft(m_tiles(0).Left());
    m_preview->setWidth(board.boardWidth());
    m_preview->setHeight(board.boardHeight());
    // A decode at the board's size in device pixels is shared as it stands, not drawn into a
    // second buffer.
    m_preview->setPicture(StretchBoardPicture(m_picture->Picture(), board, devicePixelRatioF()));
}

// Every tile in its home slot, and the grid solved with it.
void BoardScreen::placeTiles(const BoardLayout &board)
{
    PictureBox &first = m_tiles(0);
    first.setTop(board.top);
    first.setLeft(board.left);
    first.setWidth(board.tile);
    first.setHeight(board.tile);
    m_slotGrid = SlotGrid(m_builtColumns, m_builtRows);
    const int columns = m_builtColumns;
    for (int k = 1; k < columns * m_builtRows; ++k) {
        m_tiles.Load(k);
        PictureBox &tile = m_tiles(k);
        watchTile(tile);
        tile.setLeft(first.Left() + first.Width() * (k % columns));
        tile.setTop(first.Top() + first.Width() * (k / columns));
        tile.setVisible(true);
    }
}

// The end of a game leaves the arrows disabled; the elements loaded next copy element 0.
void BoardScreen::enableArrows()
{
    m_upArrows(0).setEnabled(true);
    m_leftArrows(0).setEnabled(true);
    m_rightArrows(0).setEnabled(true);
    m_downArrows(0).setEnabled(true);
}

// A loaded arrow takes no focus, as element 0 does not: the board's keys are its own.
void BoardScreen::layOutColumnStrip(ControlArray<CommandButton> &strip, const TwipRect &first)
{
    Place(strip(0), first);
    for (int i = 1; i < m_builtColumns; ++i) {
        strip.Load(i);
        strip(i).setLeft(m_tiles(i).Left());
        strip(i).setTop(strip(0).Top());
        strip(i).setFocusPolicy(Qt::NoFocus);
        strip(i).setVisible(true);
    }
}

void BoardScreen::layOutRowStrip(ControlArray<CommandButton> &strip, const TwipRect &first)
{
    Place(strip(0), first);
    for (int j = 1; j < m_builtRows; ++j) {
        strip.Load(j);
        strip(j).setLeft(strip(0).Left());
        strip(j).setTop(m_tiles(m_builtColumns * j).Top());
        strip(j).setFocusPolicy(Qt::NoFocus);
        strip(j).setVisible(true);
    }
}

void BoardScreen::placeCornerButtons(const BoardLayout &board)
{
    Place(*m_exitButton, board.exit);
    Place(*m_changePictureButton, board.changePicture);
    Place(*m_bordersButton, board.borders);
    Place(*m_shuffleButton, board.shuffle);
}

// For a screen reader: lines are counted from 1, as a player counts them, and a tile is named by
// its home place.
void BoardScreen::nameControls(const LanguageTexts &texts)
{
    for (int i = 0; i < m_builtColumns; ++i) {
        m_upArrows(i).setAccessibleName(texts.withNumber(LanguageLine::ShiftColumnUp, i + 1));
        m_downArrows(i).setAccessibleName(texts.withNumber(LanguageLine::ShiftColumnDown, i + 1));
    }
    for (int j = 0; j < m_builtRows; ++j) {
        m_leftArrows(j).setAccessibleName(texts.withNumber(LanguageLine::ShiftRowLeft, j + 1));
        m_rightArrows(j).setAccessibleName(texts.withNumber(LanguageLine::ShiftRowRight, j + 1));
    }
    for (int k = 0; k < m_builtColumns * m_builtRows; ++k) {
        m_tiles(k).setAccessibleName(texts.withNumber(LanguageLine::TileName, k + 1));
        m_tiles(k).setAccessibleDescription(texts[LanguageLine::TileDescription]);
    }
    m_preview->setAccessibleName(texts[LanguageLine::PreviewName]);
    m_preview->setAccessibleDescription(texts[LanguageLine::PreviewDescription]);
    m_shuffleButton->setAccessibleName(texts[LanguageLine::ShuffleButton]);
    m_bordersButton->setAccessibleName(texts[LanguageLine::BordersButton]);
    m_changePictureButton->setAccessibleName(texts[LanguageLine::ChangePictureButton]);
    m_exitButton->setAccessibleName(texts[LanguageLine::ExitButton]);
    // The corner buttons are symbols alone: a tooltip says what each does, and its keys.
    m_shuffleButton->setToolTip(texts[LanguageLine::ShuffleTip]);
    m_bordersButton->setToolTip(texts[LanguageLine::BordersTip]);
    m_changePictureButton->setToolTip(texts[LanguageLine::ChangePictureTip]);
    m_exitButton->setToolTip(texts[LanguageLine::ExitTip]);
}

// Tile k copies its own square of the stretched picture, at device resolution.
void BoardScreen::paintTiles()
{
    const PictureBox &first = m_tiles(0);
    const int columns = m_builtColumns;
    for (int k = 0; k < columns * m_builtRows; ++k) {
        PictureBox &tile = m_tiles(k);
        // Each slice starts where its home slot stands on the screen, so the solved board
        // shows the picture without a seam or a blank pixel column.
        const int sliceLeft = PixelAlignedOffset(first.Left(), (k % columns) * first.Width());
        const int sliceTop = PixelAlignedOffset(first.Top(), (k / columns) * first.Height());
        tile.PaintPicture(m_preview->Picture(), 0, 0, tile.Width(), tile.Height(), sliceLeft,
                          sliceTop, first.Width(), first.Height());
    }
}

void BoardScreen::placePreview()
{
    const PictureBox &origin = m_tiles(m_slotGrid.at(0, 0));
    m_preview->setTop(origin.Top());
    m_preview->setLeft(origin.Left());
    m_preview->setWidth(m_tiles(0).Width() * m_builtColumns);
    m_preview->setHeight(m_builtRows * m_tiles(0).Height());
}

void BoardScreen::tearDownBoard()
{
    cancelDrag();
    // The previous stretched picture goes before the next one is stretched, so the two are never
    // held at once; the first tile, which stays loaded, shares its pixels too.
    m_preview->setPicture(LoadedPicture());
    m_tiles(0).setPicture(LoadedPicture());
    const int columns = m_builtColumns;
    const int rows = m_builtRows;
    for (int k = 1; k < columns * rows; ++k)
        m_tiles.Unload(k);
    for (int i = 1; i < columns; ++i) {
        m_upArrows.Unload(i);
        m_downArrows.Unload(i);
    }
    for (int j = 1; j < rows; ++j) {
        m_leftArrows.Unload(j);
        m_rightArrows.Unload(j);
    }
}

// A bitmap that cannot be read leaves a drawn symbol on its button instead.
void BoardScreen::loadCornerPictures()
{
    const struct
    {
        CommandButton *button;
        const char16_t *name;
        CornerSymbol symbol;
    } corners[] = {
        {m_shuffleButton, u"\\configuracion\\remover.bmp", CornerSymbol::Shuffle},
        {m_bordersButton, u"\\configuracion\\lineas.bmp", CornerSymbol::Borders},
        {m_changePictureButton, u"\\configuracion\\cambiar.bmp", CornerSymbol::ChangePicture},
        {m_exitButton, u"\\configuracion\\salir.bmp", CornerSymbol::Exit},
    };
    for (const auto &corner : corners) {
        const QImage pixels = LoadPicture(m_assets.path(QStringView(corner.name)));
        corner.button->setPicture(pixels.isNull()
                                      ? DrawCornerSymbol(corner.symbol, devicePixelRatioF())
                                      : LoadedPicture(pixels));
    }
}

void BoardScreen::upArrowClicked(int index)
{
    playerShift({Shift::Direction::ColumnUp, index});
}

void BoardScreen::leftArrowClicked(int index)
{
    playerShift({Shift::Direction::RowLeft, index});
}

void BoardScreen::rightArrowClicked(int index)
{
    playerShift({Shift::Direction::RowRight, index});
}

void BoardScreen::downArrowClicked(int index)
{
    playerShift({Shift::Direction::ColumnDown, index});
}

// Noted before it runs, so that the win it may bring clears it with the rest of the game.
void BoardScreen::playerShift(const Shift &shift)
{
    notePlayerShift(shift);
    moveLine(shift);
}

// What every shift the player makes counts for, whether an arrow, a key or a drag made it.
void BoardScreen::notePlayerShift(const Shift &shift)
{
    m_history.record(shift);
}

// Every move the player makes, undo and redo included, counts one on the score.
void BoardScreen::moveLine(const Shift &shift)
{
    m_preview->setVisible(false);
    countPlayerMove();
    m_sounds.play(SoundCue::LineShifted);
    slideLine(shift);
    checkSolved();
}

void BoardScreen::countPlayerMove()
{
    m_hint.stopFlash();
    m_score->playerShifted();
}

// The one procedure behind every move, the player's and the shuffle's: the line slides by one
// tile in the same time whatever its size, lands exactly on its slots, and the grid follows.
// Clicks, keys and ticks that arrive meanwhile wait until it has ended.
void BoardScreen::slideLine(const Shift &shift)
{
    LineSlide line(tilesOfLine(shift), IsColumnShift(shift), *m_shadow);
    const int sign = TravelsBackward(shift) ? -1 : 1;
    moveLineAlong(line, 0, sign * line.tileSize(), sign);
    shiftGrid(shift);
}

// Every change of the arrangement, the shuffle's and the player's, is one the hint may undo.
void BoardScreen::shiftGrid(const Shift &shift)
{
    ApplyShift(m_slotGrid, shift);
    m_hint.shifted(shift);
}

// The line from one travel to another at the slide's pace, a whole tile in the slide's duration,
// landed steps slots on at the end.
void BoardScreen::moveLineAlong(LineSlide &line, int from, int to, int steps)
{
    LongHandler slide;
    const WorkScope busy(m_work, m_work == Work::Shuffling ? Work::Shuffling : Work::Sliding);
    const int distance = std::abs(to - from);
    if (distance == 0) {
        line.land(steps);
        return;
    }
    const int sign = to < from ? -1 : 1;
    const QScreen *display = screen();
    // A dragged line is let go anywhere: on its way to the tile it moves by whole twips, so
    // that its last frame is the whole distance.
    const int step = distance % kAnimationStep == 0 ? kAnimationStep : 1;
    const SlidePace pace = PaceSlide(m_slideDuration * distance / line.tileSize(),
                                     display ? display->refreshRate() : 0, distance, step);
    LongHandlerClock clock(slide);
    // The last frame is the landing itself, so its time is the end of the slide. What the tiles
    // uncover is repainted by the event loop, which the next slide of a shuffle runs as well.
    RunSlideFrames(pace, clock, [&line, from, sign, steps, &pace](int travel) {
        if (travel == pace.tileSize)
            line.land(steps);
        else
            line.showTravel(from + sign * travel);
    });
}

std::vector<PictureBox *> BoardScreen::tilesOfLine(const Shift &shift)
{
    const bool column = IsColumnShift(shift);
    const int count = column ? m_builtRows : m_builtColumns;
    std::vector<PictureBox *> tiles;
    for (int i = 0; i < count; ++i)
        tiles.push_back(
            &m_tiles(column ? m_slotGrid.at(shift.line, i) : m_slotGrid.at(i, shift.line)));
    return tiles;
}

// A shuffle never leaves the picture whole: the deal draws on while it would, its turns shown as
// usual.
void BoardScreen::shuffle()
{
    cancelDrag();
    m_history.clear();
    LongHandler shuffle;
    const WorkScope busy(m_work, Work::Shuffling);
    m_hint.stopFlash();
    m_score->shuffled(m_settings.ShuffleMoves);
    for (const ShuffleTurn &turn :
         quilterama::Shuffle(m_random, m_settings.ShuffleMoves, m_slotGrid)) {
        if (turn)
            slideLine(*turn);
    }
}

void BoardScreen::shuffleClicked()
{
    shuffle();
}

void BoardScreen::shuffleTimerTicked()
{
    shuffle();
    m_shuffleTimer->setEnabled(false);
}

void BoardScreen::checkSolved()
{
    if (!IsSolved(m_slotGrid))
        return;
    for (int i = 0; i < m_builtColumns; ++i) {
        m_upArrows(i).setEnabled(false);
        m_downArrows(i).setEnabled(false);
    }
    for (int j = 0; j < m_builtRows; ++j) {
        m_leftArrows(j).setEnabled(false);
        m_rightArrows(j).setEnabled(false);
    }
    m_winTimer->setEnabled(true);
    m_work = Work::SolvedWaiting;
    // A won game is over: nothing of it can be taken back.
    m_history.clear();
    m_score->solved();
    m_hint.solved();
    emit gameSolved();
}

// Nothing to show on a solved board, or while a move is under way.
void BoardScreen::showHint()
{
    if (m_work != Work::Idle)
        return;
    const std::optional<Shift> shift = m_hint.next(m_slotGrid);
    if (!shift)
        return;
    m_score->hintShown();
    m_sounds.play(SoundCue::Hint);
    m_hint.flash(arrowsOf(shift->direction)(shift->line).geometry());
}

// The strip of arrows whose clicks make shifts in the direction.
ControlArray<CommandButton> &BoardScreen::arrowsOf(Shift::Direction direction)
{
    switch (direction) {
    case Shift::Direction::ColumnUp:
        return m_upArrows;
    case Shift::Direction::ColumnDown:
        return m_downArrows;
    case Shift::Direction::RowLeft:
        return m_leftArrows;
    case Shift::Direction::RowRight:
        break;
    }
    return m_rightArrows;
}

void BoardScreen::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    showHint();
}

void BoardScreen::bordersClicked()
{
    m_bordersShown = !m_bordersShown;
    const int style = m_bordersShown ? 1 : 0;
    for (int k = 0; k < m_builtColumns * m_builtRows; ++k)
        m_tiles(k).setBorderStyle(style);
}

void BoardScreen::tileClicked(int)
{
    m_preview->setVisible(true);
}

void BoardScreen::previewClicked()
{
    m_preview->setVisible(false);
}

void BoardScreen::winTimerTicked()
{
    m_work = Work::Idle;
    // The key help would hold the keys and clicks that the win dialog is there for.
    if (m_keyHelp)
        m_keyHelp->close();
    emit winDialogDue();
    m_winTimer->setEnabled(false);
}

} // namespace quilterama
