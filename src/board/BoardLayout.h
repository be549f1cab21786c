// Where the board's tiles, arrow strips and corner buttons go on a screen, in twips.
#pragma once

namespace quilterama {

struct TwipRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TwipRect &, const TwipRect &) = default;
};

struct BoardLayout
{
    int columns = 0;
    int rows = 0;
    // One square size for every tile, a multiple of 25.
    int tile = 0;
    // Slot (0, 0), each a multiple of 25.
    int top = 0;
    int left = 0;
    // The height of the up and down arrows and the width of the left and right ones.
    int stripDepth = 0;

    // Element 0 of each arrow strip.
    TwipRect upArrow;
    TwipRect leftArrow;
    TwipRect rightArrow;
    TwipRect downArrow;
    // The corner buttons.
    TwipRect shuffle;
    TwipRect borders;
    TwipRect changePicture;
    TwipRect exit;

    int slotLeft(int column) const { return left + column * tile; }
    int slotTop(int row) const { return top + row * tile; }
    int boardWidth() const { return columns * tile; }
    int boardHeight() const { return rows * tile; }

    // Where slot (column, row) and the arrows at the ends of its column and row stand.
    TwipRect slotRect(int column, int row) const
    {
        return {slotLeft(column), slotTop(row), tile, tile};
    }
    TwipRect upArrowAt(int column) const
    {
        return {slotLeft(column), upArrow.top, tile, upArrow.height};
    }
    TwipRect downArrowAt(int column) const
    {
        return {slotLeft(column), downArrow.top, tile, downArrow.height};
    }
    TwipRect leftArrowAt(int row) const
    {
        return {leftArrow.left, slotTop(row), leftArrow.width, tile};
    }
    TwipRect rightArrowAt(int row) const
    {
        return {rightArrow.left, slotTop(row), rightArrow.width, tile};
    }
};

// Every tile size and slot position lies on this raster. A slide's travel grows in steps of
// kAnimationStep (SlidePacing.h), which must divide it, or the last frame of a slide would stop
// short of the slot it lands on.
inline constexpr int kLayoutRaster = 25;

// The thinnest strip and the lowest corner button the layout allows on a screen screenHeight
// twips high: the design's own smallest on its worked screen of 11,520 twips, where the square
// boards' strips are 630 twips deep and their corner buttons 420 high, in proportion to the
// height, less 100 twips that the 25-twip raster of the tiles and the origin may take off.
int MinimumStripDepth(int screenHeight);
int MinimumCornerHeight(int screenHeight);

// The tile size the screen width alone gives: five sevenths of the width for a board with more
// columns than rows, two thirds for a square one, shared by the columns on a 25-twip raster.
int NominalTileSize(int screenWidth, int columns, int rows);

// The board for a screen of screenWidth x screenHeight twips. Wide screens leave too little
// height for the nominal tiles; there the tile size comes down in steps of 25 twips, only as far
// as the strips and the corner buttons need to reach their minimums. All arithmetic is 32-bit,
// so screens of any width lay out.
BoardLayout LayOutBoard(int screenWidth, int screenHeight, int columns, int rows);

} // namespace quilterama
