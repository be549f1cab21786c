// Times the board screen: a build from a large JPEG or PNG against a plain full-size decode and
// stretch (time and peak memory, each case in a process of its own), a chosen picture from the
// click to the board painted against its decode alone, the time per shift on three screens, the
// time per pointer move of a dragged line, a move kept after it on a long game, and a whole
// shuffle.
#include "PeakMemory.h"
#include "board/BoardLayout.h"
#include "board/BoardPicture.h"
#include "board/BoardScreen.h"
#include "chooser/RememberedSettings.h"
#include "core/SeededDeal.h"
#include "media/AssetPaths.h"
#include "media/Picture.h"
#include "media/PlayerFiles.h"
#include "shell/KeptGame.h"
#include "shell/ScreenFlow.h"
#include "support/SoundCueDoubles.h"
#include "toolkit/FormSlot.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <random>
#include <vector>

using namespace quilterama;
using quilterama::testing::SilentSoundCues;

namespace {

struct Spread
{
    double median;
    double min;
    double max;
    double deviation;
};

Spread SpreadOf(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
    double squares = 0;
    for (double sample : samples)
        squares += (sample - mean) * (sample - mean);
    return {samples[samples.size() / 2], samples.front(), samples.back(),
            std::sqrt(squares / samples.size())};
}

// A photo's worth of detail: a gradient with noise, so the JPEG is as large as a camera's; in
// another format when one is named.
void MakePhoto(const QString &path, QSize size, const char *format = "JPEG")
{
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 noise(2026);
    std::uniform_int_distribution<int> grain(-24, 24);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const auto channel = [&](int base) {
                return std::clamp(base + grain(noise), 0, 255);
            };
            line[x] = qRgb(channel(x * 255 / size.width()), channel(y * 255 / size.height()),
                           channel(128));
        }
    }
    if (!image.save(path, format, 90))
        qFatal("cannot write %s", qPrintable(path));
}

// Hands on the draws of whichever source it points at.
class ForwardingDraws : public RandomSource
{
public:
    explicit ForwardingDraws(RandomSource *&source)
        : m_source(source)
    { }
    void reseedFromClock() override { m_source->reseedFromClock(); }
    float next() override { return m_source->next(); }

private:
    RandomSource *&m_source;
};

// One board, loaded and shown as the flow does it, with its shuffle timer held off.
struct Board
{
    explicit Board(const QString &picture, int columns, int rows)
        : assets(QStringLiteral("/nonexistent"))
        , slot([this] {
            auto board
                = std::make_unique<BoardScreen>(settings, sounds, assets, player, forwarding);
            board->setChosenPicture(chosenPicture());
            return board;
        })
    {
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rows);
        settings.PicturePath = picture.toStdString();
        slot.get().Show();
        slot.get().shuffleTimer()->setEnabled(false);
    }

    // Decodes the picture, tears the board down and builds it again, as the flow does for a new
    // chosen picture.
    void rebuild(const QString &picture)
    {
        settings.PicturePath = picture.toStdString();
        slot.get().setChosenPicture({});
        slot.get().setChosenPicture(chosenPicture());
        slot.get().rebuildBoard();
        slot.get().shuffleTimer()->setEnabled(false);
    }

    LoadedPicture chosenPicture() const
    {
        return LoadBoardPicture(QString::fromStdString(settings.PicturePath), settings.ColumnCount,
                                settings.RowCount);
    }

    GameSettings settings;
    SilentSoundCues sounds;
    AssetPaths assets;
    // No player's files: the program's own language file.
    PlayerFiles player{QString(), QString()};
    SeededDeal random;
    // What the board draws from; the shuffle benchmark swaps it.
    RandomSource *draws = &random;
    ForwardingDraws forwarding{draws};
    FormSlot<BoardScreen> slot;
};

