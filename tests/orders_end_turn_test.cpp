// The end of the player's turn: EndTurn over the world, the tallies, the
// rockets, the victory ladder and the END TURN button.
#include <climits>
#include <set>
#include <span>

#include "orders_support.h"
#include "shell/shell.h"

namespace orders_test {
namespace {

constexpr int kWorldHexes = game::kWorldCols * game::kWorldRows;
// Numbers hexes column by column, c * kWorldRows + r, the order ScriptShieldDraws lists them in:
// (30, 41) comes right after (30, 40), and all of column 30 comes before column 31.
constexpr int HexIndex(int c, int r) { return c * game::kWorldRows + r; }

class EndTurnTest : public OrdersTest {
 protected:
  // Each test starts with the counting source, so an EndTurn that draws gets answers without a
  // script. ScriptShieldDraws switches to the scripted rnd when a test needs exact values.
  void SetUp() override { p.SetRandomSource(&counter); }
  // The shield draws of one end of turn: 2 at the given world hexes.
  void ScriptShieldDraws(std::set<int> regenerating) {
    p.SetRandomSource(&rnd);
    // One draw in 1..2 per world hex, in index order: 2 for each listed hex and 1 for every other
    // hex. A draw in another order or range does not match the script.
    for (int i = 0; i < kWorldHexes; ++i)
      rnd.Expect(1, 2, regenerating.count(i) ? 2 : 1);
  }
  // Installed in SetUp. The tests read only its Count and CountOf to check how many draws were
  // made and in what range.
  platform::CountingRandom counter;
};

TEST_F(EndTurnTest, OneShieldDrawPerWorldHexInColumnOrder) {
  PutWorld(30, 40, Unit{});
  PutWorld(30, 41, Unit{});
  PutWorld(151, 106, Unit{});
  // Every shield slot from shieldBottom to shieldRight starts at 2 on the three units' hexes.
  for (auto [c, r] : {std::pair{30, 40}, {30, 41}, {151, 106}})
    for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k)
      WMap(c, r, k) = 2;
  // With a draw of 1, this top shield of 6 is expected back as 4, while the other sides of the
  // hex, at 2, keep their value.
  WMap(30, 41, slot::shieldTop) = 6;
  // (30, 40) and the far corner (151, 106) draw 2, and each of their shields goes from 2 to 3;
  // (30, 41) between them draws 1.
  ScriptShieldDraws({HexIndex(30, 40), HexIndex(151, 106)});
  game::EndTurn(g, p);
  for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k) {
    EXPECT_EQ(WMap(30, 40, k), 3);
    EXPECT_EQ(WMap(151, 106, k), 3);
    EXPECT_EQ(WMap(30, 41, k), k == slot::shieldTop ? 4 : 2);
    EXPECT_EQ(WMap(0, 0, k), 0) << "an empty hex is cleared, shields too";
  }
}

// Units of strength 0 or below are cleared at the end of the turn. The clearing keeps board slots
// 25 and up, the ground, the value layer's groundCopy and value slots 30 and up, and the dead
// units no longer act as leader or enemy.
TEST_F(EndTurnTest, DestroyedUnitsGoButTheirHexKeepsGroundTilesAndMarks) {
  PutWorld(20, 20, Unit{.id = 1, .strength = 0});  // a dead leader
  PutWorld(22, 22, Unit{.id = 12, .strength = 10, .orders = 100});
  PutWorld(25, 20, Unit{.id = 60, .strength = -5});  // no longer an enemy
  // Two columns from the dead id 60, so only that unit's removal lets this morale rise from 20 to
  // 30.
  PutWorld(23, 20, Unit{.id = 12, .morale = 20});
  for (int k = 25; k <= 32; ++k) WMap(20, 20, k) = 100 + k;
  WMap(20, 20, slot::ground) = 3;
  WVal(20, 20, slot::groundCopy) = 3;
  for (int k = 30; k <= 32; ++k) WVal(20, 20, k) = 200 + k;
  // The rocket and scored-hit marks are expected cleared along with the other low board slots.
  WMap(20, 20, slot::rockets) = 2;
  WMap(20, 20, slot::scoredHits) = 9;
  game::EndTurn(g, p);
  for (int k = 0; k <= 32; ++k) {
    const int kept = k == slot::ground ? 3 : k >= 25 ? 100 + k : 0;
    EXPECT_EQ(WMap(20, 20, k), kept) << "board slot " << k;
  }
  for (int k = 0; k <= 32; ++k) {
    const int kept = k == slot::groundCopy ? 3 : k >= 30 ? 200 + k : 0;
    EXPECT_EQ(WVal(20, 20, k), kept) << "value slot " << k;
  }
  EXPECT_EQ(WVal(22, 22, slot::orders), 100) << "a dead leader gives nothing";
  EXPECT_EQ(WVal(23, 20, slot::morale), 30) << "a dead enemy is no enemy";
  // The cleared hexes still draw: one draw per world hex, each in 1..2.
  EXPECT_EQ(counter.Count(), kWorldHexes);
  EXPECT_EQ(counter.CountOf(1, 2), kWorldHexes);
}

