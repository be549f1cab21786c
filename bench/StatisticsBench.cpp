// Timings of the solve statistics over a long history: every figure of one board, and the rolling
// average of 100 on its own.
#include "core/SolveStatistics.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace quilterama;

constexpr RecordBoard board{4, 4, 12};
constexpr int historySolves = 10'000;

// Times from 20 s to 3 min, every tenth solve with a hint and every 25th a retry, seeded.
std::vector<Solve> history()
{
    std::mt19937 random(23);
    std::uniform_int_distribution<int> milliseconds(20'000, 180'000), moves(12, 90);
    std::vector<Solve> solves;
    for (int i = 0; i < historySolves; ++i)
        solves.push_back({board, std::chrono::milliseconds(milliseconds(random)), moves(random),
                          i % 10 == 0 ? 1 : 0, i % 25 == 0});
    return solves;
}

void BM_StatisticsOf10000Solves(benchmark::State &state)
{
    const std::vector<Solve> solves = history();
    for (auto _ : state)
        benchmark::DoNotOptimize(StatisticsOf(solves, board));
}
BENCHMARK(BM_StatisticsOf10000Solves)->Unit(benchmark::kMillisecond);

void BM_RollingAo100Of10000Times(benchmark::State &state)
{
    const std::vector<std::chrono::milliseconds> times = CountedTimes(history(), board);
    for (auto _ : state)
        benchmark::DoNotOptimize(RollingAverages(times, 100));
}
BENCHMARK(BM_RollingAo100Of10000Times)->Unit(benchmark::kMillisecond);

} // namespace
