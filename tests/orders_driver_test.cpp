// The player-orders driver: attacks, long moves, the one-hex trial walk
// and the timing of the computer's opportunity fire.
#include "orders_support.h"
#include "shell/shell.h"

namespace orders_test {
namespace {

class DriverTest : public OrdersTest {
 protected:
  void SetUp() override { g.opFireOff = 1; }
  void Pass() { game::RunPlayerOrders(g, p); }
  int UnitsInView() {
    int n = 0;
    for (int c = 0; c < game::kViewCols; ++c)
      for (int r = 0; r < game::kViewRows; ++r)
        n += Map(c, r, slot::unitId) != 0;
    return n;
  }
  std::pair<int, int> Sel() const { return {g.selCol, g.selRow}; }
};

TEST_F(DriverTest, ASelectionAloneDrawsNothingAndMovesNothing) {
  Put(4, 10, Unit{});
  Select(4, 10);
  for (int i = 0; i < 3; ++i) Pass();
  EXPECT_EQ(Map(4, 10, slot::unitId), 5);
  EXPECT_EQ(g.targetAdjacent, 1);
  EXPECT_EQ(g.ghostWalkActive, 0) << "no move order, no walk";
}

TEST_F(DriverTest, AttackIsCheckedAndResolvedInTheFrameOfTheClick) {
  Put(4, 10, Unit{});
  Put(4, 8, Unit{.id = 60});
  Order(4, 10, 4, 8);
  // The failed roll, then the long-move draw: the selection is back on the
  // attacker and the target two rows off.
  rnd.Expect(1, 3, 1).Expect(1, 4, 4);
  Pass();
  EXPECT_EQ(g.msgLine3, "FAILED ATTACK");
  EXPECT_EQ(g.orderMode, 0);
  EXPECT_EQ(Sel(), std::pair(4, 10));
  EXPECT_EQ(Map(4, 10, slot::unitId), 5) << "no order, no step";
}

TEST_F(DriverTest, LongMoveWalksARandomStaircaseThenTheLastHexOnTrial) {
  Put(4, 10, Unit{.moves = 6, .orders = 100});
  Order(4, 10, 4, 14);
  for (int d : {3, 1, 2, 4, 4, 4}) rnd.Expect(1, 4, d);
  for (int i = 0; i < 6; ++i) Pass();
  EXPECT_EQ(Sel(), std::pair(4, 13));
  EXPECT_EQ(g.targetAdjacent, 0) << "handed over in the next pass only";
  rnd.Expect(1, 4, 1);  // the arrival's draw: no opportunity fire
  Pass();
  EXPECT_EQ(Map(4, 14, slot::unitId), 5);
  EXPECT_EQ(UnitsInView(), 1);
  EXPECT_EQ(Val(4, 14, slot::orders), 100 - 4 * 4);
  EXPECT_EQ(Val(4, 14, slot::movesLeft), 6 - 4);
  EXPECT_EQ(g.msgLine3, "Right-Click again A");
  EXPECT_EQ(g.orderMode, 1);
  Pass();  // an idle walk from the arrival hex, no draw
  EXPECT_EQ(g.ghostWalkActive, 1);
}

// Opportunity fire is due in one long-move pass out of nine and runs only
// if that pass's step moved the unit.
TEST_F(DriverTest, OpportunityFireFallsOnTheNinthPassRhythm) {
  g.opFireOff = 0;  // no computer unit in reach: it only resets its state
  Put(4, 2, Unit{.moves = 40, .orders = 200});
  Order(4, 2, 4, 30);
  std::vector<int> called;
  for (int pass = 1; pass <= 19; ++pass) {
    rnd.Expect(1, 4, pass == 10 ? 3 : 4);
    g.opFireState = 5;
    Pass();
    if (g.opFireState == 0) called.push_back(pass);
    if (pass == 10) {
      EXPECT_EQ(std::pair(g.opFireCol, g.opFireRow), Sel()) << "due, unmoved";
    }
  }
  EXPECT_EQ(called, (std::vector<int>{1, 19}));
  EXPECT_EQ(Sel(), std::pair(4, 20));
}

TEST_F(DriverTest, TrialWalkReachesADiagonalPastAnOccupiedHex) {
  Put(4, 10, Unit{.moves = 6, .orders = 100});
  Put(5, 10, Unit{.id = 7});  // between, in the view only
  Map(5, 9, slot::ground) = 2;
  Order(4, 10, 5, 9);
  rnd.Expect(1, 4, 1);
  Pass();
  EXPECT_EQ(Map(5, 9, slot::unitId), 5);
  EXPECT_EQ(Val(5, 9, slot::unitIdCopy), 5);
  EXPECT_EQ(Map(5, 9, slot::selectedMark), 1);
  EXPECT_EQ(Val(5, 9, slot::orders), 92) << "two trial steps";
  EXPECT_EQ(Val(5, 9, slot::movesLeft), 4) << "one step onto ground 2";
  EXPECT_EQ(Map(5, 10, slot::unitId), 7);
  // The start hex loses only the ids and the mark.
  EXPECT_EQ(Map(4, 10, slot::unitId), 0);
  EXPECT_EQ(Val(4, 10, slot::unitIdCopy), 0);
  EXPECT_EQ(Map(4, 10, slot::selectedMark), 0);
  EXPECT_EQ(Val(4, 10, slot::strength), 50);
  EXPECT_EQ(Map(4, 10, slot::shieldTop), 4);
  EXPECT_EQ(g.ghostWalkActive, 0);
}

class TwoPassWalkTest : public DriverTest {
 protected:
  // Odd column 5 to (6, 11): row + 1 in the first pass, column + 1 next.
  void SetUp() override {
    DriverTest::SetUp();
    Put(5, 10, Unit{.moves = 6, .orders = 100});
    Order(5, 10, 6, 11);
    Pass();
    ASSERT_EQ(Sel(), std::pair(5, 11));
    ASSERT_EQ(Map(5, 10, slot::unitId), 5) << "the view keeps it meanwhile";
    ASSERT_EQ(std::pair(g.markCol, g.markRow), std::pair(5, 11));
  }
};

TEST_F(TwoPassWalkTest, ArrivesInTheSecondPassAsTheUnitWasWhenItSetOut) {
  Val(5, 10, slot::strength) = 1;  // changed in the view meanwhile
  rnd.Expect(1, 4, 1);
  Pass();
  EXPECT_EQ(Map(6, 11, slot::unitId), 5);
  EXPECT_EQ(Val(6, 11, slot::strength), 50);
  EXPECT_EQ(UnitsInView(), 1);
}

TEST_F(TwoPassWalkTest, OrdersRunningOutStrandTheWalk) {
  Put(5, 10, Unit{.orders = 9});
  Order(5, 10, 6, 11);
  Pass();  // a new walk: its first step leaves 5 orders
  Pass();
  EXPECT_EQ(g.msgLine3, " NO ENOUGH.");
  EXPECT_EQ(Sel(), std::pair(5, 11));
  EXPECT_EQ(Map(5, 10, slot::unitId), 5);
  EXPECT_EQ(Map(6, 11, slot::unitId), 0);
}

// A reloaded view, a filled arrival hex or a vanished mover: the walk is
// not committed, so no unit is lost or doubled and nothing is drawn.
TEST_F(TwoPassWalkTest, TheWalkIsDroppedWhenTheViewNoLongerFits) {
  struct Case {
    const char* name;
    void (*change)(GameState&);
    int units;
  } cases[] = {
      {"view reloaded",
       [](GameState& g) {
         game::SaveWindow(g);
         game::LoadWindow(g);
       },
       1},
      {"arrival hex filled",
       [](GameState& g) { g.viewMap(6, 11, slot::unitId) = 49; }, 2},
      {"mover gone", [](GameState& g) { g.viewMap(5, 10, slot::unitId) = 0; },
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.viewMap.Fill(0);
    g.viewValues.Fill(0);
    SetUp();
    k.change(g);
    Pass();
    Pass();
    EXPECT_EQ(UnitsInView(), k.units);
    EXPECT_EQ(Map(6, 11, slot::unitId), k.units == 2 ? 49 : 0);
  }
}

TEST_F(DriverTest, ALongMoveAfterAnArrivalWalksAFreshTrial) {
  Put(4, 10, Unit{.moves = 10, .orders = 100});
  Order(4, 10, 5, 9);
  rnd.Expect(1, 4, 1);
  Pass();
  Pass();  // the walk left standing at the arrival hex
  ASSERT_EQ(g.ghostWalkActive, 1);
  game::TargetClickHex(g, 5, 13);
  for (int d : {4, 4, 4}) rnd.Expect(1, 4, d);
  for (int i = 0; i < 3; ++i) Pass();
  ASSERT_EQ(Sel(), std::pair(5, 12));
  rnd.Expect(1, 4, 1);
  Pass();
  EXPECT_EQ(Map(5, 13, slot::unitId), 5);
  EXPECT_EQ(UnitsInView(), 1);
}

TEST_F(DriverTest, AfterOpportunityFireTheMoverIsSelectedAgain) {
  Put(4, 10, Unit{});
  Order(4, 10, 4, 11);
  g.opFireState = 2;  // left by the last opportunity fire; this one is off
  rnd.Expect(1, 4, 3);
  Pass();
  EXPECT_EQ(Map(4, 11, slot::unitId), 5);
  EXPECT_EQ(g.orderMode, 0);
  EXPECT_EQ(g.awaitingTarget, 1);
  EXPECT_EQ(Sel(), std::pair(4, 11));
  EXPECT_EQ(std::pair(g.tgtCol, g.tgtRow), std::pair(4, 11));
  EXPECT_EQ(g.clickMode, 3);
}

// The arrival's draw: 1 in 4 spares the mover, 2 to 4 call opportunity
// fire (which, with no computer unit in reach, only resets its state).
TEST_F(DriverTest, ArrivalCallsOpportunityFireOnADrawAbove1) {
  g.opFireOff = 0;
  for (int draw = 1; draw <= 4; ++draw) {
    SCOPED_TRACE(draw);
    g.viewMap.Fill(0);
    g.viewValues.Fill(0);
    Put(4, 10, Unit{});
    Order(4, 10, 4, 11);
    g.opFireState = 5;
    rnd.Expect(1, 4, draw);
    Pass();
    EXPECT_EQ(Map(4, 11, slot::unitId), 5);
    EXPECT_EQ(g.opFireState, draw == 1 ? 5 : 0);
  }
}

TEST_F(DriverTest, NothingHappensOnSide1sTurn) {
  Put(4, 10, Unit{.id = 60});
  Order(4, 10, 4, 14);
  g.side = 1;
  g.ghostStepTaken = 1;
  Pass();
  EXPECT_EQ(g.ghostStepTaken, 0);
  EXPECT_EQ(Map(4, 10, slot::unitId), 60);
}

}  // namespace
}  // namespace orders_test
