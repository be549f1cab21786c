// The board's decode of the chosen picture.
#include "board/BoardPicture.h"

#include "board/BoardLayout.h"
#include "toolkit/Picture.h"
#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace quilterama {

LoadedPicture LoadBoardPicture(const QString &path, int columns, int rows)
{
    const BoardLayout board = LayOutBoard(ScreenWidth(), ScreenHeight(), columns, rows);
    // The board fills the primary screen.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QImage pixels
        = LoadPictureScaled(path, DevicePixelSize(board.boardWidth(), board.boardHeight(), ratio));
    if (pixels.isNull())
        return {};
    // Taken while the decode is the image's only handle, the ratio costs no copy, and the board's
    // stretched picture and tiles can then share these pixels as they stand.
    pixels.setDevicePixelRatio(ratio);
    return LoadedPicture(std::move(pixels), PictureNaturalSize(path));
}

} // namespace quilterama
