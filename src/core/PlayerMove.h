// A move the player makes, whatever made it (an arrow, a key, a followed hint, a dragged line,
// undo or redo), and the entry that times it in a game's log.
#pragma once

#include "core/Shift.h"

#include <chrono>

namespace quilterama {

struct PlayerMove
{
    enum class Kind {
        Single, // one shift: an arrow, Shift and an arrow key, a followed hint
        Drag, // a line let go tiles slots along: that many of the same shift
        Undo,
        Redo,
    };

    Kind kind;
    Shift shift{}; // the shift of a single move, and of each tile of a drag
    int tiles = 0; // of a drag

    static PlayerMove single(const Shift &shift) { return {Kind::Single, shift, 1}; }
    static PlayerMove drag(const Shift &shift, int tiles) { return {Kind::Drag, shift, tiles}; }
    static PlayerMove undo() { return {Kind::Undo}; }
    static PlayerMove redo() { return {Kind::Redo}; }

    friend bool operator==(const PlayerMove &, const PlayerMove &) = default;
};

// A move as the game's log keeps it: `at` is the game's own clock, the time the score shows, when
// the move was made.
struct LoggedMove
{
    PlayerMove move;
    std::chrono::milliseconds at;

    friend bool operator==(const LoggedMove &, const LoggedMove &) = default;
};

} // namespace quilterama
