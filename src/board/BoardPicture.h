// The chosen picture decoded for the board that shows it.
#pragma once

#include "toolkit/LoadedPicture.h"

#include <QString>

namespace quilterama {

// The picture at path, decoded no larger than a board of columns x rows is in device pixels on
// the screen the board fills, so that a photo is read quickly and its full size is never held;
// its natural size is kept with it. Null when the file no longer decodes (gone, not a picture, cut
// off): this decode is what tells whether a chosen picture can start a game.
LoadedPicture LoadBoardPicture(const QString &path, int columns, int rows);

} // namespace quilterama
