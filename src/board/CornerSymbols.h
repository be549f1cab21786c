// Symbols drawn for the board's corner buttons when their bitmaps cannot be read.
#pragma once

#include "media/LoadedPicture.h"

namespace quilterama {

enum class CornerSymbol { Shuffle, Borders, ChangePicture, Exit };

// A symbol of the corner bitmaps' natural size, filling it as they do, drawn at the given device
// pixel ratio so it stays sharp.
LoadedPicture DrawCornerSymbol(CornerSymbol symbol, qreal devicePixelRatio);

} // namespace quilterama
