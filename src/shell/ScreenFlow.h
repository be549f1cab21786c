// Which screen shows, is enabled, disabled or unloaded after each thing that happens on a screen,
// and when the program ends: the one place navigation is decided.
#pragma once

#include "board/BoardScreen.h"
#include "board/ReplayScreen.h"
#include "chooser/ChooserScreen.h"
#include "core/GameSettings.h"
#include "core/RandomSource.h"
#include "core/ShuffleCode.h"
#include "media/AssetPaths.h"
#include "media/LoadedPicture.h"
#include "media/PlayerFiles.h"
#include "media/SoundCues.h"
#include "shell/DailyBestFile.h"
#include "shell/KeptGame.h"
#include "shell/RecordsFile.h"
#include "shell/SolveBook.h"
#include "shell/SolveEntry.h"
#include "shell/SplashScreen.h"
#include "shell/StatisticsScreen.h"
#include "shell/WinDialog.h"
#include "toolkit/FormSlot.h"

#include <QByteArray>
#include <QDate>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quilterama {

class ScreenFlow : public QObject
{
    Q_OBJECT

public:
    ScreenFlow(AssetPaths assets, PlayerFiles player, std::unique_ptr<SoundCues> sounds,
               std::unique_ptr<RandomSource> random);
    ~ScreenFlow() override;

    // Program start: there is no start procedure beyond the splash screen.
    void start();
    // Program start on a picture named from outside: no splash, and the chooser loads without
    // showing so that the game starts with the remembered settings; a path that is no picture
    // shows the chooser instead, saying why there and on the terminal. A relative path is the
    // working folder's, taken as a plain path even when it begins with ':'.
    void startOnPicture(const QString &path);
    // Program start on a shuffle code, on the picture named or else on the code's own: a code
    // that does not read, or whose picture is not here, shows the chooser saying so, and on the
    // terminal.
    void startOnCode(const QString &code, const QString &picture);
    // Program start on the puzzle of the day.
    void startDaily();
    // Every way the program ends: the game in progress is kept, written before the end.
    void endProgram();

    const GameSettings &settings() const { return m_settings; }
    // The screens loaded now, or null.
    SplashScreen *splash() const { return m_splash.ifLoaded(); }
    ChooserScreen *chooser() const { return m_chooser.ifLoaded(); }
    BoardScreen *board() const { return m_board.ifLoaded(); }
    WinDialog *winDialog() const { return m_winDialog.ifLoaded(); }
    StatisticsScreen *statistics() const { return m_statistics.ifLoaded(); }
    ReplayScreen *replay() const { return m_replay.ifLoaded(); }

private:
    // Each factory connects its screen before the slot runs the load step, which may already
    // emit (the chooser unloads the splash, the win dialog disables the board).
    std::unique_ptr<SplashScreen> makeSplash();
    std::unique_ptr<ChooserScreen> makeChooser();
    std::unique_ptr<BoardScreen> makeBoard();
    std::unique_ptr<WinDialog> makeWinDialog();
    std::unique_ptr<StatisticsScreen> makeStatistics();
    std::unique_ptr<ReplayScreen> makeReplay();

    void splashPictureClicked();
    void splashExitRequested();
    void splashCloseRequested();

    void chooserSplashUnloadDue();
    void chooserPictureChosen(const QString &path);
    // A game on the picture, as a chosen one starts; false when the picture does not read.
    bool playPicture(const QString &path);
    // The board built on the picture and shown; false when the picture does not read.
    bool showBoardOn(const QString &path);
    void chooserCloseRequested();
    void chooserUnloaded();
    void chooserReturnToGameRequested();
    void chooserExitRequested();

    void boardChangePictureRequested();
    void boardExitRequested();
    void boardGameSolved();
    void boardWinDialogDue();
    void boardCloseRequested();

    void winDialogBoardDisableDue();
    void winDialogNewGameRequested();
    void winDialogExitRequested();
    void winDialogCloseRequested();

