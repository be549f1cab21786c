// Timings of the kept game and the solve history on this machine's disk: a move's save as the
// GUI thread pays for it and as the writer thread does, a solve's append, the statistics of a
// history of 10,000 solves read from its file, a kept game read back, and a picture's digest.
#include "core/SolveHistory.h"
#include "core/SolveStatistics.h"
#include "media/PictureDigest.h"
#include "shell/KeptGame.h"
#include "shell/SolveHistoryFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace quilterama;
using namespace std::chrono_literals;
using Direction = Shift::Direction;

constexpr int historySolves = 10'000;

// A 7 x 7 game of the hardest level with `moves` moves of row 0, right and back, 0.1 s apart.
BoardGame GameOfMoves(int moves)
{
    BoardGame game(7, 7);
    game.dealFrom(2718281834u, 20);
    for (int k = 0; k < moves; ++k)
        game.play(PlayerMove::single({k % 2 == 0 ? Direction::RowRight : Direction::RowLeft, 0}),
                  std::chrono::milliseconds(100 * k));
    return game;
}

QString WrittenFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// A solve on one of the boards, of `moves` single shifts of a line of it, seconds apart.
HistoryEntry Solve(const RecordBoard &board, int moves, std::chrono::milliseconds time)
{
    HistoryEntry entry{"2026-12-31T17:05:09+01:00",
                       {board, time, moves, 0, false},
                       "faro.bmp",
                       std::string(64, 'a'),
                       {},
                       {},
                       {}};
    for (int k = 0; k < moves; ++k)
        entry.log.push_back(
            {PlayerMove::single({k % 2 == 0 ? Direction::RowRight : Direction::RowLeft, 0}),
             time * k / moves});
    return entry;
}

// 10,000 seeded solves on five boards, 10 to 90 moves each (about 260 bytes of log on average),
// 20 s to 3 min, every tenth with a hint and every 25th a retry.
QByteArray HistoryOf10000()
{
    const RecordBoard boards[] = {{3, 2, 4}, {4, 3, 8}, {4, 4, 12}, {5, 5, 16}, {7, 7, 20}};
    std::mt19937 random(23);
    std::uniform_int_distribution<int> moves(10, 90), milliseconds(20'000, 180'000);
    std::string text = HistoryHeader();
    for (int k = 0; k < historySolves; ++k) {
        HistoryEntry entry
            = Solve(boards[k % 5], moves(random), std::chrono::milliseconds(milliseconds(random)));
        entry.solve.hints = k % 10 == 0 ? 1 : 0;
        entry.solve.retried = k % 25 == 0;
        text += WriteHistoryLine(entry);
    }
    return QByteArray::fromStdString(text);
}

// What the GUI thread pays for a move's save: the game's text, handed to the writer thread.
void BM_KeepAMove7x7Of1000Moves(benchmark::State &state)
{
    const QTemporaryDir dir;
    KeptGame kept(dir.filePath(QStringLiteral("state")));
    const BoardGame game = GameOfMoves(1000);
    const GamePicture picture{"/home/ana/harbour.jpg", std::string(64, 'a')};
    for (auto _ : state)
        kept.keep(game, picture, 100s);
    kept.waitUntilWritten();
}
BENCHMARK(BM_KeepAMove7x7Of1000Moves)->Unit(benchmark::kMicrosecond);

// What the writer thread does with it: a new file written, synced and renamed over the old.
void BM_KeptGameWrittenAndSynced7x7Of1000Moves(benchmark::State &state)
{
    const QTemporaryDir dir;
    KeptGame kept(dir.filePath(QStringLiteral("state")));
    const BoardGame game = GameOfMoves(1000);
    const GamePicture picture{"/home/ana/harbour.jpg", std::string(64, 'a')};
    for (auto _ : state) {
        kept.keep(game, picture, 100s);
        kept.waitUntilWritten();
    }
}
BENCHMARK(BM_KeptGameWrittenAndSynced7x7Of1000Moves)->Unit(benchmark::kMicrosecond);

// At the start: the file read and checked, and its picture's digest (a 100 kB picture here; a
// photo's digest costs what BM_PictureDigest says).
void BM_ReadAKeptGame7x7Of1000Moves(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString picturePath
        = WrittenFile(dir, QStringLiteral("harbour.jpg"), QByteArray(100'000, 'x'));
    const GamePicture picture{picturePath.toStdString(),
                              PictureDigest(picturePath)->toHex().toStdString()};
    KeptGame kept(dir.filePath(QStringLiteral("state")));
    kept.keep(GameOfMoves(1000), picture, 100s);
    kept.waitUntilWritten();
    for (auto _ : state)
        benchmark::DoNotOptimize(kept.read());
}
BENCHMARK(BM_ReadAKeptGame7x7Of1000Moves)->Unit(benchmark::kMicrosecond);

// A solve's line on the GUI thread, appended to a history of 10,000 solves: a 7 x 7 solve of 200
// moves.
void BM_AppendASolveToAHistoryOf10000(benchmark::State &state)
{
    const QTemporaryDir dir;
    const SolveHistoryFile history(
        WrittenFile(dir, QStringLiteral("history.csv"), HistoryOf10000()));
    const HistoryEntry solve = Solve({7, 7, 20}, 200, 400s);
    for (auto _ : state)
        history.append(solve);
}
BENCHMARK(BM_AppendASolveToAHistoryOf10000)->Unit(benchmark::kMicrosecond);

// What the statistics screen asks for: the history read from its file, and one board's figures.
void BM_ReadAHistoryOf10000AndItsStatistics(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QByteArray text = HistoryOf10000();
    const SolveHistoryFile history(WrittenFile(dir, QStringLiteral("history.csv"), text));
    for (auto _ : state) {
        const SolveHistoryFile::Reading reading = history.read();
        benchmark::DoNotOptimize(StatisticsOf(SolvesOf(reading.history.entries), {4, 3, 8}));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ReadAHistoryOf10000AndItsStatistics)->Unit(benchmark::kMillisecond);

void BM_PictureDigest(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString path = WrittenFile(dir, QStringLiteral("photo.jpg"),
                                     QByteArray(qsizetype(state.range(0)) << 20, 'x'));
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureDigest(path));
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}
BENCHMARK(BM_PictureDigest)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
