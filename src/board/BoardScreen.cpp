// The board screen: its design, build and teardown, the picture on its tiles, the player's
// moves through the game, the shuffle and the end of a game.
#include "board/BoardScreen.h"

#include "board/BoardNews.h"
#include "board/BoardPicture.h"
#include "board/CornerSymbols.h"
#include "board/HintFlash.h"
#include "board/KeyHelp.h"
#include "board/KeyboardCursorView.h"
#include "board/LineSlide.h"
#include "board/TileNumbers.h"
#include "board/TileShadow.h"
#include "core/HintPlanner.h"
#include "core/Rotations.h"
#include "media/AssetPaths.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/PlayerFiles.h"
#include "media/SettingsFile.h"
#include "media/SoundCues.h"
#include "toolkit/ActionControl.h"
#include "toolkit/Colours.h"
#include "toolkit/DesignName.h"
#include "toolkit/Twips.h"

#include <QContextMenuEvent>
#include <QImage>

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
    , m_game(settings.ColumnCount, settings.RowCount)
    , m_cursorView(new KeyboardCursorView(client()))
    , m_animator(m_tiles, *m_shadow, *this)
    , m_heldInput(*this)
    , m_clock(*this)
    , m_hintFlash(new HintFlash(client()))
{
    setObjectName(QStringLiteral("Form3"));
    // The board's keys are its own: no control takes the focus by a click or Tab, so Space and
    // Enter never press an arrow that a click happened to focus. The board hands the focus to
    // the cursor's tile itself, so that a screen reader follows the cursor; the tile's keys come
    // on to the board.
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
    connect(&m_animator, &LineAnimator::busy, &m_heldInput, &HeldInput::hold);
    connect(&m_animator, &LineAnimator::idle, &m_heldInput, &HeldInput::release);
    connect(&m_clock, &BoardClock::boardMoved, this, &BoardScreen::followBoard);
}

BoardScreen::~BoardScreen() = default;

