// The board's geometry: tile size, centred origin, strips flush against the board, corner buttons.
#include "board/BoardLayout.h"

#include "core/Numeric.h"

#include <cstdint>

namespace quilterama {
namespace {

constexpr int kRaster = kLayoutRaster;
// The strips start this far below the screen's top edge.
constexpr int kTopMargin = 20;
// The corner buttons keep this far from the board's corners and from the screen's edges.
constexpr int kCornerGap = 150;
constexpr int kEdgeGap = 100;

constexpr std::int64_t kDesignScreenHeight = 11520;
constexpr std::int64_t kDesignStripDepth = 630;
constexpr std::int64_t kDesignCornerHeight = 420;
constexpr int kRasterAllowance = 100;

// The design's share of the screen height, rounded up.
int designShare(std::int64_t designTwips, int screenHeight)
{
    return int((designTwips * screenHeight + kDesignScreenHeight - 1) / kDesignScreenHeight);
}

// Down onto the 25-twip raster, toward zero as every division here.
int onRaster(int twips)
{
    return intDiv(twips, kRaster) * kRaster;
}

int centredOrigin(int screenExtent, int boardExtent)
{
    return onRaster(intDiv(screenExtent - boardExtent, 2));
}

BoardLayout layOutWithTile(int screenWidth, int screenHeight, int columns, int rows, int tile)
{
    BoardLayout board;
    board.columns = columns;
    board.rows = rows;
    board.tile = tile;
    board.top = centredOrigin(screenHeight, rows * tile);
    board.left = centredOrigin(screenWidth, columns * tile);
    board.stripDepth = board.top - kTopMargin;

    const int depth = board.stripDepth;
    const int right = board.left + board.boardWidth();
    const int bottom = board.top + board.boardHeight();
    board.upArrow = {board.left, board.top - depth, tile, depth};
    board.leftArrow = {board.left - depth, board.top, depth, tile};
    board.rightArrow = {right, board.top, depth, tile};
    board.downArrow = {board.left, bottom, tile, depth};

    const int exitLeft = right + kCornerGap;
    const int exitTop = bottom + kCornerGap;
    const int width = screenWidth - exitLeft - kEdgeGap;
    const int height = screenHeight - exitTop - kEdgeGap;
    // Centred in the band between the screen's top edge and the board.
    const int upperTop = intDiv(board.top - height, 2);
    board.exit = {exitLeft, exitTop, width, height};
    board.changePicture = {kEdgeGap, exitTop, width, height};
    board.borders = {exitLeft, upperTop, width, height};
    board.shuffle = {kEdgeGap, upperTop, width, height};
    return board;
}

bool fits(const BoardLayout &board, int screenHeight)
{
    return board.stripDepth >= MinimumStripDepth(screenHeight)
        && board.exit.height >= MinimumCornerHeight(screenHeight);
}

} // namespace

int MinimumStripDepth(int screenHeight)
{
    return designShare(kDesignStripDepth, screenHeight) - kRasterAllowance;
}

int MinimumCornerHeight(int screenHeight)
{
    return designShare(kDesignCornerHeight, screenHeight) - kRasterAllowance;
}

int NominalTileSize(int screenWidth, int columns, int rows)
{
    const int usable = columns > rows ? intDiv(screenWidth, 7) * 5 : intDiv(screenWidth, 6) * 4;
    return onRaster(intDiv(usable, columns));
}

BoardLayout LayOutBoard(int screenWidth, int screenHeight, int columns, int rows)
{
    int tile = NominalTileSize(screenWidth, columns, rows);
    BoardLayout board = layOutWithTile(screenWidth, screenHeight, columns, rows, tile);
    while (!fits(board, screenHeight) && tile > kRaster) {
        tile -= kRaster;
        board = layOutWithTile(screenWidth, screenHeight, columns, rows, tile);
    }
    return board;
}

} // namespace quilterama
