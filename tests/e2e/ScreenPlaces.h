// Where the game's windows and controls stand on a 1024 x 768 screen, worked out from their
// places in twips the way the game rounds them.
#pragma once

#include <QPoint>
#include <QRect>

namespace e2e {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kScreenWidthTwips = 1024 * kTwipsPerPixel;
inline constexpr int kScreenHeightTwips = 768 * kTwipsPerPixel;

// The default game: 3 columns by 2 rows, with the tile size and board origin that the layout
// gives on this screen.
inline constexpr int kColumns = 3;
inline constexpr int kRows = 2;
inline constexpr int kTile = 3650;
inline constexpr int kBoardTop = 2100;
inline constexpr int kBoardLeft = 2200;

// Positions go to the nearest pixel, sizes round up.
int pixelPosition(int twips);
int pixelExtent(int twips);
QRect pixelRect(int left, int top, int width, int height);

// A fixed window: its client area of the given size in twips, a one-pixel frame around it, and
// the whole centred on the screen.
struct FixedWindow
{
    FixedWindow(int clientWidth, int clientHeight);

    QRect outer;

    // A control's rectangle on the screen, from its place in twips of the client area.
    QRect control(int left, int top, int width, int height) const;
    QPoint at(int left, int top) const;
};

FixedWindow splashWindow();
FixedWindow chooserWindow();
FixedWindow winDialogWindow();

QRect splashPicture();
// The top-left corner of thumbnail frame k, from which its picture hangs.
QPoint thumbnailCorner(int k);
QRect newGameButton();
QRect endButton();

// The board, full screen.
QRect boardArea();
QRect slotRect(int column, int row);
QRect upArrow(int column);
QRect downArrow(int column);
QRect leftArrow(int row);
QRect rightArrow(int row);
QRect shuffleButton();
QRect changePictureButton();
QRect exitButton();

} // namespace e2e
