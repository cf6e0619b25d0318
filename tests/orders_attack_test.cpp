// Attack checks, range rule and resolution, for the side to move and for
// the computer's opportunity fire.
#include <climits>
#include <vector>

#include "orders_support.h"

namespace orders_test {
namespace {

using game::AttackRules;
using game::kOpFireAttack;
using game::kOwnAttack;

// The cases show two rules. Below range 22, only a neighbouring hex counts, and which diagonal
// neighbours count depends on the column: from column 4, (1,-1) is in and (1,1) is out; from
// column 5 it is the reverse. From 22 on, the target must lie in a square box. The cases fix its
// half-size at 1 for ranges 22 and 40, 2 for 41 and 60, and 3 for 61.
TEST(AttackRange, AdjacentBelow22ElseSquareBox) {
  struct Case {
    int range, col, dc, dr;
    // dc and dr are the target's column and row offsets from an attacker standing in column col.
    bool in;
  } cases[] = {
      {20, 4, 1, -1, true},  {20, 4, 1, 0, true},   {20, 4, 1, 1, false},
      {20, 4, -1, -1, true}, {20, 4, 0, 1, true},   {20, 5, 1, 0, true},
      {20, 5, 1, 1, true},   {20, 5, 1, -1, false}, {20, 5, -1, 1, true},
      {21, 4, 2, 0, false},  {1, 5, 0, -1, true},   {22, 4, 1, 1, true},
      {40, 4, 2, 0, false},  {41, 4, 2, 0, true},   {41, 4, 0, -2, true},
      {41, 5, 2, 2, true},   {60, 4, 3, 0, false},  {61, 4, 3, 3, true},
      {61, 4, -4, 0, false}, {21, 4, 1, 1, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(game::TargetInRange(k.range, k.col, k.dc, k.dr), k.in)
        << k.range << " from column " << k.col << ": " << k.dc << "," << k.dr;
}

// The fixture builds on OrdersTest. rnd takes each expected draw as (low, high, value), in the
// order the code must ask for them; a test that queues none expects no draw.
class AttackTest : public OrdersTest {
 protected:
  // Attacker of side 0 at (4, 10), enemy at (4, 8), an attack order.
  void SetUp() override {
    // Attacker and target share a column and are two rows apart, so the attack comes from below,
    // across hex (4, 9), which the line-of-sight rows block.
    Put(4, 10, Unit{.id = 5});
    Put(4, 8, Unit{.id = 60});
    // Order leaves orderMode at 2; Check asserts this before each check runs.
    Order(4, 10, 4, 8);
    // A known first line lets a test tell whether a path wrote the panel at all.
    game::SetMessage(g, "before", "", "", "", "");
  }
  // SetUp again on cleared tables, for one row of a table of cases.
  void Fresh() {
    // Clearing both view tables keeps one row's units, tiles and marks out of the next row.
    g.viewMap.Fill(0);
    g.viewValues.Fill(0);
    SetUp();
  }
  void Check(const AttackRules& rules = kOwnAttack) {
    ASSERT_EQ(g.orderMode, 2);
    game::CheckAttack(g, rules);
  }
  // The checks must pass first: orderMode still 2 and the selection moved onto the target. The
  // draws then run in this order: the 1..3 roll, any shield cut and side pick, then the 5..25
  // losses.
  void Resolve(const AttackRules& rules = kOwnAttack) {
    game::CheckAttack(g, rules);
    ASSERT_EQ(g.orderMode, 2) << g.msgLine3;
    ASSERT_EQ(std::pair(g.selCol, g.selRow), std::pair(g.tgtCol, g.tgtRow));
    game::ResolveAttackWith(g, p, rules);
  }
  // The state after any refused or finished attack: order dropped, a target awaited again,
  // attackRange back to 1500, and the selection returned to the marked hex, which holds the
  // window's only selected mark.
  void ExpectOrderDropped() {
    EXPECT_EQ(g.orderMode, 0);
    EXPECT_EQ(g.awaitingTarget, 1);
    EXPECT_EQ(g.attackRange, 1500);
    EXPECT_EQ(std::pair(g.selCol, g.selRow), std::pair(g.markCol, g.markRow));
    EXPECT_EQ(Map(g.markCol, g.markRow, slot::selectedMark), 1);
    EXPECT_EQ(SelectedMarksInWindow(), 1);
  }
};

// The first failing check speaks; the later ones are not reached.
TEST_F(AttackTest, ChecksInTheirOrder) {
  // One panel per check, listed in the order the checks run.
  const Panel los = {"RESULT", "=============", "NO LINE OF ", "SIGHT TO UNIT",
                     "TARGETED"};
  const Panel friendly = {"RESULT", "=============", "WRONG SIDE ", " FRIENDLY",
                          "  TARGET"};
  const Panel enemy = {"RESULT", "=============", "WRONG SIDE ", "ENEMY UNIT",
                       "SELECTED"};
  const Panel orders = {"ATTACK RESULT", "=============", " NO ENOUGH.",
                        "  ORDERS", "-------------"};
  const Panel attacks = {"ATTACK RESULT", "=============", " NO ATTACK.",
                         "POINTS LEFT", "-------------"};
  const Panel morale = {"ATTACK RESULT", "=============", "  NO MORAL.",
                        " CANT ATTACK", "   ROUTED"};
  const Panel zero = {"ATTACK RESULT", "=============", "ZERO RANGE",
                      " NO ATTACK ", " POSSIBLE"};
  const Panel outOfRange = {"ATTACK RESULT", "=============", "That Target..",
                            "Was Out Of...", "Range........"};
  struct Case {
    const char* name;
    Unit attacker, target;
    bool blocked;
    int armed;
    Panel panel;
    // clang-format off
  } cases[] = {
      {"blocked line to a friend", {.id = 5}, {.id = 6}, true, 1, los},
      {"friendly target of a wrong-side attacker", {.id = 60}, {.id = 6},
       false, 1, friendly},
      {"attacker of the other side", {.id = 60}, {.id = 61}, false, 1, enemy},
      {"orders, attacks and morale out", {.id = 5, .morale = 0, .attacks = 0,
       .orders = 6}, {.id = 60}, false, 1, orders},
      {"attacks and morale out", {.id = 5, .morale = 0, .attacks = 0},
       {.id = 60}, false, 1, attacks},
      {"morale out, range 0", {.id = 5, .range = 0, .morale = 0}, {.id = 60},
       false, 1, morale},
      {"range 0 of an unarmed attacker", {.id = 5, .range = 0, .orders = 0},
       {.id = 60}, false, 0, zero},
      {"range 0 of an empty hex", {.id = 0, .range = 0, .orders = 0},
       {.id = 60}, false, 1, zero},
      {"out of range", {.id = 5, .range = 40}, {.id = 60}, false, 1,
       outOfRange},
      {"id 100 is nobody's friend", {.id = 5, .range = 20}, {.id = 100}, false,
       1, outOfRange},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Fresh();
    Put(4, 10, k.attacker);
    Put(4, 8, k.target);
    // Tile 19 on the middle hex blocks the line. The first row shows this check comes even before
    // the friendly-target check.
    Map(4, 9, slot::hexTile) = k.blocked ? 19 : 0;
    // With attackArmed 0 the orders, attacks and morale checks are skipped: the unarmed row, with
    // 0 orders, goes on to the zero-range check. The empty-hex row shows that an attacker id of 0
    // skips them even when armed.
    g.attackArmed = k.armed;
    Check();
    EXPECT_EQ(PanelOf(g), k.panel);
    ExpectOrderDropped();
    // A refused attack leaves the orders exactly as the row set them.
    EXPECT_EQ(Val(4, 10, slot::orders), k.attacker.orders) << "nothing charged";
  }
}

TEST_F(AttackTest, PassingChecksPutTheSelectionOnTheTarget) {
  Val(4, 10, slot::orders) = 0;
  g.attackArmed = 0;  // orders, attacks and morale are not asked
  Check();
  EXPECT_EQ(g.orderMode, 2);
  EXPECT_EQ(std::pair(g.selCol, g.selRow), std::pair(4, 8));
  EXPECT_EQ(std::pair(g.markCol, g.markRow), std::pair(4, 10));
  // attackRange takes the attacker's own range.
  EXPECT_EQ(g.attackRange, 60);
  // Checks that pass write no panel.
  EXPECT_EQ(g.msgLine1, "before");
}

TEST_F(AttackTest, FailedRollIsCountedAndCharged) {
  // On the 1..3 roll, 1 fails; 2 and 3 go on to a hit.
  rnd.Expect(1, 3, 1);
  // Orders of 8 pass the orders check yet end at 0, so the charge stops at zero.
  Val(4, 10, slot::orders) = 8;
  Resolve();
  EXPECT_EQ(PanelOf(g), (Panel{"ATTACK RESULT", "=============",
                               "FAILED ATTACK", "-------------", ""}));
  EXPECT_EQ(Map(4, 10, slot::failedAttacks), 1);
  EXPECT_EQ(Val(4, 10, slot::attacksLeft), 0);
  EXPECT_EQ(Val(4, 10, slot::orders), 0);
  EXPECT_EQ(Val(4, 8, slot::strength), 50);
  EXPECT_EQ(g.attackArmed, 0);
  EXPECT_EQ(g.showFireLine, 1);
  // Both ends share a column, so x is the same; the two rows between the hexes give 40 pixels of
  // y.
  EXPECT_EQ(std::tuple(g.fireLineX1, g.fireLineY1, g.fireLineX2, g.fireLineY2,
                       g.swordsX, g.swordsY),
            std::tuple(115, 227, 115, 187, 103, 180));
  ExpectOrderDropped();
}

TEST_F(AttackTest, UnarmedAttackOnlyRollsAndDropsTheOrder) {
  // A roll of 2 would hit, but unarmed no loss draws follow and no attack is charged, so
  // attacksLeft stays 1.
  rnd.Expect(1, 3, 2);
  g.attackArmed = 0;
  Resolve();
  EXPECT_EQ(g.msgLine1, "before");
  EXPECT_EQ(Val(4, 8, slot::strength), 50);
  EXPECT_EQ(Val(4, 10, slot::attacksLeft), 1);
  ExpectOrderDropped();
}

TEST_F(AttackTest, ShieldOnTheHitSideHoldsOrGivesWay) {
  struct Case {
    int shield, cut, after;
    bool holds;
  } cases[] = {
      {3, 2, 1, true}, {2, 2, 0, false}, {0, 1, 0, false}, {4, 3, 1, true}};
  // Worked cases: shield 3 cut by 2 leaves 1 and holds. Shield 2 cut by 2 leaves 0 and gives way,
  // so the loss draws follow and strength falls from 50 to 40. A shield already at 0 stays at 0.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.shield * 10 + k.cut);
    Fresh();
    // A hit from below cuts only the bottom shield; the top one keeps its 4.
    Map(4, 8, slot::shieldBottom) = k.shield;  // hit from below
    rnd.Expect(1, 3, 2).Expect(1, 4, k.cut);
    if (!k.holds) rnd.Expect(5, 25, 10).Expect(5, 25, 10);
    Resolve();
    EXPECT_EQ(Map(4, 8, slot::shieldBottom), k.after);
    EXPECT_EQ(Map(4, 8, slot::shieldTop), 4);
    EXPECT_EQ(g.hitSide, 1);
    EXPECT_EQ(Map(4, 8, slot::shieldsHeld), k.holds ? 1 : 0);
    // When the shield holds, the target loses no strength.
    EXPECT_EQ(Val(4, 8, slot::strength), k.holds ? 50 : 40);
    EXPECT_EQ(g.shieldHeld, k.holds ? 1 : 0);
    if (k.holds) {
      EXPECT_EQ(PanelOf(g),
                (Panel{"RESULT", "=============", "SHEILDS HELD ",
                       "BUT REDUCED", "by " + std::to_string(k.cut)}));
    }
    EXPECT_EQ(Val(4, 10, slot::attacksLeft), 0) << "charged either way";
    EXPECT_EQ(Val(4, 10, slot::orders), 90);
  }
}

// Target at (10, 10). A shared column or row fixes the side with no draw: below 1, above 2, left
// 3, right 4. Otherwise a 1..2 draw picks one of two sides, e.g. from (12, 8) pick 1 gives 4 and
// pick 2 gives 2.
TEST_F(AttackTest, HitSideByTheGeometry) {
  struct Case {
    int ac, ar, tc, tr;
    int pick;  // 0: no diagonal draw
    int side;
  } cases[] = {
      {10, 12, 10, 10, 0, 1}, {10, 8, 10, 10, 0, 2}, {9, 10, 10, 10, 0, 3},
      {11, 10, 10, 10, 0, 4}, {12, 8, 10, 10, 1, 4}, {12, 8, 10, 10, 2, 2},
      {8, 12, 10, 10, 1, 3},  {8, 12, 10, 10, 2, 1}, {13, 9, 10, 10, 2, 4},
      {11, 13, 10, 10, 1, 1},
  };
  // With shields off, no 1..4 cut draw comes between the roll and the side pick.
  g.shieldsOff = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.ac << "," << k.ar);
    g.viewMap.Fill(0);
    g.viewValues.Fill(0);
    Put(k.ac, k.ar, Unit{.range = 200});
    Put(k.tc, k.tr, Unit{.id = 60, .facing = 90});
    Order(k.ac, k.ar, k.tc, k.tr);
    rnd.Expect(1, 3, 3);
    if (k.pick) rnd.Expect(1, 2, k.pick);
    rnd.Expect(5, 25, 5).Expect(5, 25, 5);
    Resolve();
    EXPECT_EQ(g.hitSide, k.side);
    // With no pick drawn, diagonalPick reads 1.
    EXPECT_EQ(g.diagonalPick, k.pick ? k.pick : 1);
  }
}

// Every hit side against every quarter facing of the target at (10, 10):
// 0 front, 1 flank (+20), 2 rear (+40).
TEST_F(AttackTest, FlankAndRearByHitSideAndFacing) {
  // The table shows that facing 90 looks towards larger rows and 180 towards smaller columns. So a
  // hit from below strikes the front of a unit facing 90 and the rear of one facing 270.
  struct Side {
    int side, ac, ar;
    int kind[4];  // facing 0, 90, 180, 270
  } sides[] = {
      {1, 10, 12, {1, 0, 1, 2}},  // from below
      {2, 10, 8, {1, 2, 1, 0}},   // from above
      {3, 9, 10, {2, 1, 0, 1}},   // from the left
      {4, 11, 10, {0, 1, 2, 1}},  // from the right
  };
  const char* headline[3] = {"ATTACK RESULT...", "FLANK RESULT str -20",
                             "REAR RESULT str -40"};
  g.shieldsOff = 1;
  g.facingOff = 0;
  for (const Side& k : sides) {
    for (int f = 0; f < 4; ++f) {
      SCOPED_TRACE(testing::Message()
                   << "side " << k.side << ", facing " << 90 * f);
      g.viewMap.Fill(0);
      g.viewValues.Fill(0);
      Put(k.ac, k.ar, Unit{.range = 200});
      // Strength 100 leaves room for the largest loss, 6 + 40.
      Put(10, 10, Unit{.id = 60, .strength = 100, .facing = 90 * f});
      Order(k.ac, k.ar, 10, 10);
      rnd.Expect(1, 3, 2).Expect(5, 25, 6).Expect(5, 25, 11);
      Resolve();
      ASSERT_EQ(g.hitSide, k.side);
      EXPECT_EQ(g.flankKind, k.kind[f]);
      EXPECT_EQ(g.msgLine1, headline[k.kind[f]]);
      // E.g. from below on a unit facing 270: 6 + 40 = 46, leaving 54. Morale loses 11 whatever
      // the facing.
      EXPECT_EQ(Val(10, 10, slot::strength), 100 - 6 - 20 * k.kind[f]);
      EXPECT_EQ(Val(10, 10, slot::morale), 50 - 11);
    }
  }
}

// Worked rows. Rear in TEM-2: 10 drawn + 40 rear + 15 terrain = 65, so strength floors at 0 and
// the unit is eliminated; morale loses 7 + 8 = 15. Armour takes off armour minus anti-armour and
// brings a fresh morale draw: 5 + 15 - 20 = 0 with the redrawn 9 of morale, or 20 + 15 = 35 with a
// redrawn 25.
TEST_F(AttackTest, TerrainFacingAndArmourMakeTheLosses) {
  struct Case {
    const char* name;
    int tile, facing, facingOff, armour, antiArmour, moraleBefore;
    int strengthDraw, moraleDraw;
    int moraleRedraw;  // 0: none
    int strengthAfter, moraleAfter;
    Panel panel;
    // clang-format off
  } cases[] = {
      {"rear in TEM-2", 6, 270, 0, 0, 0, 50, 10, 7, 0, 0, 35,
       {"REAR RESULT str -40", " !Thats A Hit!", "Str-65 TEM-2 zone",
        "Moral-15 TEM-2 zone", "ELIMINATED"}},
      {"flank in TEM-1", 9, 0, 0, 0, 0, 50, 10, 7, 0, 12, 40,
       {"FLANK RESULT str -20", " !Thats A Hit!", "Str-38 TEM-1 zone",
        "Moral-10 TEM-1 zone", ""}},
      {"facing the attack, TEM+1", 12, 90, 0, 0, 0, 50, 10, 7, 0, 48, 46,
       {"ATTACK RESULT...", " !Thats A Hit!", "Str-2 TEM+1 zone",
        "Moral-4 TEM+1 zone", ""}},
      {"TEM+2 floors the losses at 0", 15, 90, 0, 0, 0, 50, 6, 5, 0, 50, 50,
       {"ATTACK RESULT...", " !Thats A Hit!", "Str-0 TEM+2 zone",
        "Moral-0 TEM+2 zone", ""}},
      {"facing off: rear is front", 0, 270, 1, 0, 0, 50, 10, 7, 0, 40, 43,
       {"ATTACK RESULT...", " !Thats A Hit!", "Str -10", "Moral -7", ""}},
      {"other facing value adds nothing", 0, 45, 0, 0, 0, 50, 10, 7, 0, 40, 43,
       {"ATTACK RESULT...", " !Thats A Hit!", "Str -10", "Moral -7", ""}},
      {"armour absorbs, morale drawn anew", 6, 90, 0, 30, 10, 50, 5, 25, 9, 50, 41,
       {"ATTACK RESULT...", "HIT! Armor - Anti", "Str-0 TEM-2 zone",
        "Moral-9 TEM-2 zone", ""}},
      {"anti-armour beats armour", 0, 90, 0, 5, 20, 50, 20, 25, 25, 15, 25,
       {"ATTACK RESULT...", "HIT! Armor - Anti", "Str -35", "Moral -25", ""}},
      {"routed", 0, 90, 0, 0, 0, 25, 5, 25, 0, 45, 0,
       {"ATTACK RESULT...", " !Thats A Hit!", "Str -5", "Moral -25",
        "ROUTED"}},
  };
  // clang-format on
  g.shieldsOff = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Fresh();
    g.facingOff = k.facingOff;
    Put(4, 8,
        Unit{.id = 60,
             .armour = k.armour,
             .morale = k.moraleBefore,
             .facing = k.facing});
    Map(4, 8, slot::hexTile) = k.tile;
    Val(4, 10, slot::antiArmour) = k.antiArmour;
    rnd.Expect(1, 3, 2)
        .Expect(5, 25, k.strengthDraw)
        .Expect(5, 25, k.moraleDraw);
    // Only rows with armour queue the morale redraw.
    if (k.moraleRedraw) rnd.Expect(5, 25, k.moraleRedraw);
    Resolve();
    EXPECT_EQ(PanelOf(g), k.panel);
    EXPECT_EQ(Val(4, 8, slot::strength), k.strengthAfter);
    EXPECT_EQ(Val(4, 8, slot::morale), k.moraleAfter);
    // Each hit counts once, on the attacker's and on the target's board layer.
    EXPECT_EQ(Map(4, 10, slot::scoredHits), 1);
    EXPECT_EQ(Map(4, 8, slot::hitsReceived), 1);
  }
}