// The value layer comes back to 6 moves and 1 attack whatever the board's copies hold, while the
// board's left-copies are refilled from maxMovesCopy and maxAttacksCopy, 7 and 2 here, so the two
// layers end with different numbers.
TEST_F(EndTurnTest, MovesAndAttacksComeBackOnBothLayers) {
  PutWorld(3, 3, Unit{});
  WVal(3, 3, slot::movesLeft) = 0;
  WVal(3, 3, slot::attacksLeft) = 0;
  WMap(3, 3, slot::maxMovesCopy) = 7;
  WMap(3, 3, slot::maxAttacksCopy) = 2;
  game::EndTurn(g, p);
  EXPECT_EQ(WVal(3, 3, slot::movesLeft), 6);
  EXPECT_EQ(WVal(3, 3, slot::attacksLeft), 1);
  EXPECT_EQ(WMap(3, 3, slot::movesLeftCopy), 7);
  EXPECT_EQ(WMap(3, 3, slot::attacksLeftCopy), 2);
}

// Side 0: a unit in one leader's square gains 30 (0 to 30), in two squares gains 60 (100 to 160),
// and the sum stops at 200 (190 to 200); the square reaches nine rows but not ten. Side 1 results
// depend on the hex's place in the scan against its leader at (95, 90): 20 becomes 80 before the
// leader and 50 after it, and the reach is 29 columns but not 30.
TEST_F(EndTurnTest, LeadersRaiseTheOrdersOfTheirSquare) {
  struct Case {
    const char* name;
    int c, r, id, orders, after;
  } cases[] = {
      {"side 0 leader's own orders", 50, 50, 1, 10, 200},
      {"nine rows away, capped", 54, 59, 12, 190, 200},
      {"ten rows away", 54, 60, 12, 190, 190},
      {"in both leaders' squares", 45, 45, 12, 100, 160},
      {"the rocket chit too", 31, 41, 49, 0, 30},
      {"at the world's corner", 2, 3, 12, 0, 30},
      {"side 1 without a leader near", 150, 2, 60, 10, 50},
      {"side 1 before its leader in the pass", 90, 90, 60, 20, 80},
      {"side 1 after its leader in the pass", 100, 90, 60, 20, 50},
      {"side 1 well stocked", 100, 91, 61, 180, 200},
      {"side 1 leader", 95, 90, 99, 5, 200},
      {"29 columns from the side 1 leader", 124, 90, 62, 100, 130},
      {"30 columns from the side 1 leader", 125, 95, 63, 100, 100},
  };
  // Two more side 0 leaders: (40, 40) overlaps the square of the leader at (50, 50), and (0, 0)
  // covers the corner case.
  PutWorld(40, 40, Unit{.id = 1});
  PutWorld(0, 0, Unit{.id = 1});
  for (const Case& k : cases)
    PutWorld(k.c, k.r, Unit{.id = k.id, .orders = k.orders});
  game::EndTurn(g, p);
  for (const Case& k : cases)
    EXPECT_EQ(WVal(k.c, k.r, slot::orders), k.after) << k.name;
}

