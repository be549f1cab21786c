// The draws of a shuffle turn and the rounds of turns of a deal.
#include "core/Shuffle.h"

#include "core/Numeric.h"
#include "core/Rotations.h"

namespace quilterama {

namespace {

// Computed in double: a 24-bit fraction times a count below 2^29 is exact there, so r < 1 gives
// at most count - 1 and every compiler draws the same line.
int drawLine(RandomSource &random, int count)
{
    return floorToInt(static_cast<double>(random.next()) * count);
}

} // namespace

// Exact in double, as a line's draw is.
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

std::vector<ShuffleTurn> Deal(RandomSource &random, int shuffleMoves, const SlotGrid &start)
{
    std::vector<ShuffleTurn> turns;
    SlotGrid grid = start;
    for (int round = 0; round < kDealRounds; ++round) {
        for (int turn = 0; turn < shuffleMoves; ++turn) {
            turns.push_back(DrawTurn(random, grid));
            if (turns.back())
                ApplyShift(grid, *turns.back());
        }
        if (!IsSolved(grid))
            break;
    }
    return turns;
}

std::vector<ShuffleTurn> Shuffle(RandomSource &random, int shuffleMoves, const SlotGrid &start)
{
    random.reseedFromClock();
    return Deal(random, shuffleMoves, start);
}

} // namespace quilterama
