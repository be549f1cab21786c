// Scrambling the board in random turns, each a random line shift or no move at all.
#pragma once

#include "core/RandomSource.h"
#include "core/Shift.h"
#include "core/SlotGrid.h"

#include <optional>
#include <vector>

namespace quilterama {

// What one turn drew: a shift, or none for a turn without a move.
using ShuffleTurn = std::optional<Shift>;

// 1 column up, 2 column down, 3 row left, 4 row right, 5 no move; r is in [0, 1).
int DrawMoveKind(float r);

// One turn on the grid's lines: draws the move kind, then the line for kinds 1 to 4. Consumes one
// number for a turn without a move and two otherwise.
ShuffleTurn DrawTurn(RandomSource &random, const SlotGrid &grid);

// Reseeds once, then draws exactly shuffleMoves turns for the grid's lines, in order. The draws
// do not depend on the arrangement, so the caller applies the turns as it shows them.
std::vector<ShuffleTurn> Shuffle(RandomSource &random, int shuffleMoves, const SlotGrid &grid);

} // namespace quilterama