// A move returns at once; its slides run on the event loop until they have landed.
void WaitUntilLanded(const BoardScreen &board)
{
    while (!board.isIdle())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

constexpr int kBuildRuns = 10;
constexpr int kShifts = 20;
constexpr int kShuffles = 5;

// Prints: median ms, min ms, max ms, extra peak KiB over the process before the case, and
// whether every result held a picture.
void Report(const std::vector<double> &millis, long peakBefore, bool pictures)
{
    const Spread spread = SpreadOf(millis);
    std::printf("%.1f %.1f %.1f %ld %d\n", spread.median, spread.min, spread.max,
                PeakKib() - peakBefore, pictures ? 1 : 0);
}

void RunBoardBuild(const QString &photo, const QString &small)
{
    Board board(small, 3, 2);
    const long before = PeakKib();
    std::vector<double> millis;
    bool pictures = true;
    for (int run = 0; run < kBuildRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        board.rebuild(photo);
        millis.push_back(clock.nsecsElapsed() / 1e6);
        pictures = pictures && board.slot.get().picture()->Picture().naturalSize().width() > 1;
    }
    Report(millis, before, pictures);
}

void RunPlainDecode(const QString &photo)
{
    const BoardLayout layout = LayOutBoard(ScreenWidth(), ScreenHeight(), 3, 2);
    const QSize target = BoardPictureSize(layout, 1);
    const long before = PeakKib();
    std::vector<double> millis;
    bool pictures = true;
    for (int run = 0; run < kBuildRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        const QImage full = LoadPicture(photo);
        const QImage stretched
            = full.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        millis.push_back(clock.nsecsElapsed() / 1e6);
        pictures = pictures && !stretched.isNull();
    }
    Report(millis, before, pictures);
}

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// Prints the spread of the time per shift (median, min, max, standard deviation in ms), then
// the median processor time each took, painting included.
void RunShifts(const QString &picture, int columns, int rows)
{
    Board board(picture, columns, rows);
    BoardScreen &form = board.slot.get();
    // One column moved first, so no run of row shifts can solve the board and stop the arrows.
    emit form.upArrows()(0).Click();
    WaitUntilLanded(form);
    std::vector<double> millis;
    std::vector<double> cpuMillis;
    for (int shift = 0; shift < kShifts; ++shift) {
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = CpuSeconds();
        emit form.rightArrows()(rows - 1).Click();
        WaitUntilLanded(form);
        cpuMillis.push_back((CpuSeconds() - cpuBefore) * 1e3);
        millis.push_back(clock.nsecsElapsed() / 1e6);
    }
    const Spread spread = SpreadOf(millis);
    std::printf("%.1f %d %.1f %.1f %.1f %.2f %.1f %.0f\n", form.tiles()(0).Width() / 15.0, kShifts,
                spread.median, spread.min, spread.max, spread.deviation, SpreadOf(cpuMillis).median,
                form.screen()->refreshRate());
}

constexpr int kDragMoves = 120;
// Pixels the pointer moves between two of its events, as a quick hand gives them.
constexpr int kDragStep = 6;

// Prints the time per pointer move of a dragged row, the wrap at the board's edge and the event
// loop's painting included, as median, min and max ms over the moves, then the ms from the
// release to the row landed.
void RunDrag(const QString &picture, int columns, int rows)
{
    Board board(picture, columns, rows);
    BoardScreen &form = board.slot.get();
    PictureBox &tile = form.tiles()(form.slotGrid().at(0, rows - 1));
    const QPointF start = tile.mapToGlobal(QPointF(tile.rect().center()));
    const auto send = [&tile](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, tile.mapFromGlobal(at), at, Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&tile, &event);
    };
    while (!form.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    std::vector<double> millis;
    for (int move = 1; move <= kDragMoves; ++move) {
        QElapsedTimer clock;
        clock.start();
        send(QEvent::MouseMove, start + QPointF(move * kDragStep, 0), Qt::LeftButton);
        // What the line uncovered is painted by the event loop before the next move comes.
        QCoreApplication::processEvents();
        millis.push_back(clock.nsecsElapsed() / 1e6);
    }
    QElapsedTimer drop;
    drop.start();
    send(QEvent::MouseButtonRelease, start + QPointF(kDragMoves * kDragStep, 0), Qt::NoButton);
    WaitUntilLanded(form);
    const double dropMillis = drop.nsecsElapsed() / 1e6;
    const Spread spread = SpreadOf(millis);
    std::printf("%.1f %d %.2f %.2f %.2f %.1f\n", form.tiles()(0).Width() / 15.0, kDragMoves,
                spread.median, spread.min, spread.max, dropMillis);
}

// Draws that make a move in every turn: the longest shuffle there is.
class EveryTurnMoves : public RandomSource
{
public:
    void reseedFromClock() override { }
    float next() override { return (m_draw++ % 2 == 0) ? 0.1f + 0.2f * (m_draw / 2 % 4) : 0.5f; }

private:
    int m_draw = 0;
};

// Prints the median, min and max ms of a 20-turn shuffle of a 3 x 2 board, once with clock-seeded
// draws (moves in about four turns of five) and once with a move in every turn.
void RunShuffles(const QString &picture)
{
    Board board(picture, 3, 2);
    board.settings.ShuffleMoves = 20;
    BoardScreen &form = board.slot.get();
    EveryTurnMoves everyTurn;
    for (RandomSource *draws :
         {static_cast<RandomSource *>(&board.random), static_cast<RandomSource *>(&everyTurn)}) {
        board.draws = draws;
        std::vector<double> millis;
        for (int run = 0; run < kShuffles; ++run) {
            QElapsedTimer clock;
            clock.start();
            emit form.shuffleButton()->Click();
            WaitUntilLanded(form);
            millis.push_back(clock.nsecsElapsed() / 1e6);
        }
        const Spread spread = SpreadOf(millis);
        std::printf("%.0f %.0f %.0f ", spread.median, spread.min, spread.max);
    }
    std::printf("\n");
}

// Prints the median ms from a thumbnail click to the board painted, through the screen flow, for
// a newly loaded board and for a rebuilt one, then the median of the board-size decode alone, in
// the same process and taking turns with the clicks.
void RunChosenPicture(const QString &jpeg)
{
    QTemporaryDir program;
    for (const char *folder : {"imagenes", "sonidos", "configuracion"})
        QDir(program.path()).mkdir(QString::fromLatin1(folder));
    QFile::copy(jpeg, program.filePath(QStringLiteral("imagenes/photo.jpg")));
    // Player's folders that do not exist: only the program's photo is listed.
    ScreenFlow flow(AssetPaths(program.path()),
                    PlayerFiles(program.filePath(QStringLiteral("no-player/config")),
                                program.filePath(QStringLiteral("no-player/imagenes"))),
                    std::make_unique<SilentSoundCues>(), std::make_unique<SeededDeal>());
    flow.start();
    emit flow.splash()->pictureClicked();
    QCoreApplication::processEvents();
    const auto clickToPainted = [&flow] {
        QElapsedTimer clock;
        clock.start();
        emit flow.chooser()->thumbnails()(0).Click();
        QCoreApplication::processEvents();
        const double millis = clock.nsecsElapsed() / 1e6;
        flow.board()->shuffleTimer()->setEnabled(false);
        return millis;
    };
    const BoardLayout layout = LayOutBoard(ScreenWidth(), ScreenHeight(), 3, 2);
    const QSize target = BoardPictureSize(layout, 1);
    std::vector<double> loaded{clickToPainted()};
    std::vector<double> rebuilt;
    std::vector<double> decode;
    for (int run = 0; run < kBuildRuns; ++run) {
        emit flow.board()->changePictureButton()->Click();
        rebuilt.push_back(clickToPainted());
        QElapsedTimer clock;
        clock.start();
        const QImage pixels = LoadPictureScaled(jpeg, target);
        decode.push_back(clock.nsecsElapsed() / 1e6);
        if (pixels.isNull())
            qFatal("no decode");
    }
    std::printf("%.1f %.1f %.1f\n", SpreadOf(loaded).median, SpreadOf(rebuilt).median,
                SpreadOf(decode).median);
}

// The screens a case can run on, one JSON file each.
QString ScreenFile(const QString &name)
{
    return QStringLiteral(QUILTERAMA_SCREENS_DIR "/%1.json").arg(name);
}

QStringList RunChild(const QStringList &arguments,
                     const QString &screen = QStringLiteral("1920x1080"))
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILTERAMA_BENCH_SCREEN_FILE"), ScreenFile(screen));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(600'000) || child.exitCode() != 0)
        qFatal("case %s failed: %s", qPrintable(arguments.join(' ')),
               child.readAllStandardError().constData());
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(' ');
}