// Morale gains 10 only from 30 or below (30 becomes 40, 31 stays) and not with an enemy three
// columns, or as the side 1 case shows three rows, away. The rocket chit never gains.
TEST_F(EndTurnTest, MoraleComesBackAwayFromTheEnemy) {
  struct Case {
    const char* name;
    int c, r, id, morale, after;
  } cases[] = {
      {"enemy three columns away", 10, 10, 5, 25, 25},
      {"enemy four columns away", 10, 30, 5, 25, 35},
      {"morale 31 stays", 10, 50, 5, 31, 31},
      {"morale 30 rises", 10, 70, 5, 30, 40},
      {"the rocket chit never", 60, 60, 49, 0, 0},
      {"world corner", 0, 0, 5, 0, 10},
      {"far world corner, side 1", 151, 106, 60, 0, 10},
      {"side 1 with a side 0 unit three rows off", 120, 50, 70, 0, 0},
  };
  // Side 1 enemies three and four columns right of the side 0 cases at (10, 10) and (10, 30), and
  // a side 0 unit three rows below (120, 50).
  PutWorld(13, 10, Unit{.id = 60, .morale = 40});
  PutWorld(14, 30, Unit{.id = 60, .morale = 40});
  PutWorld(120, 53, Unit{.id = 30, .morale = 40});
  for (const Case& k : cases)
    PutWorld(k.c, k.r, Unit{.id = k.id, .morale = k.morale});
  game::EndTurn(g, p);
  for (const Case& k : cases)
    EXPECT_EQ(WVal(k.c, k.r, slot::morale), k.after) << k.name;
  EXPECT_EQ(WVal(13, 10, slot::morale), 40) << "over 30 already";
}

TEST_F(EndTurnTest, HandsTheTurnToSide1WithTheViewReloaded) {
  g.viewCol = 10;
  g.viewRow = 5;
  PutWorld(12, 6, Unit{.id = 7});
  // The chained assignment sets all four flags to 1, so the check below proves EndTurn clears each
  // of them.
  g.chitCarried = g.pickedChit = g.eraseMode = g.tilePaletteOpen = 1;
  g.orderMode = 2;
  g.awaitingTarget = g.attackArmed = 1;
  g.selCol = 3;
  g.ghostWalkActive = 1;
  game::EndTurn(g, p);
  EXPECT_EQ(PanelOf(g), (Panel{"TURN ENDED....", "==============",
                               "  COMPUTERS", "    TURN", ""}));
  EXPECT_EQ(g.side, 1);
  EXPECT_EQ(g.chitCarried + g.pickedChit + g.eraseMode + g.tilePaletteOpen, 0);
  EXPECT_EQ(g.orderMode + g.awaitingTarget + g.attackArmed, 0);
  EXPECT_EQ(g.selCol, 3);
  EXPECT_EQ(g.ghostWalkActive, 0) << "the reload abandons a trial walk";
  // World (12, 6) minus the view origin (10, 5) is view (2, 1), and the unit's moves there are
  // already restored to 6.
  EXPECT_EQ(Map(2, 1, slot::unitId), 7);
  EXPECT_EQ(Val(2, 1, slot::movesLeft), 6);
  EXPECT_EQ(p.FramesPresented(), 1);
}

// ---- tallies, rockets and the ladder

class TallyTest : public OrdersTest {
 protected:
  // Zeroes every strength, armour and anti-armour sum and sets only the unit counts, so each total
  // equals its count and the ladder is judged on counts alone.
  void Totals(int f, int e) {
    for (int* v :
         {&g.friendlyStrength, &g.friendlyArmour, &g.friendlyAntiArmour,
          &g.friendlyArmouredUnits, &g.friendlyAntiArmouredUnits,
          &g.enemyStrength, &g.enemyArmour, &g.enemyAntiArmour,
          &g.enemyArmouredUnits, &g.enemyAntiArmouredUnits})
      *v = 0;
    g.friendlyUnits = f;
    g.enemyUnits = e;
    game::ComputeBaseScore(g);
  }

