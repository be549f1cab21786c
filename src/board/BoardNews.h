// What a screen reader hears of the board: each tile's name, where it stands and whether it is
// home, and the news of a shift, in the words of the language file.
#pragma once

#include "core/Shift.h"

#include <QString>

namespace quilterama {

class LanguageTexts;
class SlotGrid;

// "Row 1 shifted right": the line counted from 1, as the arrows' names count it.
QString ShiftNews(const LanguageTexts &texts, const Shift &shift);

// The name of the tile that stands on the slot (column, row) of the grid: its home number from 1,
// the count of tiles, and whether it is home.
QString TileNameAt(const LanguageTexts &texts, const SlotGrid &grid, int column, int row);

} // namespace quilterama
