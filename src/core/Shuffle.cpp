// The draws of a shuffle turn and the turn loop.
#include "core/Shuffle.h"

#include "core/Numeric.h"

namespace quilterama {

namespace {

// Computed in double: r < 1 then gives at most count - 1, with no rounding up in the product.
int drawLine(RandomSource &random, int count)
{
    return floorToInt(static_cast<double>(random.next()) * count);
}

} // namespace

int DrawMoveKind(float r)
{
    return floorToInt(static_cast<double>(r) * 5.0) + 1;
}

ShuffleTurn DrawTurn(RandomSource &random, const SlotGrid &grid)
{
    switch (DrawMoveKind(random.next())) {
    case 1:
        return Shift{Shift::Direction::ColumnUp, drawLine(random, grid.columns())};
    case 2:
        return Shift{Shift::Direction::ColumnDown, drawLine(random, grid.columns())};
    case 3:
        return Shift{Shift::Direction::RowLeft, drawLine(random, grid.rows())};
    case 4:
        return Shift{Shift::Direction::RowRight, drawLine(random, grid.rows())};
    default:
        return std::nullopt;
    }
}

std::vector<ShuffleTurn> Shuffle(RandomSource &random, int shuffleMoves, const SlotGrid &grid)
{
    random.reseedFromClock();
    std::vector<ShuffleTurn> turns;
    for (int turn = 0; turn < shuffleMoves; ++turn)
        turns.push_back(DrawTurn(random, grid));
    return turns;
}

} // namespace quilterama
