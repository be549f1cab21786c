// The board's geometry as tables: the worked 4:3 screen, the mended wide screens, and a sweep of
// every grid over screens from 800 x 600 to 7680 x 4320 pixels.
#include "board/BoardLayout.h"

#include "board/BoardPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// The design's proportions: strips at least 630 and corner buttons at least 420 twips of every
// 11,520 of the screen height, less at most 100 twips for the 25-twip raster.
bool StripsMeetTheDesign(int stripDepth, int screenHeight)
{
    return std::int64_t(stripDepth + 100) * kWorkedHeight >= std::int64_t(630) * screenHeight;
}

bool CornersMeetTheDesign(int cornerHeight, int screenHeight)
{
    return std::int64_t(cornerHeight + 100) * kWorkedHeight >= std::int64_t(420) * screenHeight;
}

TEST(BoardLayout, DesignMinimumsOnTheWorkedScreen)
{
    EXPECT_EQ(MinimumStripDepth(kWorkedHeight), 530);
    EXPECT_EQ(MinimumCornerHeight(kWorkedHeight), 320);
    // The square boards' 2 x 2 has the design's smallest strip and corner button.
    const BoardLayout board = LayOutBoard(kWorkedWidth, kWorkedHeight, 2, 2);
    EXPECT_EQ(board.stripDepth, 630);
    EXPECT_EQ(board.exit.height, 420);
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
        // 1366 x 768: as high as the worked screen; a square board comes down to fit, 3 x 2
        // fits as it is.
        {1366, 768, {2, 2, 5200, 550, 5025}, 530, 320},
        {1366, 768, {3, 2, 4875, 875, 2925}, 855, 645},
        {1366, 768, {4, 4, 2600, 550, 5025}, 530, 320},
        {1366, 768, {7, 7, 1475, 575, 5075}, 555, 370},
        // 1920 x 1080 (16:9).
        {1920, 1080, {2, 2, 7275, 825, 7125}, 805, 575},
        {1920, 1080, {3, 2, 6850, 1250, 4125}, 1230, 1000},
        {1920, 1080, {4, 3, 4850, 825, 4700}, 805, 575},
        {1920, 1080, {7, 7, 2075, 825, 7125}, 805, 600},
        // 2560 x 1080 (21:9): even the default 3 x 2 comes down.
        {2560, 1080, {3, 2, 7275, 825, 8275}, 805, 575},
        {2560, 1080, {4, 2, 6850, 1250, 5500}, 1230, 1000},
        {2560, 1080, {7, 5, 2900, 850, 9050}, 830, 600},
        // 3440 x 1440 (21:9) and 3840 x 2160 (16:9).
        {3440, 1440, {3, 2, 9675, 1125, 11275}, 1105, 875},
        {3440, 1440, {4, 2, 9200, 1600, 7400}, 1580, 1350},
        {3840, 2160, {2, 2, 14500, 1700, 14300}, 1680, 1450},
        {3840, 2160, {7, 7, 4125, 1750, 14350}, 1730, 1525},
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
            EXPECT_TRUE(top - 20 < MinimumStripDepth(height)
                        || corner < MinimumCornerHeight(height));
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

// Everything a control is given as a size, the tiles' raster, and the design's proportions.
::testing::AssertionResult Sound(const BoardLayout &board, int screenHeight)
{
    const TwipRect rects[] = {board.upArrow, board.leftArrow, board.rightArrow,    board.downArrow,
                              board.shuffle, board.borders,   board.changePicture, board.exit};
    for (const TwipRect &rect : rects) {
        if (rect.width < 0 || rect.height < 0)
            return ::testing::AssertionFailure()
                << "negative size " << rect.width << " x " << rect.height;
    }
    if (!StripsMeetTheDesign(board.stripDepth, screenHeight)
        || !CornersMeetTheDesign(board.exit.height, screenHeight))
        return ::testing::AssertionFailure()
            << "strip " << board.stripDepth << ", corner " << board.exit.height;
    if (board.tile < 25 || board.tile % 25 || board.top % 25 || board.left % 25)
        return ::testing::AssertionFailure()
            << "off the raster: " << board.tile << ", " << board.top << ", " << board.left;
    if (board.shuffle.top < 0)
        return ::testing::AssertionFailure() << "upper corner buttons above the screen";
    return ::testing::AssertionSuccess();
}

// Screens from 4:3 to 21:9, widths and heights in steps of 40 pixels.
template<class Check>
void ForEveryScreenShape(int minHeight, int maxHeight, Check check)
{
    for (int heightPixels = minHeight; heightPixels <= maxHeight; heightPixels += 40) {
        for (int widthPixels = heightPixels * 4 / 3; widthPixels * 9 <= heightPixels * 21;
             widthPixels += 40)
            check(widthPixels, heightPixels);
    }
}

} // namespace

