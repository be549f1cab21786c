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

// Each selector click from a given size, as the chooser's two buttons make them.
TEST(GameSettings, SelectorsCycleColumnsAndCapRows)
{
    const struct
    {
        int columns;
        int rows;
        bool columnClick;
        int columnsAfter;
        int rowsAfter;
    } cases[] = {
        {3, 2, true, 4, 2},  {6, 2, true, 7, 2},  {7, 5, true, 2, 2},  {7, 7, true, 2, 2},
        {2, 2, true, 3, 2},  {3, 2, false, 3, 3}, {3, 3, false, 3, 3}, {7, 6, false, 7, 7},
        {7, 7, false, 7, 7}, {2, 2, false, 2, 2},
    };
    for (const auto &[columns, rows, columnClick, columnsAfter, rowsAfter] : cases) {
        GameSettings settings;
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rows);
        if (columnClick)
            settings.nextColumnCount();
        else
            settings.nextRowCount();
        EXPECT_EQ(settings.ColumnCount, columnsAfter) << columns << " x " << rows;
        EXPECT_EQ(settings.RowCount, rowsAfter) << columns << " x " << rows;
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

TEST(GameSettings, TypedColumnCountIsTakenOnlyWhereTheRowsStillFit)
{
    const struct
    {
        int columns;
        int rowsBefore;
        int typed;
        bool taken;
    } cases[] = {
        {3, 2, 2, true},  {3, 2, 7, true},  {5, 5, 5, true},  {6, 4, 4, true},  {6, 4, 3, false},
        {7, 7, 6, false}, {3, 2, 1, false}, {3, 2, 8, false}, {3, 2, 0, false},
    };
    for (const auto &[columns, rowsBefore, typed, taken] : cases) {
        GameSettings settings;
        settings.ColumnCount = static_cast<std::uint8_t>(columns);
        settings.RowCount = static_cast<std::int16_t>(rowsBefore);
        EXPECT_EQ(settings.typeColumnCount(typed), taken)
            << columns << " x " << rowsBefore << ", " << typed;
        EXPECT_EQ(settings.ColumnCount, taken ? typed : columns);
        EXPECT_EQ(settings.RowCount, rowsBefore);
        EXPECT_TRUE(settings.holdsInvariant());
    }
}

} // namespace
