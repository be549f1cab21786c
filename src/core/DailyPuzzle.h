// The puzzle of the day: one built-in picture, grid, level and deal for everybody on a date.
#pragma once

#include "core/ShuffleCode.h"

#include <array>
#include <string_view>

namespace quilterama {

// The pictures the days choose from, by file name. The list is fixed here, so that a picture
// added to the game changes no day; a longer list would have to begin on a day still to come.
inline constexpr std::array<std::string_view, 12> kDailyPictures = {
    "bodegon-de-frutas.jpg",
    "campo-de-flores.jpg",
    "ciudad-de-noche.gif",
    "colcha-cabana.gif",
    "colcha-estrellas.bmp",
    "faro.bmp",
    "globos.jpg",
    "mosaico.gif",
    "op-art.gif",
    "paisaje-del-lago.jpg",
    "pueblo-en-la-colina.bmp",
    "velero-al-atardecer.jpg",
};

// The puzzle of a local calendar date (years 1 to 9999), as an ordinary shuffle code. The level
// follows the week, from 1 on Monday up to 5 on Friday and back to 3 on Sunday; the grids and the
// pictures each come in runs that hold every one of them once, in an order of the run's own, and
// no day has the grid or the picture of the day before. A date that does not exist throws
// std::invalid_argument.
ShuffleCode DailyPuzzle(int year, int month, int day);

} // namespace quilterama
