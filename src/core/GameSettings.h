// The player's choices for the next game and the rules by which the chooser changes them, read by
// the board and the core.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quilterama {

// Level 0 (easiest) to 4 shuffles 4, 8, 12, 16 or 20 turns: the one place the rule is written.
int ShuffleMovesOfLevel(int level);
// The level that shuffles that many turns, if one does.
std::optional<int> LevelOfShuffleMoves(int moves);

// The grids a board may have: 2 to 7 columns, and 2 rows up to as many as the columns.
inline constexpr int kSmallestSide = 2;
inline constexpr int kLargestSide = 7;
bool HoldsGrid(int columns, int rows);

struct GameSettings
{
    static constexpr int kLevelCount = 5;

    std::uint8_t ColumnCount = 3;
    std::int16_t RowCount = 2;
    std::uint8_t ShuffleMoves = 4;
    std::string PicturePath; // UTF-8; empty until the first picture is chosen

    // One more column; from 7 back to 2, which brings the rows back to 2 as well.
    void nextColumnCount();
    // One more row while there are fewer rows than columns; the rows never wrap.
    void nextRowCount();
    // One column fewer; from 2 round to 7, the rows staying at 2. Rows as many as the columns
    // were come down with them, so that there are never more rows than columns.
    void previousColumnCount();
    // One row fewer while there are more than 2; the rows never wrap.
    void previousRowCount();
    // The shuffle of the level, 0 (easiest) to kLevelCount - 1.
    void chooseLevel(int level);

    // A column count typed by the player: taken when it is 2 to 7, the rows coming down to it
    // where there were more; says whether it was taken.
    bool typeColumnCount(int columns);

    bool holdsInvariant() const
    {
        return HoldsGrid(ColumnCount, RowCount) && LevelOfShuffleMoves(ShuffleMoves).has_value();
    }
};

} // namespace quilterama