// The target's tile on both sides of each class's bounds, with losses
// large enough that no floor hides a step: -2 adds 15 and 8, -1 adds 8
// and 3, +1 takes 8 and 3, +2 takes 15 and 8.
TEST_F(AttackTest, TerrainClassOfEveryBoundaryTile) {
  struct Class {
    int strength, morale, zone;
    const char* text;
  };
  const Class kNone{0, 0, 0, ""}, kMinus2{15, 8, 4, " TEM-2 zone"},
      kMinus1{8, 3, 3, " TEM-1 zone"}, kPlus1{-8, -3, 2, " TEM+1 zone"},
      kPlus2{-15, -8, 1, " TEM+2 zone"};
  // Tiles on each side of every class bound: 0-4 no class, 5-7 TEM-2, 8-10 TEM-1, 11-13 TEM+1,
  // 14-16 TEM+2.
  const std::pair<int, Class> tiles[] = {
      {0, kNone},    {4, kNone},   {5, kMinus2}, {7, kMinus2}, {8, kMinus1},
      {10, kMinus1}, {11, kPlus1}, {13, kPlus1}, {14, kPlus2}, {16, kPlus2},
  };
  g.shieldsOff = 1;
  for (const auto& [tile, k] : tiles) {
    SCOPED_TRACE(::testing::Message() << "tile " << tile);
    Fresh();
    Map(4, 8, slot::hexTile) = tile;
    rnd.Expect(1, 3, 2).Expect(5, 25, 20).Expect(5, 25, 10);
    Resolve();
    // E.g. tile 5: strength loses 35 and ends at 15, morale loses 18 and ends at 32; tile 14:
    // losses of 5 and 2.
    const int str = 20 + k.strength, mor = 10 + k.morale;
    EXPECT_EQ(Val(4, 8, slot::strength), 50 - str);
    EXPECT_EQ(Val(4, 8, slot::morale), 50 - mor);
    // temZone numbers the classes from 1 for TEM+2 up to 4 for TEM-2, and 0 for no class.
    EXPECT_EQ(g.temZone, k.zone);
    // With no class the text puts a space before the minus; with a class, the class text follows
    // the number.
    if (k.zone == 0) {
      EXPECT_EQ(g.msgLine3, "Str -" + std::to_string(str));
      EXPECT_EQ(g.msgLine4, "Moral -" + std::to_string(mor));
    } else {
      EXPECT_EQ(g.msgLine3, "Str-" + std::to_string(str) + k.text);
      EXPECT_EQ(g.msgLine4, "Moral-" + std::to_string(mor) + k.text);
    }
  }
}