void BoardScreen::onLoad()
{
    m_numbersShown = RememberedTileNumbers(m_player.settings().read().text);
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

GameResult BoardScreen::result() const
{
    return m_game.result(m_clock.now());
}

void BoardScreen::buildBoard()
{
    m_game = BoardGame(m_settings.ColumnCount, m_settings.RowCount);
    m_parSearch.forget();
    m_parSearch.prepare(columns(), rows());
    followBoard();
    m_hintFlash->stop();
    m_keyboard.setBoardSize(columns(), rows());
    // A win dialog still due from the previous board would cover this new, unsolved one.
    m_winTimer->setEnabled(false);
    const BoardLayout board = LayOutBoard(ScreenWidth(), ScreenHeight(), columns(), rows());
    stretchPictureToBoard(board);
    placeTiles(board);
    m_animator.standOn(m_game.grid());
    enableArrows();
    layOutColumnStrip(m_upArrows, board.upArrow);
    layOutRowStrip(m_leftArrows, board.leftArrow);
    layOutRowStrip(m_rightArrows, board.rightArrow);
    layOutColumnStrip(m_downArrows, board.downArrow);
    placeCornerButtons(board);
    m_texts = ReadLanguageFile(ChosenLanguageFile(m_assets, m_player));
    nameControls(m_texts);
    tellReader(QString());
    showNumbers();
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
    for (int k = 1; k < columns() * rows(); ++k) {
        m_tiles.Load(k);
        PictureBox &tile = m_tiles(k);
        watchTile(tile);
        tile.setLeft(first.Left() + first.Width() * (k % columns()));
        tile.setTop(first.Top() + first.Width() * (k / columns()));
        tile.setVisible(true);
    }
}

// The arrows take clicks exactly while the game takes moves; the elements loaded next copy
// element 0.
void BoardScreen::enableArrows()
{
    const bool enabled = m_game.acceptsMoves();
    for (const ControlArray<CommandButton> *strip :
         {&m_upArrows, &m_leftArrows, &m_rightArrows, &m_downArrows}) {
        for (int i = 0; i < strip->count(); ++i)
            (*strip)(i).setEnabled(enabled);
    }
}

// A loaded arrow takes no focus, as element 0 does not: the board's keys are its own.
void BoardScreen::layOutColumnStrip(ControlArray<CommandButton> &strip, const TwipRect &first)
{
    Place(strip(0), first);
    for (int i = 1; i < columns(); ++i) {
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
    for (int j = 1; j < rows(); ++j) {
        strip.Load(j);
        strip(j).setLeft(strip(0).Left());
        strip(j).setTop(m_tiles(columns() * j).Top());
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
    for (int i = 0; i < columns(); ++i) {
        m_upArrows(i).setAccessibleName(texts.withNumber(LanguageLine::ShiftColumnUp, i + 1));
        m_downArrows(i).setAccessibleName(texts.withNumber(LanguageLine::ShiftColumnDown, i + 1));
    }
    for (int j = 0; j < rows(); ++j) {
        m_leftArrows(j).setAccessibleName(texts.withNumber(LanguageLine::ShiftRowLeft, j + 1));
        m_rightArrows(j).setAccessibleName(texts.withNumber(LanguageLine::ShiftRowRight, j + 1));
    }
    for (int k = 0; k < columns() * rows(); ++k)
        m_tiles(k).setAccessibleDescription(texts[LanguageLine::TileDescription]);
    m_preview->setAccessibleName(texts[LanguageLine::PreviewName]);
    m_preview->setAccessibleDescription(texts[LanguageLine::PreviewDescription]);
    // The corner buttons are symbols alone: a tooltip says what each does, and its keys.
    // The shuffle's own keys come first, then those of the same shuffle again and of its code,
    // which have no button of their own.
    using enum GameAction;
    NameByAction(*m_shuffleButton, ActionScreen::Board, {Shuffle, Retry, CopyCode, PasteCode},
                 texts);
    m_shuffleButton->setAccessibleDescription(
        ActionTip(ActionScreen::Board, {Retry, CopyCode, PasteCode}, texts));
    // The tiles' numbers have no button of their own: the borders' tells their key too.
    NameByAction(*m_bordersButton, ActionScreen::Board, {GameAction::Borders, GameAction::Numbers},
                 texts);
    NameByAction(*m_changePictureButton, ActionScreen::Board, {GameAction::ChangePicture}, texts);
    NameByAction(*m_exitButton, ActionScreen::Board, {GameAction::Exit}, texts);
}

// Tile k copies its own square of the stretched picture, at device resolution.
void BoardScreen::paintTiles()
{
    const PictureBox &first = m_tiles(0);
    for (int k = 0; k < columns() * rows(); ++k) {
        PictureBox &tile = m_tiles(k);
        // Each slice starts where its home slot stands on the screen, so the solved board
        // shows the picture without a seam or a blank pixel column.
        const int sliceLeft = PixelAlignedOffset(first.Left(), (k % columns()) * first.Width());
        const int sliceTop = PixelAlignedOffset(first.Top(), (k / columns()) * first.Height());
        tile.PaintPicture(m_preview->Picture(), 0, 0, tile.Width(), tile.Height(), sliceLeft,
                          sliceTop, first.Width(), first.Height());
    }
}

void BoardScreen::placePreview()
{
    const PictureBox &origin = m_tiles(m_animator.shown().at(0, 0));
    m_preview->setTop(origin.Top());
    m_preview->setLeft(origin.Left());
    m_preview->setWidth(m_tiles(0).Width() * columns());
    m_preview->setHeight(rows() * m_tiles(0).Height());
}

void BoardScreen::tearDownBoard()
{
    cancelDrag();
    m_heldInput.clear();
    m_animator.stop();
    // The previous stretched picture goes before the next one is stretched, so the two are never
    // held at once; the first tile, which stays loaded, shares its pixels too.
    m_preview->setPicture(LoadedPicture());
    m_tiles(0).setPicture(LoadedPicture());
    for (int k = 1; k < columns() * rows(); ++k)
        m_tiles.Unload(k);
    for (int i = 1; i < columns(); ++i) {
        m_upArrows.Unload(i);
        m_downArrows.Unload(i);
    }
    for (int j = 1; j < rows(); ++j) {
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
    playerMove(PlayerMove::single({Shift::Direction::ColumnUp, index}));
}

void BoardScreen::leftArrowClicked(int index)
{
    playerMove(PlayerMove::single({Shift::Direction::RowLeft, index}));
}

void BoardScreen::rightArrowClicked(int index)
{
    playerMove(PlayerMove::single({Shift::Direction::RowRight, index}));
}

void BoardScreen::downArrowClicked(int index)
{
    playerMove(PlayerMove::single({Shift::Direction::ColumnDown, index}));
}

// Every move of the player but a dragged line's: the game makes it at once, and its lines slide
// there one after another.
void BoardScreen::playerMove(const PlayerMove &move)
{
    cancelDrag();
    const BoardGame::Outcome outcome = enterMove(move);
    for (const Shift &shift : outcome.shifts)
        m_animator.slide(shift);
    showWhenLanded(outcome);
}

// What the game makes of a player's move, whatever made it; a move it takes hides the preview
// and the hint, and plays the shift's cue as its slide begins.
BoardGame::Outcome BoardScreen::enterMove(const PlayerMove &move)
{
    BoardGame::Outcome outcome = m_game.play(move, m_clock.now());
    if (outcome.kind == BoardGame::Outcome::Kind::Refused)
        return outcome;
    // The par is the solve's once it is solved: nothing found after it counts.
    if (outcome.kind == BoardGame::Outcome::Kind::Solved)
        m_parSearch.stop();
    m_preview->setVisible(false);
    m_hintFlash->stop();
    m_sounds.play(SoundCue::LineShifted);
    emit gameChanged();
    if (outcome.kind == BoardGame::Outcome::Kind::Solved)
        tellReader(m_texts[LanguageLine::BoardSolved]);
    else if (!outcome.shifts.empty())
        tellReader(ShiftNews(m_texts, outcome.shifts.back()));
    return outcome;
}

void BoardScreen::showWhenLanded(const BoardGame::Outcome &outcome)
{
    if (outcome.kind == BoardGame::Outcome::Kind::Solved)
        m_animator.afterLanding([this] { showSolved(); });
}

// The solving move has landed: the arrows say what the game takes, and the win dialog is due in
// two seconds.
void BoardScreen::showSolved()
{
    enableArrows();
    m_winTimer->setEnabled(true);
    emit gameSolved();
}

// The game draws the turns and makes them at once; the board shows them slide one after another.
void BoardScreen::shuffle()
{
    cancelDrag();
    const std::optional<std::uint32_t> seed = std::exchange(m_nextSeed, std::nullopt);
    const BoardGame::Outcome outcome = seed ? m_game.dealFrom(*seed, m_settings.ShuffleMoves)
                                            : m_game.shuffle(m_random, m_settings.ShuffleMoves);
    if (outcome.kind == BoardGame::Outcome::Kind::Refused)
        return;
    m_hintFlash->stop();
    searchPar();
    for (const Shift &shift : outcome.shifts)
        m_animator.slide(shift);
    emit gameChanged();
    tellReader(QString());
}

// A deal in the win wait leaves the game solved, and one that leaves the board solved has no
// move to find: there is no par to look for then.
void BoardScreen::searchPar()
{
    if (m_game.phase() == BoardGame::Phase::Playing && !IsSolved(m_game.grid()))
        m_parSearch.search(m_game.grid(), m_game.sinceSolved());
}

void BoardScreen::shuffleClicked()
{
    shuffle();
}

// A tick that comes while the lines slide waits for them, in its turn with the player's input;
// it is the timer's only one.
void BoardScreen::shuffleTimerTicked()
{
    m_shuffleTimer->setEnabled(false);
    m_heldInput.runWhenFree([this] { shuffle(); });
}

void BoardScreen::showHint()
{
    const std::optional<Shift> shift = m_game.hint(HintBudget, SteadyElapsedTime());
    if (!shift)
        return;
    emit gameChanged();
    m_sounds.play(SoundCue::Hint);
    CommandButton &arrow = arrowsOf(shift->direction)(shift->line);
    m_hintFlash->flash(arrow.geometry());
    tellReader(m_texts.withValues(LanguageLine::HintNews, {arrow.accessibleName()}));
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
    for (int k = 0; k < columns() * rows(); ++k)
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
    m_heldInput.runWhenFree([this] { openWinDialog(); });
}

// The dialog opens once, however many ticks waited for a shuffle's slides.
void BoardScreen::openWinDialog()
{
    if (m_game.winDialogOpened()) {
        // The key help would hold the keys and clicks that the win dialog is there for.
        if (m_keyHelp)
            m_keyHelp->close();
        emit winDialogDue();
    }
    m_winTimer->setEnabled(false);
}

// The names follow the game, which has put the tiles where they slide to. A screen reader says
// the name of the tile the focus comes to, and a new name of the focused tile: so the news and
// the cursor's tile are heard, and the other tiles' new names only when the cursor reaches them.
void BoardScreen::tellReader(const QString &news)
{
    const SlotGrid &grid = m_game.grid();
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            const bool cursor = column == m_keyboard.column() && row == m_keyboard.row();
            const QString name = TileNameAt(m_texts, grid, column, row);
            m_tiles(grid.at(column, row))
                .setAccessibleName(cursor && !news.isEmpty()
                                       ? m_texts.withValues(LanguageLine::NewsAndTile, {news, name})
                                       : name);
        }
    }
    m_tiles(grid.at(m_keyboard.column(), m_keyboard.row())).setFocus(Qt::OtherFocusReason);
}

bool BoardScreen::focusNextPrevChild(bool)
{
    return true;
}

// The number counts from 1, as the tiles' names do.
void BoardScreen::showNumbers()
{
    for (int k = 0; k < columns() * rows(); ++k)
        m_tiles(k).setCornerMark(m_numbersShown ? QString::number(k + 1) : QString());
}

void BoardScreen::numbersToggled()
{
    m_numbersShown = !m_numbersShown;
    showNumbers();
    RememberTileNumbers(m_numbersShown, m_player);
}

void BoardScreen::followBoard()
{
    m_game.setBoardInFront(m_clock.boardInFront(), m_clock.now());
}

} // namespace quilterama