constexpr int kKeptHistory = 1000;
constexpr int kKeptMovesTimed = 200;

// Prints the median and the maximum ms a player's arrow click takes on the GUI thread on a 7 x 7
// board with 1,000 moves of history, the slide landed at once: with the flow keeping the game
// after the move ("kept"), or as a second copy of the game, which keeps nothing.
void RunKeptMoves(const QString &jpeg, const QString &mode)
{
    QTemporaryDir program;
    for (const char *folder : {"imagenes", "sonidos", "configuracion"})
        QDir(program.path()).mkdir(QString::fromLatin1(folder));
    QFile::copy(jpeg, program.filePath(QStringLiteral("imagenes/photo.jpg")));
    const PlayerFiles player(program.filePath(QStringLiteral("player/config")),
                             program.filePath(QStringLiteral("player/imagenes")),
                             program.filePath(QStringLiteral("player/state")));
    // The first copy's lock, held for the run: the flow's own kept game is then a second copy's.
    std::optional<KeptGame> firstCopy;
    if (mode == QStringLiteral("second-copy"))
        firstCopy.emplace(player.stateFolder());
    GameSettings sevenBySeven;
    sevenBySeven.ColumnCount = 7;
    sevenBySeven.RowCount = 7;
    sevenBySeven.ShuffleMoves = 20;
    RememberSettings(sevenBySeven, player);
    ScreenFlow flow(AssetPaths(program.path()), player, std::make_unique<SilentSoundCues>(),
                    std::make_unique<SeededDeal>());
    flow.start();
    emit flow.splash()->pictureClicked();
    QCoreApplication::processEvents();
    emit flow.chooser()->thumbnails()(0).Click();
    BoardScreen &board = *flow.board();
    board.setSlideDuration({});
    emit board.shuffleTimer()->Tick();
    WaitUntilLanded(board);
    // A row there and back again, which never solves a shuffled board.
    const auto click = [&board](int move) {
        emit(move % 2 ? board.leftArrows() : board.rightArrows())(0).Click();
    };
    for (int move = 0; move < kKeptHistory; ++move)
        click(move);
    std::vector<double> millis;
    for (int move = 0; move < kKeptMovesTimed; ++move) {
        QElapsedTimer clock;
        clock.start();
        click(move);
        millis.push_back(clock.nsecsElapsed() / 1e6);
    }
    const Spread spread = SpreadOf(millis);
    std::printf("%.3f %.3f %d\n", spread.median, spread.max, board.game().score().moves());
}

