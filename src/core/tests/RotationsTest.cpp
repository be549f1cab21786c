// Tests of the four line rotations and the solved test.
#include "core/Rotations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace quilterama;

namespace {

// Tiles are laid out rows top to bottom, each row left to right.
SlotGrid gridOf(int columns, const std::vector<std::int16_t> &tiles)
{
    // The number of rows is worked out from the list, so its length must be a multiple of columns:
    // 6 tiles in 3 columns make 2 rows.
    SlotGrid grid(columns, static_cast<int>(tiles.size()) / columns);
    for (int k = 0; k < static_cast<int>(tiles.size()); ++k)
        grid.set(k % columns, k / columns, tiles[static_cast<std::size_t>(k)]);
    return grid;
}

TEST(Rotations, WorkedExample)
{
    SlotGrid grid(3, 2);
    // A new grid starts solved, with tile k in slot k counted row by row. The other tests rely on
    // this for their starting point.
    EXPECT_EQ(grid, gridOf(3, {0, 1, 2, 3, 4, 5}));

    // Tile 0 leaves row 0 at the left and comes back at its right end, turning 0 1 2 into 1 2 0.
    RotateRowLeft(grid, 0);
    EXPECT_EQ(grid, gridOf(3, {1, 2, 0, 3, 4, 5}));

    // Column 2 now holds 0 above 5, because the first rotation brought tile 0 there. The second
    // one must therefore work on the changed grid.
    RotateColumnDown(grid, 2);
    EXPECT_EQ(grid, gridOf(3, {1, 2, 5, 3, 4, 0}));
}

TEST(Rotations, BothDirectionsSwapALineOfTwo)
{
    // A line of two has one other arrangement, so a step either way is the same swap: column 1
    // goes from 1 above 3 to 3 above 1, and row 1 from 2 3 to 3 2.
    const SlotGrid solved = gridOf(2, {0, 1, 2, 3});
    for (const auto rotate : {RotateColumnUp, RotateColumnDown}) {
        SlotGrid grid = solved;
        rotate(grid, 1);
        EXPECT_EQ(grid, gridOf(2, {0, 3, 2, 1}));
    }
    for (const auto rotate : {RotateRowLeft, RotateRowRight}) {
        SlotGrid grid = solved;
        rotate(grid, 1);
        EXPECT_EQ(grid, gridOf(2, {0, 1, 3, 2}));
    }
}

TEST(Rotations, LinesOutsideTheGridThrow)
{
    SlotGrid grid(4, 3);
    const SlotGrid before = grid;
    // On a 4 x 3 grid, 4 is the first column too many and 3 the first row too many. Row 3 would be
    // let through if the line were compared with the number of columns.
    EXPECT_THROW(RotateColumnUp(grid, 4), std::out_of_range);
    EXPECT_THROW(RotateColumnDown(grid, -1), std::out_of_range);
    EXPECT_THROW(RotateRowLeft(grid, 3), std::out_of_range);
    EXPECT_THROW(RotateRowRight(grid, -1), std::out_of_range);
    // A refused rotation must leave the grid as it was, so the line has to be checked before any
    // tile is written.
    EXPECT_EQ(grid, before);
}

// Answers like a SlotGrid and records every slot read.
class RecordingGrid
{
public:
    explicit RecordingGrid(const SlotGrid &grid)
        : m_grid(grid)
    { }

    // Logs the slot before answering. A slot read twice appears twice, so the log shows repeated
    // reads as well as their order.
    std::int16_t at(int x, int y) const
    {
        m_reads.emplace_back(x, y);
        return m_grid.at(x, y);
    }
    int columns() const { return m_grid.columns(); }
    int rows() const { return m_grid.rows(); }

    const std::vector<std::pair<int, int>> &reads() const { return m_reads; }

private:
    // A copy of its own, so the recorder does not depend on the grid it was made from.
    SlotGrid m_grid;
    // Mutable because at() is const, as it must be for the const recorders in the test below.
    mutable std::vector<std::pair<int, int>> m_reads;
};

TEST(IsSolved, ReadsRowByRowAndStopsAtTheFirstStrangerTile)
{
    constexpr int columns = 4;
    constexpr int rows = 3;
    SlotGrid solved(columns, rows);

    std::vector<std::pair<int, int>> rowOrder;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x)
            rowOrder.emplace_back(x, y);
    }

    const RecordingGrid whole(solved);
    // IsSolved works on any type with at, columns and rows, which lets the recorder take the
    // grid's place.
    EXPECT_TRUE(IsSolved(whole));
    EXPECT_EQ(whole.reads(), rowOrder);

    for (int k = 0; k < columns * rows; ++k) {
        SlotGrid unsolved = solved;
        // -1 is no tile's number, so this slot cannot pass for solved whichever one it is.
        unsolved.set(k % columns, k / columns, -1);
        const RecordingGrid recorder(unsolved);
        EXPECT_FALSE(IsSolved(recorder)) << "stranger at " << k;
        // The reads must end with the stranger itself. With 4 columns and k = 5 the stranger is in
        // slot (1, 1), and exactly the first 6 slots of the row order are read.
        const std::vector<std::pair<int, int>> expected(rowOrder.begin(), rowOrder.begin() + k + 1);
        EXPECT_EQ(recorder.reads(), expected) << "stranger at " << k;
    }
}

