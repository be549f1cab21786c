// The board screen: its design, build and teardown, the picture on its tiles, the player's
// shifts, the shuffle and the end of a game.
#include "board/Form3.h"

#include "board/BoardPicture.h"
#include "board/BoardScore.h"
#include "board/CornerSymbols.h"
#include "board/KeyHelp.h"
#include "board/KeyboardCursorView.h"
#include "board/LineSlide.h"
#include "board/TileShadow.h"
#include "core/Rotations.h"
#include "core/Shuffle.h"
#include "toolkit/AssetPaths.h"
#include "toolkit/Colours.h"
#include "toolkit/LanguageChoice.h"
#include "toolkit/LanguageFile.h"
#include "toolkit/LongHandler.h"
#include "toolkit/Picture.h"
#include "toolkit/SoundCues.h"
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
    WorkScope(Form3::Work &work, Form3::Work during)
        : m_work(work)
        , m_before(std::exchange(work, during))
    { }
    ~WorkScope() { m_work = m_before; }
    WorkScope(const WorkScope &) = delete;
    WorkScope &operator=(const WorkScope &) = delete;

private:
    Form3::Work &m_work;
    Form3::Work m_before;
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

Form3::Form3(GameSettings &settings, SoundCues &sounds, const AssetPaths &assets,
             const PlayerFiles &player, RandomSource &random)
    : Form(Frame::FullScreen, 7665, 6420, colour::SystemWindow)
    , Command1(DesignedArrow(client(), ":/board/arrows-up.png"),
               [this](int i) { Command1_Click(i); })
    , Command2(DesignedArrow(client(), ":/board/arrows-left.png"),
               [this](int i) { Command2_Click(i); })
    , Command3(DesignedArrow(client(), ":/board/arrows-right.png"),
               [this](int i) { Command3_Click(i); })
    , Command4(DesignedArrow(client(), ":/board/arrows-down.png"),
               [this](int i) { Command4_Click(i); })
    , Command5(DesignedCornerButton(client()))
    , Picture1(DesignedPictureBox(client(), colour::SystemWindow, true),
               [this](int i) { Picture1_Click(i); })
    , Picture2(DesignedPictureBox(client(), colour::SystemWindow, false))
    , Command6(DesignedCornerButton(client()))
    , Command8(DesignedCornerButton(client()))
    , Command9(DesignedCornerButton(client()))
    , Picture3(DesignedPictureBox(client(), colour::White, false))
    , Timer1(new Timer(this, 1000))
    , Timer2(new Timer(this, 2000))
    , m_shadow(new TileShadow(client()))
    , m_settings(settings)
    , m_sounds(sounds)
    , m_assets(assets)
    , m_player(player)
    , m_random(random)
    , m_cursorView(new KeyboardCursorView(client()))
    , m_score(new BoardScore(*this))
    , m_hint(client())
{
    // The board's keys are its own: no control takes the focus, so Space and Enter never press
    // an arrow that a click happened to focus.
    setFocusPolicy(Qt::StrongFocus);
    for (Control *control : std::initializer_list<Control *>{
             &Command1(0), &Command2(0), &Command3(0), &Command4(0), Command5, &Picture1(0),
             Picture2, Command6, Command8, Command9, Picture3})
        control->setFocusPolicy(Qt::NoFocus);
    // The cursor's frames lie over the tiles and arrows; the preview covers them as it covers
    // the board.
    Picture2->raise();
    WatchTile(Picture1(0));
    Picture2->setAutoSize(true);
    Picture3->setAutoSize(true);
    // Over the tiles, under the preview, which covers a board that shuffles.
    m_shadow->stackUnder(Picture2);
    connect(Command5, &Control::Click, this, &Form3::Command5_Click);
    connect(Picture2, &Control::Click, this, &Form3::Picture2_Click);
    connect(Command6, &Control::Click, this, &Form3::Command6_Click);
    connect(Command8, &Control::Click, this, &Form3::Command8_Click);
    connect(Command9, &Control::Click, this, &Form3::Command9_Click);
    connect(Timer1, &Timer::Tick, this, &Form3::Timer1_Timer);
    connect(Timer2, &Timer::Tick, this, &Form3::Timer2_Timer);
}

