// Shortening a list of shifts without changing where it leads, the way back it gives, and whether
// a list leads home.
#pragma once

#include "core/Shift.h"

#include <span>
#include <vector>

namespace quilterama {

// Shifts of parallel lines commute, so each run of row shifts (or of column shifts) between two
// shifts of the other kind is kept as the net turn of each of its lines, the shorter way round.
// The result leads to the same position and is never longer; a shift that meets its own
// inverse, possibly across shifts of parallel lines, disappears with it. Lines of runs are listed
// in ascending order. A line outside the columns x rows area throws std::out_of_range.
std::vector<Shift> ReduceShifts(std::span<const Shift> shifts, int columns, int rows);

// The shifts that take the position reached by the given shifts back to where they started:
// the reduced shifts inverted, last first. Following its first shift and asking again gives a
// way back one shift shorter.
std::vector<Shift> ReducedInverse(std::span<const Shift> shifts, int columns, int rows);

// Whether the shifts take the position to the solved arrangement.
bool LeadsHome(SlotGrid grid, std::span<const Shift> shifts);

} // namespace quilterama
