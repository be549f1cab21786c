// The screen flow's games beyond a fresh shuffle: the game kept across quitting and brought back,
// the same shuffle again, shuffle codes from the clipboard and the command line, and the puzzle of
// the day.
#include "shell/ScreenFlow.h"

#include "chooser/RememberedSettings.h"
#include "core/DailyPuzzle.h"
#include "media/LanguageChoice.h"
#include "media/LanguageFile.h"
#include "media/PictureDigest.h"
#include "media/PlainPaths.h"
#include "shell/Today.h"
#include "toolkit/Program.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace quilterama {
namespace {

// Clipboard text longer than this is no code, and is not read further.
constexpr qsizetype kLongestPaste = 4096;
// The player's pictures searched for a code's, at the most.
constexpr int kMostPicturesSearched = 10000;

// The first of the folder's files, in name order, whose content the short hash names; empty for
// none. Each file is read whole, within the pictures' bound, off the GUI thread.
QString FindPictureByShortHash(const QString &folder, std::uint32_t shortHash)
{
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    names = names.mid(0, kMostPicturesSearched);
    for (const QString &name : std::as_const(names)) {
        const QString path = QDir(folder).filePath(name);
        const std::optional<QByteArray> digest = PictureDigest(path);
        if (digest && ShortPictureHashOf(*digest) == shortHash)
            return path;
    }
    return {};
}

// How a code names its picture: a built-in name, or a player's picture's seven characters.
QString PictureNameOf(const ShuffleCode &code)
{
    if (const auto *builtIn = std::get_if<ShuffleCode::BuiltInPicture>(&code.picture))
        return QString::fromStdString(builtIn->name);
    return QString::fromStdString(FormatShuffleCode(code)).section(u'-', 3, 3);
}

LanguageLine LineOfFault(ShuffleCodeFault fault)
{
    return LanguageLine(int(LanguageLine::CodeEmpty) + int(fault));
}

LanguageTexts ChosenTexts(const AssetPaths &assets, const PlayerFiles &player)
{
    return ReadLanguageFile(ChosenLanguageFile(assets, player));
}

} // namespace

void ScreenFlow::readKeptGameInBackground()
{
    if (!m_keptReading)
        m_keptReading = QtConcurrent::run([this] { return m_kept.read(); });
}

// Waits for the reading, which always comes before the first game is kept over the file.
KeptGame::Reading ScreenFlow::keptReading()
{
    readKeptGameInBackground();
    return m_keptReading->result();
}

// The kept game's grid and level become the chooser's, as if the player had chosen them.
void ScreenFlow::resumeKeptGame(const SavedGame &saved)
{
    ChooserScreen &chooser = m_chooser.get();
    const QString path = QString::fromStdString(saved.picture.path);
    const std::optional<RecordBoard> board = saved.game.recordBoard();
    GameSettings kept = m_settings;
    if (board) {
        kept.ColumnCount = std::uint8_t(board->columns);
        kept.RowCount = std::int16_t(board->rows);
        kept.ShuffleMoves = std::uint8_t(board->shuffleMoves);
    }
    if (board && kept.holdsInvariant()) {
        m_settings = kept;
        RememberSettings(m_settings, m_player);
        chooser.showSettings();
    }
    if (!board || !kept.holdsInvariant() || !showBoardOn(path)) {
        chooser.showNotice(
            ChosenTexts(m_assets, m_player)
                .withValues(LanguageLine::KeptPictureGone, {QFileInfo(path).fileName()}));
        chooser.Show();
        return;
    }
    m_digest.cancel();
    m_digestPending = false;
    m_picturePath = path;
    m_digestHex = QString::fromStdString(saved.picture.contentHash);
    BoardScreen &resumed = m_board.get();
    resumed.setCodePicture(codePicture());
    resumed.resumeGame(saved.game);
}

void ScreenFlow::keepGame()
{
    BoardScreen *board = m_board.ifLoaded();
    if (!board)
        return;
    keptReading();
    const BoardGame &game = board->game();
    if (game.phase() == BoardGame::Phase::Playing)
        m_kept.keep(game, {m_picturePath.toStdString(), digestHex().toStdString()},
                    board->clock().now());
}

void ScreenFlow::endProgram()
{
    keepGame();
    m_kept.waitUntilWritten();
    EndProgram();
}

// A built-in picture is named by the code at once; a player's once its digest is known.
void ScreenFlow::startDigest(const QString &path)
{
    m_picturePath = path;
    m_digestHex.clear();
    m_digestPending = true;
    m_digest.setFuture(PictureDigestInBackground(path));
    m_board.get().setCodePicture(codePicture());
}

void ScreenFlow::digestKnown()
{
    if (!m_digestPending || m_digest.isCanceled())
        return;
    m_digestPending = false;
    const std::optional<QByteArray> digest = m_digest.result();
    m_digestHex = digest ? QString::fromLatin1(digest->toHex()) : QString();
    if (BoardScreen *board = m_board.ifLoaded())
        board->setCodePicture(codePicture());
}

// Keeping a game needs the digest: the first keep, a second after the build, may wait for it.
QString ScreenFlow::digestHex()
{
    if (m_digestPending) {
        m_digest.waitForFinished();
        digestKnown();
    }
    return m_digestHex;
}

std::optional<ShuffleCode::Picture> ScreenFlow::codePicture() const
{
    return CodePictureOf(playedPicture(m_picturePath));
}

QString ScreenFlow::builtInFolder() const
{
    return QDir::cleanPath(m_assets.path(u"\\imagenes\\"));
}

std::vector<std::string> ScreenFlow::builtInFiles() const
{
    std::vector<std::string> files;
    for (const QString &name : QDir(builtInFolder()).entryList(QDir::Files, QDir::Name))
        files.push_back(name.toStdString());
    return files;
}

