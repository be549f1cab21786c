// The figures of the solves on one board: how many, the bests, the mean, moves per second, and
// the averages of 5, 12, 50 and 100 solves as speed-solvers keep them.
#pragma once

#include "core/Records.h"

#include <chrono>
#include <optional>
#include <span>
#include <vector>

namespace quilterama {

// One solved game as the statistics need it. Its time and moves are ones a game reaches
// (IsRecordTime, IsRecordMoves), as the history's reader admits them.
struct Solve
{
    RecordBoard board;
    std::chrono::milliseconds time;
    int moves;
    int hints;
    bool retried; // a shuffle played again, whose way home the player may already know

    friend bool operator==(const Solve &, const Solve &) = default;
};

// A mean of whole milliseconds, kept as the exact quotient and rounded only where it is shown.
using MeanTime = std::chrono::duration<double, std::milli>;

// Whether the solve counts for the bests and averages: one without hints that was not a retry.
bool IsCounted(const Solve &solve);

// The times of the board's counted solves, in the order they were made.
std::vector<std::chrono::milliseconds> CountedTimes(std::span<const Solve> solves,
                                                    const RecordBoard &board);

// How many of an average's n times are dropped at each end: ceil(n / 20), at least one.
int DroppedEachEnd(int n);

// The average of every n consecutive times, the first of them ending at times[n - 1]: the best and
// the worst DroppedEachEnd(n) dropped, then the mean of the rest. Of equal times it does not
// matter which is dropped. Empty with fewer than n times; an n that leaves no time once both
// ends are dropped (below 3) throws std::invalid_argument.
std::vector<MeanTime> RollingAverages(std::span<const std::chrono::milliseconds> times, int n);

// An average of n counted solves: of the last n, and the best of every n in a row (solves that
// do not count in between do not break a row). None while fewer than n solves count: the screen
// shows a dash rather than an average of fewer.
struct SpeedAverage
{
    std::optional<MeanTime> current;
    std::optional<MeanTime> best;
};

struct SolveStatistics
{
    int solves = 0; // every solve on the board
    int withHints = 0; // of those, the ones with a hint, and the retries: a retry with
    int retried = 0; // hints is in both
    int counted = 0; // the rest, behind every figure below
    std::optional<std::chrono::milliseconds> bestTime;
    std::optional<int> fewestMoves; // of its own solve, as the records keep it
    std::optional<MeanTime> meanTime;
    SpeedAverage ao5;
    SpeedAverage ao12;
    SpeedAverage ao50;
    SpeedAverage ao100;
    // The mean of each counted solve's moves over its time, as speed-solving tools keep it:
    // every solve weighs the same, whatever its length, as it does in the averages of time, where
    // total moves over total time would let the longest games drown out the rest. A solve of no
    // time (one shift: the clock starts at the first) has no rate and is left out.
    std::optional<double> movesPerSecond;
};

// The statistics of one board's solves among all, given in the order they were made.
SolveStatistics StatisticsOf(std::span<const Solve> solves, const RecordBoard &board);

} // namespace quilterama
