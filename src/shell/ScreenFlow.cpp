// The screen flow.
#include "shell/ScreenFlow.h"

#include "board/BoardPicture.h"
#include "media/Picture.h"
#include "media/PlainPaths.h"
#include "toolkit/Program.h"

#include <utility>

namespace quilterama {

ScreenFlow::ScreenFlow(AssetPaths assets, PlayerFiles player, std::unique_ptr<SoundCues> sounds,
                       std::unique_ptr<RandomSource> random)
    : m_assets(std::move(assets))
    , m_player(std::move(player))
    , m_sounds(std::move(sounds))
    , m_random(std::move(random))
    , m_splash([this] { return makeSplash(); })
    , m_chooser([this] { return makeChooser(); })
    , m_board([this] { return makeBoard(); })
    , m_winDialog([this] { return makeWinDialog(); })
    , m_records(m_player.settingsFile())
{ }

void ScreenFlow::start()
{
    m_splash.get().Show();
}

void ScreenFlow::startOnPicture(const QString &path)
{
    ChooserScreen &chooser = m_chooser.get();
    const QString picture = AbsolutePlainPath(path);
    if (playPicture(picture))
        return;
    // Why, asked only now: a name that is no regular file has failed at once, without blocking.
    const RefusalReason reason = PictureRefusal(picture).value_or(RefusalReason::NotPicture);
    qWarning("quilterama: %s: %s", qPrintable(path), qPrintable(ReasonInWords(reason)));
    chooser.refusePicture(path, reason);
    chooser.Show();
}

std::unique_ptr<SplashScreen> ScreenFlow::makeSplash()
{
    auto splash = std::make_unique<SplashScreen>(*m_sounds, m_assets, m_player);
    connect(splash.get(), &SplashScreen::pictureClicked, this, &ScreenFlow::splashPictureClicked);
    connect(splash.get(), &SplashScreen::exitRequested, this, &ScreenFlow::splashExitRequested);
    connect(splash.get(), &Form::closeRequested, this, &ScreenFlow::splashCloseRequested);
    return splash;
}

std::unique_ptr<ChooserScreen> ScreenFlow::makeChooser()
{
    auto chooser = std::make_unique<ChooserScreen>(m_settings, *m_sounds, m_assets, m_player);
    connect(chooser.get(), &ChooserScreen::splashUnloadDue, this,
            &ScreenFlow::chooserSplashUnloadDue);
    connect(chooser.get(), &ChooserScreen::pictureChosen, this, &ScreenFlow::chooserPictureChosen);
    connect(chooser.get(), &Form::closeRequested, this, &ScreenFlow::chooserCloseRequested);
    connect(chooser.get(), &ChooserScreen::unloaded, this, &ScreenFlow::chooserUnloaded);
    connect(chooser.get(), &ChooserScreen::returnToGameRequested, this,
            &ScreenFlow::chooserReturnToGameRequested);
    connect(chooser.get(), &ChooserScreen::exitRequested, this, &ScreenFlow::chooserExitRequested);
    return chooser;
}

std::unique_ptr<BoardScreen> ScreenFlow::makeBoard()
{
    auto board
        = std::make_unique<BoardScreen>(m_settings, *m_sounds, m_assets, m_player, *m_random);
    board->setChosenPicture(std::exchange(m_chosenPicture, {}));
    connect(board.get(), &BoardScreen::changePictureRequested, this,
            &ScreenFlow::boardChangePictureRequested);
    connect(board.get(), &BoardScreen::exitRequested, this, &ScreenFlow::boardExitRequested);
    connect(board.get(), &BoardScreen::gameSolved, this, &ScreenFlow::boardGameSolved);
    connect(board.get(), &BoardScreen::winDialogDue, this, &ScreenFlow::boardWinDialogDue);
    connect(board.get(), &Form::closeRequested, this, &ScreenFlow::boardCloseRequested);
    return board;
}

std::unique_ptr<WinDialog> ScreenFlow::makeWinDialog()
{
    auto winDialog = std::make_unique<WinDialog>(*m_sounds, m_assets, m_player, m_winScore);
    connect(winDialog.get(), &WinDialog::boardDisableDue, this,
            &ScreenFlow::winDialogBoardDisableDue);
    connect(winDialog.get(), &WinDialog::newGameRequested, this,
            &ScreenFlow::winDialogNewGameRequested);
    connect(winDialog.get(), &WinDialog::exitRequested, this, &ScreenFlow::winDialogExitRequested);
    connect(winDialog.get(), &Form::closeRequested, this, &ScreenFlow::winDialogCloseRequested);
    return winDialog;
}

void ScreenFlow::splashPictureClicked()
{
    m_chooser.get().Show();
}

void ScreenFlow::splashExitRequested()
{
    EndProgram();
}

// With the splash gone no screen would be left.
void ScreenFlow::splashCloseRequested()
{
    EndProgram();
}

void ScreenFlow::chooserSplashUnloadDue()
{
    m_splash.Unload();
}

// The board's own decode is the check that the picture still reads: one that no longer does
// starts no game, and the chooser stays as it is. A board that is not loaded (the first picture,
// or the board was closed) builds itself as it loads; a loaded one is rebuilt, once, before it
// comes to the front.
void ScreenFlow::chooserPictureChosen(const QString &path)
{
    if (!playPicture(path))
        m_chooser.get().pictureNotPlayed(path);
}

bool ScreenFlow::playPicture(const QString &path)
{
    // A loaded board reads its held picture only while it builds: it lets go of it first, so
    // that the previous picture and the new one are not both held while the new one decodes.
    if (BoardScreen *board = m_board.ifLoaded())
        board->setChosenPicture({});
    m_chosenPicture = LoadBoardPicture(path, m_settings.ColumnCount, m_settings.RowCount);
    if (m_chosenPicture.isNull())
        return false;
    m_settings.PicturePath = path.toStdString();
    const bool RebuildRequested = m_board.ifLoaded() != nullptr;
    BoardScreen &board = m_board.get();
    if (RebuildRequested) {
        board.setChosenPicture(std::exchange(m_chosenPicture, {}));
        board.rebuildBoard();
    }
    board.setEnabled(true);
    keepDisabledBoardBehind();
    board.Show();
    return true;
}

void ScreenFlow::chooserCloseRequested()
{
    m_chooser.Unload();
}

void ScreenFlow::chooserUnloaded()
{
    EndProgram();
}

// Only a board still in play is returned to: once the win dialog has opened over its game, the
// board stays behind until the next picture.
void ScreenFlow::chooserReturnToGameRequested()
{
    BoardScreen *board = m_board.ifLoaded();
    if (board && !board->gameOver())
        board->Show();
}

// At once, whatever is behind the chooser, as the board's exit does.
void ScreenFlow::chooserExitRequested()
{
    EndProgram();
}

void ScreenFlow::boardChangePictureRequested()
{
    m_chooser.get().Show();
}

void ScreenFlow::boardExitRequested()
{
    EndProgram();
}

// The record is kept at the solving shift, so a program ended before the win dialog shows keeps
// it too. A game won before its board was ever shuffled is no game to keep a record of.
void ScreenFlow::boardGameSolved()
{
    const BoardScreen &solved = m_board.get();
    const GameResult result = solved.result();
    const std::optional<RecordBoard> board = solved.game().recordBoard();
    const RecordOutcome outcome = board ? m_records.enter(*board, result) : RecordOutcome{};
    m_winScore = {result.moves, result.time, result.hints, outcome.kind(), outcome.beaten};
}

void ScreenFlow::boardWinDialogDue()
{
    m_winDialog.get().Show();
}

// The next chosen picture loads and builds a new board.
void ScreenFlow::boardCloseRequested()
{
    m_board.Unload();
}

void ScreenFlow::winDialogBoardDisableDue()
{
    if (BoardScreen *board = m_board.ifLoaded())
        board->setEnabled(false);
    keepDisabledBoardBehind();
}

void ScreenFlow::winDialogNewGameRequested()
{
    m_chooser.get().Show();
    m_winDialog.Unload();
    keepDisabledBoardBehind();
}

void ScreenFlow::winDialogExitRequested()
{
    EndProgram();
}

void ScreenFlow::winDialogCloseRequested()
{
    winDialogNewGameRequested();
}

// A window manager raises a clicked window whether it takes input or not, so a disabled board
// would cover the screen that stands in front of it: the win dialog while it is open, otherwise
// the chooser. That screen is kept in front, and the board hands any activation on to it. An
// enabled board comes to the front when clicked, as the design's does.
void ScreenFlow::keepDisabledBoardBehind()
{
    BoardScreen *board = m_board.ifLoaded();
    Form *behind = board && !board->Enabled() ? board : nullptr;
    WinDialog *dialog = m_winDialog.ifLoaded();
    ChooserScreen *chooser = m_chooser.ifLoaded();
    Form *front = dialog ? static_cast<Form *>(dialog) : chooser;
    if (dialog)
        dialog->keepInFrontOf(behind);
    if (chooser)
        chooser->keepInFrontOf(dialog ? nullptr : behind);
    if (board)
        board->handActivationTo(behind ? front : nullptr);
}

} // namespace quilterama
