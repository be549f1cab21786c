// Reduces a true-colour picture to at most 256 colours for GIF: median cut, then error diffusion.
#pragma once

#include <QImage>

// Returns an Indexed8 image; pictures that already use few colours keep them exactly.
QImage quantizeColours(const QImage &image, int maxColours = 256);
