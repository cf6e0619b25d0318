// The computer's pass over one window: its draws, its four phases and the
// frames it presents, on small fixtures with a scripted random source.
#include <gtest/gtest.h>

#include <memory>

#include "opponent/opponent.h"
#include "platform/headless.h"
#include "platform/test_random.h"

namespace game {
namespace {

using platform::HeadlessPlatform;
using platform::ScriptedRandom;

// Unit hexes of the approach scan: order 1 covers 50 x 35, order 2 51 x 36.
constexpr size_t kOrder1Hexes = 50 * 35, kOrder2Hexes = 51 * 36;

class Pass : public ::testing::Test {
 protected:
  Pass() : g(std::make_unique<GameState>()) {
    p.SetRandomSource(&rnd);
    p.SetBudget(500, 200000000);
    g->side = 1;
    g->pauseAfterComputerFire = 0;  // no waiting after a shown attack
    g->shieldsOff = 1;
    g->facingOff = 1;
  }
  // A unit with the values the steps, checks and resolution read.
  void Unit(int c, int r, int id, int range, int movesLeft, int attacksLeft) {
    g->viewMap(c, r, slot::unitId) = id;
    g->viewValues(c, r, slot::unitIdCopy) = id;
    g->viewValues(c, r, slot::strength) = 50;
    g->viewValues(c, r, slot::morale) = 50;
    g->viewValues(c, r, slot::orders) = 50;
    g->viewValues(c, r, slot::range) = range;
    g->viewValues(c, r, slot::movesLeft) = movesLeft;
    g->viewValues(c, r, slot::attacksLeft) = attacksLeft;
  }
  // Approach order 2 with a unit at (10, 10) finding an enemy: k = 2 there,
  // destination draws 1 and 1, and 31 step tries that cannot move it.
  static void ScriptOrder2ApproachAt10x10(ScriptedRandom& s) {
    s.Expect(1, 2, 2).ExpectRepeated(1, 4, 2, 10 * 36 + 10);
    s.Expect(1, 4, 2).Expect(1, 2, 1).Expect(1, 2, 1);
    s.ExpectRepeated(1, 4, 1, 31);
    s.ExpectRepeated(1, 4, 2, kOrder2Hexes - (10 * 36 + 11));
  }
  std::unique_ptr<GameState> g;
  HeadlessPlatform p;
  ScriptedRandom rnd;
};

TEST_F(Pass, EmptyWindowDrawsItsScanChoicesAndPresentsNothing) {
  struct Case {
    int d1, d2;
    size_t hexes;
    int thinkBefore, thinkAfter;
  };
  for (const Case& k : {Case{1, 1, kOrder1Hexes, 3, 4},
                        Case{1, 2, kOrder1Hexes, 8, 0},
                        Case{2, 0, kOrder2Hexes, 0, 1}}) {
    SCOPED_TRACE(k.d1 * 10 + k.d2);
    ScriptedRandom script;
    script.Expect(1, 2, k.d1).ExpectRepeated(1, 4, 1, k.hexes);
    if (k.d1 == 1) script.Expect(1, 2, k.d2);
    p.SetRandomSource(&script);
    g->thinkFrame = k.thinkBefore;
    g->aiPassDone = 0;
    p.PressKey(platform::vk::kM);
    ComputerTurnPass(*g, p);
    script.ExpectDone();
    EXPECT_EQ(p.FramesPresented(), 0);
    EXPECT_EQ(g->thinkFrame, k.thinkAfter);
    EXPECT_EQ(g->aiPassDone, 1);
    EXPECT_EQ(g->pauseAfterComputerFire, 1);
    EXPECT_EQ(p.ConsumeKeyPresses(platform::vk::kM), 0);
    EXPECT_EQ(g->msgLine1, "NOTHING TO DO....");
    EXPECT_EQ(g->msgLine5, "BUT NO ACTION");
    g->pauseAfterComputerFire = 0;
  }
  p.SetRandomSource(nullptr);
}

TEST_F(Pass, ApproachWalksNextToTheEnemyAndLaterHitsCostOneFrameEach) {
  Unit(10, 10, 60, 20, 5, 0);
  Unit(13, 12, 5, 20, 0, 0);
  // Order 1; k = 2 at (10, 10): destination (13 - 1, 12 - 1), reached by
  // column, column, row; then k = 1 where the walk ends, at (12, 11).
  rnd.Expect(1, 2, 1).ExpectRepeated(1, 4, 2, 10 * 35 + 10);
  rnd.Expect(1, 4, 2).Expect(1, 2, 2).Expect(1, 2, 2);
  rnd.Expect(1, 4, 1).Expect(1, 4, 1).Expect(1, 4, 4).ExpectRepeated(1, 4, 3, 28);
  rnd.ExpectRepeated(1, 4, 2, 24 + 35 + 11).Expect(1, 4, 1);
  rnd.ExpectRepeated(1, 4, 2, 23 + 37 * 35).Expect(1, 2, 1);
  ComputerTurnPass(*g, p);
  rnd.ExpectDone();
  EXPECT_EQ(g->viewMap(10, 10, slot::unitId), 0);
  EXPECT_EQ(g->viewMap(12, 11, slot::unitId), 60);
  EXPECT_EQ(g->viewValues(12, 11, slot::orders), 50 - 3 * 4);
  EXPECT_EQ(g->viewValues(12, 11, slot::movesLeft), 2);
  // 31 step frames, then the radius 2, 3 and 6 passes at (12, 11).
  EXPECT_EQ(p.FramesPresented(), 31 + 3);
  EXPECT_EQ(g->orderMode, 1);  // the pass leaves its last order standing
}

TEST_F(Pass, CloseAndRangeAttacksFollowTheUnitsRange) {
  struct Case {
    const char* name;
    int range, enemyCol, shots;
  };
  // Two attacks left: an enemy next to the unit is fired at in both attack
  // phases, one three columns away only in the range phase, and a range
  // below one hex fires at nothing; a negative one gives an empty box.
  for (const Case& k : {Case{"adjacent, range 20", 20, 11, 2},
                        Case{"three away, range 100", 100, 13, 1},
                        Case{"adjacent, range 10", 10, 11, 0},
                        Case{"adjacent, negative range", -40, 11, 0}}) {
    SCOPED_TRACE(k.name);
    g->viewMap.Fill(0);
    g->viewValues.Fill(0);
    Unit(10, 10, 60, k.range, 0, 2);
    Unit(k.enemyCol, 10, 5, 20, 0, 0);
    ScriptedRandom script;
    ScriptOrder2ApproachAt10x10(script);
    script.ExpectRepeated(1, 3, 1, static_cast<size_t>(k.shots));  // failures
    p.SetRandomSource(&script);
    const int framesBefore = p.FramesPresented();
    ComputerTurnPass(*g, p);
    script.ExpectDone();
    EXPECT_EQ(p.FramesPresented() - framesBefore, 31 + 25 * k.shots);
    EXPECT_EQ(g->viewMap(10, 10, slot::failedAttacks), k.shots);
    EXPECT_EQ(g->viewValues(10, 10, slot::attacksLeft), 2 - k.shots);
    g->pauseAfterComputerFire = 0;
  }
  p.SetRandomSource(nullptr);
}

TEST_F(Pass, ObjectivePhaseWalksOntoAnEmptyObjectiveAndTakesIt) {
  Unit(10, 10, 60, 20, 5, 0);
  g->viewMap(12, 10, slot::ground) = 12;
  g->viewMap(0, 10, slot::ground) = 12;  // column 0 is never looked at
  rnd.Expect(1, 2, 2).ExpectRepeated(1, 4, 2, kOrder2Hexes);
  rnd.Expect(1, 4, 1).Expect(1, 4, 1).ExpectRepeated(1, 4, 2, 29);
  ComputerTurnPass(*g, p);
  rnd.ExpectDone();
  EXPECT_EQ(g->viewMap(12, 10, slot::unitId), 60);
  EXPECT_EQ(g->viewMap(12, 10, slot::ground), 13);
  EXPECT_EQ(g->viewMap(0, 10, slot::ground), 12);
  EXPECT_EQ(p.FramesPresented(), 31);
}

}  // namespace
}  // namespace game
