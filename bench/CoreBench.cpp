// Timings of the puzzle core on the largest board: single rotations, a full-depth shuffle, a
// player's move through the game, and a long game written as text and read back; and the reading
// of the longest shuffle code and the dealing of a day's puzzle.
#include "core/BoardGame.h"
#include "core/DailyPuzzle.h"
#include "core/GameText.h"
#include "core/Rotations.h"
#include "core/SeededDeal.h"
#include "core/Shuffle.h"
#include "core/ShuffleCode.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace quilterama;

constexpr int boardSide = 7;

void rotateOnLargestBoard(benchmark::State &state, void (*rotate)(SlotGrid &, int))
{
    SlotGrid grid(boardSide, boardSide);
    for (auto _ : state) {
        rotate(grid, boardSide / 2);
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
    SlotGrid grid(boardSide, boardSide);
    for (auto _ : state) {
        for (const ShuffleTurn &turn : Shuffle(random, 20, grid)) {
            if (turn)
                ApplyShift(grid, *turn);
        }
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_HeadlessShuffle20Turns7x7);

// A shift and its undo through the game's one entry for moves: the rules, the score, the history,
// the hint's shifts, the log and the solved test. The log grows by two entries an iteration.
void BM_PlayAndUndo7x7(benchmark::State &state)
{
    BoardGame game(boardSide, boardSide);
    SeededDeal random;
    game.shuffle(random, 20);
    const PlayerMove shift = PlayerMove::single({Shift::Direction::RowLeft, boardSide / 2});
    ScoreTime now{0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.play(shift, now));
        benchmark::DoNotOptimize(game.play(PlayerMove::undo(), now));
        now += std::chrono::milliseconds(300);
    }
}
BENCHMARK(BM_PlayAndUndo7x7)->Iterations(100'000);

// A game on the largest board after `moves` player's moves (shifts, drags, undo and redo), one a
// second, and as many shifts since it was last solved.
BoardGame longGame(int moves)
{
    BoardGame game(boardSide, boardSide);
    SeededDeal random;
    game.shuffle(random, 20);
    std::mt19937 draw(2027);
    for (int k = 0; k < moves && game.acceptsMoves(); ++k) {
        const Shift shift{static_cast<Shift::Direction>(draw() % 4),
                          static_cast<int>(draw() % boardSide)};
        const PlayerMove kinds[] = {PlayerMove::single(shift), PlayerMove::drag(shift, 2),
                                    PlayerMove::undo(), PlayerMove::redo()};
        game.play(kinds[draw() % 10 < 7 ? 0 : 1 + draw() % 3], std::chrono::seconds(k));
    }
    return game;
}

const GamePicture benchPicture{"/home/player/Pictures/a picture with a long name.jpg",
                               "5d41402abc4b2a76b9719d911017c592"};

void BM_WriteGame7x7(benchmark::State &state)
{
    const BoardGame game = longGame(static_cast<int>(state.range(0)));
    const ScoreTime writtenAt = std::chrono::seconds(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = WriteGame(game, benchPicture, writtenAt);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteGame7x7)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_ReadGame7x7(benchmark::State &state)
{
    const std::string text = WriteGame(longGame(static_cast<int>(state.range(0))), benchPicture,
                                       std::chrono::seconds(state.range(0)));
    for (auto _ : state) {
        const auto read = ReadGame(text);
        if (!std::holds_alternative<SavedGame>(read))
            state.SkipWithError("the game did not read back");
        benchmark::DoNotOptimize(&read);
    }
}
BENCHMARK(BM_ReadGame7x7)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The longest code there is: a name of 32 characters.
void BM_ParseLongestShuffleCode(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ParseShuffleCode("Q1-5x5-3-abcdefghijklmnopqrstuvwxyz-abcde-00001Z8T"));
}
BENCHMARK(BM_ParseLongestShuffleCode);

// From the date to the dealt board, 7 x 7 at level 5.
void BM_DailyPuzzleDealt(benchmark::State &state)
{
    for (auto _ : state) {
        const ShuffleCode code = DailyPuzzle(2027, 2, 12);
        BoardGame game(code.columns, code.rows);
        benchmark::DoNotOptimize(game.dealFrom(code.seed, ShuffleMovesOf(code)));
    }
}
BENCHMARK(BM_DailyPuzzleDealt);

} // namespace
