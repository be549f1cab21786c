// The screen flow.
#include "shell/ScreenFlow.h"

#include "board/BoardPicture.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/Picture.h"
#include "media/PictureDigest.h"
#include "media/PlainPaths.h"
#include "shell/FirstPaint.h"
#include "shell/ReplayPicture.h"
#include "toolkit/Program.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent>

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
    , m_statistics([this] { return makeStatistics(); })
    , m_replay([this] { return makeReplay(); })
    , m_records(m_player.settingsFile())
    , m_solveBook(SolveHistoryFile(m_player.historyFile()), m_records)
    , m_kept(m_player.stateFolder())
    , m_dailyBest(m_player.settingsFile())
{
    connect(&m_replayPicture, &QFutureWatcherBase::finished, this, &ScreenFlow::replayPictureFound);
    connect(&m_digest, &QFutureWatcher<std::optional<QByteArray>>::finished, this,
            &ScreenFlow::digestKnown);
    connect(&m_codePictureSearch, &QFutureWatcher<QString>::finished, this,
            &ScreenFlow::codePictureSearched);
}

// The reading uses the kept game, which goes with the flow.
ScreenFlow::~ScreenFlow()
{
    if (m_keptReading)
        m_keptReading->waitForFinished();
}

// The kept game is read once the splash shows, so that its picture's digest never delays it.
void ScreenFlow::start()
{
    m_splash.get().Show();
    AfterFirstPaint([flow = QPointer<ScreenFlow>(this)] {
        if (flow)
            flow->readKeptGameInBackground();
    });
}

void ScreenFlow::startOnPicture(const QString &path)
{
    readKeptGameInBackground();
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
    connect(chooser.get(), &ChooserScreen::statisticsRequested, this,
            &ScreenFlow::chooserStatisticsRequested);
    connect(chooser.get(), &ChooserScreen::dailyPuzzleRequested, this,
            &ScreenFlow::playDailyPuzzle);
    connect(chooser.get(), &ChooserScreen::pasteCodeRequested, this, &ScreenFlow::pasteCode);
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
    connect(board.get(), &BoardScreen::statisticsRequested, this,
            &ScreenFlow::boardStatisticsRequested);
    connect(board.get(), &BoardScreen::gameChanged, this, &ScreenFlow::keepGame);
    connect(board.get(), &BoardScreen::pasteCodeRequested, this, &ScreenFlow::pasteCode);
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
    connect(winDialog.get(), &WinDialog::sameShuffleRequested, this,
            &ScreenFlow::winDialogSameShuffleRequested);
    connect(winDialog.get(), &WinDialog::copyCodeRequested, this, &ScreenFlow::copyCode);
    connect(winDialog.get(), &WinDialog::statisticsRequested, this,
            &ScreenFlow::winDialogStatisticsRequested);
    connect(winDialog.get(), &WinDialog::replayRequested, this,
            &ScreenFlow::winDialogReplayRequested);
    return winDialog;
}

std::unique_ptr<StatisticsScreen> ScreenFlow::makeStatistics()
{
    const RecordBoard board{m_settings.ColumnCount, m_settings.RowCount, m_settings.ShuffleMoves};
    auto statistics = std::make_unique<StatisticsScreen>(m_assets, m_player, m_solveBook, board);
    connect(statistics.get(), &StatisticsScreen::backRequested, this,
            &ScreenFlow::statisticsBackRequested);
    connect(statistics.get(), &Form::closeRequested, this, &ScreenFlow::statisticsCloseRequested);
    connect(statistics.get(), &StatisticsScreen::replayRequested, this,
            &ScreenFlow::statisticsReplayRequested);
    return statistics;
}

std::unique_ptr<ReplayScreen> ScreenFlow::makeReplay()
{
    auto replay = std::make_unique<ReplayScreen>(m_assets, m_player, *m_replaySolve,
                                                 m_replayPicture.future().takeResult());
    connect(replay.get(), &ReplayScreen::endRequested, this, &ScreenFlow::replayEndRequested);
    connect(replay.get(), &Form::closeRequested, this, &ScreenFlow::replayEndRequested);
    return replay;
}

// A game left when the program last ended comes back; one that cannot is named in the chooser.
void ScreenFlow::splashPictureClicked()
{
    const KeptGame::Reading reading = keptReading();
    if (reading.kind == KeptGame::Reading::Kind::Game) {
        resumeKeptGame(*reading.saved);
        return;
    }
    ChooserScreen &chooser = m_chooser.get();
    const LanguageTexts texts = ReadLanguageFile(ChosenLanguageFile(m_assets, m_player));
    if (reading.kind == KeptGame::Reading::Kind::PictureGone)
        chooser.showNotice(texts.withValues(
            LanguageLine::KeptPictureGone,
            {QFileInfo(QString::fromStdString(reading.saved->picture.path)).fileName()}));
    else if (reading.kind == KeptGame::Reading::Kind::Unreadable && !reading.setAsideAs.isEmpty())
        chooser.showNotice(texts.withValues(LanguageLine::KeptGameSetAside,
                                            {QFileInfo(reading.setAsideAs).fileName()}));
    chooser.Show();
}

void ScreenFlow::splashExitRequested()
{
    endProgram();
}