Form3::~Form3() = default;

void Form3::Form_Load()
{
    BuildBoard();
    PaintTiles();
    PlacePreview();
    Command5->setFontSize(18);
    Command6->setFontSize(14);
    Command8->setFontSize(18);
    Command9->setFontSize(18);
    LoadCornerPictures();
    Refresh();
    Timer1->setEnabled(true);
}

void Form3::setChosenPicture(LoadedPicture picture)
{
    Picture3->setPicture(std::move(picture));
}

void Form3::RebuildBoard()
{
    TearDownBoard();
    BuildBoard();
    PaintTiles();
    PlacePreview();
    Timer1->setEnabled(true);
}

void Form3::BuildBoard()
{
    BuiltColumns = m_settings.ColumnCount;
    BuiltRows = static_cast<std::uint8_t>(m_settings.RowCount);
    m_score->newGame(BuiltColumns, BuiltRows);
    m_hint.solved();
    m_hint.stopFlash();
    m_keyboard.setBoardSize(BuiltColumns, BuiltRows);
    m_history.clear();
    // A win dialog still due from the previous board would cover this new, unsolved one.
    Timer2->setEnabled(false);
    m_work = Work::Idle;
    const BoardLayout board = LayOutBoard(ScreenWidth(), ScreenHeight(), BuiltColumns, BuiltRows);
    StretchPictureToBoard(board);
    PlaceTiles(board);
    EnableArrows();
    LayOutColumnStrip(Command1, board.upArrow);
    LayOutRowStrip(Command2, board.leftArrow);
    LayOutRowStrip(Command3, board.rightArrow);
    LayOutColumnStrip(Command4, board.downArrow);
    PlaceCornerButtons(board);
    NameControls(ReadLanguageFile(ChosenLanguageFile(m_assets, m_player)));
    if (m_keyboard.cursorShown())
        ShowCursor();
    Refresh();
}

// Picture step B: the picture stretched to the board, whatever its proportions. The previous
// board's picture goes first, so none of it can show along the board's edges.
void Form3::StretchPictureToBoard(const BoardLayout &board)
{
    Picture2->setPicture(LoadedPicture());
    Picture2->setTop(Picture1(0).Top());
    Picture2->setLeft(Picture1(0).Left());
    Picture2->setWidth(board.boardWidth());
    Picture2->setHeight(board.boardHeight());
    // A decode at the board's size in device pixels is shared as it stands, not drawn into a
    // second buffer.
    Picture2->setPicture(StretchBoardPicture(Picture3->Picture(), board, devicePixelRatioF()));
}

// Every tile in its home slot, and the grid solved with it.
void Form3::PlaceTiles(const BoardLayout &board)
{
    PictureBox &first = Picture1(0);
    first.setTop(board.top);
    first.setLeft(board.left);
    first.setWidth(board.tile);
    first.setHeight(board.tile);
    m_slotGrid.set(0, 0, 0);
    const int columns = BuiltColumns;
    for (int k = 1; k < columns * BuiltRows; ++k) {
        Picture1.Load(k);
        PictureBox &tile = Picture1(k);
        WatchTile(tile);
        tile.setLeft(first.Left() + first.Width() * (k % columns));
        tile.setTop(first.Top() + first.Width() * (k / columns));
        m_slotGrid.set(k % columns, k / columns, static_cast<std::int16_t>(k));
        tile.setVisible(true);
    }
}

// The end of a game leaves the arrows disabled; the elements loaded next copy element 0.
void Form3::EnableArrows()
{
    Command1(0).setEnabled(true);
    Command2(0).setEnabled(true);
    Command3(0).setEnabled(true);
    Command4(0).setEnabled(true);
}