// A game dealt again sets no record; a puzzle of the day's game may be the day's best.
void ScreenFlow::noteSolve(WinScore &score, const BoardScreen &solved)
{
    const BoardGame &game = solved.game();
    score.retried = game.retried();
    score.otherPicture = m_playedCode && codePicture() != m_playedCode->picture;
    score.day = m_day;
    score.dayBest = m_day.isValid() && !game.retried() && m_dailyBest.enter(m_day, solved.result());
}

void ScreenFlow::winDialogSameShuffleRequested()
{
    BoardScreen *board = m_board.ifLoaded();
    if (!board)
        return;
    m_winDialog.Unload();
    board->setEnabled(true);
    keepDisabledBoardBehind();
    board->dealAgain();
    board->Show();
}

void ScreenFlow::copyCode()
{
    if (const BoardScreen *board = m_board.ifLoaded(); board && !board->shuffleCode().isEmpty())
        QGuiApplication::clipboard()->setText(board->shuffleCode());
}

// Refused in the win wait, as R is, so that the win dialog comes.
void ScreenFlow::pasteCode()
{
    const BoardScreen *board = m_board.ifLoaded();
    if (board && board->game().phase() == BoardGame::Phase::SolvedWaiting)
        return;
    playCodeText(QGuiApplication::clipboard()->text());
}

void ScreenFlow::playDailyPuzzle()
{
    const QDate day = Today();
    const ShuffleCode code = DailyPuzzle(day.year(), day.month(), day.day());
    playCode(code);
    if (m_playedCode == code)
        m_day = day;
}

void ScreenFlow::playCodeText(const QString &text)
{
    // The parser trims what is around a code; a text too long to be one is not read at all.
    const ShuffleCodeReading reading = text.size() > kLongestPaste
        ? ShuffleCodeReading(ShuffleCodeFault::TooLong)
        : ParseShuffleCode(text.toStdString());
    if (const auto *fault = std::get_if<ShuffleCodeFault>(&reading)) {
        refuseInChooser(ChosenTexts(m_assets, m_player)[LineOfFault(*fault)]);
        return;
    }
    playCode(std::get<ShuffleCode>(reading));
}

void ScreenFlow::playCode(const ShuffleCode &code)
{
    m_waitingCode.reset();
    if (const auto *builtIn = std::get_if<ShuffleCode::BuiltInPicture>(&code.picture)) {
        const std::optional<std::string> file = FindBuiltInPicture(builtIn->name, builtInFiles());
        if (file)
            playCodeOn(code, QDir(builtInFolder()).filePath(QString::fromStdString(*file)));
        else
            waitForCodePicture(code);
        return;
    }
    m_searchedCode = code;
    ChooserScreen &chooser = m_chooser.get();
    chooser.showNotice(ChosenTexts(m_assets, m_player)[LanguageLine::LookingForCodePicture]);
    chooser.Show();
    const std::uint32_t shortHash = std::get<ShuffleCode::PlayerPicture>(code.picture).shortHash;
    m_codePictureSearch.setFuture(
        QtConcurrent::run(FindPictureByShortHash, m_player.picturesFolder(), shortHash));
}

void ScreenFlow::codePictureSearched()
{
    if (!m_searchedCode || m_codePictureSearch.isCanceled())
        return;
    const ShuffleCode code = *std::exchange(m_searchedCode, std::nullopt);
    const QString path = m_codePictureSearch.result();
    if (path.isEmpty())
        waitForCodePicture(code);
    else
        playCodeOn(code, path);
}

void ScreenFlow::waitForCodePicture(const ShuffleCode &code)
{
    m_waitingCode = code;
    ChooserScreen &chooser = m_chooser.get();
    chooser.showNotice(ChosenTexts(m_assets, m_player)
                           .withValues(LanguageLine::CodePictureNotHere, {PictureNameOf(code)}));
    chooser.Show();
}

// The chooser is loaded first, so that its remembered settings do not replace the code's.
bool ScreenFlow::playCodeOn(const ShuffleCode &code, const QString &path)
{
    ChooserScreen &chooser = m_chooser.get();
    chooser.showNotice({});
    m_settings.ColumnCount = std::uint8_t(code.columns);
    m_settings.RowCount = std::int16_t(code.rows);
    m_settings.ShuffleMoves = std::uint8_t(ShuffleMovesOf(code));
    chooser.showSettings();
    if (!playPicture(path)) {
        chooser.pictureNotPlayed(path);
        chooser.Show();
        return false;
    }
    m_board.get().dealNextFrom(code.seed);
    m_playedCode = code;
    return true;
}

void ScreenFlow::refuseInChooser(const QString &line)
{
    qWarning("quilterama: %s", qPrintable(line));
    ChooserScreen &chooser = m_chooser.get();
    chooser.showNotice(line);
    chooser.Show();
}

void ScreenFlow::startOnCode(const QString &code, const QString &picture)
{
    readKeptGameInBackground();
    m_chooser.get();
    if (picture.isEmpty()) {
        playCodeText(code);
        return;
    }
    const ShuffleCodeReading reading = ParseShuffleCode(code.toStdString());
    if (const auto *fault = std::get_if<ShuffleCodeFault>(&reading))
        refuseInChooser(ChosenTexts(m_assets, m_player)[LineOfFault(*fault)]);
    else if (!playCodeOn(std::get<ShuffleCode>(reading), AbsolutePlainPath(picture)))
        qWarning("quilterama: %s: no picture to play", qPrintable(picture));
}

void ScreenFlow::startDaily()
{
    readKeptGameInBackground();
    m_chooser.get();
    playDailyPuzzle();
}

} // namespace quilterama