// Anti-armour counts from the hex of the select click, even after a move.
TEST_F(AttackTest, AntiArmourIsReadOnTheSelectClickHex) {
  g.shieldsOff = 1;
  Put(4, 8, Unit{.id = 60, .armour = 30});
  Val(4, 10, slot::antiArmour) = 40;
  Val(4, 10, slot::orders) = 100;
  // A move order towards (4, 9). MoveStep carries the attacker there and the mark follows, while
  // the select-click hex stays (4, 10).
  g.tgtCol = 4, g.tgtRow = 9;
  g.orderMode = 1;
  game::MoveStep(g, 3);  // the attacker leaves the selected hex
  ASSERT_EQ(std::pair(g.markCol, g.markRow), std::pair(4, 9));
  game::TargetClickHex(g, 4, 8);  // a move under way turns into an attack
  // The roll, strength 20, morale 5, and, since the target has armour, the morale redraw.
  rnd.Expect(1, 3, 2).Expect(5, 25, 20).Expect(5, 25, 5).Expect(5, 25, 5);
  Resolve();
  EXPECT_EQ(Val(4, 8, slot::strength), 50) << "20 - 30 + 0 left behind";
  // Anti-armour goes back onto the select-click hex, and an attack is restored to the unit now at
  // (4, 9), for a second attack.
  Put(4, 10, Unit{.antiArmour = 40});
  Val(4, 9, slot::attacksLeft) = 1;
  game::TargetClickHex(g, 4, 8);
  rnd.Expect(1, 3, 2).Expect(5, 25, 20).Expect(5, 25, 5).Expect(5, 25, 5);
  Resolve();
  EXPECT_EQ(Val(4, 8, slot::strength), 20) << "20 - 30 + 40";
}

