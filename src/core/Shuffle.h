// Scrambling the board in random turns, each a random line shift or no move at all, in rounds
// that go on while they would leave the board solved.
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

// The version of the rule by which a seed deals an arrangement: SeededDeal's draws, the turns
// above and Deal's rounds. A shuffle code names it, so a change to any of them is a new rule.
inline constexpr int kDealRule = 1;

// The most rounds of turns one deal draws.
inline constexpr int kDealRounds = 100;

// The turns of one deal from start, in order: shuffleMoves of them, and while they leave the
// board solved, as many again drawn on from the same source, up to kDealRounds rounds in all; a
// source that never draws a move leaves the board as it was.
std::vector<ShuffleTurn> Deal(RandomSource &random, int shuffleMoves, const SlotGrid &start);

// The design's shuffle: reseeds once from the clock, then deals from start.
std::vector<ShuffleTurn> Shuffle(RandomSource &random, int shuffleMoves, const SlotGrid &start);

} // namespace quilterama