void RunAll()
{
    QTemporaryDir folder;
    const QString small = folder.filePath(QStringLiteral("small.jpg"));
    MakePhoto(small, {640, 480});
    QTextStream out(stdout);
    const BoardLayout layout = LayOutBoard(ScreenWidth(), ScreenHeight(), 3, 2);
    out << "Screen " << ScreenWidth() / kTwipsPerPixel << " x " << ScreenHeight() / kTwipsPerPixel
        << " pixels; board of 3 x 2, " << BoardPictureSize(layout, 1).width() << " x "
        << BoardPictureSize(layout, 1).height() << " pixels\n\n";
    out << "| Picture | Case | Median ms | Min ms | Max ms | Extra peak MiB | Result "
           "|\n|---|---|---|---|---|---|---|\n";
    // A PNG above Qt's allocation limit too, which the game's own reader decodes a few rows at a
    // time.
    const struct
    {
        QSize size;
        const char *format;
    } pictures[] = {{{640, 480}, "JPEG"},
                    {{4000, 3000}, "JPEG"},
                    {{8000, 6000}, "JPEG"},
                    {{8000, 6000}, "PNG"}};
    for (const auto &[size, format] : pictures) {
        const QString photo = folder.filePath(
            QStringLiteral("photo-%1.%2").arg(size.width()).arg(QString::fromLatin1(format)));
        MakePhoto(photo, size, format);
        const QString name = QStringLiteral("%1 x %2 %3, %4 MB")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(QString::fromLatin1(format))
                                 .arg(QFileInfo(photo).size() / 1e6, 0, 'f', 1);
        const struct
        {
            const char *label;
            QStringList arguments;
        } cases[] = {
            {"board build (scaled decode, stretch, slicing, teardown)", {"--build", photo, small}},
            {"plain full-size decode and smooth stretch", {"--plain", photo}},
        };
        for (const auto &benchCase : cases) {
            const QStringList figures = RunChild(benchCase.arguments);
            out << "| " << name << " | " << benchCase.label << " | " << figures[0] << " | "
                << figures[1] << " | " << figures[2] << " | "
                << QString::number(figures[3].toDouble() / 1024, 'f', 1) << " | "
                << (figures[4] == "1" ? "picture" : "no picture (decode failed)") << " |\n";
        }
        out.flush();
    }
    out << "\n| Picture | Click to board painted, board loaded ms | rebuilt ms | Board-size "
           "decode alone ms | Ratio (rebuilt) |\n|---|---|---|---|---|\n";
    for (const QSize size : {QSize(4000, 3000), QSize(8000, 6000)}) {
        const QString jpeg = folder.filePath(QStringLiteral("photo-%1.JPEG").arg(size.width()));
        const QStringList figures = RunChild({"--chosen", jpeg});
        out << "| " << size.width() << " x " << size.height() << " | " << figures.join(" | ")
            << " | " << QString::number(figures[1].toDouble() / figures[2].toDouble(), 'f', 2)
            << " |\n";
        out.flush();
    }
    out << "\n| Screen | Board | Tile pixels | Shifts | Median ms | Min ms | Max ms | Std dev ms | "
           "Processor ms | Refresh Hz |\n"
           "|---|---|---|---|---|---|---|---|---|---|\n";
    for (const char *screen : {"1024x768", "1920x1080", "3840x2160"}) {
        for (const QSize grid : {QSize(2, 2), QSize(3, 2), QSize(7, 7)}) {
            const QStringList figures = RunChild(
                {"--shifts", small, QString::number(grid.width()), QString::number(grid.height())},
                QString::fromLatin1(screen));
            out << "| " << screen << " | " << grid.width() << " x " << grid.height() << " | "
                << figures.join(" | ") << " |\n";
            out.flush();
        }
    }
    out << "\n| Screen | Board | Tile pixels | Pointer moves | Median ms | Min ms | Max ms | "
           "Release to landed ms |\n|---|---|---|---|---|---|---|---|\n";
    for (const char *screen : {"1024x768", "1920x1080", "3840x2160"}) {
        for (const QSize grid : {QSize(3, 2), QSize(7, 7)}) {
            const QStringList figures = RunChild(
                {"--drag", small, QString::number(grid.width()), QString::number(grid.height())},
                QString::fromLatin1(screen));
            out << "| " << screen << " | " << grid.width() << " x " << grid.height() << " | "
                << figures.join(" | ") << " |\n";
            out.flush();
        }
    }
    out << "\nAn arrow click on a 7 x 7 board with " << kKeptHistory << " moves of history, "
        << kKeptMovesTimed << " clicks (median, max ms on the GUI thread):";
    for (const char *mode : {"kept", "second-copy"}) {
        const QStringList figures = RunChild({"--kept-moves", small, QString::fromLatin1(mode)});
        out << " " << mode << " " << figures[0] << ", " << figures[1] << ";";
    }
    out << "\n";
    const QStringList shuffles = RunChild({"--shuffles", small});
    out << "\n20-turn shuffle of a 3 x 2 board, " << kShuffles
        << " runs each (median, min, max ms): clock-seeded draws " << shuffles[0] << ", "
        << shuffles[1] << ", " << shuffles[2] << "; a move in every turn " << shuffles[3] << ", "
        << shuffles[4] << ", " << shuffles[5] << "\n";
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray screen = qEnvironmentVariableIsSet("QUILTERAMA_BENCH_SCREEN_FILE")
        ? qgetenv("QUILTERAMA_BENCH_SCREEN_FILE")
        : QByteArray(QUILTERAMA_SCREENS_DIR "/1920x1080.json");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype/liberation2");
    // The chooser's thumbnails go to a cache of this process's own, never the user's.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments[1] == "--build")
        RunBoardBuild(arguments[2], arguments[3]);
    else if (arguments.size() == 3 && arguments[1] == "--plain")
        RunPlainDecode(arguments[2]);
    else if (arguments.size() == 5 && arguments[1] == "--shifts")
        RunShifts(arguments[2], arguments[3].toInt(), arguments[4].toInt());
    else if (arguments.size() == 5 && arguments[1] == "--drag")
        RunDrag(arguments[2], arguments[3].toInt(), arguments[4].toInt());
    else if (arguments.size() == 3 && arguments[1] == "--shuffles")
        RunShuffles(arguments[2]);
    else if (arguments.size() == 4 && arguments[1] == "--kept-moves")
        RunKeptMoves(arguments[2], arguments[3]);
    else if (arguments.size() == 3 && arguments[1] == "--chosen")
        RunChosenPicture(arguments[2]);
    else
        RunAll();
    return 0;
}
