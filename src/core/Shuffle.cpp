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

std::vector<Shift> Deal(RandomSource &random, int shuffleMoves, const SlotGrid &start, int columns,
                        int rows)
{
    std::vector<Shift> shifts;
    SlotGrid grid = start;
    for (int round = 0; round < kDealRounds; ++round) {
        for (int turn = 0; turn < shuffleMoves; ++turn) {
            if (const auto shift = DrawTurn(random, columns, rows)) {
                ApplyShift(grid, *shift, columns, rows);
                shifts.push_back(*shift);
            }
        }
        if (!IsSolved(grid, columns, rows))
            break;
    }
    return shifts;
}

std::vector<Shift> Shuffle(RandomSource &random, int shuffleMoves, const SlotGrid &start,
                           int columns, int rows)
{
    random.reseedFromClock();
    return Deal(random, shuffleMoves, start, columns, rows);
}

} // namespace quilterama
