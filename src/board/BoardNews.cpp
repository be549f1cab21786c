// The board's names and news for a screen reader.
#include "board/BoardNews.h"

#include "core/SlotGrid.h"
#include "media/LanguageFile.h"

namespace quilterama {

QString ShiftNews(const LanguageTexts &texts, const Shift &shift)
{
    switch (shift.direction) {
    case Shift::Direction::ColumnUp:
        return texts.withNumber(LanguageLine::ColumnShiftedUp, shift.line + 1);
    case Shift::Direction::ColumnDown:
        return texts.withNumber(LanguageLine::ColumnShiftedDown, shift.line + 1);
    case Shift::Direction::RowLeft:
        return texts.withNumber(LanguageLine::RowShiftedLeft, shift.line + 1);
    case Shift::Direction::RowRight:
        // RowRight leaves the switch for the final return, so the function ends in a return for
        // any value; a direction added without its own case would be announced as a right shift.
        break;
    }
    return texts.withNumber(LanguageLine::RowShiftedRight, shift.line + 1);
}

QString TileNameAt(const LanguageTexts &texts, const SlotGrid &grid, int column, int row)
{
    const int tile = grid.at(column, row);
    // Home numbers run row by row from 0: with 4 columns, tile 6 is home at column 2, row 1, since
    // 1 * 4 + 2 = 6, and is announced as 7.
    const bool home = tile == row * grid.columns() + column;
    return texts.withValues(
        home ? LanguageLine::TileInPlace : LanguageLine::TileOutOfPlace,
        {QString::number(tile + 1), QString::number(grid.columns() * grid.rows())});
}

} // namespace quilterama
