// Games to keep for the kept game's tests and their second program: a 7 x 7 deal played on by
// any number of moves, each game told by its log's length.
#pragma once

#include "core/BoardGame.h"

#include <chrono>

namespace quilterama::testing {

inline constexpr std::uint32_t kKeptSeed = 2718281834;

// Row 0 shifted right and back in turn, a tenth of a second apart: the 20 turns of the deal
// leave more than that row out of place, so no game of these is ever solved.
inline BoardGame GameOfMoves(int moves)
{
    using Direction = Shift::Direction;
    BoardGame game(7, 7);
    game.dealFrom(kKeptSeed, 20);
    for (int k = 0; k < moves; ++k) {
        const Shift shift{k % 2 == 0 ? Direction::RowRight : Direction::RowLeft, 0};
        game.play(PlayerMove::single(shift), std::chrono::milliseconds(100 * k));
    }
    return game;
}

inline ScoreTime KeptAt(int moves)
{
    return std::chrono::milliseconds(100 * moves);
}

} // namespace quilterama::testing
