// Scrambling the board in random turns, each a random line shift or no move at all.
#pragma once

#include "core/RandomSource.h"
#include "core/Shift.h"

#include <functional>
#include <optional>

namespace quilterama {

// 1 column up, 2 column down, 3 row left, 4 row right, 5 no move; r is in [0, 1).
int DrawMoveKind(float r);

// One turn: draws the move kind, then the line for kinds 1 to 4. Consumes one number for a turn
// without a move and two otherwise.
std::optional<Shift> DrawTurn(RandomSource &random, int columns, int rows);

// Reseeds once, then runs exactly shuffleMoves turns, handing every drawn move to perform.
void Shuffle(RandomSource &random, int shuffleMoves, int columns, int rows,
             const std::function<void(const Shift &)> &perform);

} // namespace quilterama
