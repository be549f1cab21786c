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
    return LoadedPicture(std::move(pixels), PictureNaturalSize(path));
}

} // namespace quilterama
