// Tests of the settings' defaults, the rules that change them and their invariant.
#include "core/GameSettings.h"

#include <gtest/gtest.h>

using namespace quilterama;

namespace {

TEST(GameSettings, DefaultsAreTheChooserStart)
{
    const GameSettings settings;
    EXPECT_EQ(settings.ColumnCount, 3);
    EXPECT_EQ(settings.RowCount, 2);
    EXPECT_EQ(settings.ShuffleMoves, 4);
    EXPECT_TRUE(settings.PicturePath.empty());
    EXPECT_TRUE(settings.holdsInvariant());
}

TEST(GameSettings, InvariantBoundsSizeAndShuffleDepth)
{
    const struct
    {
        int columns;
        int rows;
        int moves;
        bool holds;
    } cases[] = {
        {2, 2, 4, true},  {7, 7, 20, true},  {7, 2, 12, true},  {5, 3, 8, true},  {5, 3, 16, true},
        {3, 4, 4, false}, {2, 1, 4, false},  {8, 2, 4, false},  {8, 8, 4, false}, {3, 2, 0, false},
        {3, 2, 6, false}, {3, 2, 24, false}, {3, -2, 4, false},
    };
    for (const auto &[columns, rows, moves, holds] : cases) {
        GameSettings settings;
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rows);
        settings.ShuffleMoves = static_cast<std::uint8_t>(moves);
        EXPECT_EQ(settings.holdsInvariant(), holds) << columns << " x " << rows << ", " << moves;
    }
}

enum class Step { MoreColumns, MoreRows, FewerColumns, FewerRows };

// Each step of a selector from a given size, up as a click makes it and down as a right-click
// does: the columns wrap both ways, the rows stop at 2 and at the columns, and rows as many as
// the columns come down with them.
TEST(GameSettings, SelectorsStepColumnsRoundAndRowsWithin)
{
    const struct
    {
        int columns;
        int rows;
        Step step;
        int columnsAfter;
        int rowsAfter;
    } cases[] = {
        {3, 2, Step::MoreColumns, 4, 2},  {6, 2, Step::MoreColumns, 7, 2},
        {7, 5, Step::MoreColumns, 2, 2},  {7, 7, Step::MoreColumns, 2, 2},
        {2, 2, Step::MoreColumns, 3, 2},  {3, 2, Step::MoreRows, 3, 3},
        {3, 3, Step::MoreRows, 3, 3},     {7, 6, Step::MoreRows, 7, 7},
        {7, 7, Step::MoreRows, 7, 7},     {2, 2, Step::MoreRows, 2, 2},
        {4, 2, Step::FewerColumns, 3, 2}, {7, 5, Step::FewerColumns, 6, 5},
        {3, 2, Step::FewerColumns, 2, 2}, {2, 2, Step::FewerColumns, 7, 2},
        {7, 7, Step::FewerColumns, 6, 6}, {3, 3, Step::FewerColumns, 2, 2},
        {5, 4, Step::FewerColumns, 4, 4}, {3, 3, Step::FewerRows, 3, 2},
        {7, 7, Step::FewerRows, 7, 6},    {3, 2, Step::FewerRows, 3, 2},
        {2, 2, Step::FewerRows, 2, 2},
    };
    for (const auto &[columns, rows, step, columnsAfter, rowsAfter] : cases) {
        GameSettings settings;
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rows);
        switch (step) {
        case Step::MoreColumns:
            settings.nextColumnCount();
            break;
        case Step::MoreRows:
            settings.nextRowCount();
            break;
        case Step::FewerColumns:
            settings.previousColumnCount();
            break;
        case Step::FewerRows:
            settings.previousRowCount();
            break;
        }
        EXPECT_EQ(settings.ColumnCount, columnsAfter)
            << columns << " x " << rows << ", " << int(step);
        EXPECT_EQ(settings.RowCount, rowsAfter) << columns << " x " << rows << ", " << int(step);
        EXPECT_TRUE(settings.holdsInvariant());
    }
}

TEST(GameSettings, LevelsGiveFourMovesEach)
{
    GameSettings settings;
    for (int level = 0; level < GameSettings::kLevelCount; ++level) {
        settings.chooseLevel(level);
        EXPECT_EQ(settings.ShuffleMoves, 4 * (level + 1));
    }
}

// The rule and its inverse agree on every level, and no other count of turns is a level's.
TEST(GameSettings, ShuffleMovesAndLevelsAreOneRule)
{
    for (int level = 0; level < GameSettings::kLevelCount; ++level) {
        EXPECT_EQ(ShuffleMovesOfLevel(level), 4 * (level + 1));
        EXPECT_EQ(LevelOfShuffleMoves(ShuffleMovesOfLevel(level)), level);
    }
    for (const int moves : {-4, 0, 2, 3, 5, 6, 19, 24, 255})
        EXPECT_EQ(LevelOfShuffleMoves(moves), std::nullopt) << moves;
}

// A typed count of 2 to 7 is always taken; the rows come down to it where they were more.
TEST(GameSettings, TypedColumnCountBringsTheRowsDownToIt)
{
    const struct
    {
        int columns;
        int rowsBefore;
        int typed;
        bool taken;
        int rowsAfter;
    } cases[] = {
        {3, 2, 2, true, 2},  {3, 2, 7, true, 2},  {5, 5, 5, true, 5}, {6, 4, 4, true, 4},
        {6, 4, 3, true, 3},  {7, 7, 4, true, 4},  {7, 7, 2, true, 2}, {3, 2, 1, false, 2},
        {3, 2, 8, false, 2}, {3, 2, 0, false, 2},
    };
    for (const auto &[columns, rowsBefore, typed, taken, rowsAfter] : cases) {
        GameSettings settings;
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rowsBefore);
        EXPECT_EQ(settings.typeColumnCount(typed), taken)
            << columns << " x " << rowsBefore << ", " << typed;
        EXPECT_EQ(settings.ColumnCount, taken ? typed : columns);
        EXPECT_EQ(settings.RowCount, rowsAfter);
        EXPECT_TRUE(settings.holdsInvariant());
    }
}

} // namespace
