// The chooser's arrow-key focus moves.
#include "chooser/FocusNavigation.h"

#include <cstdlib>
#include <tuple>

namespace quilterama {
namespace {

// How far a place lies from the current one along the direction (negative when it is not wholly
// beyond the current edge), and how far their middles are apart across it.
std::pair<int, int> Distances(const QRect &from, const QRect &to, FocusDirection direction)
{
    // Twice the middles, so that odd sizes stay whole numbers.
    const int dx = std::abs((to.left() * 2 + to.width()) - (from.left() * 2 + from.width()));
    const int dy = std::abs((to.top() * 2 + to.height()) - (from.top() * 2 + from.height()));
    switch (direction) {
    case FocusDirection::Left:
        return {from.left() - (to.left() + to.width()), dy};
    case FocusDirection::Right:
        return {to.left() - (from.left() + from.width()), dy};
    case FocusDirection::Up:
        return {from.top() - (to.top() + to.height()), dx};
    case FocusDirection::Down:
        return {to.top() - (from.top() + from.height()), dx};
    }
    return {-1, 0};
}

} // namespace

int NextFocus(const QList<QRect> &places, int current, FocusDirection direction)
{
    int best = current;
    std::tuple<int, int> bestScore;
    for (int i = 0; i < places.size(); ++i) {
        if (i == current)
            continue;
        const auto [along, across] = Distances(places.at(current), places.at(i), direction);
        if (along < 0)
            continue;
        const std::tuple<int, int> score{across, along};
        if (best == current || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

} // namespace quilterama
