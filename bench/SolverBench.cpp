// The hint solver measured against plain breadth-first search, the share of hints that are exact
// within the game's budget, how much longer the fallback way home is than the shortest, and how
// often the par of a deal is found within two seconds.
#include "BreadthFirst.h"
#include "core/HintPlanner.h"
#include "core/Par.h"
#include "core/PatternDatabase.h"
#include "core/Rotations.h"
#include "core/ShiftReduction.h"
#include "core/Shuffle.h"
#include "core/Solver.h"
#include "support/SeededRandom.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quilterama;
using quilterama::testing::SeededRandom;
using namespace std::chrono_literals;

const ElapsedTime steadyClock = SteadyElapsedTime();

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Both searches on one sample of positions drawn evenly from every reachable one.
void BM_ExactAgainstBreadthFirst(benchmark::State &state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const auto reachable = DistancesFromHome(columns, rows);
    SeededRandom random(3);
    std::vector<SlotGrid> sample;
    for (int i = 0; i < 200; ++i)
        sample.push_back(Unpack(
            reachable[static_cast<std::size_t>(random.below(static_cast<int>(reachable.size())))]
                .first,
            columns, rows));
    double exactMs = 0, breadthMs = 0, exactNodes = 0, breadthNodes = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const SlotGrid &grid : sample)
            exactNodes += static_cast<double>(SolveExact(grid, {1h, steadyClock}).nodes);
        exactMs += millisecondsSince(start);
        start = std::chrono::steady_clock::now();
        for (const SlotGrid &grid : sample)
            breadthNodes += static_cast<double>(BreadthFirstDistance(grid).nodes);
        breadthMs += millisecondsSince(start);
    }
    const double positions = static_cast<double>(sample.size() * state.iterations());
    state.counters["exact_us"] = 1000 * exactMs / positions;
    state.counters["bfs_us"] = 1000 * breadthMs / positions;
    state.counters["time_ratio"] = breadthMs / exactMs;
    state.counters["exact_nodes"] = exactNodes / positions;
    state.counters["bfs_nodes"] = breadthNodes / positions;
    state.counters["node_ratio"] = breadthNodes / exactNodes;
}
BENCHMARK(BM_ExactAgainstBreadthFirst)
    ->Args({3, 2})
    ->Args({3, 3})
    ->Args({4, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

struct ShuffledGame
{
    SlotGrid grid;
    std::vector<Shift> shifts;
};

ShuffledGame shuffled(SeededRandom &random, int columns, int rows, int turns)
{
    ShuffledGame game{SlotGrid(columns, rows), {}};
    for (const ShuffleTurn &turn : Shuffle(random, turns, game.grid)) {
        if (turn) {
            ApplyShift(game.grid, *turn);
            game.shifts.push_back(*turn);
        }
    }
    return game;
}

void eachGridAndLevel(benchmark::internal::Benchmark *benchmark)
{
    for (int columns = 2; columns <= 7; ++columns)
        for (int rows = 2; rows <= columns; ++rows)
            for (const int turns : {4, 8, 12, 16, 20})
                benchmark->Args({columns, rows, turns});
}

constexpr int gamesPerCase = 20;

// Games played by following hints alone from the shuffle to the solved picture, each hint with
// the game's budget on a steady clock: the share of first hints and of all hints that are exact.
void BM_ExactHintShare(benchmark::State &state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const int turns = static_cast<int>(state.range(2));
    SeededRandom random(11);
    double firstExact = 0, firstHints = 0, exact = 0, hints = 0, slowestMs = 0;
    for (auto _ : state) {
        for (int g = 0; g < gamesPerCase; ++g) {
            ShuffledGame game = shuffled(random, columns, rows, turns);
            HintPlanner planner;
            for (bool first = true;; first = false) {
                const auto start = std::chrono::steady_clock::now();
                const Hint hint = planner.nextHint(game.grid, game.shifts, HintBudget, steadyClock);
                slowestMs = std::max(slowestMs, millisecondsSince(start));
                if (hint.source == Hint::Source::Solved)
                    break;
                const double isExact = hint.source == Hint::Source::Exact ? 1 : 0;
                exact += isExact;
                ++hints;
                if (first) {
                    firstExact += isExact;
                    ++firstHints;
                }
                ApplyShift(game.grid, *hint.shift);
                game.shifts.push_back(*hint.shift);
            }
        }
    }
    state.counters["first_exact_pct"] = firstHints > 0 ? 100 * firstExact / firstHints : 100;
    state.counters["all_exact_pct"] = hints > 0 ? 100 * exact / hints : 100;
    state.counters["hints"] = hints;
    state.counters["slowest_ms"] = slowestMs;
}
BENCHMARK(BM_ExactHintShare)->Apply(eachGridAndLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// The fallback (the shuffle undone, reduced) against the shortest way home, over the games whose
// shortest way is found within a second.
void BM_FallbackLength(benchmark::State &state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const int turns = static_cast<int>(state.range(2));
    SeededRandom random(13);
    double shuffleMoves = 0, fallbackMoves = 0, exactMoves = 0, games = 0;
    for (auto _ : state) {
        for (int g = 0; g < gamesPerCase; ++g) {
            const ShuffledGame game = shuffled(random, columns, rows, turns);
            const ExactSolution exact = SolveExact(game.grid, {1s, steadyClock});
            if (exact.outcome != ExactSolution::Outcome::Found || exact.shifts.empty())
                continue;
            shuffleMoves += static_cast<double>(game.shifts.size());
            fallbackMoves += static_cast<double>(ReducedInverse(game.shifts, columns, rows).size());
            exactMoves += static_cast<double>(exact.shifts.size());
            ++games;
        }
    }
    state.counters["games"] = games;
    state.counters["shuffle_moves"] = games > 0 ? shuffleMoves / games : 0;
    state.counters["fallback_moves"] = games > 0 ? fallbackMoves / games : 0;
    state.counters["exact_moves"] = games > 0 ? exactMoves / games : 0;
    state.counters["length_ratio"] = exactMoves > 0 ? fallbackMoves / exactMoves : 0;
}
BENCHMARK(BM_FallbackLength)->Apply(eachGridAndLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// The table of each board that has one, built as the game builds it: once per board size, before
// its first par.
void BM_PatternDatabaseBuild(benchmark::State &state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = PatternDatabase::Build(columns, rows)->bytes();
    state.counters["table_kib"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_PatternDatabaseBuild)
    ->Args({3, 3})
    ->Args({4, 2})
    ->Args({4, 3})
    ->Args({4, 4})
    ->Args({5, 2})
    ->Args({5, 3})
    ->Args({6, 2})
    ->Args({7, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

constexpr int dealsPerCase = 50;
constexpr std::chrono::seconds parTarget{2};

// The par of seeded deals (seed 17), each searched with the target's time on the steady clock
// and, where the board has one, its table (the fourth argument 1) or none (0): the share found,
// the mean par, and the longest search that found one.
void BM_ParWithinTarget(benchmark::State &state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const int turns = static_cast<int>(state.range(2));
    const bool withTable = state.range(3) != 0 && PatternDatabase::Covers(columns, rows);
    const std::optional<PatternDatabase> table
        = withTable ? PatternDatabase::Build(columns, rows) : std::nullopt;
    SeededRandom random(17);
    double found = 0, parSum = 0, slowestFoundMs = 0;
    for (auto _ : state) {
        for (int d = 0; d < dealsPerCase; ++d) {
            const ShuffledGame game = shuffled(random, columns, rows, turns);
            const auto start = std::chrono::steady_clock::now();
            const std::optional<int> par = FindPar(
                game.grid, game.shifts, {parTarget, steadyClock, {}, table ? &*table : nullptr});
            const double ms = millisecondsSince(start);
            if (!par)
                continue;
            ++found;
            parSum += *par;
            slowestFoundMs = std::max(slowestFoundMs, ms);
        }
    }
    state.counters["found_pct"] = 100 * found / dealsPerCase;
    state.counters["mean_par"] = found > 0 ? parSum / found : 0;
    state.counters["slowest_found_ms"] = slowestFoundMs;
}

void eachGridAndLevelWithTable(benchmark::internal::Benchmark *benchmark)
{
    for (int columns = 2; columns <= 7; ++columns)
        for (int rows = 2; rows <= columns; ++rows)
            for (const int turns : {4, 8, 12, 16, 20})
                benchmark->Args({columns, rows, turns, 1});
}

void squareBoardsWithoutTable(benchmark::internal::Benchmark *benchmark)
{
    for (const int side : {3, 4})
        for (const int turns : {4, 8, 12, 16, 20})
            benchmark->Args({side, side, turns, 0});
}

BENCHMARK(BM_ParWithinTarget)
    ->Apply(eachGridAndLevelWithTable)
    ->Apply(squareBoardsWithoutTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