// A loaded arrow takes no focus, as element 0 does not: the board's keys are its own.
void Form3::LayOutColumnStrip(ControlArray<CommandButton> &strip, const TwipRect &first)
{
    Place(strip(0), first);
    for (int i = 1; i < BuiltColumns; ++i) {
        strip.Load(i);
        strip(i).setLeft(Picture1(i).Left());
        strip(i).setTop(strip(0).Top());
        strip(i).setFocusPolicy(Qt::NoFocus);
        strip(i).setVisible(true);
    }
}

void Form3::LayOutRowStrip(ControlArray<CommandButton> &strip, const TwipRect &first)
{
    Place(strip(0), first);
    for (int j = 1; j < BuiltRows; ++j) {
        strip.Load(j);
        strip(j).setLeft(strip(0).Left());
        strip(j).setTop(Picture1(BuiltColumns * j).Top());
        strip(j).setFocusPolicy(Qt::NoFocus);
        strip(j).setVisible(true);
    }
}

void Form3::PlaceCornerButtons(const BoardLayout &board)
{
    Place(*Command5, board.exit);
    Place(*Command9, board.changePicture);
    Place(*Command8, board.borders);
    Place(*Command6, board.shuffle);
}

// For a screen reader: lines are counted from 1, as a player counts them, and a tile is named by
// its home place.
void Form3::NameControls(const LanguageTexts &texts)
{
    for (int i = 0; i < BuiltColumns; ++i) {
        Command1(i).setAccessibleName(texts.withNumber(LanguageLine::ShiftColumnUp, i + 1));
        Command4(i).setAccessibleName(texts.withNumber(LanguageLine::ShiftColumnDown, i + 1));
    }
    for (int j = 0; j < BuiltRows; ++j) {
        Command2(j).setAccessibleName(texts.withNumber(LanguageLine::ShiftRowLeft, j + 1));
        Command3(j).setAccessibleName(texts.withNumber(LanguageLine::ShiftRowRight, j + 1));
    }
    for (int k = 0; k < BuiltColumns * BuiltRows; ++k) {
        Picture1(k).setAccessibleName(texts.withNumber(LanguageLine::TileName, k + 1));
        Picture1(k).setAccessibleDescription(texts[LanguageLine::TileDescription]);
    }
    Picture2->setAccessibleName(texts[LanguageLine::PreviewName]);
    Picture2->setAccessibleDescription(texts[LanguageLine::PreviewDescription]);
    Command6->setAccessibleName(texts[LanguageLine::ShuffleButton]);
    Command8->setAccessibleName(texts[LanguageLine::BordersButton]);
    Command9->setAccessibleName(texts[LanguageLine::ChangePictureButton]);
    Command5->setAccessibleName(texts[LanguageLine::ExitButton]);
}

// Tile k copies its own square of the stretched picture, at device resolution.
void Form3::PaintTiles()
{
    const PictureBox &first = Picture1(0);
    const int columns = BuiltColumns;
    for (int k = 0; k < columns * BuiltRows; ++k) {
        PictureBox &tile = Picture1(k);
        // Each slice starts where its home slot stands on the screen, so the solved board
        // shows the picture without a seam or a blank pixel column.
        const int sliceLeft = PixelAlignedOffset(first.Left(), (k % columns) * first.Width());
        const int sliceTop = PixelAlignedOffset(first.Top(), (k / columns) * first.Height());
        tile.PaintPicture(Picture2->Picture(), 0, 0, tile.Width(), tile.Height(), sliceLeft,
                          sliceTop, first.Width(), first.Height());
    }
}

void Form3::PlacePreview()
{
    const PictureBox &origin = Picture1(m_slotGrid.at(0, 0));
    Picture2->setTop(origin.Top());
    Picture2->setLeft(origin.Left());
    Picture2->setWidth(Picture1(0).Width() * BuiltColumns);
    Picture2->setHeight(BuiltRows * Picture1(0).Height());
}