  // A rocket (id 49) at each case's rocket hex and a unit at its target
  // hex, then one blast: each target is hit or spared as its case says.
  struct BlastCase {
    int rocketC, rocketR, c, r;
    bool hit;
  };
  // All rockets and targets are placed before a single ExplodeRockets, so the cases of one call
  // share one blast and their hexes must lie apart. A target of 50 that is hit ends at 0 with its
  // unitIdCopy cleared; a target that is spared keeps 50 and 60.
  void ExpectBlasts(std::span<const BlastCase> cases) {
    for (const BlastCase& k : cases) {
      PutWorld(k.rocketC, k.rocketR, Unit{.id = 49, .strength = 4});
      PutWorld(k.c, k.r, Unit{.id = 60, .strength = 50});
    }
    game::ExplodeRockets(g);
    for (const BlastCase& k : cases) {
      SCOPED_TRACE(::testing::Message() << k.c << "," << k.r);
      EXPECT_EQ(WVal(k.c, k.r, slot::strength), k.hit ? 0 : 50);
      EXPECT_EQ(WVal(k.c, k.r, slot::unitIdCopy), k.hit ? 0 : 60);
    }
  }
};

TEST_F(TallyTest, CountsBothSidesByUnitId) {
  PutWorld(0, 0, Unit{.id = 1, .strength = 10, .armour = 2, .antiArmour = 0});
  PutWorld(151, 106, Unit{.id = 49, .strength = 4, .antiArmour = 3});
  PutWorld(5, 5, Unit{.id = 50, .strength = 1000});  // neither side's
  PutWorld(6, 6, Unit{.id = 60, .strength = 20, .armour = 5});
  PutWorld(7, 7, Unit{.id = 120, .strength = 7, .antiArmour = 1});
  game::TallyWorld(g);
  // Side 0 comes from ids 1 and 49: strength 10 + 4, armour 2, one armoured and one anti-armoured
  // unit, and anti-armour 3. Side 1 comes from ids 60 and 120, with strength 20 + 7.
  EXPECT_EQ(std::tuple(g.friendlyUnits, g.friendlyStrength, g.friendlyArmour,
                       g.friendlyArmouredUnits, g.friendlyAntiArmouredUnits,
                       g.friendlyAntiArmour),
            std::tuple(2, 14, 2, 1, 1, 3));
  EXPECT_EQ(std::tuple(g.enemyUnits, g.enemyStrength, g.enemyArmour,
                       g.enemyArmouredUnits, g.enemyAntiArmouredUnits,
                       g.enemyAntiArmour),
            std::tuple(2, 27, 5, 1, 1, 1));
  // Each total sums its side's six figures, 23 and 37, and the balance is their difference, -14.
  game::ComputeBaseScore(g);
  EXPECT_EQ(g.friendlyTotal, 2 + 14 + 2 + 1 + 1 + 3);
  EXPECT_EQ(g.enemyTotal, 2 + 27 + 5 + 1 + 1 + 1);
  EXPECT_EQ(g.balanceTotal, 23 - 37);
}

TEST_F(TallyTest, SumsOfFileValuesDoNotOverflow) {
  PutWorld(1, 1, Unit{.id = 5, .strength = INT_MAX, .armour = INT_MAX});
  PutWorld(1, 2, Unit{.id = 5, .strength = INT_MAX, .armour = INT_MAX});
  PutWorld(2, 1, Unit{.id = 60, .strength = INT_MIN});
  PutWorld(2, 2, Unit{.id = 60, .strength = INT_MIN});
  // Two INT_MAX strengths saturate at INT_MAX instead of wrapping. The enemy total is INT_MIN plus
  // its two units, and the balance INT_MAX - (INT_MIN + 2) also stops at INT_MAX, on the top rung
  // of 100.
  game::TallyWorld(g);
  EXPECT_EQ(g.friendlyStrength, INT_MAX);
  EXPECT_EQ(g.enemyStrength, INT_MIN);
  game::ComputeBaseScore(g);
  EXPECT_EQ(g.friendlyTotal, INT_MAX);
  EXPECT_EQ(g.enemyTotal, INT_MIN + 2);
  EXPECT_EQ(g.balanceTotal, INT_MAX);
  EXPECT_EQ(g.baseScore, 100);
}