TEST(BoardLayout, EveryGridOnEveryScreenShapeAndScale)
{
    // From 800 x 600 to 7680 x 4320 device pixels, at scale 1 and at scale 2, where the screen
    // is half as wide and high in twips.
    for (int scale : {1, 2}) {
        ForEveryScreenShape(600, 4320, [scale](int widthPixels, int heightPixels) {
            const int width = widthPixels * 15 / scale;
            const int height = heightPixels * 15 / scale;
            for (int columns = 2; columns <= 7; ++columns) {
                for (int rows = 2; rows <= columns; ++rows) {
                    ASSERT_TRUE(Sound(LayOutBoard(width, height, columns, rows), height))
                        << widthPixels << " x " << heightPixels << " pixels at scale " << scale
                        << ", " << columns << " x " << rows;
                }
            }
        });
    }
}

TEST(BoardLayout, FourThreeScreensKeepTheDesignLayout)
{
    for (int heightPixels = 600; heightPixels <= 4320; heightPixels += 24) {
        const int width = heightPixels * 4 / 3 * 15;
        const int height = heightPixels * 15;
        for (int columns = 2; columns <= 7; ++columns) {
            for (int rows = 2; rows <= columns; ++rows) {
                EXPECT_EQ(LayOutBoard(width, height, columns, rows).tile,
                          NominalTileSize(width, columns, rows))
                    << heightPixels * 4 / 3 << " x " << heightPixels << ", " << columns << " x "
                    << rows;
            }
        }
    }
}

TEST(BoardLayout, NoNegativeSizeOnScreensOfAnyShape)
{
    // Beyond the common shapes too: very tall and very wide screens still lay out.
    for (int widthPixels = 800; widthPixels <= 7680; widthPixels += 80) {
        for (int heightPixels = 600; heightPixels <= 4320; heightPixels += 80) {
            const int height = heightPixels * 15;
            for (int columns = 2; columns <= 7; ++columns) {
                for (int rows = 2; rows <= columns; ++rows) {
                    ASSERT_TRUE(Sound(LayOutBoard(widthPixels * 15, height, columns, rows), height))
                        << widthPixels << " x " << heightPixels << " pixels, " << columns << " x "
                        << rows;
                }
            }
        }
    }
}

// The picture reaches as far as the farthest thing cut from it: the last slot's slice where that
// slot rounds to a later pixel than the board's size, the preview where the board covers more.
TEST(BoardPictureSize, CoversEverySliceAndThePreview)
{
    const struct
    {
        int width;
        int height;
        int columns;
        int rows;
        qreal ratio;
        QSize expected;
    } cases[] = {
        // The board is 1,826.67 device pixels high; the second row's slices end at 1,828.
        {1920, 1080, 3, 2, 2.0, {2740, 1828}},
        // At a ratio of 1 too: 970 pixels of board, the last slices end at 971.
        {1920, 1080, 3, 3, 1.0, {971, 971}},
        // The slices end at 726 device rows, the preview covers 364 whole pixels.
        {1024, 768, 4, 2, 2.0, {1454, 728}},
        {1024, 768, 3, 2, 1.0, {730, 487}},
        {1024, 768, 3, 2, 2.0, {1460, 974}},
    };
    for (const auto &c : cases) {
        const BoardLayout board = LayOutBoard(c.width * 15, c.height * 15, c.columns, c.rows);
        EXPECT_EQ(BoardPictureSize(board, c.ratio), c.expected)
            << c.width << " x " << c.height << ", " << c.columns << " x " << c.rows << " at "
            << c.ratio;
    }
}