void Form3::TearDownBoard()
{
    CancelDrag();
    // The previous stretched picture goes before the next one is stretched, so the two are never
    // held at once; the first tile, which stays loaded, shares its pixels too.
    Picture2->setPicture(LoadedPicture());
    Picture1(0).setPicture(LoadedPicture());
    const int columns = BuiltColumns;
    const int rows = BuiltRows;
    for (int k = 1; k < columns * rows; ++k)
        Picture1.Unload(k);
    for (int i = 1; i < columns; ++i) {
        Command1.Unload(i);
        Command4.Unload(i);
    }
    for (int j = 1; j < rows; ++j) {
        Command2.Unload(j);
        Command3.Unload(j);
    }
}

// A bitmap that cannot be read leaves a drawn symbol on its button instead.
void Form3::LoadCornerPictures()
{
    const struct
    {
        CommandButton *button;
        const char16_t *name;
        CornerSymbol symbol;
    } corners[] = {
        {Command6, u"\\configuracion\\remover.bmp", CornerSymbol::Shuffle},
        {Command8, u"\\configuracion\\lineas.bmp", CornerSymbol::Borders},
        {Command9, u"\\configuracion\\cambiar.bmp", CornerSymbol::ChangePicture},
        {Command5, u"\\configuracion\\salir.bmp", CornerSymbol::Exit},
    };
    for (const auto &corner : corners) {
        const QImage pixels = LoadPicture(m_assets.path(QStringView(corner.name)));
        corner.button->setPicture(pixels.isNull()
                                      ? DrawCornerSymbol(corner.symbol, devicePixelRatioF())
                                      : LoadedPicture(pixels));
    }
}

void Form3::Command1_Click(int Index)
{
    playerShift({Shift::Direction::ColumnUp, Index});
}

void Form3::Command2_Click(int Index)
{
    playerShift({Shift::Direction::RowLeft, Index});
}

void Form3::Command3_Click(int Index)
{
    playerShift({Shift::Direction::RowRight, Index});
}

void Form3::Command4_Click(int Index)
{
    playerShift({Shift::Direction::ColumnDown, Index});
}

// Noted before it runs, so that the win it may bring clears it with the rest of the game.
void Form3::playerShift(const Shift &shift)
{
    NotePlayerShift(shift);
    MoveLine(shift);
}

// What every shift the player makes counts for, whether an arrow, a key or a drag made it.
void Form3::NotePlayerShift(const Shift &shift)
{
    m_history.record(shift);
}

// Every move the player makes, undo and redo included, counts one on the score.
void Form3::MoveLine(const Shift &shift)
{
    SelectedLine = static_cast<std::int16_t>(shift.line);
    Picture2->setVisible(false);
    CountPlayerMove();
    m_sounds.play(SoundCue::LineShifted);
    SlideLine(shift);
    CheckSolved();
}

void Form3::CountPlayerMove()
{
    m_hint.stopFlash();
    m_score->playerShifted();
}

// The one procedure behind every move, the player's and the shuffle's: the line slides by one
// tile in the same time whatever its size, lands exactly on its slots, and the grid follows.
// Clicks, keys and ticks that arrive meanwhile wait until it has ended.
void Form3::SlideLine(const Shift &shift)
{
    LineSlide line(TilesOfLine(shift), IsColumnShift(shift), *m_shadow);
    const int sign = TravelsBackward(shift) ? -1 : 1;
    MoveLineAlong(line, 0, sign * line.tileSize(), sign);
    ShiftGrid(shift);
}

// Every change of the arrangement, the shuffle's and the player's, is one the hint may undo.
void Form3::ShiftGrid(const Shift &shift)
{
    ApplyShift(m_slotGrid, shift, BuiltColumns, BuiltRows);
    m_hint.shifted(shift);
}

