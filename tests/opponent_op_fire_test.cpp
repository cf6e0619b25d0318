// Opportunity fire: who may shoot, the chance, the silent and reported
// refusals and the resolution of a shot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "opponent/opponent.h"
#include "platform/headless.h"
#include "platform/test_random.h"

namespace game {
namespace {

using platform::HeadlessPlatform;
using platform::ScriptedRandom;

std::vector<std::string> Panel(const GameState& g) {
  return {g.msgLine1, g.msgLine2, g.msgLine3, g.msgLine4, g.msgLine5};
}

class OpFire : public ::testing::Test {
 protected:
  OpFire() : g(std::make_unique<GameState>()) {
    p.SetRandomSource(&rnd);
    p.SetBudget(300, 50000000);
    g->side = 0;
    g->pauseAfterComputerFire = 0;
    g->shieldsOff = 1;
    g->facingOff = 1;
    SetMessage(*g, "before", "", "", "", "");
  }
  // Unit writes the id into both tables and gives strength, morale and orders 50. It also sets the
  // range and one attack. These are the values the eligibility checks and the resolution read.
  void Unit(int c, int r, int id, int range) {
    g->viewMap(c, r, slot::unitId) = id;
    g->viewValues(c, r, slot::unitIdCopy) = id;
    g->viewValues(c, r, slot::strength) = 50;
    g->viewValues(c, r, slot::morale) = 50;
    g->viewValues(c, r, slot::orders) = 50;
    g->viewValues(c, r, slot::range) = range;
    g->viewValues(c, r, slot::attacksLeft) = 1;
  }
  // The player's unit has just stepped onto (c, r).
  void Mover(int c, int r, int range) {
    // The mover always gets id 5 and is selected and marked at (c, r). The same coordinates are
    // stored as the opportunity-fire hex.
    Unit(c, r, 5, range);
    g->viewMap(c, r, slot::selectedMark) = 1;
    g->selCol = g->markCol = g->opFireCol = c;
    g->selRow = g->markRow = g->opFireRow = r;
  }
  std::unique_ptr<GameState> g;
  HeadlessPlatform p;
  ScriptedRandom rnd;
};

// When opFireOff is set, opFireState stays 2, the pending M press stays queued (count 1) and no
// random number is drawn at all.
TEST_F(OpFire, OffChangesNothingAtAll) {
  Mover(10, 10, 100);
  Unit(13, 12, 60, 100);
  g->opFireOff = 1;
  g->opFireState = 2;
  p.PressKey(platform::vk::kM);
  ComputerOpFire(*g, p);
  EXPECT_EQ(g->opFireState, 2);
  EXPECT_EQ(p.ConsumeKeyPresses(platform::vk::kM), 1);
  EXPECT_EQ(rnd.Consumed(), 0u);
}

TEST_F(OpFire, OnlyUnitsWithinBothBoxesAndWithAttacksLeftMayShoot) {
  struct Case {
    const char* name;
    int moverCol, moverRange, shooterCol, shooterRow, shooterRange;
    int attacksLeft;
    bool drawsChance;
  };
  // Reach goes both ways. Range 60 against a shooter four columns off, or 40 against a mover three
  // columns off, draws nothing. Range 100 against the shooter at (13, 12) does draw.
  const Case cases[] = {
      {"in reach", 10, 100, 13, 12, 100, 1, true},
      {"outside the mover's box", 10, 60, 14, 10, 200, 1, false},
      {"mover outside the shooter's box", 10, 100, 13, 12, 40, 1, false},
      {"mover's range below a hex", 10, 19, 11, 10, 100, 1, false},
      {"mover's negative range", 10, -100, 11, 10, 100, 1, false},
      {"shooter's negative range", 10, 100, 11, 10, -100, 1, false},
      {"shooter's range below a hex", 10, 100, 11, 10, 19, 1, false},
      {"mover in column 0", 0, 100, 2, 10, 100, 1, false},
      {"no attacks left", 10, 100, 13, 12, 100, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g->viewMap.Fill(0);
    g->viewValues.Fill(0);
    Mover(k.moverCol, 10, k.moverRange);
    Unit(k.shooterCol, k.shooterRow, 60, k.shooterRange);
    g->viewValues(k.shooterCol, k.shooterRow, slot::attacksLeft) =
        k.attacksLeft;
    ScriptedRandom script;
    if (k.drawsChance) script.Expect(1, 3, 1);  // holds fire
    p.SetRandomSource(&script);
    ComputerOpFire(*g, p);
    // A case marked as not drawing has an empty script, so ExpectDone together with the script
    // shows that no chance was drawn.
    script.ExpectDone();
    // Holding fire clicks nothing.
    EXPECT_EQ(g->selCol, k.moverCol);
    EXPECT_EQ(g->opFireState, 0);
    EXPECT_EQ(g->msgLine1, "before");
  }
  // Each loop's ScriptedRandom is destroyed at the end of its iteration, so the platform is given
  // nullptr instead of keeping a pointer to a destroyed object.
  p.SetRandomSource(nullptr);
}

// Both boxes start at column 1 and row 1, and reach the view tables'
// margin, columns 48 and 49 and rows 33 and 34, and stop there.
TEST_F(OpFire, BoxesRunFromColumn1AndRow1ToColumn49AndRow34) {
  struct Case {
    const char* name;
    int moverCol, moverRow, moverRange, shooterCol, shooterRow, shooterRange;
    bool drawsChance;
  };
  const Case cases[] = {
      {"mover's box takes column 49", 46, 10, 60, 49, 10, 60, true},
      {"mover's box takes row 34", 10, 31, 60, 10, 34, 60, true},
      {"shooter's box takes column 49", 49, 10, 20, 48, 10, 20, true},
      {"shooter's box takes row 34", 10, 34, 20, 10, 33, 20, true},
      {"mover's box stops before column 50", 47, 10, 60, 50, 10, 60, false},
      {"mover's box stops before row 35", 10, 32, 60, 10, 35, 60, false},
      {"shooter's box stops before column 50", 50, 10, 20, 49, 10, 20, false},
      {"shooter's box stops before row 35", 10, 35, 20, 10, 34, 20, false},
      {"mover's box takes column 1", 3, 10, 60, 1, 10, 60, true},
      {"mover's box skips column 0", 3, 10, 60, 0, 10, 60, false},
      {"mover's box takes row 1", 10, 3, 60, 10, 1, 60, true},
      {"mover's box skips row 0", 10, 3, 60, 10, 0, 60, false},
      {"shooter's box skips row 0", 10, 0, 20, 10, 1, 20, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g->viewMap.Fill(0);
    g->viewValues.Fill(0);
    Mover(k.moverCol, k.moverRow, k.moverRange);
    Unit(k.shooterCol, k.shooterRow, 60, k.shooterRange);
    ScriptedRandom script;
    if (k.drawsChance) script.Expect(1, 3, 1);  // holds fire
    p.SetRandomSource(&script);
    ComputerOpFire(*g, p);
    // Wrapping ExpectDone records a failure from a leftover or missing draw and lets the remaining
    // cases run.
    EXPECT_NO_THROW(script.ExpectDone());
  }
  p.SetRandomSource(nullptr);
}

TEST_F(OpFire, FailedShotIsChargedAndReported) {
  Mover(10, 10, 100);
  Unit(13, 12, 60, 100);
  // The first draw of 2 makes the shooter fire, and the second draw of 1 fails the attack.
  rnd.Expect(1, 3, 2).Expect(1, 3, 1);
  ComputerOpFire(*g, p);
  rnd.ExpectDone();
  EXPECT_EQ(g->opFireState, 1);
  EXPECT_EQ(Panel(*g), (std::vector<std::string>{
                           "COMP OPFIRE", "=============", "FAILED ATTACK",
                           "-------------", ""}));
  // The failed shot is still charged: one failed attack is recorded, the attack is used up, and
  // orders fall from 50 to 40. The 25 frames match the fire display with pausing off.
  EXPECT_EQ(g->viewMap(13, 12, slot::failedAttacks), 1);
  EXPECT_EQ(g->viewValues(13, 12, slot::attacksLeft), 0);
  EXPECT_EQ(g->viewValues(13, 12, slot::orders), 40);
  // The shooter is selected again and the mover is the target.
  EXPECT_EQ(g->selCol, 13);
  EXPECT_EQ(g->selRow, 12);
  EXPECT_EQ(g->viewMap(13, 12, slot::selectedMark), 1);
  EXPECT_EQ(g->viewMap(10, 10, slot::selectedMark), 0);
  EXPECT_EQ(g->tgtCol, 10);
  EXPECT_EQ(g->orderMode, 0);
  EXPECT_EQ(p.FramesPresented(), 25);
}

TEST_F(OpFire, HitGetsItsOwnHeadline) {
  Mover(10, 10, 100);
  Unit(13, 12, 60, 100);
  // Diagonal, the column difference decides whatever the pick.
  rnd.Expect(1, 3, 2).Expect(1, 3, 3).Expect(1, 2, 2);
  // The strength loss of 10 and morale loss of 7 appear on the panel as "Str -10" and "Moral -7".
  // Strength drops from 50 to 40.
  rnd.Expect(5, 25, 10).Expect(5, 25, 7);
  ComputerOpFire(*g, p);
  rnd.ExpectDone();
  EXPECT_EQ(g->opFireState, 2);
  EXPECT_EQ(Panel(*g),
            (std::vector<std::string>{"COMP OPFIRE ", " !Thats A Hit!",
                                      "Str -10", "Moral -7", ""}));
  EXPECT_EQ(g->viewValues(10, 10, slot::strength), 40);
  EXPECT_EQ(g->hitSide, 4);
}

TEST_F(OpFire, ShieldsOnTheFlankTestUsesTheCutShieldsSide) {
  // Exact diagonal from below right; the pick chooses the bottom shield,
  // which gives way, and no second pick is drawn.
  g->shieldsOff = 0;
  g->facingOff = 0;
  Mover(10, 10, 100);
  Unit(12, 12, 60, 100);
  g->viewMap(10, 10, slot::facing) = 270;
  g->viewMap(10, 10, slot::shieldBottom) = 4;
  // The shield pick of 4 selects the bottom shield set to 4 above it. After the hit that shield
  // reads 0.
  rnd.Expect(1, 3, 2).Expect(1, 3, 2).Expect(1, 4, 4).Expect(1, 2, 2);
  rnd.Expect(5, 25, 5).Expect(5, 25, 5);
  ComputerOpFire(*g, p);
  rnd.ExpectDone();
  EXPECT_EQ(g->hitSide, 1);
  EXPECT_EQ(g->viewMap(10, 10, slot::shieldBottom), 0);
  EXPECT_EQ(g->msgLine1, "REAR RESULT str -40");
  EXPECT_EQ(g->viewValues(10, 10, slot::strength), 50 - 45);
}

TEST_F(OpFire, SightAndRangeRefusalsAreSilentOthersReport) {
  struct Case {
    const char* name;
    int shooterRange, shooterOrders;
    bool blockSight;
    std::string line3;
    int attackRange;
  };
  const Case cases[] = {
      {"blocked line of sight", 100, 50, true, "", 1500},
      {"out of range in pixels", 60, 50, false, "", 1500},
      {"too few orders", 100, 6, false, " NO ENOUGH.", 1500},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g->viewMap.Fill(0);
    g->viewValues.Fill(0);
    SetMessage(*g, "before", "", "", "", "");
    Mover(10, 10, 100);
    // Range 60 still reaches three columns, so the mover three columns away is in the boxes and
    // draws the chance, yet the pixel range check refuses.
    Unit(13, 12, 60, k.shooterRange);
    g->viewValues(13, 12, slot::orders) = k.shooterOrders;
    if (k.blockSight)
      for (int c = 11; c <= 12; ++c)
        for (int r = 9; r <= 13; ++r) g->viewMap(c, r, slot::hexTile) = 17;
    g->attackRange = 1500;
    ScriptedRandom script;
    // A single draw of 2 decides to fire. Each refusal comes after it and draws nothing more.
    script.Expect(1, 3, 2);
    p.SetRandomSource(&script);
    const int framesBefore = p.FramesPresented();
    ComputerOpFire(*g, p);
    script.ExpectDone();
    EXPECT_EQ(g->msgLine3, k.line3);
    if (k.line3.empty()) {
      EXPECT_EQ(g->msgLine1, "before");
    }
    EXPECT_EQ(g->attackRange, k.attackRange);
    EXPECT_EQ(g->opFireState, 0);
    EXPECT_EQ(g->orderMode, 0);
    EXPECT_EQ(g->selCol, 13);
    EXPECT_EQ(g->viewMap(13, 12, slot::selectedMark), 1);
    EXPECT_EQ(g->viewValues(13, 12, slot::attacksLeft), 1);
    EXPECT_EQ(p.FramesPresented(), framesBefore);
  }
  p.SetRandomSource(nullptr);
}

TEST_F(OpFire, UnitsFireInColumnThenRowOrderAndNotAtAnEliminatedMover) {
  Mover(10, 10, 100);
  Unit(12, 11, 60, 100);
  Unit(11, 12, 61, 100);
  Unit(12, 9, 62, 100);
  // (11, 12) fails its roll, (12, 9) eliminates the mover, and (12, 11)
  // then finds nobody to fire at.
  rnd.Expect(1, 3, 2).Expect(1, 3, 1);
  rnd.Expect(1, 3, 2).Expect(1, 3, 2).Expect(1, 2, 1);
  // A strength loss of 25 against the mover's strength of 25 eliminates it. (12, 11) then draws
  // nothing and keeps its attack, and the two shown shots make 50 frames.
  rnd.Expect(5, 25, 25).Expect(5, 25, 5);
  g->viewValues(10, 10, slot::strength) = 25;
  ComputerOpFire(*g, p);
  rnd.ExpectDone();
  EXPECT_EQ(g->viewMap(11, 12, slot::failedAttacks), 1);
  // The kill is counted on the shooter at (12, 9), which is also left selected.
  EXPECT_EQ(g->viewMap(12, 9, slot::totalKills), 1);
  EXPECT_EQ(g->viewValues(12, 11, slot::attacksLeft), 1);
  EXPECT_EQ(g->viewMap(10, 10, slot::unitId), 0);  // removed by the display
  EXPECT_EQ(g->viewMap(10, 10, slot::ground), 24);
  EXPECT_EQ(g->selCol, 12);
  EXPECT_EQ(g->selRow, 9);
  EXPECT_EQ(g->msgLine5, "ELIMINATED");
  EXPECT_EQ(p.FramesPresented(), 50);
}

}  // namespace
}  // namespace game