    void boardStatisticsRequested();
    void chooserStatisticsRequested();
    void winDialogStatisticsRequested();
    void statisticsBackRequested();
    void statisticsCloseRequested();
    // The statistics of the grid and level chosen now, in front of the screen they came from,
    // which takes no input until they go.
    void showStatistics(Form &from);

    void winDialogReplayRequested();
    void statisticsReplayRequested(const HistoryEntry &solve);
    void replayPictureFound();
    void replayEndRequested();
    // The solve's picture looked for in the background, then its replay in front of the screen
    // it was asked from, which takes no input until it ends.
    void startReplay(Form &from, const HistoryEntry &solve);

    void keepDisabledBoardBehind();
    // The board's picture as the history names it, with its digest where it has come.
    PlayedPicture playedPicture(const QString &path) const;

    // A game kept across quitting, the same shuffle again, shuffle codes and the puzzle of the
    // day (ScreenFlowGames.cpp).
    void readKeptGameInBackground();
    KeptGame::Reading keptReading();
    void resumeKeptGame(const SavedGame &saved);
    void keepGame();
    void startDigest(const QString &path);
    void digestKnown();
    QString digestHex();
    void winDialogSameShuffleRequested();
    void copyCode();
    void pasteCode();
    void playDailyPuzzle();
    // A code's shuffle: on its own picture when it is here, otherwise the chooser says which
    // picture it was made on and the next one chosen takes it.
    void playCodeText(const QString &text);
    void playCode(const ShuffleCode &code);
    bool playCodeOn(const ShuffleCode &code, const QString &path);
    void waitForCodePicture(const ShuffleCode &code);
    void codePictureSearched();
    void refuseInChooser(const QString &line);
    // The picture on the board as a code names it; none while its digest is unknown.
    std::optional<ShuffleCode::Picture> codePicture() const;
    std::vector<std::string> builtInFiles() const;
    QString builtInFolder() const;
    void noteSolve(WinScore &score, const BoardScreen &solved);

    GameSettings m_settings;
    AssetPaths m_assets;
    PlayerFiles m_player;
    std::unique_ptr<SoundCues> m_sounds;
    std::unique_ptr<RandomSource> m_random;
    FormSlot<SplashScreen> m_splash;
    FormSlot<ChooserScreen> m_chooser;
    FormSlot<BoardScreen> m_board;
    FormSlot<WinDialog> m_winDialog;
    FormSlot<StatisticsScreen> m_statistics;
    // The screen the statistics came from, and go back to.
    QPointer<Form> m_statisticsFrom;
    FormSlot<ReplayScreen> m_replay;
    // The solve to replay, its picture while it is looked for and once found, and the screen
    // the replay was asked from.
    std::optional<HistoryEntry> m_replaySolve;
    QFutureWatcher<LoadedPicture> m_replayPicture;
    QPointer<Form> m_replayFrom;
    // The picture that the board built next shows, decoded when it was chosen.
    LoadedPicture m_chosenPicture;
    // In the player's settings file.
    RecordsFile m_records;
    // The history, entered with the records in one step at every solve.
    SolveBook m_solveBook;
    // The last game won, as the history took it, for its replay; none for a game never shuffled.
    std::optional<HistoryEntry> m_lastSolve;
    // The score of the last game won, for its win dialog.
    WinScore m_winScore;

    KeptGame m_kept;
    std::optional<QFuture<KeptGame::Reading>> m_keptReading;
    // The picture on the board: its path and its content's digest, as lowercase hex once known.
    QString m_picturePath;
    QFutureWatcher<std::optional<QByteArray>> m_digest;
    QString m_digestHex;
    bool m_digestPending = false;
    // The code the game on the board was dealt from, and the date of a puzzle of the day.
    std::optional<ShuffleCode> m_playedCode;
    QDate m_day;
    // A code whose picture is not here: the next picture chosen takes its shuffle.
    std::optional<ShuffleCode> m_waitingCode;
    // The search of the player's pictures for a code's, by digest, off the GUI thread.
    QFutureWatcher<QString> m_codePictureSearch;
    std::optional<ShuffleCode> m_searchedCode;
    DailyBestFile m_dailyBest;
};

} // namespace quilterama
