// Reduces a true-colour picture to at most 256 colours for GIF: median cut, then error diffusion.
#pragma once

#include <QImage>

// Returns an Indexed8 image of at most 256 colours; pictures that already use so few keep them
// exactly.
QImage quantizeColours(const QImage &image);
