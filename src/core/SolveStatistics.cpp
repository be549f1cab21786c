// The statistics in one pass over the solves, and each rolling average over a sorted window that
// takes one time in and one out per solve.
#include "core/SolveStatistics.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace quilterama {

namespace {

template<typename T>
void keepLeast(std::optional<T> &least, T value)
{
    least = least ? std::min(*least, value) : value;
}

// Fewer than n times leave both fields empty. Otherwise the last window is the current average and
// the smallest is the best, so with exactly n times the two are equal.
SpeedAverage speedAverage(std::span<const std::chrono::milliseconds> times, int n)
{
    const std::vector<MeanTime> averages = RollingAverages(times, n);
    if (averages.empty())
        return {};
    return {averages.back(), *std::min_element(averages.begin(), averages.end())};
}

// The counts of every solve on the board, and the bests, mean and rate of the counted ones.
void tally(SolveStatistics &statistics, std::span<const Solve> solves, const RecordBoard &board)
{
    // Summed in whole milliseconds and divided once at the end, so no rounding builds up from
    // solve to solve.
    long long totalMs = 0;
    double rates = 0;
    int rated = 0;
    for (const Solve &solve : solves) {
        if (solve.board != board)
            continue;
        ++statistics.solves;
        statistics.withHints += solve.hints > 0 ? 1 : 0;
        statistics.retried += solve.retried ? 1 : 0;
        // Hinted and retried solves have entered the totals above but go no further.
        if (!IsCounted(solve))
            continue;
        ++statistics.counted;
        keepLeast(statistics.bestTime, solve.time);
        keepLeast(statistics.fewestMoves, solve.moves);
        totalMs += solve.time.count();
        // Guards the division. Such a solve still enters the bests and the mean, which is why the
        // rates have their own divisor.
        if (solve.time.count() > 0) {
            // The factor turns milliseconds into seconds: 30 moves in 15000 ms give 2 per second.
            rates += 1000.0 * solve.moves / static_cast<double>(solve.time.count());
            ++rated;
        }
    }
    if (statistics.counted > 0)
        statistics.meanTime = MeanTime(static_cast<double>(totalMs) / statistics.counted);
    if (rated > 0)
        statistics.movesPerSecond = rates / rated;
}

} // namespace

bool IsCounted(const Solve &solve)
{
    return solve.hints == 0 && !solve.retried;
}

std::vector<std::chrono::milliseconds> CountedTimes(std::span<const Solve> solves,
                                                    const RecordBoard &board)
{
    std::vector<std::chrono::milliseconds> times;
    for (const Solve &solve : solves) {
        if (solve.board == board && IsCounted(solve))
            times.push_back(solve.time);
    }
    return times;
}

int DroppedEachEnd(int n)
{
    // Adding 19 before the integer division rounds up: 5 and 12 give 1, 50 gives 69 / 20 = 3, 100
    // gives 119 / 20 = 5.
    return std::max(1, (n + 19) / 20);
}

std::vector<MeanTime> RollingAverages(std::span<const std::chrono::milliseconds> times, int n)
{
    const int dropped = DroppedEachEnd(n);
    // Checked before n becomes unsigned below, so zero and negative n are turned away here too.
    if (n <= 2 * dropped)
        throw std::invalid_argument("RollingAverages: nothing left once both ends are dropped");
    std::vector<MeanTime> averages;
    const auto size = static_cast<std::size_t>(n);
    if (times.size() < size)
        return averages;
    averages.reserve(times.size() - size + 1);
    std::vector<long long> window;
    window.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        window.push_back(times[i].count());
    std::sort(window.begin(), window.end());
    // At the top of each pass the window holds the n times before index next, sorted. The exit
    // sits mid-loop so that the last window is averaged before the end is noticed.
    for (std::size_t next = size;; ++next) {
        // For n = 5, a window of 3, 5, 7, 8, 9 keeps 5 + 7 + 8 = 20, an average of 20 / 3.
        const long long kept
            = std::accumulate(window.begin() + dropped, window.end() - dropped, 0LL);
        averages.emplace_back(static_cast<double>(kept) / (n - 2 * dropped));
        if (next == times.size())
            return averages;
        // The oldest time is certain to be in the window, so the search lands on it or an equal
        // one, and exactly one element goes.
        window.erase(std::lower_bound(window.begin(), window.end(), times[next - size].count()));
        const long long entering = times[next].count();
        // Inserted at its sorted place, since the trimming above relies on the extremes lying at
        // the ends.
        window.insert(std::upper_bound(window.begin(), window.end(), entering), entering);
    }
}

SolveStatistics StatisticsOf(std::span<const Solve> solves, const RecordBoard &board)
{
    SolveStatistics statistics;
    tally(statistics, solves, board);
    // Kept in the order of the solves, which the rolling windows depend on.
    const std::vector<std::chrono::milliseconds> times = CountedTimes(solves, board);
    statistics.ao5 = speedAverage(times, 5);
    statistics.ao12 = speedAverage(times, 12);
    statistics.ao50 = speedAverage(times, 50);
    statistics.ao100 = speedAverage(times, 100);
    return statistics;
}

} // namespace quilterama
