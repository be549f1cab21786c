// Tests of undo and redo over sequences of recorded shifts.
#include "core/MoveHistory.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace quilterama;

namespace {

using Direction = Shift::Direction;

// The shifts come in inverse pairs on one line of the grid: up0 with down0, left1 with right1,
// right2 with left2. A recorded shift is therefore checked against its partner when undone and
// against itself when redone.
constexpr Shift up0{Direction::ColumnUp, 0};
constexpr Shift down0{Direction::ColumnDown, 0};
constexpr Shift left1{Direction::RowLeft, 1};
constexpr Shift right1{Direction::RowRight, 1};
constexpr Shift right2{Direction::RowRight, 2};
constexpr Shift left2{Direction::RowLeft, 2};

enum class Op { Record, Undo, Redo, Clear };

struct Step
{
    Op op;
    // Empty means that undo or redo must give nothing. A Record step has to fill it, because the
    // loop below dereferences it without a check; a Clear step leaves it unread.
    std::optional<Shift> shift; // recorded, or expected from undo and redo
};

struct Sequence
{
    const char *name;
    std::vector<Step> steps;
};

TEST(MoveHistory, UndoesAndRedoesInOrder)
{
    // Each sequence starts on an empty history, and its steps build on one another. In the redo
    // tail case, up0 and left1 are recorded and left1 is undone; recording right2 then replaces
    // left1, so redo gives nothing and the undos give left2, then down0.
    const Sequence sequences[] = {
        {"nothing to undo or redo", {{Op::Undo, {}}, {Op::Redo, {}}}},
        {"undo gives the inverse of the last shift, then of the one before",
         {{Op::Record, up0},
          {Op::Record, left1},
          {Op::Undo, right1},
          {Op::Undo, down0},
          {Op::Undo, {}}}},
        {"redo gives the undone shifts back in their order",
         {{Op::Record, up0},
          {Op::Record, left1},
          {Op::Undo, right1},
          {Op::Undo, down0},
          {Op::Redo, up0},
          {Op::Redo, left1},
          {Op::Redo, {}}}},
        {"a new shift drops the redo tail",
         {{Op::Record, up0},
          {Op::Record, left1},
          {Op::Undo, right1},
          {Op::Record, right2},
          {Op::Redo, {}},
          {Op::Undo, left2},
          {Op::Undo, down0},
          {Op::Undo, {}}}},
        {"undo after redo takes back the redone shift",
         {{Op::Record, left1}, {Op::Undo, right1}, {Op::Redo, left1}, {Op::Undo, right1}}},
        {"clear forgets both sides",
         {{Op::Record, up0},
          {Op::Record, left1},
          {Op::Undo, right1},
          {Op::Clear, {}},
          {Op::Undo, {}},
          {Op::Redo, {}},
          {Op::Record, right2},
          {Op::Undo, left2}}},
    };
    for (const Sequence &sequence : sequences) {
        MoveHistory history;
        // Counts from 0, so a failure message points at the entry in the sequence's list of steps.
        int index = 0;
        for (const Step &step : sequence.steps) {
            switch (step.op) {
            case Op::Record:
                history.record(*step.shift);
                break;
            case Op::Undo:
                // Compares two optionals, so an empty result matches only an empty expectation.
                // EXPECT lets the remaining steps run after a mismatch.
                EXPECT_EQ(history.undo(), step.shift) << sequence.name << ", step " << index;
                break;
            case Op::Redo:
                EXPECT_EQ(history.redo(), step.shift) << sequence.name << ", step " << index;
                break;
            case Op::Clear:
                history.clear();
                break;
            }
            ++index;
        }
    }
}

TEST(MoveHistory, EntersEachKindOfPlayerMove)
{
    MoveHistory history;
    EXPECT_EQ(history.enter(PlayerMove::single(up0)), std::vector<Shift>{up0});
    // A drag of 3 enters as three separate shifts, not as one entry with a length.
    EXPECT_EQ(history.enter(PlayerMove::drag(left1, 3)), (std::vector<Shift>{left1, left1, left1}));
    EXPECT_EQ(history, MoveHistory({up0, left1, left1, left1}, 4));
    // Undo takes back one shift of the drag, not all three, and the redo after it restores that
    // same one.
    EXPECT_EQ(history.enter(PlayerMove::undo()), std::vector<Shift>{right1});
    EXPECT_EQ(history.enter(PlayerMove::redo()), std::vector<Shift>{left1});
    // The single undone shift has just been redone, so nothing is left; enter reports that as an
    // empty list, where undo() and redo() give an empty optional.
    EXPECT_TRUE(history.enter(PlayerMove::redo()).empty());
    EXPECT_TRUE(MoveHistory().enter(PlayerMove::undo()).empty());
}

TEST(MoveHistory, IsMadeFromItsShiftsAndUndoPosition)
{
    // The position counts the shifts that are done: with 1 of 2, up0 is done and left1 is waiting,
    // which is why the redo below gives left1.
    const MoveHistory kept({up0, left1}, 1);
    EXPECT_EQ(kept.shifts(), (std::vector<Shift>{up0, left1}));
    EXPECT_EQ(kept.done(), 1u);
    MoveHistory history = kept;
    EXPECT_EQ(history.redo(), left1);
    // A position past the end is cut to the number of shifts, here from 5 to 1.
    EXPECT_EQ(MoveHistory({up0}, 5).done(), 1u);
}

TEST(MoveHistory, HasNoLimit)
{
    MoveHistory history;
    constexpr int count = 10000;
    for (int i = 0; i < count; ++i)
        history.record({Direction::RowLeft, i});
    // Every shift has its own index, so an entry that was dropped or reordered would show as a
    // mismatch. ASSERT stops at the first one instead of reporting thousands.
    for (int i = count - 1; i >= 0; --i)
        ASSERT_EQ(history.undo(), (Shift{Direction::RowRight, i}));
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.canRedo());
}

} // namespace
