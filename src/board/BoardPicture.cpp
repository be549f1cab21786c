// The board's decode of the chosen picture, and its stretch to the board.
#include "board/BoardPicture.h"

#include "board/BoardLayout.h"
#include "media/Picture.h"
#include "toolkit/Colours.h"
#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace quilterama {
namespace {

// Along one side: the last slice reaches from where its slot stands, relative to the first, as
// far as its tile covers; the preview from the first slot as far as the board covers.
int coveredSide(int origin, int count, int tile, qreal ratio)
{
    const int lastSlice
        = qRound(PixelAlignedOffset(origin, (count - 1) * tile) * ratio / kTwipsPerPixel);
    const int tileSide = CoveredDevicePixels(tile, 0, ratio).width();
    const int boardSide = CoveredDevicePixels(count * tile, 0, ratio).width();
    return std::max(lastSlice + tileSide, boardSide);
}

} // namespace

QSize BoardPictureSize(const BoardLayout &board, qreal devicePixelRatio)
{
    return {coveredSide(board.left, board.columns, board.tile, devicePixelRatio),
            coveredSide(board.top, board.rows, board.tile, devicePixelRatio)};
}

LoadedPicture LoadBoardPicture(const QString &path, int columns, int rows)
{
    const BoardLayout board = LayOutBoard(ScreenWidth(), ScreenHeight(), columns, rows);
    // The board fills the primary screen.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QImage pixels = LoadPictureScaled(path, BoardPictureSize(board, ratio));
    if (pixels.isNull())
        return {};
    // Taken while the decode is the image's only handle, the ratio costs no copy, and the board's
    // stretched picture and tiles can then share these pixels as they stand.
    pixels.setDevicePixelRatio(ratio);
    return LoadedPicture(std::move(pixels), PictureNaturalSize(path));
}

LoadedPicture StretchBoardPicture(const LoadedPicture &picture, const BoardLayout &board,
                                  qreal devicePixelRatio)
{
    if (picture.isNull() || picture.widthTwips() == 0 || picture.heightTwips() == 0)
        return {};
    const QSize size = BoardPictureSize(board, devicePixelRatio);
    QImage pixels = picture.pixels();
    if (pixels.size() == size) {
        // The decode already carries the ratio, so the shared pixels are not copied to take it.
        pixels.setDevicePixelRatio(devicePixelRatio);
        return LoadedPicture(std::move(pixels));
    }
    QImage stretched(size, QImage::Format_RGB32);
    stretched.setDevicePixelRatio(devicePixelRatio);
    stretched.fill(DesignColour(colour::SystemWindow));
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // In twips, as the board's other drawing is, so that the result is the same as theirs.
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    painter.drawImage(QRectF(QPointF(0, 0), stretched.deviceIndependentSize() * kTwipsPerPixel),
                      pixels,
                      QRectF(0, 0, picture.widthTwips() * picture.pixelsPerTwipX(),
                             picture.heightTwips() * picture.pixelsPerTwipY()));
    painter.end();
    return LoadedPicture(std::move(stretched));
}

} // namespace quilterama
