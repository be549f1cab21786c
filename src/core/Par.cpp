// The par as an exact search below the way home the deal itself gives.
#include "core/Par.h"

#include "core/ShiftReduction.h"

#include <limits>
#include <vector>

namespace quilterama {

std::optional<int> FindPar(const SlotGrid &dealt, std::span<const Shift> dealtBy,
                           const ParBudget &budget)
{
    const std::vector<Shift> back = ReducedInverse(dealtBy, dealt.columns(), dealt.rows());
    const bool backHome = LeadsHome(dealt, back);
    const int lengthBelow
        = backHome ? static_cast<int>(back.size()) : std::numeric_limits<int>::max();
    const ExactSolution exact
        = SolveExact(dealt, {budget.time, budget.clock, lengthBelow, budget.stop, budget.patterns});
    switch (exact.outcome) {
    case ExactSolution::Outcome::Found:
        return static_cast<int>(exact.shifts.size());
    case ExactSolution::Outcome::NoneShorter: // only reached when the way back leads home
        return lengthBelow;
    case ExactSolution::Outcome::OutOfTime:
        break;
    }
    return std::nullopt;
}

} // namespace quilterama