TEST_F(AttackTest, EliminationLeavesAWreckOnBareGroundOnly) {
  g.shieldsOff = 1;
  for (int ground : {0, 12}) {
    Fresh();
    Put(4, 8, Unit{.id = 60, .strength = 10});
    // Ground is set in both layers; the wreck, when left, is written to both.
    Map(4, 8, slot::ground) = ground;
    Val(4, 8, slot::groundCopy) = ground;
    rnd.Expect(1, 3, 2).Expect(5, 25, 10).Expect(5, 25, 5);
    Resolve();
    EXPECT_EQ(g.msgLine5, "ELIMINATED");
    EXPECT_EQ(Map(4, 8, slot::ground), ground == 0 ? 24 : 12);
    EXPECT_EQ(Val(4, 8, slot::groundCopy), ground == 0 ? 24 : 12);
    // The kill is counted on the attacker's board layer.
    EXPECT_EQ(Map(4, 10, slot::totalKills), 1);
  }
}

// An attacker standing on its target's hex has no hit side: a front hit
// that no shield takes, with no shield draws.
TEST_F(AttackTest, SameHexIsAFrontHitWithoutShieldStep) {
  Map(4, 8, slot::facing) = 270;
  Map(4, 8, slot::ordersCopy) = 50;  // slot 13 + no side
  // The mark sits on the target's own hex, and ResolveAttackWith is called without CheckAttack.
  g.markCol = 4, g.markRow = 8;
  // Only the roll and the two loss draws: no shield cut and no side pick.
  rnd.Expect(1, 3, 2).Expect(5, 25, 10).Expect(5, 25, 10);
  game::ResolveAttackWith(g, p, kOpFireAttack);
  EXPECT_EQ(g.hitSide, 0);
  // Facing 270 would put a hit from below in the rear; with no hit side there is neither flank nor
  // rear.
  EXPECT_EQ(g.flankKind, 0);
  for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k)
    EXPECT_EQ(Map(4, 8, k), 4);
  EXPECT_EQ(Map(4, 8, slot::ordersCopy), 50) << "no shield cut there";
}

