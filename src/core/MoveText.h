// The text of a shift and of a player's timed move, one word each, as the saved game and the solve
// history write them and read them back from hostile text.
//
// A shift is column or row, its number from 0, and the way it goes: `C2U` is column 2 up, `R1L`
// row 1 left. A logged move is its time on the game's clock in milliseconds, `:`, and the move: a
// shift, a drag of n tiles (`C3D*2`), `undo` or `redo`. A log is its moves one space apart.
#pragma once

#include "core/PlayerMove.h"
#include "core/Shift.h"
#include "core/SlotGrid.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quilterama {

// Why a word is not the shift or the move it was read as.
enum class MoveTextFault {
    Malformed, // not written as one
    OutOfRange, // a line the grid does not have, a drag of no tile or of a whole lap, or a time
                // later than any game lasts
};

std::string ShiftText(const Shift &shift);
std::string LoggedMoveText(const LoggedMove &logged);
std::string MoveLogText(std::span<const LoggedMove> log);

std::variant<Shift, MoveTextFault> ReadShiftText(std::string_view word, const SlotGrid &grid);
std::variant<LoggedMove, MoveTextFault> ReadLoggedMoveText(std::string_view word,
                                                           const SlotGrid &grid);
// A whole log, at least one move, its words one space apart; the first fault of a word.
std::variant<std::vector<LoggedMove>, MoveTextFault> ReadMoveLogText(std::string_view text,
                                                                     const SlotGrid &grid);

} // namespace quilterama
