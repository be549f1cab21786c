// The board's geometry as tables: the worked 4:3 screen, the mended wide screens, and a sweep of
// every grid over screens from 800 x 600 to 7680 x 4320 pixels.
#include "board/BoardLayout.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quilterama;

namespace {

constexpr int kWorkedWidth = 15360;
constexpr int kWorkedHeight = 11520;

struct Origin
{
    int columns;
    int rows;
    int tile;
    int top;
    int left;
};

void ExpectOrigin(const BoardLayout &board, const Origin &expected)
{
    EXPECT_EQ(board.tile, expected.tile);
    EXPECT_EQ(board.top, expected.top);
    EXPECT_EQ(board.left, expected.left);
}

} // namespace

TEST(BoardLayout, WorkedScreenThreeByTwo)
{
    const BoardLayout board = LayOutBoard(kWorkedWidth, kWorkedHeight, 3, 2);
    EXPECT_EQ(NominalTileSize(kWorkedWidth, 3, 2), 3650);
    ExpectOrigin(board, {3, 2, 3650, 2100, 2200});
    EXPECT_EQ(board.boardWidth(), 10950);
    EXPECT_EQ(board.boardHeight(), 7300);
    EXPECT_EQ(board.stripDepth, 2080);
    EXPECT_EQ(board.upArrow, (TwipRect{2200, 20, 3650, 2080}));
    EXPECT_EQ(board.leftArrow, (TwipRect{120, 2100, 2080, 3650}));
    EXPECT_EQ(board.rightArrow, (TwipRect{13150, 2100, 2080, 3650}));
    EXPECT_EQ(board.downArrow, (TwipRect{2200, 9400, 3650, 2080}));
    EXPECT_EQ(board.exit, (TwipRect{13300, 9550, 1960, 1870}));
    EXPECT_EQ(board.changePicture, (TwipRect{100, 9550, 1960, 1870}));
    EXPECT_EQ(board.borders, (TwipRect{13300, 115, 1960, 1870}));
    EXPECT_EQ(board.shuffle, (TwipRect{100, 115, 1960, 1870}));
}

TEST(BoardLayout, WorkedScreenOtherGrids)
{
    const Origin cases[] = {
        {2, 2, 5100, 650, 2575},
        {7, 7, 1450, 675, 2600},
        {7, 2, 1550, 4200, 2250},
    };
    for (const Origin &expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.columns << " x " << expected.rows);
        ExpectOrigin(LayOutBoard(kWorkedWidth, kWorkedHeight, expected.columns, expected.rows),
                     expected);
    }
    // 7 x 7 uses two thirds of the width: 10,240 twips shared by seven columns.
    EXPECT_EQ(NominalTileSize(kWorkedWidth, 7, 7), 1450);
}

TEST(BoardLayout, SideStripsFollowTheBandAboveTheBoard)
{
    // 7 x 2: the side strips are as deep as the free band above and reach past the screen.
    const BoardLayout board = LayOutBoard(kWorkedWidth, kWorkedHeight, 7, 2);
    EXPECT_EQ(board.stripDepth, 4180);
    EXPECT_EQ(board.leftArrow.left, -1930);
    EXPECT_EQ(board.rightArrow.left + board.rightArrow.width - kWorkedWidth, 1920);
}

TEST(BoardLayout, FourThreeScreensKeepTheNominalTile)
{
    for (int columns = 2; columns <= 7; ++columns) {
        for (int rows = 2; rows <= columns; ++rows) {
            EXPECT_EQ(LayOutBoard(kWorkedWidth, kWorkedHeight, columns, rows).tile,
                      NominalTileSize(kWorkedWidth, columns, rows))
                << columns << " x " << rows;
        }
    }
}

struct WideCase
{
    int widthPixels;
    int heightPixels;
    Origin expected;
    int stripDepth;
    int cornerHeight;
};