TEST_F(AttackTest, ValuesAtTheLimitsDoNotOverflow) {
  g.shieldsOff = 1;
  // An attacker of id 0 with extreme values. The target's armour of 1 brings the morale redraw
  // queued below.
  Put(4, 10,
      Unit{.id = 0,
           .antiArmour = INT_MAX,
           .attacks = INT_MIN,
           .orders = INT_MIN});
  Put(4, 8,
      Unit{.id = 60, .strength = INT_MAX, .armour = 1, .morale = INT_MIN});
  Map(4, 10, slot::scoredHits) = INT_MAX;
  // Trace: the strength loss 25 - (1 - INT_MAX) passes INT_MAX, yet the panel shows INT_MAX and a
  // strength of INT_MAX ends at exactly 0. Morale, orders and attacks starting from INT_MIN all
  // end at 0.
  rnd.Expect(1, 3, 2).Expect(5, 25, 25).Expect(5, 25, 25).Expect(5, 25, 25);
  Resolve();
  EXPECT_EQ(Val(4, 8, slot::strength), 0);
  EXPECT_EQ(Val(4, 8, slot::morale), 0);
  EXPECT_EQ(Val(4, 10, slot::orders), 0);
  EXPECT_EQ(Val(4, 10, slot::attacksLeft), 0);
  // A hit count already at INT_MAX stays there.
  EXPECT_EQ(Map(4, 10, slot::scoredHits), INT_MAX);
  EXPECT_EQ(g.msgLine3, "Str -" + std::to_string(INT_MAX));
}

