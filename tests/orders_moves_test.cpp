// Move steps on the view and on the trial tables.
#include "orders_support.h"

namespace orders_test {
namespace {

using game::GhostMoveStep;
using game::MoveStep;

// The panel SetUp writes. A case that expects it proves the step wrote no message.
const Panel kUntouched = {"before", "", "", "", ""};
// The panel written by a successful view step.
const Panel kMoved = {"UNIT MOVED..........",
                      "====================", "COMPUTER IS ", "THINKING", ""};

class MoveStepTest : public OrdersTest {
 protected:
  // Seeds the panel so each test can tell a step that wrote a message from one that did not.
  void SetUp() override { game::SetMessage(g, "before", "", "", "", ""); }
};

// Cost of one view step by the destination's ground.
TEST_F(MoveStepTest, StepCostsByGround) {
  // Ground 0 and 5 cost 1, 2 costs 2, 3 costs 3 and 4 costs nothing. With one point left, a step
  // onto 2 or 3 still goes and leaves 0, not a negative count.
  struct Case {
    int ground, movesBefore, movesAfter;
  } cases[] = {{0, 6, 5}, {2, 6, 4}, {3, 6, 3}, {4, 6, 6},
               {5, 6, 5}, {3, 1, 0}, {2, 1, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ground);
    g.viewMap.Fill(0);
    g.viewValues.Fill(0);
    Put(4, 6, Unit{.moves = k.movesBefore});
    Map(4, 7, slot::ground) = k.ground;
    Order(4, 6, 4, 9);
    MoveStep(g, 4);
    EXPECT_EQ(Map(4, 7, slot::unitId), 5);
    EXPECT_EQ(Val(4, 7, slot::movesLeft), k.movesAfter);
    // Each step spends 4 orders, so 100 becomes 96.
    EXPECT_EQ(Val(4, 7, slot::orders), 96);
    EXPECT_EQ(PanelOf(g), kMoved);
  }
}

// Refusals write their lines and change nothing; the silent cases change
// nothing and write nothing.
TEST_F(MoveStepTest, RefusalsAndSilentEnds) {
  // A side 1 step onto ground 5 is refused with a RESULT panel before the target's direction is
  // checked, and a unit of the other side gets WRONG SIDE; id 50 counts for side 1 and id 49 for
  // side 0. Moving away from the target, onto a unit, with no move points, or right from column 47
  // changes nothing and writes nothing.
  struct Case {
    const char* name;
    int side, id, col, row, tgtCol, tgtRow, direction;
    int orders, moves, blockerId, destGround;
    Panel panel;
    // clang-format off
  } cases[] = {
      {"wall for side 1, even away from the target", 1, 60, 4, 6, 4, 9, 1,
       100, 6, 0, 5, {"RESULT", "=============", "", "", ""}},
      {"wrong side on side 0", 0, 60, 4, 6, 4, 9, 4, 100, 6, 0, 0,
       {"RESULT", "=============", "WRONG SIDE ", "ENEMY UNIT", "SELECTED"}},
      {"wrong side on side 1", 1, 7, 4, 6, 4, 9, 4, 100, 6, 0, 0,
       {"RESULT", "=============", "WRONG SIDE ", "ENEMY UNIT", "SELECTED"}},
      {"id 50 is side 1's", 0, 50, 4, 6, 4, 9, 4, 100, 6, 0, 0,
       {"RESULT", "=============", "WRONG SIDE ", "ENEMY UNIT", "SELECTED"}},
      {"id 49 is side 0's", 1, 49, 4, 6, 4, 9, 4, 100, 6, 0, 0,
       {"RESULT", "=============", "WRONG SIDE ", "ENEMY UNIT", "SELECTED"}},
      {"too few orders", 0, 5, 4, 6, 4, 9, 4, 6, 6, 0, 0,
       {"RESULT", "=============", " NO ENOUGH.", "  ORDERS",
        "-------------"}},
      {"away from the target", 0, 5, 4, 6, 4, 9, 3, 100, 6, 0, 0, kUntouched},
      {"occupied destination", 0, 5, 4, 6, 4, 9, 4, 100, 6, 8, 0, kUntouched},
      {"no move points", 0, 5, 4, 6, 4, 9, 4, 100, 0, 0, 0, kUntouched},
      {"column 47 stepping right", 0, 5,
       47, 6, 47, 9, 1, 100, 6, 0, 0, kUntouched},
      // No hex left of column 0 or above row 0: nothing read, no wall.
      {"side 1 at column 0 stepping left", 1, 60, 0, 6, 3, 6, 2, 100, 6, 0, 0,
       kUntouched},
      {"side 1 at row 0 stepping up", 1, 60, 4, 0, 4, 3, 3, 100, 6, 0, 0,
       kUntouched},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.viewMap.Fill(0);
    g.viewValues.Fill(0);
    game::SetMessage(g, "before", "", "", "", "");
    g.side = k.side;
    Put(k.col, k.row, Unit{.id = k.id, .moves = k.moves, .orders = k.orders});
    // Direction 1 steps to column +1, 2 to column -1, 3 to row -1 and 4 to row +1.
    const int dc = k.direction == 1 ? 1 : k.direction == 2 ? -1 : 0;
    const int dr = k.direction == 4 ? 1 : k.direction == 3 ? -1 : 0;
    // A blocker is placed only when the case has one; id 0 means the destination is free.
    if (k.blockerId) Put(k.col + dc, k.row + dr, Unit{.id = k.blockerId});
    Map(k.col + dc, k.row + dr, slot::ground) = k.destGround;
    Order(k.col, k.row, k.tgtCol, k.tgtRow);
    // Snapshots of both tables prove that a refused or silent step changed no slot.
    const auto mapBefore = g.viewMap.raw();
    const auto valuesBefore = g.viewValues.raw();
    MoveStep(g, k.direction);
    EXPECT_EQ(PanelOf(g), k.panel);
    EXPECT_EQ(g.viewMap.raw(), mapBefore);
    EXPECT_EQ(g.viewValues.raw(), valuesBefore);
    EXPECT_EQ(g.selCol, k.col);
    EXPECT_EQ(g.selRow, k.row);
  }
}

// Orders of 11 pay for a step that leaves 7, and 7 pays for one that leaves 3. At 3 the step is
// refused, as 6 is in the refusal cases.
TEST_F(MoveStepTest, OrdersRunOutAfterTheStepsTheyPayFor) {
  Put(4, 6, Unit{.orders = 11});
  Order(4, 6, 4, 12);
  MoveStep(g, 4);
  MoveStep(g, 4);
  EXPECT_EQ(g.selRow, 8);
  EXPECT_EQ(Val(4, 8, slot::orders), 3);
  MoveStep(g, 4);
  EXPECT_EQ(g.selRow, 8);
  EXPECT_EQ(g.msgLine3, " NO ENOUGH.");
  // An empty hex skips the orders test; its orders stop at 0.
  g.viewMap.Fill(0);
  g.viewValues.Fill(0);
  Val(2, 2, slot::movesLeft) = 3;
  Val(2, 2, slot::orders) = 2;
  Order(2, 2, 2, 5);
  MoveStep(g, 4);
  EXPECT_EQ(g.selRow, 3);
  EXPECT_EQ(Val(2, 3, slot::orders), 0);
  EXPECT_EQ(Val(2, 3, slot::movesLeft), 2);
}

// Which slots travel with the unit, and the selection that follows it.
TEST_F(MoveStepTest, SlotsMoveWithTheUnitAndTheMarkerFollows) {
  // Board slots 0 to 31 start at 100 + k and value slots 0 to 30 at 200 + k, so each slot's value
  // shows where it came from.
  for (int k = 0; k < 32; ++k) Map(4, 6, k) = 100 + k;
  for (int k = 0; k < 31; ++k) Val(4, 6, k) = 200 + k;
  Map(4, 6, slot::unitId) = 5;
  Map(4, 6, slot::ground) = 0;
  Val(4, 6, slot::movesLeft) = 6;
  Val(4, 6, slot::orders) = 100;
  Order(4, 6, 9, 6);
  Map(4, 6, slot::targetMark) = 77;  // stays with the hex
  MoveStep(g, 1);
  ASSERT_EQ(g.selCol, 5);
  for (int k = 0; k < 32; ++k) {
    SCOPED_TRACE(k);
    // Board slots 0 to 2, 4 to 24 and 31 go with the unit. aiMoved is expected at the new hex and
    // also leaves 131 behind at the old one.
    const bool moves = k <= 2 || (k >= 4 && k <= 24) || k == 31;
    if (k == slot::selectedMark) {
      EXPECT_EQ(Map(4, 6, k), 0);
      EXPECT_EQ(Map(5, 6, k), 1);
    } else if (moves) {
      EXPECT_EQ(Map(5, 6, k), k == slot::unitId ? 5 : 100 + k);
      EXPECT_EQ(Map(4, 6, k), k == slot::aiMoved ? 131 : 0);
    } else {
      EXPECT_EQ(Map(5, 6, k), 0);
    }
  }
  for (int k = 0; k < 31; ++k) {
    SCOPED_TRACE(k);
    // groundCopy stays with the hex. movesLeft and orders are skipped because the step itself
    // changes them.
    if (k == slot::groundCopy) {
      EXPECT_EQ(Val(4, 6, k), 203);
      EXPECT_EQ(Val(5, 6, k), 0);
    } else if (k != slot::movesLeft && k != slot::orders) {
      EXPECT_EQ(Val(5, 6, k), 200 + k);
      EXPECT_EQ(Val(4, 6, k), 0);
    }
  }
  // After the step to odd column 5 the marker sits at (128, 150); at even column 6 it is 20
  // further right and 10 higher, at (148, 140).
  EXPECT_EQ(std::tuple(g.markCol, g.markRow, g.markerX, g.markerY),
            std::tuple(5, 6, 128, 150));
  MoveStep(g, 1);
  EXPECT_EQ(std::tuple(g.markCol, g.markRow, g.markerX, g.markerY),
            std::tuple(6, 6, 148, 140));
  // An odd column's mark wins the re-scan over any even column's.
  Map(7, 0, slot::selectedMark) = 1;
  Map(40, 30, slot::selectedMark) = 1;
  // Despite the stray marks at (7, 0) and (40, 30), the re-scan is expected to settle on the
  // unit's new hex (7, 6).
  MoveStep(g, 1);
  EXPECT_EQ(std::tuple(g.markCol, g.markRow), std::tuple(7, 6));
}

// The unit is at its target, so no direction moves it, yet direction 1 alone clears the banner, in
// MoveStep and GhostMoveStep alike.
TEST_F(MoveStepTest, OnlyColumnPlusHidesTheTitleLine) {
  Put(4, 6, Unit{});
  for (int d = 1; d <= 4; ++d) {
    Order(4, 6, 4, 6);  // at the target: no step moves
    g.showTitleBanner = 1;
    MoveStep(g, d);
    EXPECT_EQ(g.showTitleBanner, d == 1 ? 0 : 1) << d;
    g.showTitleBanner = 1;
    GhostMoveStep(g, d);
    EXPECT_EQ(g.showTitleBanner, d == 1 ? 0 : 1) << d;
  }
}

// The view step and the trial step are one rule; these are its differences.
TEST_F(MoveStepTest, ViewAndTrialStepsDiffer) {
  // The trial step charges no move points (rough ground leaves 6 where the view step leaves 3),
  // ignores the side 1 wall on ground 5, and writes a prompt to click again.
  struct Case {
    const char* name;
    bool ghost;
    int side, ground;
    bool moved;
    int movesAfter;
    Panel panel;
    // clang-format off
  } cases[] = {
      {"view, road", false, 0, 4, true, 6, kMoved},
      {"trial, road", true, 0, 4, true, 6,
       {"UNIT MOVED..........", "====================", "Right-Click again A",
        "HEX to move to again", "!Or Attack Unit!"}},
      {"view, rough", false, 0, 3, true, 3, kMoved},
      {"trial, rough: no move points charged", true, 0, 3, true, 6,
       {"UNIT MOVED..........", "====================", "Right-Click again A",
        "HEX to move to again", "!Or Attack Unit!"}},
      {"view, wall for side 1", false, 1, 5, false, 6,
       {"RESULT", "=============", "", "", ""}},
      {"trial, no wall", true, 1, 5, true, 6,
       {"UNIT MOVED..........", "====================", "Right-Click again A",
        "HEX to move to again", "!Or Attack Unit!"}},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // All four tables are cleared for each case, so a leftover from an earlier case cannot make
    // the other table look touched.
    for (HexTable* t : {&g.viewMap, &g.viewValues, &g.ghostMap, &g.ghostValues})
      t->Fill(0);
    g.side = k.side;
    HexTable& map = k.ghost ? g.ghostMap : g.viewMap;
    HexTable& values = k.ghost ? g.ghostValues : g.viewValues;
    // Id 60 on side 1 and id 5 on side 0, so each unit belongs to the side that moves.
    PutUnit(map, values, 4, 6, Unit{.id = k.side == 1 ? 60 : 5});
    map(4, 6, slot::selectedMark) = 1;
    map(5, 6, slot::ground) = k.ground;
    g.selCol = 4, g.selRow = 6, g.tgtCol = 5, g.tgtRow = 6;
    // Only the other map table is snapshotted; the other values table is not checked.
    HexTable& other = k.ghost ? g.viewMap : g.ghostMap;
    const auto otherBefore = other.raw();
    if (k.ghost)
      GhostMoveStep(g, 1);
    else
      MoveStep(g, 1);
    EXPECT_EQ(map(5, 6, slot::unitId) != 0, k.moved);
    // A refused step leaves movesLeft at the origin, so it is read there.
    EXPECT_EQ(values(k.moved ? 5 : 4, 6, slot::movesLeft), k.movesAfter);
    EXPECT_EQ(PanelOf(g), k.panel);
    EXPECT_EQ(other.raw(), otherBefore) << "the other tables are untouched";
  }
}

}  // namespace
}  // namespace orders_test
