// The day's choices, drawn from the day's number by integer arithmetic alone, so that every
// machine and every later version makes the same puzzle of a date.
#include "core/DailyPuzzle.h"

#include <chrono>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quilterama {

namespace {

struct Grid
{
    int columns;
    int rows;
};

// Every grid but 2 x 2, whose every shift swaps two tiles back and forth: a couple of moves
// solve any deal of it, too little for a day.
constexpr std::array<Grid, 20> kDailyGrids = {{
    {3, 2}, {3, 3}, {4, 2}, {4, 3}, {4, 4}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {6, 2},
    {6, 3}, {6, 4}, {6, 5}, {6, 6}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7},
}};

// Monday to Sunday.
constexpr std::array<int, 7> kWeekLevels = {1, 2, 3, 4, 5, 4, 3};

// Each choice of a day draws from a stream of its own.
constexpr std::uint64_t kPictureStream = 0x51c7'a1e5'0000'0001;
constexpr std::uint64_t kGridStream = 0x51c7'a1e5'0000'0002;
constexpr std::uint64_t kSeedStream = 0x51c7'a1e5'0000'0003;

// SplitMix64 (Steele, Lea and Flood): a fixed 64-bit sequence from any start.
class SplitMix
{
public:
    explicit SplitMix(std::uint64_t state)
        : m_state(state)
    { }

    std::uint64_t next()
    {
        std::uint64_t z = m_state += 0x9e37'79b9'7f4a'7c15;
        z = (z ^ z >> 30) * 0xbf58'476d'1ce4'e5b9;
        z = (z ^ z >> 27) * 0x94d0'49bb'1331'11eb;
        return z ^ z >> 31;
    }

private:
    std::uint64_t m_state;
};

std::chrono::sys_days checkedDate(int year, int month, int day)
{
    using namespace std::chrono;
    const bool inRange
        = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    const year_month_day date{std::chrono::year{inRange ? year : 1},
                              std::chrono::month{static_cast<unsigned>(inRange ? month : 1)},
                              std::chrono::day{static_cast<unsigned>(inRange ? day : 1)}};
    if (!inRange || !date.ok())
        throw std::invalid_argument("DailyPuzzle: a date that does not exist");
    return sys_days{date};
}

// Floors, for the days before 1970.
std::int64_t runOf(std::int64_t day, std::int64_t length)
{
    return day >= 0 ? day / length : (day + 1) / length - 1;
}

// A shuffled order of 0 .. length - 1, Fisher and Yates over the run's own stream.
std::vector<std::size_t> runOrder(std::int64_t run, std::size_t length, std::uint64_t stream)
{
    std::vector<std::size_t> order(length);
    std::iota(order.begin(), order.end(), std::size_t{0});
    SplitMix draws(stream ^ static_cast<std::uint64_t>(run));
    for (std::size_t i = length - 1; i > 0; --i)
        std::swap(order[i], order[draws.next() % (i + 1)]);
    return order;
}

// Runs of as many days as there are choices each hold every choice once. A run whose first choice
// was the last of the run before trades its first two, which leaves its own last where it was, so
// the run before needs no such trade to be known.
template<typename Choice, std::size_t Count>
const Choice &pickInRuns(std::int64_t day, const std::array<Choice, Count> &choices,
                         std::uint64_t stream)
{
    static_assert(Count >= 3, "a trade of the first two must leave the last in place");
    const auto length = static_cast<std::int64_t>(Count);
    const std::int64_t run = runOf(day, length);
    std::vector<std::size_t> order = runOrder(run, Count, stream);
    if (order.front() == runOrder(run - 1, Count, stream).back())
        std::swap(order[0], order[1]);
    return choices[order[static_cast<std::size_t>(day - run * length)]];
}

} // namespace

ShuffleCode DailyPuzzle(int year, int month, int day)
{
    const std::chrono::sys_days date = checkedDate(year, month, day);
    const std::int64_t number = date.time_since_epoch().count();
    const std::string_view picture = pickInRuns(number, kDailyPictures, kPictureStream);
    const Grid grid = pickInRuns(number, kDailyGrids, kGridStream);

    ShuffleCode code;
    code.columns = grid.columns;
    code.rows = grid.rows;
    code.level = kWeekLevels[std::chrono::weekday{date}.iso_encoding() - 1];
    code.seed = static_cast<std::uint32_t>(
        SplitMix(kSeedStream ^ static_cast<std::uint64_t>(number)).next());
    code.picture = ShuffleCode::BuiltInPicture{*BuiltInPictureName(picture)};
    return code;
}

} // namespace quilterama