// With the splash gone no screen would be left.
void ScreenFlow::splashCloseRequested()
{
    endProgram();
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
    if (m_waitingCode) {
        playCodeOn(*std::exchange(m_waitingCode, std::nullopt), path);
        return;
    }
    if (!playPicture(path))
        m_chooser.get().pictureNotPlayed(path);
}

// A new game: what the last one was dealt from is forgotten, and its picture's digest begins.
bool ScreenFlow::playPicture(const QString &path)
{
    if (!showBoardOn(path))
        return false;
    m_playedCode.reset();
    m_day = QDate();
    m_searchedCode.reset();
    m_waitingCode.reset();
    startDigest(path);
    return true;
}

bool ScreenFlow::showBoardOn(const QString &path)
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
    endProgram();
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
    endProgram();
}

void ScreenFlow::boardChangePictureRequested()
{
    m_chooser.get().Show();
}

void ScreenFlow::boardExitRequested()
{
    endProgram();
}

// The solve is entered into the history and the records once the solving move has landed, so a
// program ended before the win dialog shows keeps it too. A game won before its board was ever
// shuffled is no game to keep.
void ScreenFlow::boardGameSolved()
{
    BoardScreen &solved = m_board.get();
    const GameResult result = solved.result();
    m_lastSolve.reset();
    RecordOutcome outcome;
    if (solved.game().recordBoard()) {
        m_lastSolve = SolveEntry(solved.game(), solved.clock().now(), QDateTime::currentDateTime(),
                                 playedPicture(QString::fromStdString(m_settings.PicturePath)),
                                 solved.par());
        outcome = m_solveBook.enter(*m_lastSolve);
    }
    const std::optional<int> par = m_lastSolve ? m_lastSolve->par : std::nullopt;
    m_winScore = {result.moves, result.time, result.hints, outcome.kind(), outcome.beaten, par};
    noteSolve(m_winScore, solved);
    keptReading();
    m_kept.end();
}

// The digest is the one the kept game and the shuffle code name the picture by, empty while
// unknown.
PlayedPicture ScreenFlow::playedPicture(const QString &path) const
{
    PlayedPicture picture{
        path, QDir::cleanPath(QFileInfo(path).absolutePath()) == builtInFolder(), {}};
    if (!m_digestHex.isEmpty())
        picture.digest = QByteArray::fromHex(m_digestHex.toLatin1());
    return picture;
}

void ScreenFlow::boardWinDialogDue()
{
    m_winDialog.get().Show();
}

// The next chosen picture loads and builds a new board.
void ScreenFlow::boardCloseRequested()
{
    keepGame();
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
    endProgram();
}

void ScreenFlow::winDialogCloseRequested()
{
    winDialogNewGameRequested();
}

void ScreenFlow::boardStatisticsRequested()
{
    showStatistics(m_board.get());
}

void ScreenFlow::chooserStatisticsRequested()
{
    showStatistics(m_chooser.get());
}

void ScreenFlow::winDialogStatisticsRequested()
{
    showStatistics(m_winDialog.get());
}

// Escape: the screen the player came from takes input again and comes back to the front, and
// the window stacking is again the one it had.
void ScreenFlow::statisticsBackRequested()
{
    m_statistics.Unload();
    if (Form *from = m_statisticsFrom.data()) {
        from->setEnabled(true);
        from->handActivationTo(nullptr);
        keepDisabledBoardBehind();
        from->Show();
    }
    m_statisticsFrom.clear();
}

void ScreenFlow::statisticsCloseRequested()
{
    statisticsBackRequested();
}

void ScreenFlow::showStatistics(Form &from)
{
    if (m_statistics.ifLoaded())
        return;
    m_statisticsFrom = &from;
    StatisticsScreen &statistics = m_statistics.get();
    from.setEnabled(false);
    from.handActivationTo(&statistics);
    statistics.keepInFrontOf(&from);
    statistics.Show();
}

void ScreenFlow::winDialogReplayRequested()
{
    if (m_lastSolve)
        startReplay(m_winDialog.get(), *m_lastSolve);
}

void ScreenFlow::statisticsReplayRequested(const HistoryEntry &solve)
{
    startReplay(m_statistics.get(), solve);
}

void ScreenFlow::startReplay(Form &from, const HistoryEntry &solve)
{
    if (m_replay.ifLoaded() || m_replayPicture.isRunning())
        return;
    m_replayFrom = &from;
    m_replaySolve = solve;
    from.setEnabled(false);
    const QStringList folders{m_assets.path(u"\\imagenes"), m_player.picturesFolder()};
    m_replayPicture.setFuture(
        QtConcurrent::run([solve, folders] { return FindReplayPicture(solve, folders); }));
}

// The picture has been looked for, found or not: a picture that is gone replays on numbered
// tiles.
void ScreenFlow::replayPictureFound()
{
    Form *from = m_replayFrom.data();
    if (!from) {
        m_replayPicture.future().takeResult();
        return;
    }
    ReplayScreen &replay = m_replay.get();
    from->handActivationTo(&replay);
    replay.keepInFrontOf(from);
    replay.Show();
}

void ScreenFlow::replayEndRequested()
{
    m_replay.Unload();
    if (Form *from = m_replayFrom.data()) {
        from->setEnabled(true);
        from->handActivationTo(nullptr);
        keepDisabledBoardBehind();
        from->Show();
    }
    m_replayFrom.clear();
    m_replaySolve.reset();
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