struct BoardSize
{
    int columns;
    int rows;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter
// of a failed test, so it has to stay in the namespace of BoardSize.
void PrintTo(const BoardSize &size, std::ostream *out)
{
    *out << size.columns << " x " << size.rows;
}

// Describes a rotation as data, so that one test body can check all four. The column flag decides
// whether a line number means a column or a row.
struct Rotation
{
    const char *name;
    void (*rotate)(SlotGrid &, int);
    void (*inverse)(SlotGrid &, int);
    bool column;
    int step; // the rotated line's entry i comes from entry i + step, cyclically
};

// Each rotation is paired with its opposite, whose step has the other sign. A step of 1 means that
// entry 0 receives the tile from entry 1.
const Rotation rotations[] = {
    {"RotateColumnUp", RotateColumnUp, RotateColumnDown, true, 1},
    {"RotateColumnDown", RotateColumnDown, RotateColumnUp, true, -1},
    {"RotateRowLeft", RotateRowLeft, RotateRowRight, false, 1},
    {"RotateRowRight", RotateRowRight, RotateRowLeft, false, -1},
};

class EverySize : public testing::TestWithParam<BoardSize>
{
protected:
    // columns() and rows() may be called before m_solved exists, because they read the test's
    // parameter and no member.
    EverySize()
        : m_solved(columns(), rows())
    { }

    int columns() const { return GetParam().columns; }
    int rows() const { return GetParam().rows; }
    // A column is as long as there are rows, and the other way round: on a 5 x 3 board there are 5
    // columns of 3 tiles and 3 rows of 5.
    int length(const Rotation &rotation) const { return rotation.column ? rows() : columns(); }
    int lineCount(const Rotation &rotation) const { return rotation.column ? columns() : rows(); }

    // Built from the meaning of a rotation, independently of its save-and-copy steps.
    SlotGrid expectedAfter(const SlotGrid &before, const Rotation &rotation, int line) const
    {
        SlotGrid expected = before;
        const int n = length(rotation);
        for (int i = 0; i < n; ++i) {
            // Adding n keeps the left side of % from going negative, which would give a negative
            // index in C++. For n = 3, i = 0 and step -1 this is 2 % 3 = 2, the entry that wraps.
            const int from = (i + rotation.step + n) % n;
            if (rotation.column)
                expected.set(line, i, before.at(line, from));
            else
                expected.set(i, line, before.at(from, line));
        }
        return expected;
    }

    SlotGrid m_solved;
};

TEST_P(EverySize, IsMadeSolved)
{
    EXPECT_TRUE(IsSolved(m_solved));
    EXPECT_EQ(m_solved.columns(), columns());
    EXPECT_EQ(m_solved.rows(), rows());
    for (int x = 0; x < columns(); ++x) {
        for (int y = 0; y < rows(); ++y)
            EXPECT_EQ(m_solved.at(x, y), y * columns() + x) << "slot " << x << ", " << y;
    }
}

TEST_P(EverySize, EachRotationMovesOnlyItsLineAndIsUndone)
{
    for (const Rotation &rotation : rotations) {
        for (int line = 0; line < lineCount(rotation); ++line) {
            SCOPED_TRACE(std::string(rotation.name) + " of line " + std::to_string(line));
            SlotGrid grid = m_solved;
            const int n = length(rotation);

            rotation.rotate(grid, line);
            EXPECT_EQ(grid, expectedAfter(m_solved, rotation, line));
            // Each tile of a line of two or more leaves its slot in a single step, so a solved
            // board cannot stay solved.
            EXPECT_FALSE(IsSolved(grid));

            rotation.inverse(grid, line);
            EXPECT_EQ(grid, m_solved);

            // The undo above has restored the solved grid, so n single steps from here carry each
            // tile once round its line and back.
            for (int turn = 0; turn < n; ++turn)
                rotation.rotate(grid, line);
            EXPECT_EQ(grid, m_solved);
        }
    }
}

TEST_P(EverySize, RandomRotationsKeepThePermutation)
{
    // The seed is fixed for each size, so a failure can be repeated. The rows stay below 16, so no
    // two sizes share a seed: 7 x 2 gives 114.
    std::mt19937 engine(static_cast<unsigned>(columns() * 16 + rows()));
    SlotGrid grid = m_solved;
    for (int move = 0; move < 2000; ++move) {
        const Rotation &rotation = rotations[engine() % std::size(rotations)];
        // The line is drawn after the rotation because its range depends on it: columns() for a
        // column, rows() for a row.
        const int line = static_cast<int>(engine() % static_cast<unsigned>(lineCount(rotation)));
        rotation.rotate(grid, line);
    }

    std::vector<int> tiles;
    for (int x = 0; x < columns(); ++x) {
        for (int y = 0; y < rows(); ++y)
            tiles.push_back(grid.at(x, y));
    }
    // Sorted, the tiles must be 0, 1, 2 and so on without a gap. A tile that was lost or copied
    // over another would break the sequence.
    std::vector<int> everyTile(tiles.size());
    std::iota(everyTile.begin(), everyTile.end(), 0);
    std::sort(tiles.begin(), tiles.end());
    EXPECT_EQ(tiles, everyTile);
}

std::vector<BoardSize> everyBoardSize()
{
    std::vector<BoardSize> sizes;
    // Rows never exceed columns, so 4 columns give 4x2, 4x3 and 4x4, and the whole range gives 1 +
    // 2 + ... + 6 = 21 boards.
    for (int columns = 2; columns <= 7; ++columns) {
        for (int rows = 2; rows <= columns; ++rows)
            sizes.push_back({columns, rows});
    }
    return sizes;
}

INSTANTIATE_TEST_SUITE_P(Boards, EverySize, testing::ValuesIn(everyBoardSize()),
                         [](const testing::TestParamInfo<BoardSize> &size) {
                             // GoogleTest requires unique names of letters, digits and underscores
                             // here, which is why the size is written as 7x2 without spaces.
                             return std::to_string(size.param.columns) + "x"
                                 + std::to_string(size.param.rows);
                         });

} // namespace
