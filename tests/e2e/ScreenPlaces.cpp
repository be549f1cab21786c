// Screen places of the game's windows and controls.
#include "ScreenPlaces.h"

#include <cmath>

namespace e2e {
namespace {

// Depth of the arrow strips and the places of their outer edges.
constexpr int kStripDepth = kBoardTop - 20;
// The strip ends where the board begins: 20 + 2080 = 2100, which is kBoardTop. The left strip
// meets the board in the same way, 120 + 2080 = 2200.
constexpr int kUpStripTop = 20;
constexpr int kLeftStripLeft = 120;
// The right and down strips start where the board ends, at 2200 + 3 * 3650 = 13150 and 2100 + 2 *
// 3650 = 9400.
constexpr int kRightStripLeft = kBoardLeft + kColumns * kTile;
constexpr int kDownStripTop = kBoardTop + kRows * kTile;
// Every corner button has the exit button's size.
constexpr int kCornerWidth = 1960;
constexpr int kCornerHeight = 1870;

// Half the free space in twips, its odd half lost toward zero.
int centred(int screenTwips, int outerPixels)
{
    // For the win dialog's height of 433 pixels, 11520 - 6495 = 5025 halves to 2512 twips, which
    // is pixel 167.
    return pixelPosition((screenTwips - outerPixels * kTwipsPerPixel) / 2);
}

} // namespace

int pixelPosition(int twips)
{
    // Fifteen is odd, so no whole number of twips lies halfway between two pixels.
    return static_cast<int>(std::lround(twips / double(kTwipsPerPixel)));
}

int pixelExtent(int twips)
{
    // Adding 14 before the integer division rounds any remainder up, for sizes of zero or more:
    // 3650 twips give 3664 / 15 = 244 pixels.
    return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel;
}

QRect pixelRect(int left, int top, int width, int height)
{
    // Neighbouring slots can share a pixel, as position and size round separately: column 0 covers
    // 147 to 390, and column 1 starts at 390.
    return QRect(pixelPosition(left), pixelPosition(top), pixelExtent(width), pixelExtent(height));
}

FixedWindow::FixedWindow(int clientWidth, int clientHeight)
{
    // One frame pixel on each side. The frame counts in the centring below.
    const int width = pixelExtent(clientWidth) + 2;
    const int height = pixelExtent(clientHeight) + 2;
    outer = QRect(centred(kScreenWidthTwips, width), centred(kScreenHeightTwips, height), width,
                  height);
}

QRect FixedWindow::control(int left, int top, int width, int height) const
{
    // The added point steps over the frame, since places count from the client area's corner.
    return pixelRect(left, top, width, height).translated(outer.topLeft() + QPoint(1, 1));
}

QPoint FixedWindow::at(int left, int top) const
{
    return outer.topLeft() + QPoint(1, 1) + QPoint(pixelPosition(left), pixelPosition(top));
}

FixedWindow splashWindow()
{
    return FixedWindow(6525, 8910);
}

FixedWindow chooserWindow()
{
    return FixedWindow(10245, 7695);
}

FixedWindow winDialogWindow()
{
    return FixedWindow(9180, 6465);
}

QRect splashPicture()
{
    // Given as whole pixels times 15, so the size comes out as exactly 315 by 320 pixels.
    return splashWindow().control(960, 1200, 315 * kTwipsPerPixel, 320 * kTwipsPerPixel);
}

QPoint thumbnailCorner(int k)
{
    // Frames count from 0, three to a row: k = 4 is the second column of the second row, at 5280,
    // 2400 twips.
    return chooserWindow().at(2880 + 2400 * (k % 3), 360 + 2040 * (k / 3));
}

QRect newGameButton()
{
    return winDialogWindow().control(1800, 1680, 4335, 4215);
}

QRect endButton()
{
    return winDialogWindow().control(6720, 2880, 1575, 1695);
}

QRect boardArea()
{
    return pixelRect(kBoardLeft, kBoardTop, kColumns * kTile, kRows * kTile);
}

QRect slotRect(int column, int row)
{
    return pixelRect(kBoardLeft + column * kTile, kBoardTop + row * kTile, kTile, kTile);
}

QRect upArrow(int column)
{
    return pixelRect(kBoardLeft + column * kTile, kUpStripTop, kTile, kStripDepth);
}

QRect downArrow(int column)
{
    return pixelRect(kBoardLeft + column * kTile, kDownStripTop, kTile, kStripDepth);
}

QRect leftArrow(int row)
{
    return pixelRect(kLeftStripLeft, kBoardTop + row * kTile, kStripDepth, kTile);
}

QRect rightArrow(int row)
{
    return pixelRect(kRightStripLeft, kBoardTop + row * kTile, kStripDepth, kTile);
}

QRect shuffleButton()
{
    return pixelRect(100, 115, kCornerWidth, kCornerHeight);
}

QRect changePictureButton()
{
    return pixelRect(100, kDownStripTop + 150, kCornerWidth, kCornerHeight);
}

QRect exitButton()
{
    return pixelRect(13300, kDownStripTop + 150, kCornerWidth, kCornerHeight);
}

} // namespace e2e
