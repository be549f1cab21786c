// Times what every solve costs the game: the statistics screen of 10,000 solves from its load to
// its figures and chart drawn, a solve's entry into a history of 10,000 through the flow on the
// GUI thread, and the par of seeded 3 x 3 and 4 x 4 deals through the board's worker thread.
#include "board/BoardScreen.h"
#include "board/ParSearch.h"
#include "core/Rotations.h"
#include "core/Shuffle.h"
#include "core/SolveHistory.h"
#include "media/AssetPaths.h"
#include "media/PlayerFiles.h"
#include "shell/RecordsFile.h"
#include "shell/ScreenFlow.h"
#include "shell/SolveBook.h"
#include "shell/StatisticsScreen.h"
#include "support/ScriptedRandom.h"
#include "support/SeededRandom.h"
#include "support/SoundCueDoubles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace quilterama;
using namespace quilterama::testing;
using namespace std::chrono_literals;

namespace {

constexpr int kSolves = 10'000;
constexpr RecordBoard kBoard{4, 4, 12};

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// 10,000 seeded solves of one board, 10 to 90 moves in 20 s to 3 min each, every tenth with a
// hint and every 25th a retry, each with a log of its moves.
void WriteHistory(const QString &path)
{
    std::mt19937 random(23);
    std::uniform_int_distribution<int> moves(10, 90), milliseconds(20'000, 180'000);
    std::string text = HistoryHeader();
    for (int k = 0; k < kSolves; ++k) {
        const int count = moves(random);
        HistoryEntry entry{"2026-12-31T17:05:09+01:00",
                           {kBoard, std::chrono::milliseconds(milliseconds(random)), count,
                            k % 10 == 0 ? 1 : 0, k % 25 == 0},
                           "faro.bmp",
                           std::string(64, 'a'),
                           {},
                           {},
                           {}};
        for (int m = 0; m < count; ++m)
            entry.log.push_back({PlayerMove::single({Shift::Direction::ColumnUp, m % 4}),
                                 std::chrono::milliseconds(m * 100)});
        text += WriteHistoryLine(entry);
    }
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// From the screen's load to its figures, chart and list shown and painted, and the painting
// alone; 15 screens, medians.
void StatisticsScreenOf10000(const AssetPaths &assets, const PlayerFiles &player)
{
    RecordsFile records(player.settingsFile());
    SolveBook book(SolveHistoryFile(player.historyFile()), records);
    std::vector<double> whole, painting;
    for (int run = 0; run < 15; ++run) {
        QElapsedTimer timer;
        timer.start();
        StatisticsScreen screen(assets, player, book, kBoard);
        screen.load();
        screen.Show();
        while (!screen.historyShown())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QElapsedTimer paint;
        paint.start();
        screen.repaint();
        painting.push_back(double(paint.nsecsElapsed()) / 1e6);
        whole.push_back(double(timer.nsecsElapsed()) / 1e6);
        screen.unload();
    }
    std::printf("statistics screen of %d solves: load to painted %.1f ms, painting %.1f ms "
                "(medians of 15)\n",
                kSolves, Median(whole), Median(painting));
}

// The flow's entry of a solved game, as the board's solving move hands it over: the history's
// line appended to 10,000 and the records told, 200 times; the same without a history, for the
// records' own part.
void SolveEnteredThroughTheFlow(const AssetPaths &assets, const PlayerFiles &player,
                                const char *history)
{
    auto random = std::make_unique<ScriptedRandom>();
    random->script({KindDraw(1), LineDraw(0, 4)});
    random->thenAlways(kNoMoveDraw);
    ScreenFlow flow(assets, player, std::make_unique<SilentSoundCues>(), std::move(random));
    flow.startOnPicture(assets.path(u"\\imagenes\\faro.png"));
    BoardScreen *board = flow.board();
    if (!board)
        qFatal("no board");
    board->setSlideDuration({});
    board->shuffleTimer()->setInterval(0);
    while (board->shuffleTimer()->Enabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    emit board->downArrows()(0).Click();
    while (!board->gameOver())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    std::vector<double> samples;
    for (int k = 0; k < 200; ++k) {
        QElapsedTimer timer;
        timer.start();
        emit board->gameSolved();
        samples.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    std::printf("a solve entered through the flow, %s: median %.0f us, slowest %.0f us\n", history,
                Median(samples), *std::max_element(samples.begin(), samples.end()));
}

// The par of 50 seeded deals (seed 17) of each level, through the board's worker: from the
// deal handed over to the par back on the GUI thread. The table is asked for when the size is
// known, and the first deal comes at once, so it waits for the table's build.
void ParThroughTheWorker(int columns, int rows)
{
    ParSearch search;
    search.prepare(columns, rows);
    SeededRandom random(17);
    std::printf("par of %d x %d:", columns, rows);
    for (const int turns : {4, 8, 12, 16, 20}) {
        double slowest = 0;
        int found = 0;
        for (int d = 0; d < 50; ++d) {
            SlotGrid grid(columns, rows);
            std::vector<Shift> shifts;
            for (const ShuffleTurn &turn : Shuffle(random, turns, grid)) {
                if (turn) {
                    ApplyShift(grid, *turn);
                    shifts.push_back(*turn);
                }
            }
            if (IsSolved(grid)) {
                ++found;
                continue;
            }
            QElapsedTimer timer;
            timer.start();
            search.search(grid, shifts);
            while (!search.par() && timer.elapsed() < 10'000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
            if (search.par()) {
                ++found;
                slowest = std::max(slowest, double(timer.nsecsElapsed()) / 1e6);
            }
        }
        std::printf("  %d turns: %d of 50, slowest %.0f ms;", turns, found, slowest);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QTemporaryDir dir;
    const QString root = dir.path();
    QDir().mkpath(root + QStringLiteral("/imagenes"));
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(root + QStringLiteral("/imagenes/faro.png"));
    const AssetPaths assets(root);
    const PlayerFiles player(
        root + QStringLiteral("/player/config"), root + QStringLiteral("/player/imagenes"),
        root + QStringLiteral("/player/state"), root + QStringLiteral("/player/data"));
    WriteHistory(player.historyFile());
    StatisticsScreenOf10000(assets, player);
    SolveEnteredThroughTheFlow(assets, player, "into a history of 10,000 solves");
    SolveEnteredThroughTheFlow(assets, PlayerFiles(player.configFolder(), player.picturesFolder()),
                               "without a history");
    ParThroughTheWorker(3, 3);
    ParThroughTheWorker(4, 4);
    return 0;
}