// The pairs sit on both sides of rung edges. Against 10, counts of 14 and 15 share 30 while 16
// gives 35, 19 and 20 share 55, and 28 reaches 100. Counts of 5 and 1 against 0 give 100, and
// swapped pairs give the negative score.
TEST_F(TallyTest, VictoryLadderRungsAndTheirEdges) {
  struct Case {
    int f, e, score;
  } cases[] = {
      {0, 0, 0},     {10, 10, 0},   {11, 10, 10},   {12, 10, 15}, {13, 10, 25},
      {14, 10, 30},  {15, 10, 30},  {16, 10, 35},   {19, 10, 55}, {20, 10, 55},
      {21, 10, 65},  {25, 10, 80},  {28, 10, 100},  {5, 0, 100},  {0, 5, -100},
      {10, 13, -25}, {10, 11, -10}, {10, 28, -100}, {1, 0, 100},
  };
  for (const Case& k : cases) {
    Totals(k.f, k.e);
    EXPECT_EQ(g.baseScore, k.score) << k.f << " against " << k.e;
  }
}

// A blast takes 50 off the values layer's strength. The rocket at (10, 10), at 4, ends at -46, and
// (9, 10) drops from 80 to 30 and keeps its unitIdCopy of 61. Both exploded rockets lose their
// board ids.
TEST_F(TallyTest, RocketsBlastTheirSixHexes) {
  PutWorld(10, 10, Unit{.id = 49, .strength = 4});
  PutWorld(11, 10, Unit{.id = 49, .strength = 4});   // blasts the first back
  PutWorld(10, 11, Unit{.id = 60, .strength = 50});  // exactly 0
  PutWorld(9, 10, Unit{.id = 61, .strength = 80});
  WMap(9, 10, slot::strengthCopy) = 50;  // the board layer by its own id
  PutWorld(11, 9, Unit{.id = 62, .strength = 50});   // not in the even set
  PutWorld(151, 50, Unit{.id = 49, .strength = 4});  // never explodes
  PutWorld(0, 0, Unit{.id = 49, .strength = 4});
  // The rocket on the world's first hex still explodes and hits (1, 0).
  PutWorld(1, 0, Unit{.id = 60, .strength = 50});
  game::ExplodeRockets(g);
  EXPECT_EQ(WMap(10, 10, slot::unitId), 0);
  EXPECT_EQ(WMap(11, 10, slot::unitId), 0);
  EXPECT_EQ(WVal(10, 10, slot::strength), -46);
  EXPECT_EQ(WVal(10, 11, slot::unitIdCopy), 0);
  EXPECT_EQ(WMap(10, 11, slot::unitId), 60) << "the board layer keeps its id";
  EXPECT_EQ(WVal(9, 10, slot::strength), 30);
  EXPECT_EQ(WVal(9, 10, slot::unitIdCopy), 61);
  // Cleared on the board although the values layer keeps strength 30 and id 61.
  EXPECT_EQ(WMap(9, 10, slot::unitId), 0);
  EXPECT_EQ(WVal(11, 9, slot::strength), 0) << "blasted by (11, 10)";
  EXPECT_EQ(WMap(151, 50, slot::unitId), 49);
  EXPECT_EQ(WVal(1, 0, slot::strength), 0);
  EXPECT_EQ(WMap(0, 0, slot::unitId), 0);
}

