// Dragging a line as tables: the drag distance and the axis lock, the travel and its wrap, and
// the snap to whole tiles with the shifts it gives.
#include "board/LineDrag.h"

#include "core/Rotations.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quilterama;

namespace {

using Axis = LineDrag::Axis;
using Direction = Shift::Direction;

constexpr int kTile = 1000;
constexpr int kDistance = 150;

// A press on slot (1, 2) of a 4 x 3 board, then the pointer's way.
LineDrag Dragged(const std::vector<std::pair<int, int>> &way)
{
    LineDrag drag(1, 2, 4, 3, kTile, kDistance);
    for (const auto &[dx, dy] : way)
        drag.moveTo(dx, dy);
    return drag;
}

} // namespace

TEST(LineDrag, TheDragDistanceDecidesBetweenAClickAndADragOfOneAxis)
{
    const struct
    {
        const char *name;
        std::vector<std::pair<int, int>> way;
        Axis axis;
        int travel;
    } cases[] = {
        {"no move", {}, Axis::Undecided, 0},
        {"a wobble short of the distance", {{100, 0}, {-70, 79}, {0, -149}}, Axis::Undecided, 0},
        {"back to the start", {{149, 0}, {0, 0}}, Axis::Undecided, 0},
        {"both axes together reach it", {{80, 70}}, Axis::Row, 80},
        {"right", {{150, 20}}, Axis::Row, 150},
        {"up", {{20, -150}}, Axis::Column, -150},
        {"a tie goes to the row", {{-100, 100}}, Axis::Row, -100},
        // Once locked, moves across the axis are ignored.
        {"locked to the row", {{200, 0}, {300, 5000}}, Axis::Row, 300},
        {"locked to the column", {{0, 200}, {-5000, 700}}, Axis::Column, 700},
    };
    for (const auto &c : cases) {
        const LineDrag drag = Dragged(c.way);
        EXPECT_EQ(drag.axis(), c.axis) << c.name;
        EXPECT_EQ(drag.isDrag(), c.axis != Axis::Undecided) << c.name;
        EXPECT_EQ(drag.travel(), c.travel) << c.name;
    }
    EXPECT_EQ(Dragged({{200, 0}}).line(), 2);
    EXPECT_EQ(Dragged({{0, 200}}).line(), 1);
    EXPECT_EQ(Dragged({{149, 0}}).move().tiles, 0);
}

TEST(LineDrag, SnapsToTheNearestTileAMoveOfAsManyTiles)
{
    const Shift right{Direction::RowRight, 2};
    const Shift left{Direction::RowLeft, 2};
    const Shift down{Direction::ColumnDown, 1};
    const Shift up{Direction::ColumnUp, 1};
    const struct
    {
        const char *name;
        std::pair<int, int> to;
        int travel;
        int snapped;
        PlayerMove move;
    } cases[] = {
        {"less than half a tile goes back", {499, 0}, 499, 0, PlayerMove::drag(right, 0)},
        {"exactly half goes back", {-500, 0}, -500, 0, PlayerMove::drag(left, 0)},
        {"past half goes on", {501, 0}, 501, 1000, PlayerMove::drag(right, 1)},
        {"two tiles left", {-2400, 0}, -2400, -2000, PlayerMove::drag(left, 2)},
        {"three tiles of a row of four", {2700, 0}, 2700, 3000, PlayerMove::drag(right, 3)},
        {"a whole lap less a little", {3900, 0}, 3900, 4000, PlayerMove::drag(right, 0)},
        {"a lap and one tile wraps", {5100, 0}, 1100, 1000, PlayerMove::drag(right, 1)},
        {"down a column of three", {0, 1600}, 1600, 2000, PlayerMove::drag(down, 2)},
        {"up past a lap", {0, -4200}, -1200, -1000, PlayerMove::drag(up, 1)},
    };
    for (const auto &c : cases) {
        const LineDrag drag = Dragged({c.to});
        EXPECT_EQ(drag.travel(), c.travel) << c.name;
        EXPECT_EQ(drag.snappedTravel(), c.snapped) << c.name;
        EXPECT_EQ(drag.move(), c.move) << c.name;
    }
}

// What the player sees when the line lands is what the grid holds: the tile that stood k slots
// back along the line, for a drag of k tiles.
TEST(LineDrag, TheMovePutsEveryTileWhereTheSnappedLineShowsIt)
{
    for (int tiles = -7; tiles <= 7; ++tiles) {
        const LineDrag drag = Dragged({{tiles * kTile + 200, 0}});
        SlotGrid grid(4, 3);
        const PlayerMove move = drag.move();
        for (int tile = 0; tile < move.tiles; ++tile)
            ApplyShift(grid, move.shift);
        const int shown = drag.snappedTravel() / kTile;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(grid.at(x, 2), 2 * 4 + ((x - shown) % 4 + 4) % 4) << tiles << " tiles";
    }
}
