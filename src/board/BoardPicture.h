// The chosen picture decoded and stretched for the board that shows it.
#pragma once

#include "media/LoadedPicture.h"

#include <QSize>
#include <QString>

namespace quilterama {

struct BoardLayout;

// The device pixels the board's picture has at the ratio: enough for the preview that covers the
// board and for every tile's slice, taken where its home slot stands on the screen. Slots placed
// at rounded pixels can reach a pixel past the board's own size.
QSize BoardPictureSize(const BoardLayout &board, qreal devicePixelRatio);

// The picture at path, decoded no larger than BoardPictureSize for a board of columns x rows on
// the screen the board fills, so that a photo is read quickly and its full size is never held;
// its natural size is kept with it. Null when the file no longer decodes (gone, not a picture, cut
// off): this decode is what tells whether a chosen picture can start a game.
LoadedPicture LoadBoardPicture(const QString &path, int columns, int rows);

// The picture stretched to BoardPictureSize, whatever its proportions: a decode already at that
// size is the stretched picture as it stands and shares its pixels; a smaller one is stretched
// smoothly. Null for a null picture.
LoadedPicture StretchBoardPicture(const LoadedPicture &picture, const BoardLayout &board,
                                  qreal devicePixelRatio);

} // namespace quilterama
