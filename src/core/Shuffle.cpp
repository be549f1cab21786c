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

std::optional<Shift> DrawTurn(RandomSource &random, int columns, int rows)
{
    switch (DrawMoveKind(random.next())) {
    case 1:
        return Shift{Shift::Direction::ColumnUp, drawLine(random, columns)};
    case 2:
        return Shift{Shift::Direction::ColumnDown, drawLine(random, columns)};
    case 3:
        return Shift{Shift::Direction::RowLeft, drawLine(random, rows)};
    case 4:
        return Shift{Shift::Direction::RowRight, drawLine(random, rows)};
    default:
        return std::nullopt;
    }
}

void Shuffle(RandomSource &random, int shuffleMoves, int columns, int rows,
             const std::function<void(const Shift &)> &perform)
{
    random.reseedFromClock();
    for (int turn = 0; turn < shuffleMoves; ++turn) {
        if (const auto shift = DrawTurn(random, columns, rows))
            perform(*shift);
    }
}

} // namespace quilterama