// The line from one travel to another at the slide's pace, a whole tile in the slide's duration,
// landed steps slots on at the end.
void Form3::MoveLineAlong(LineSlide &line, int from, int to, int steps)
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

std::vector<PictureBox *> Form3::TilesOfLine(const Shift &shift)
{
    const bool column = IsColumnShift(shift);
    const int count = column ? BuiltRows : BuiltColumns;
    std::vector<PictureBox *> tiles;
    for (int i = 0; i < count; ++i)
        tiles.push_back(
            &Picture1(column ? m_slotGrid.at(shift.line, i) : m_slotGrid.at(i, shift.line)));
    return tiles;
}

// A shuffle never leaves the picture whole: the deal draws on while it would, its turns shown as
// usual.
void Form3::Shuffle()
{
    CancelDrag();
    m_history.clear();
    LongHandler shuffle;
    const WorkScope busy(m_work, Work::Shuffling);
    m_hint.stopFlash();
    m_score->shuffled(m_settings.ShuffleMoves);
    for (const Shift &shift : quilterama::Shuffle(m_random, m_settings.ShuffleMoves, m_slotGrid,
                                                  BuiltColumns, BuiltRows)) {
        SelectedLine = static_cast<std::int16_t>(shift.line);
        SlideLine(shift);
    }
}

void Form3::Command6_Click()
{
    Shuffle();
}

void Form3::Timer1_Timer()
{
    Shuffle();
    Timer1->setEnabled(false);
}

void Form3::CheckSolved()
{
    if (!IsSolved(m_slotGrid, BuiltColumns, BuiltRows))
        return;
    for (int i = 0; i < BuiltColumns; ++i) {
        Command1(i).setEnabled(false);
        Command4(i).setEnabled(false);
    }
    for (int j = 0; j < BuiltRows; ++j) {
        Command2(j).setEnabled(false);
        Command3(j).setEnabled(false);
    }
    Timer2->setEnabled(true);
    m_work = Work::SolvedWaiting;
    // A won game is over: nothing of it can be taken back.
    m_history.clear();
    m_score->solved();
    m_hint.solved();
    emit gameSolved();
}

// Nothing to show on a solved board, or while a move is under way.
void Form3::ShowHint()
{
    if (m_work != Work::Idle)
        return;
    const std::optional<Shift> shift = m_hint.next(m_slotGrid, BuiltColumns, BuiltRows);
    if (!shift)
        return;
    m_score->hintShown();
    m_sounds.play(SoundCue::Hint);
    m_hint.flash(ArrowsOf(shift->direction)(shift->line).geometry());
}

// The strip of arrows whose clicks make shifts in the direction.
ControlArray<CommandButton> &Form3::ArrowsOf(Shift::Direction direction)
{
    switch (direction) {
    case Shift::Direction::ColumnUp:
        return Command1;
    case Shift::Direction::ColumnDown:
        return Command4;
    case Shift::Direction::RowLeft:
        return Command2;
    case Shift::Direction::RowRight:
        break;
    }
    return Command3;
}

void Form3::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    ShowHint();
}

void Form3::Command8_Click()
{
    BordersShown = !BordersShown;
    const int style = BordersShown ? 1 : 0;
    for (int k = 0; k < BuiltColumns * BuiltRows; ++k)
        Picture1(k).setBorderStyle(style);
}

void Form3::Command9_Click()
{
    emit changePictureRequested();
}

void Form3::Command5_Click()
{
    emit exitRequested();
}

void Form3::Picture1_Click(int)
{
    Picture2->setVisible(true);
}

void Form3::Picture2_Click()
{
    Picture2->setVisible(false);
}

void Form3::Timer2_Timer()
{
    m_work = Work::Idle;
    // The key help would hold the keys and clicks that the win dialog is there for.
    if (m_keyHelp)
        m_keyHelp->close();
    emit winDialogDue();
    Timer2->setEnabled(false);
}

} // namespace quilterama
