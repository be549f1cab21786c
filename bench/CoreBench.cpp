// Timings of the puzzle core: single rotations and a full-depth shuffle on the largest board, and
// the reading of the longest shuffle code and the dealing of a day's puzzle.
#include "core/DailyPuzzle.h"
#include "core/Rotations.h"
#include "core/SeededDeal.h"
#include "core/Shuffle.h"
#include "core/ShuffleCode.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quilterama;

constexpr int boardSide = 7;

void rotateOnLargestBoard(benchmark::State &state, void (*rotate)(SlotGrid &, int, int))
{
    SlotGrid grid;
    ResetSlotGrid(grid, boardSide, boardSide);
    for (auto _ : state) {
        rotate(grid, boardSide, boardSide / 2);
        benchmark::DoNotOptimize(grid);
    }
}

void BM_RotateColumnUp7x7(benchmark::State &state)
{
    rotateOnLargestBoard(state, RotateColumnUp);
}
BENCHMARK(BM_RotateColumnUp7x7);

void BM_RotateRowLeft7x7(benchmark::State &state)
{
    rotateOnLargestBoard(state, RotateRowLeft);
}
BENCHMARK(BM_RotateRowLeft7x7);

// Includes the reseed from the clock that opens every shuffle.
void BM_HeadlessShuffle20Turns7x7(benchmark::State &state)
{
    SeededDeal random;
    SlotGrid solved;
    ResetSlotGrid(solved, boardSide, boardSide);
    for (auto _ : state)
        benchmark::DoNotOptimize(Shuffle(random, 20, solved, boardSide, boardSide));
}
BENCHMARK(BM_HeadlessShuffle20Turns7x7);

// The longest code there is: a name of 32 characters.
void BM_ParseLongestShuffleCode(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ParseShuffleCode("Q1-5x5-3-abcdefghijklmnopqrstuvwxyz-abcde-00001Z8T"));
}
BENCHMARK(BM_ParseLongestShuffleCode);

// From the date to the deal's shifts on a 7 x 7 board at level 5.
void BM_DailyPuzzleDealt(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DealOf(DailyPuzzle(2027, 2, 12)));
}
BENCHMARK(BM_DailyPuzzleDealt);

} // namespace