// A rocket in column 1 or row 1 blasts no hex of column 0 or row 0; the
// other hexes of its set are hit.
TEST_F(TallyTest, RocketsNextToTheWorldsFirstColumnAndRowSpareThem) {
  const BlastCase cases[] = {
      {1, 20, 0, 20, false}, {1, 20, 0, 19, false}, {1, 20, 1, 19, true},
      {60, 1, 60, 0, false}, {60, 1, 59, 0, false}, {60, 1, 59, 1, true},
  };
  ExpectBlasts(cases);
}

// Each condition of the blast set on both sides: one column or row further
// in than above, column 2 and row 2 hit column 1 and row 1; column 149 hits
// column 150 and column 150 spares column 151, and below itself too, since
// (c, r + 1) also needs c < 150; row 105 hits row 106, the last row.
TEST_F(TallyTest, RocketsOneHexInsideEachConditionHitTheHexBeyond) {
  // clang-format off
  const BlastCase cases[] = {
      {2, 40, 1, 40, true},       {2, 40, 1, 39, true},
      {80, 2, 80, 1, true},       {80, 2, 79, 1, true},
      {149, 30, 150, 30, true},   {149, 30, 150, 31, true},
      {149, 30, 149, 31, true},
      {150, 60, 151, 60, false},  {150, 60, 151, 61, false},
      {150, 60, 150, 61, false},  {150, 60, 149, 60, true},
      {100, 105, 100, 106, true}, {100, 105, 101, 106, true},
      {120, 106, 121, 106, true}, {120, 106, 119, 105, true},
      {120, 106, 120, 105, true},
  };
  // clang-format on
  ExpectBlasts(cases);
}

// A press at (950, 750), released on the next wait, counts as END TURN. The last figures keep the
// tally made before the blast: one unit a side and the enemy's strength of 50, which against the
// rocket's 4 scores -100.
TEST_F(TallyTest, EndTurnButtonTalliesBeforeTheBlastAndHandsOver) {
  platform::CountingRandom counter;
  p.SetRandomSource(&counter);
  PutWorld(10, 10, Unit{.id = 49, .strength = 4});
  PutWorld(10, 11, Unit{.id = 60, .strength = 50});
  game::LoadWindow(g);
  g.friendlyUnits = 99;  // cleared before the count
  g.battleReportShown = 1;
  g.clickMode = 2;
  p.SetPointer(950, 750);
  p.ReleaseOnNextWait(1);
  game::HandleEndTurnButton(g, p);
  EXPECT_EQ(g.lastFriendlyUnits, 1);
  EXPECT_EQ(g.lastEnemyUnits, 1);
  EXPECT_EQ(g.lastEnemyStrength, 50);
  EXPECT_EQ(g.lastBaseScore, g.baseScore);
  EXPECT_EQ(g.baseScore, -100);
  EXPECT_EQ(std::tuple(g.turnNumber, g.side, g.battleReportShown,
                       g.endTurnTimer, g.clickMode),
            std::tuple(1, 1, 0, 0, 0));
  EXPECT_EQ(Map(10, 11, slot::unitId), 0) << "blasted and removed";
  // One EndTurn's worth of shield draws.
  EXPECT_EQ(counter.Count(), kWorldHexes);
  // Not on side 1's turn, nor while the computer plays, nor outside.
  for (int side : {1, 0})
    for (int active : {0, 1}) {
      // Side 0 with no computer turn is the case where the button works; each of the other three
      // presses is ignored.
      if (side == 0 && active == 0) continue;
      g.side = side;
      g.computerTurnActive = active;
      p.HoldButton(1, true);
      game::HandleEndTurnButton(g, p);
      EXPECT_EQ(g.turnNumber, 1);
    }
  g.side = 0;
  g.computerTurnActive = 0;
  // 974 lies off the button, so this press leaves the turn at 1.
  p.SetPointer(974, 750);
  game::HandleEndTurnButton(g, p);
  EXPECT_EQ(g.turnNumber, 1);
  // counter is a local about to go out of scope, so the scripted source is put back before the
  // platform can draw from a destroyed object.
  p.SetRandomSource(&rnd);
}

}  // namespace
}  // namespace orders_test