// The attack of the side to move and the computer's opportunity fire are
// one rule; these are the points where they part.
TEST_F(AttackTest, OwnAttackAndOpportunityFireDiffer) {
  // Each row sets the rule, the ids, shields, a blocked line or short range, and the draws. It
  // also says whether CheckAttack passes, and gives the expected panel and opFireState, which
  // starts at 7.
  struct Case {
    const char* name;
    bool opFire;
    int shooterId, targetId, shieldsOff;
    bool blocked, outOfRange;
    std::vector<platform::ScriptedRandom::Draw> draws;
    bool resolved;
    Panel panel;
    int opFireState, hitSide;
    // clang-format off
  } cases[] = {
      {"blocked line: own tells", false, 5, 60, 1, true, false, {}, false,
       {"RESULT", "=============", "NO LINE OF ", "SIGHT TO UNIT", "TARGETED"},
       7, -1},
      {"blocked line: opportunity fire is silent", true, 60, 5, 1, true, false,
       {}, false, {"before", "", "", "", ""}, 7, -1},
      {"out of range: own tells", false, 5, 60, 1, false, true, {}, false,
       {"ATTACK RESULT", "=============", "That Target..", "Was Out Of...",
        "Range........"}, 7, -1},
      {"out of range: opportunity fire is silent", true, 60, 5, 1, false, true,
       {}, false, {"before", "", "", "", ""}, 7, -1},
      {"own side may not fire the waiting side's unit", false, 60, 5, 1, false,
       false, {}, false,
       {"RESULT", "=============", "WRONG SIDE ", " FRIENDLY", "  TARGET"}, 7,
       -1},
      {"the waiting side may not fire at itself", true, 60, 61, 1, false,
       false, {}, false,
       {"RESULT", "=============", "WRONG SIDE ", " FRIENDLY", "  TARGET"}, 7,
       -1},
      {"opportunity fire: failed roll keeps the state", true, 60, 5, 1, false,
       false, {{1, 3, 1}}, true,
       {"COMP OPFIRE", "=============", "FAILED ATTACK", "-------------", ""},
       7, -1},
      {"own: failed roll", false, 5, 60, 1, false, false, {{1, 3, 1}}, true,
       {"ATTACK RESULT", "=============", "FAILED ATTACK", "-------------", ""},
       7, -1},
      {"opportunity fire: hit sets state 2", true, 60, 5, 1, false, false,
       {{1, 3, 2}, {5, 25, 10}, {5, 25, 10}}, true,
       {"COMP OPFIRE ", " !Thats A Hit!", "Str -10", "Moral -10", ""}, 2, 1},
      {"own: hit", false, 5, 60, 1, false, false,
       {{1, 3, 2}, {5, 25, 10}, {5, 25, 10}}, true,
       {"ATTACK RESULT...", " !Thats A Hit!", "Str -10", "Moral -10", ""}, 7,
       1},
      // Shield cut on the left (pick 1); own attack works the side out again
      // (pick 2: from below, a flank hit on a unit facing 0), opportunity
      // fire keeps the left: the rear of a unit facing 0.
      {"own: diagonal shield gives way, side worked out again", false, 5, 60,
       0, false, false,
       {{1, 3, 2}, {1, 4, 4}, {1, 2, 1}, {1, 2, 2}, {5, 25, 10}, {5, 25, 10}},
       true,
       {"FLANK RESULT str -20", " !Thats A Hit!", "Str -30", "Moral -10", ""},
       7, 1},
      {"opportunity fire: diagonal keeps the cut side", true, 60, 5, 0, false,
       false, {{1, 3, 2}, {1, 4, 4}, {1, 2, 1}, {5, 25, 10}, {5, 25, 10}},
       true, {"REAR RESULT str -40", " !Thats A Hit!", "Str -50", "Moral -10",
              "ELIMINATED"}, 2, 3},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.viewMap.Fill(0);
    g.viewValues.Fill(0);
    g.side = 0;
    g.shieldsOff = k.shieldsOff;
    g.opFireState = 7;
    // With shields on, the target moves to (5, 9), up and to the right of the attacker. That makes
    // the hit diagonal, with a shield cut and a side pick.
    const bool diagonal = k.shieldsOff == 0;
    const int tc = diagonal ? 5 : 4, tr = diagonal ? 9 : 8;
    // Range 20 reaches only neighbours, so (4, 8), two rows off, is out of range; 60 reaches it.
    Put(4, 10, Unit{.id = k.shooterId, .range = k.outOfRange ? 20 : 60});
    // Facing away from the attack only on the diagonal.
    Put(tc, tr, Unit{.id = k.targetId, .facing = diagonal ? 0 : 90});
    // The left shield is at 1, so a cut of 4 breaks it when the pick lands on the left.
    Map(tc, tr, slot::shieldLeft) = 1;
    // Tile 17 on the middle hex also blocks the line.
    Map(4, 9, slot::hexTile) = k.blocked ? 17 : 0;
    Order(4, 10, tc, tr);
    game::SetMessage(g, "before", "", "", "", "");
    // Diagonal trace: the own attack picks again, gets side 1, a flank on a unit facing 0, and
    // loses 10 + 20. Opportunity fire keeps side 3, the rear, losing 10 + 40 = 50, the whole
    // strength.
    for (const auto& d : k.draws) rnd.Expect(d.lo, d.hi, d.value);
    const AttackRules& rules = k.opFire ? kOpFireAttack : kOwnAttack;
    game::CheckAttack(g, rules);
    // orderMode still 2 after CheckAttack means every check passed.
    const bool passed = g.orderMode == 2;
    EXPECT_EQ(passed, k.resolved);
    if (passed) game::ResolveAttackWith(g, p, rules);
    EXPECT_EQ(PanelOf(g), k.panel);
    // Only an opportunity-fire hit moves opFireState, to 2; failed rolls and own attacks leave 7.
    EXPECT_EQ(g.opFireState, k.opFireState);
    if (k.hitSide >= 0) {
      EXPECT_EQ(g.hitSide, k.hitSide);
    }
    // Under both rules, refused or resolved, the order ends dropped.
    EXPECT_EQ(g.orderMode, 0);
  }
}

// ResolveAttack, called on its own with the selection already on the target, still refuses an
// attacker of id 60. It shows the wrong-side panel, keeps the order and draws no fire line.
TEST_F(AttackTest, OwnAttackRefusesAnAttackerOfTheWaitingSide) {
  Put(4, 10, Unit{.id = 60});
  g.selCol = 4, g.selRow = 8;  // as if the checks had passed
  game::ResolveAttack(g, p);
  EXPECT_EQ(PanelOf(g), (Panel{"RESULT", "=============", "WRONG SIDE ",
                               "ENEMY UNIT", "SELECTED"}));
  EXPECT_EQ(g.orderMode, 2) << "the order stands";
  EXPECT_EQ(g.showFireLine, 0);
}

}  // namespace
}  // namespace orders_test
