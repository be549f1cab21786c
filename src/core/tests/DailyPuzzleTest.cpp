// Tests that fix the puzzles of a few dates and the variety of a year of them.
#include "core/DailyPuzzle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace quilterama;

namespace {

// Holds DailyPuzzle to exact results for six dates, to rules of variety over 365 days in a row, to
// an exception for dates it must refuse, and to pictures that exist as files. NameOf and GridOf
// reduce a ShuffleCode to the parts the tests compare. NameOf needs a code with a built-in
// picture, since std::get throws on the other kind.
const std::string &NameOf(const ShuffleCode &code)
{
    return std::get<ShuffleCode::BuiltInPicture>(code.picture).name;
}

// A pair, so that a grid can be compared and kept in a set as one value.
std::pair<int, int> GridOf(const ShuffleCode &code)
{
    return {code.columns, code.rows};
}

TEST(DailyPuzzle, FixedDatesGiveTheirOwnPuzzles)
{
    // The dates sit on edges of the calendar: a year's end and the next year's start, a leap day,
    // the first of March in 2100, which has no leap day, the last year accepted, and a day before
    // the Unix epoch.
    const struct
    {
        int year, month, day;
        const char *picture;
        int columns, rows, level;
        std::uint32_t seed;
        const char *code;
    } cases[] = {
        {2026, 12, 31, "paisaje-del-lago", 6, 4, 4, 2524774883u,
         "Q1-6x4-4-paisaje-del-lago-2B7T0F3N"},
        {2027, 1, 1, "faro", 6, 5, 5, 4271667981u, "Q1-6x5-5-faro-3Z9RYRD9"},
        {2028, 2, 29, "bodegon-de-frutas", 4, 2, 2, 1608312553u,
         "Q1-4x2-2-bodegon-de-frutas-1FXSSQ9F"},
        {2100, 3, 1, "pueblo-en-la-colina", 7, 6, 1, 256381110u,
         "Q1-7x6-1-pueblo-en-la-colina-07MG45PB"},
        {9999, 12, 31, "pueblo-en-la-colina", 4, 4, 5, 3123456426u,
         "Q1-4x4-5-pueblo-en-la-colina-2X2RADAX"},
        {1969, 12, 31, "paisaje-del-lago", 5, 4, 3, 3557844506u,
         "Q1-5x4-3-paisaje-del-lago-3A10SGT3"},
    };
    for (const auto &[year, month, day, picture, columns, rows, level, seed, text] : cases) {
        const ShuffleCode code = DailyPuzzle(year, month, day);
        EXPECT_EQ(NameOf(code), picture) << year << '-' << month << '-' << day;
        EXPECT_EQ(GridOf(code), std::make_pair(columns, rows))
            << year << '-' << month << '-' << day;
        EXPECT_EQ(code.level, level) << year << '-' << month << '-' << day;
        EXPECT_EQ(code.seed, seed) << year << '-' << month << '-' << day;
        EXPECT_EQ(code.dealRule, kDealRule);
        EXPECT_EQ(FormatShuffleCode(code), text);
    }
}

// From a Monday, so that each week of seven is Monday to Sunday.
TEST(DailyPuzzle, AYearVariesEveryDayAndEveryWeek)
{
    using namespace std::chrono;
    const std::vector<std::string> files(kDailyPictures.begin(), kDailyPictures.end());
    std::vector<ShuffleCode> puzzles;
    // 365 days are 52 whole weeks and one day over, so the weekly check below runs 52 times and
    // the last day belongs to no checked week.
    for (sys_days date = sys_days{2026y / December / 28}; puzzles.size() < 365; date += days{1}) {
        const year_month_day ymd{date};
        puzzles.push_back(
            DailyPuzzle(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))));
    }
    std::set<std::string> pictures;
    std::set<std::pair<int, int>> grids;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const ShuffleCode &today = puzzles[i];
        pictures.insert(NameOf(today));
        grids.insert(GridOf(today));
        EXPECT_NE(GridOf(today), std::make_pair(2, 2)) << "day " << i;
        // Wrapping the code in a ShuffleCodeReading lets a text that is refused fail the
        // comparison instead of throwing.
        EXPECT_EQ(ParseShuffleCode(FormatShuffleCode(today), files), ShuffleCodeReading(today));
        if (i > 0) {
            const ShuffleCode &yesterday = puzzles[i - 1];
            EXPECT_NE(NameOf(today), NameOf(yesterday)) << "day " << i;
            EXPECT_NE(GridOf(today), GridOf(yesterday)) << "day " << i;
            EXPECT_NE(today.level, yesterday.level) << "day " << i;
        }
        // The seventh day closes a week: i = 6 looks back over days 0 to 6, and i - 6 cannot wrap
        // below zero.
        if (i % 7 == 6) {
            std::set<int> levels;
            std::set<std::pair<int, int>> weekGrids;
            for (std::size_t d = i - 6; d <= i; ++d) {
                levels.insert(puzzles[d].level);
                weekGrids.insert(GridOf(puzzles[d]));
            }
            EXPECT_EQ(levels.size(), 5u) << "week to day " << i;
            EXPECT_GE(weekGrids.size(), 4u) << "week to day " << i;
        }
    }
    EXPECT_EQ(pictures.size(), kDailyPictures.size());
    // Grids of 2 to 7 columns, with rows from 2 up to the columns, number 1 + 2 + 3 + 4 + 5 + 6 =
    // 21. Without 2 x 2 that leaves 20.
    EXPECT_EQ(grids.size(), 20u);
    EXPECT_EQ(puzzles.front().level, 1);
}

TEST(DailyPuzzle, RefusesADateThatDoesNotExist)
{
    // 2100 divides by 100 but not by 400, so it has no 29 February. The years 0 and 10000 lie just
    // outside the accepted range, whose last year, 9999, is among the fixed dates above.
    const struct
    {
        int year, month, day;
    } cases[] = {
        {2027, 2, 29}, {2100, 2, 29}, {2026, 4, 31}, {2026, 13, 1}, {2026, 0, 1},
        {2026, 1, 0},  {2026, 1, 32}, {0, 1, 1},     {10000, 1, 1}, {-1, 1, 1},
    };
    for (const auto &[year, month, day] : cases)
        EXPECT_THROW(DailyPuzzle(year, month, day), std::invalid_argument)
            << year << '-' << month << '-' << day;
}

TEST(DailyPuzzle, EveryPictureOfTheDaysIsABuiltInOne)
{
    for (const std::string_view file : kDailyPictures) {
        EXPECT_TRUE(BuiltInPictureName(file)) << file;
        // A known name is not enough: the picture must also be present in the assets directory
        // that the build names.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(QUILTERAMA_ASSETS_DIR)
                                                     / "imagenes" / file))
            << file;
    }
}

} // namespace