TEST(BoardLayout, WideScreensLowerTheTileOnlyAsFarAsNeeded)
{
    const WideCase cases[] = {
        // 1366 x 768: a square board comes down to fit; 3 x 2 fits as it is.
        {1366, 768, {2, 2, 5200, 550, 5025}, 530, 320},
        {1366, 768, {3, 2, 4875, 875, 2925}, 855, 645},
        {1366, 768, {4, 4, 2600, 550, 5025}, 530, 320},
        {1366, 768, {7, 5, 2075, 550, 2975}, 530, 345},
        {1366, 768, {7, 7, 1475, 575, 5075}, 555, 370},
        // 1920 x 1080 (16:9).
        {1920, 1080, {2, 2, 7550, 550, 6850}, 530, 300},
        {1920, 1080, {3, 2, 6850, 1250, 4125}, 1230, 1000},
        {1920, 1080, {4, 3, 5025, 550, 4350}, 530, 325},
        {1920, 1080, {7, 7, 2150, 575, 6875}, 555, 325},
        // 3440 x 1440 (21:9).
        {3440, 1440, {3, 2, 10250, 550, 10425}, 530, 300},
        {3440, 1440, {4, 2, 9200, 1600, 7400}, 1580, 1350},
        {3440, 1440, {7, 7, 2925, 550, 15550}, 530, 325},
    };
    for (const WideCase &wide : cases) {
        const Origin &expected = wide.expected;
        SCOPED_TRACE(testing::Message() << wide.widthPixels << " x " << wide.heightPixels << ", "
                                        << expected.columns << " x " << expected.rows);
        const int width = wide.widthPixels * 15;
        const int height = wide.heightPixels * 15;
        const BoardLayout board = LayOutBoard(width, height, expected.columns, expected.rows);
        ExpectOrigin(board, expected);
        EXPECT_EQ(board.stripDepth, wide.stripDepth);
        EXPECT_EQ(board.exit.height, wide.cornerHeight);
        // One step larger would not fit: the tile came down no further than needed.
        const int nominal = NominalTileSize(width, expected.columns, expected.rows);
        if (board.tile < nominal) {
            const int rows = expected.rows;
            const int top = (height - rows * (board.tile + 25)) / 2 / 25 * 25;
            const int corner = height - (top + rows * (board.tile + 25) + 150) - 100;
            EXPECT_TRUE(top - 20 < kMinimumStripDepth || corner < kMinimumStripDepth);
        }
    }
}

TEST(BoardLayout, ProductsBeyondSixteenBitsOnVeryWideScreens)
{
    // 3440 x 1440: the board of 7 x 2 is wider than 32,767 twips and is still centred.
    const BoardLayout board = LayOutBoard(3440 * 15, 1440 * 15, 7, 2);
    EXPECT_EQ(board.tile, 5250);
    EXPECT_EQ(board.boardWidth(), 36750);
    EXPECT_GT(board.boardWidth(), std::numeric_limits<short>::max());
    EXPECT_EQ(board.left, 7425);
    EXPECT_EQ(board.slotLeft(6), 38925);
    EXPECT_EQ(board.rightArrow.left, 44175);
}

namespace {

// Everything a control is given as a size, and the tiles' raster.
::testing::AssertionResult Sound(const BoardLayout &board)
{
    const TwipRect rects[] = {board.upArrow, board.leftArrow, board.rightArrow,    board.downArrow,
                              board.shuffle, board.borders,   board.changePicture, board.exit};
    for (const TwipRect &rect : rects) {
        if (rect.width < 0 || rect.height < 0)
            return ::testing::AssertionFailure()
                << "negative size " << rect.width << " x " << rect.height;
    }
    if (board.stripDepth < kMinimumStripDepth || board.exit.height < kMinimumStripDepth)
        return ::testing::AssertionFailure()
            << "strip " << board.stripDepth << ", corner " << board.exit.height;
    if (board.tile < 25 || board.tile % 25 || board.top % 25 || board.left % 25)
        return ::testing::AssertionFailure()
            << "off the raster: " << board.tile << ", " << board.top << ", " << board.left;
    if (board.shuffle.top < 0)
        return ::testing::AssertionFailure() << "upper corner buttons above the screen";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(BoardLayout, NoNegativeSizeOnAnyScreenOrGrid)
{
    for (int widthPixels = 800; widthPixels <= 7680; widthPixels += 40) {
        for (int heightPixels = 600; heightPixels <= 4320; heightPixels += 40) {
            const int width = widthPixels * 15;
            const int height = heightPixels * 15;
            for (int columns = 2; columns <= 7; ++columns) {
                for (int rows = 2; rows <= columns; ++rows) {
                    const BoardLayout board = LayOutBoard(width, height, columns, rows);
                    ASSERT_TRUE(Sound(board)) << widthPixels << " x " << heightPixels << " pixels, "
                                              << columns << " x " << rows;
                }
            }
        }
    }
}
