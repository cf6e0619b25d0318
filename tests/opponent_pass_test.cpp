// The computer's pass over one window: its draws, its four phases and the
// frames it presents, on small fixtures with a scripted random source.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "opponent/opponent.h"
#include "platform/headless.h"
#include "platform/test_random.h"

namespace game {
namespace {

using platform::HeadlessPlatform;
using platform::ScriptedRandom;
using Draws = std::vector<ScriptedRandom::Draw>;
using Hex = std::pair<int, int>;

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
  // The draws of a pass up to the end of the approach: d1 (approach order
  // 1 or 2), a k at every unit hex of the order's scan, with `at` giving
  // the draws of the hexes where a unit finds something, then d2 after
  // order 1. Scan set 2 follows order 2, or d2 = 2.
  static void ScriptApproach(ScriptedRandom& s, int order, int d2,
                             const std::map<Hex, Draws>& at = {}) {
    s.Expect(1, 2, order);
    const int cols = order == 1 ? 50 : 51, rows = order == 1 ? 35 : 36;
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) {
        const auto it = at.find({c, r});
        if (it == at.end()) {
          s.Expect(1, 4, 3);
          continue;
        }
        for (const auto& d : it->second) s.Expect(d.lo, d.hi, d.value);
      }
    if (order == 1) s.Expect(1, 2, d2);
  }
  // The 31 step tries of a move order.
  static Draws StepTries() {
    Draws d;
    for (int i = 0; i < 31; ++i) d.push_back({1, 4, 1 + i % 4});
    return d;
  }
  // k at a unit hex, then its move order: the destination column (1 is
  // one right of the enemy) and row (2 is one above it) and the tries.
  static Draws ApproachOrder(int k) {
    Draws d = {{1, 4, k}, {1, 2, 1}, {1, 2, 2}};
    const Draws tries = StepTries();
    d.insert(d.end(), tries.begin(), tries.end());
    return d;
  }
  // One pass with the script on a platform of its own: a frame budget for
  // each case of a table. Returns the frames the pass presented.
  int RunPass(ScriptedRandom& script) {
    HeadlessPlatform hp;
    hp.SetBudget(500, 200000000);
    hp.SetRandomSource(&script);
    EXPECT_NO_THROW(ComputerTurnPass(*g, hp));
    EXPECT_NO_THROW(script.ExpectDone());
    return hp.FramesPresented();
  }
  // A hit that goes through: the roll, then strength and morale losses.
  static void ScriptHit(ScriptedRandom& s) {
    s.Expect(1, 3, 2).Expect(5, 25, 7).Expect(5, 25, 9);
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
  for (const Case& k :
       {Case{1, 1, kOrder1Hexes, 3, 4}, Case{1, 2, kOrder1Hexes, 8, 0},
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
  rnd.Expect(1, 4, 1).Expect(1, 4, 1).Expect(1, 4, 4).ExpectRepeated(1, 4, 3,
                                                                     28);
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
  // Met again where the unit stands after its walk, which has had its
  // order: passed over without a frame.
  g->viewMap(16, 10, slot::ground) = 12;
  rnd.Expect(1, 2, 2).ExpectRepeated(1, 4, 2, kOrder2Hexes);
  rnd.Expect(1, 4, 1).Expect(1, 4, 1).ExpectRepeated(1, 4, 2, 29);
  ComputerTurnPass(*g, p);
  rnd.ExpectDone();
  EXPECT_EQ(g->viewMap(12, 10, slot::unitId), 60);
  EXPECT_EQ(g->viewMap(12, 10, slot::ground), 13);
  EXPECT_EQ(g->viewMap(0, 10, slot::ground), 12);
  EXPECT_EQ(g->viewMap(16, 10, slot::ground), 12);
  EXPECT_EQ(p.FramesPresented(), 31);
}

// A unit that cannot move walks its first move order nowhere, so the
// target of that order names the enemy its scan met first: one column
// right of it and one row above. A target outside the window is not
// clicked: the target stays where it was, (0, 0).
TEST_F(Pass, ApproachTakesTheFirstEnemyOfItsScanOrder) {
  const std::vector<Hex> corners = {{18, 13}, {18, 17}, {22, 13}, {22, 17}};
  // One row and column off, two off and five off, the nearest lowest.
  const std::vector<Hex> rings = {{19, 14}, {22, 17}, {25, 20}};
  const std::vector<Hex> marginColumn = {{48, 20}}, marginRow = {{20, 33}};
  // Scanned columns up, the hex in column 0 or row 0 would come first.
  const std::vector<Hex> nearColumn0 = {{0, 15}, {1, 13}},
                         nearRow0 = {{15, 0}, {16, 1}};
  struct Case {
    const char* name;
    int order, k;
    const std::vector<Hex>* enemies;
    Hex first;
    Hex unit = {20, 15};
  };
  // clang-format off
  const Case cases[] = {
      {"order 1, k 1: radius 3 before 6, down", 1, 1, &corners, {22, 17}},
      {"order 1, k 2: up, up", 1, 2, &corners, {18, 13}},
      {"order 1, k 3: columns up, rows down", 1, 3, &corners, {18, 17}},
      {"order 1, k 4: columns down, rows up", 1, 4, &corners, {22, 13}},
      {"order 2, k 1: up, up", 2, 1, &corners, {18, 13}},
      {"order 2, k 2: down, down", 2, 2, &corners, {22, 17}},
      {"order 2, k 3: columns down, rows up", 2, 3, &corners, {22, 13}},
      {"order 2, k 4: columns up, rows down", 2, 4, &corners, {18, 17}},
      {"order 1, k 1: radius 2 first", 1, 1, &rings, {19, 14}},
      {"order 2, k 1: radius 2 first", 2, 1, &rings, {19, 14}},
      {"the box takes margin column 48", 1, 2, &marginColumn, {48, 20},
       {44, 20}},
      {"the box takes margin row 33", 2, 2, &marginRow, {20, 33}, {20, 29}},
      {"column 0 never looked at", 1, 2, &nearColumn0, {1, 13}, {2, 15}},
      {"row 0 never looked at", 2, 4, &nearRow0, {16, 1}, {15, 2}},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g->viewMap.Fill(0);
    g->viewValues.Fill(0);
    g->tgtCol = g->tgtRow = 0;
    Unit(k.unit.first, k.unit.second, 60, 20, 0, 0);
    for (auto [c, r] : *k.enemies) Unit(c, r, 5, 20, 0, 0);
    ScriptedRandom script;
    ScriptApproach(script, k.order, 1, {{k.unit, ApproachOrder(k.k)}});
    RunPass(script);
    const Hex dest(k.first.first + 1, k.first.second - 1);
    const bool clickable =
        dest.first < kWindowCols && dest.second < kWindowRows;
    EXPECT_EQ(Hex(g->tgtCol, g->tgtRow), clickable ? dest : Hex(0, 0));
  }
}

// A unit that cannot move and one enemy: the first pass that finds the
// enemy gives the order and its 31 frames, every later pass that finds it
// again one frame. With k = 1 the passes have radius 2, 3 and 6, so an
// enemy 1, 2 and 3 to 5 columns or rows off costs 33, 32 and 31 frames;
// with k = 2 the one pass of radius 6 finds it up to 5 off.
TEST_F(Pass, ApproachPassesFindAnEnemyUpToOneLessThanTheirRadius) {
  struct Case {
    Hex offset;
    int framesK1, framesK2;
  };
  // clang-format off
  const Case cases[] = {
      {{1, 1}, 33, 31},   {{-1, 0}, 33, 31},  {{0, -1}, 33, 31},
      {{2, 0}, 32, 31},   {{0, 2}, 32, 31},   {{-2, -2}, 32, 31},
      {{3, 0}, 31, 31},   {{-3, 3}, 31, 31},  {{0, -3}, 31, 31},
      {{4, -4}, 31, 31},  {{5, 5}, 31, 31},   {{-5, 0}, 31, 31},
      {{6, 0}, 0, 0},     {{0, -6}, 0, 0},    {{-6, 6}, 0, 0},
  };
  // clang-format on
  const Hex unit = {20, 15};
  for (const Case& k : cases) {
    for (int order : {1, 2}) {
      for (int kDraw : {1, 2}) {
        SCOPED_TRACE(testing::Message()
                     << "offset " << k.offset.first << "," << k.offset.second
                     << " order " << order << " k " << kDraw);
        g->viewMap.Fill(0);
        g->viewValues.Fill(0);
        Unit(unit.first, unit.second, 60, 20, 0, 0);
        Unit(unit.first + k.offset.first, unit.second + k.offset.second, 5, 20,
             0, 0);
        const int frames = kDraw == 1 ? k.framesK1 : k.framesK2;
        ScriptedRandom script;
        ScriptApproach(
            script, order, 1,
            {{unit, frames > 0 ? ApproachOrder(kDraw) : Draws{{1, 4, kDraw}}}});
        EXPECT_EQ(RunPass(script), frames);
      }
    }
  }
}

// Units with one attack each and no moves: the first enemy of the scan is
// hit (its hitsReceived), or the first unit of the scan kills the enemy
// of strength 5 before the other comes to it (its scoredHits).
TEST_F(Pass, AttackPhasesFireInTheirScanOrder) {
  struct Case {
    const char* name;
    int order, d2;
    std::vector<Hex> units, enemies;
    int range, enemyStrength;
    Hex first;  // the enemy hit, or the unit that scores
    bool firstIsUnit;
  };
  // clang-format off
  const Case cases[] = {
      // close attack: candidates columns up in both sets, rows up in set 1
      // and down in set 2
      {"close, set 1, candidate rows up", 1, 1, {{20, 15}}, {{20, 14}, {20, 16}},
       20, 50, {20, 14}, false},
      {"close, set 2, candidate rows down", 2, 0, {{20, 15}},
       {{20, 14}, {20, 16}}, 20, 50, {20, 16}, false},
      {"close, set 1, candidate columns up", 1, 1, {{20, 15}},
       {{19, 15}, {21, 15}}, 20, 50, {19, 15}, false},
      {"close, set 2, candidate columns up", 1, 2, {{20, 15}},
       {{19, 15}, {21, 15}}, 20, 50, {19, 15}, false},
      // close attack: unit hexes up in set 1, down in set 2
      {"close, set 1, unit columns up", 1, 1, {{19, 15}, {21, 15}},
       {{20, 15}}, 20, 5, {19, 15}, true},
      {"close, set 2, unit columns down", 2, 0, {{19, 15}, {21, 15}},
       {{20, 15}}, 20, 5, {21, 15}, true},
      {"close, set 1, unit rows up", 1, 1, {{20, 14}, {20, 16}}, {{20, 15}},
       20, 5, {20, 14}, true},
      {"close, set 2, unit rows down", 1, 2, {{20, 14}, {20, 16}}, {{20, 15}},
       20, 5, {20, 16}, true},
      // range attack, beyond the approach's reach: candidates columns down
      // in both sets, rows down in set 1 and up in set 2
      {"range, set 1, candidate columns down", 1, 1, {{20, 15}},
       {{12, 15}, {28, 15}}, 200, 50, {28, 15}, false},
      {"range, set 2, candidate columns down", 2, 0, {{20, 15}},
       {{12, 15}, {28, 15}}, 200, 50, {28, 15}, false},
      {"range, set 1, candidate rows down", 1, 1, {{20, 15}},
       {{20, 7}, {20, 23}}, 200, 50, {20, 23}, false},
      {"range, set 2, candidate rows up", 1, 2, {{20, 15}},
       {{20, 7}, {20, 23}}, 200, 50, {20, 7}, false},
      // range attack: unit hexes columns up, rows up in both sets
      {"range, set 1, unit columns up", 1, 1, {{12, 15}, {28, 15}},
       {{20, 15}}, 200, 5, {12, 15}, true},
      {"range, set 2, unit columns up", 2, 0, {{12, 15}, {28, 15}},
       {{20, 15}}, 200, 5, {12, 15}, true},
      {"range, set 1, unit rows up", 1, 1, {{20, 7}, {20, 23}}, {{20, 15}},
       200, 5, {20, 7}, true},
      {"range, set 2, unit rows up", 1, 2, {{20, 7}, {20, 23}}, {{20, 15}},
       200, 5, {20, 7}, true},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g->viewMap.Fill(0);
    g->viewValues.Fill(0);
    g->pauseAfterComputerFire = 0;  // the pass leaves it 1
    for (auto [c, r] : k.units) Unit(c, r, 60, k.range, 0, 1);
    for (auto [c, r] : k.enemies) {
      Unit(c, r, 5, 20, 0, 0);
      g->viewValues(c, r, slot::strength) = k.enemyStrength;
    }
    // Enemies next to a unit give it an approach order; far ones do not.
    std::map<Hex, Draws> approach;
    if (k.range == 20)
      for (const Hex& u : k.units) approach[u] = ApproachOrder(2);
    ScriptedRandom script;
    ScriptApproach(script, k.order, k.d2, approach);
    ScriptHit(script);
    RunPass(script);
    const auto& list = k.firstIsUnit ? k.units : k.enemies;
    const int counter = k.firstIsUnit ? slot::scoredHits : slot::hitsReceived;
    for (auto [c, r] : list) {
      EXPECT_EQ(g->viewMap(c, r, counter), Hex(c, r) == k.first ? 1 : 0)
          << c << "," << r;
    }
  }
}

// The range attack's box runs from column 1 and row 1 to the margin's
// column 49 and row 34: an enemy in column 0 or row 0 is never looked at,
// so the unit is not even selected; one in the margin brings the unit's
// select click, while the target click off the window does nothing, so
// no shot is fired.
TEST_F(Pass, RangeAttackBoxRunsFromColumn1AndRow1ToColumn49AndRow34) {
  struct Case {
    const char* name;
    Hex unit, enemy;
    bool selected;
  };
  for (const Case& k : {Case{"column 49", {40, 10}, {49, 10}, true},
                        Case{"row 34", {20, 25}, {20, 34}, true},
                        Case{"column 0", {8, 10}, {0, 10}, false},
                        Case{"row 0", {20, 8}, {20, 0}, false}}) {
    SCOPED_TRACE(k.name);
    g->viewMap.Fill(0);
    g->viewValues.Fill(0);
    g->selCol = g->selRow = 0;
    Unit(k.unit.first, k.unit.second, 60, 200, 0, 1);
    Unit(k.enemy.first, k.enemy.second, 5, 20, 0, 0);
    ScriptedRandom script;
    ScriptApproach(script, 1, 1);  // beyond the approach's reach
    RunPass(script);
    EXPECT_EQ(Hex(g->selCol, g->selRow), k.selected ? k.unit : Hex(0, 0));
    EXPECT_EQ(g->viewMap(k.unit.first, k.unit.second, slot::selectedMark),
              k.selected ? 1 : 0);
    EXPECT_EQ(g->viewValues(k.unit.first, k.unit.second, slot::attacksLeft), 1);
  }
}

// One unit that cannot move and empty objectives: its one order goes to
// the first the scan meets, columns and rows up in set 1, down in set 2,
// within 15 columns and rows; the order takes its 31 step tries. An
// objective in the margin (column 48, row 33) is found too, but the click
// there does nothing: the target stays where it was, (0, 0).
TEST_F(Pass, ObjectivePhaseOrdersTheUnitToTheFirstObjectiveOfItsScan) {
  struct Case {
    const char* name;
    int order, d2;
    Hex unit;
    std::vector<Hex> objectives;
    bool ordered;
    Hex target;
    std::vector<Hex> enemies = {};  // standing on objectives, out of reach
    int id = 60;
  };
  // clang-format off
  const Case cases[] = {
      {"set 1, columns up", 1, 1, {20, 15}, {{17, 18}, {23, 12}}, true,
       {17, 18}},
      {"set 2, columns down", 2, 0, {20, 15}, {{17, 18}, {23, 12}}, true,
       {23, 12}},
      {"set 1, rows up", 1, 1, {20, 15}, {{20, 12}, {20, 18}}, true, {20, 12}},
      {"set 2, rows down", 1, 2, {20, 15}, {{20, 12}, {20, 18}}, true,
       {20, 18}},
      {"15 columns off", 1, 1, {20, 15}, {{35, 15}}, true, {35, 15}},
      {"16 columns off", 1, 1, {20, 15}, {{36, 15}}, false, {0, 0}},
      {"15 rows off", 2, 0, {20, 15}, {{20, 30}}, true, {20, 30}},
      {"16 rows off", 2, 0, {20, 15}, {{20, 31}}, false, {0, 0}},
      {"margin column 48", 1, 1, {40, 15}, {{48, 15}}, true, {0, 0}},
      {"margin row 33", 1, 1, {20, 25}, {{20, 33}}, true, {0, 0}},
      {"column 0 never looked at", 1, 1, {3, 15}, {{0, 15}}, false, {0, 0}},
      {"row 0 never looked at", 2, 0, {20, 3}, {{20, 0}}, false, {0, 0}},
      {"set 1, an enemy's objective passed over", 1, 1, {20, 15},
       {{12, 15}, {28, 15}}, true, {28, 15}, {{12, 15}}},
      {"set 2, an enemy's objective passed over", 2, 0, {20, 15},
       {{28, 15}, {12, 15}}, true, {12, 15}, {{28, 15}}},
      {"the leader's own objective hex", 1, 1, {20, 15}, {{20, 15}}, false,
       {0, 0}, {}, 99},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g->viewMap.Fill(0);
    g->viewValues.Fill(0);
    g->tgtCol = g->tgtRow = 0;
    Unit(k.unit.first, k.unit.second, k.id, 20, 0, 0);
    for (const Hex& h : k.objectives)
      g->viewMap(h.first, h.second, slot::ground) = 12;
    for (auto [c, r] : k.enemies) Unit(c, r, 5, 20, 0, 0);
    ScriptedRandom script;
    ScriptApproach(script, k.order, k.d2);
    if (k.ordered)
      for (const auto& d : StepTries()) script.Expect(d.lo, d.hi, d.value);
    RunPass(script);
    EXPECT_EQ(Hex(g->tgtCol, g->tgtRow), k.target);
  }
}

// The objective phase begins with every mark cleared: a unit that had an
// approach order gets its objective order too, in either scan set.
TEST_F(Pass, AnApproachOrderLeavesTheUnitFreeForAnObjective) {
  for (int order : {1, 2}) {
    SCOPED_TRACE(order);
    g->viewMap.Fill(0);
    g->viewValues.Fill(0);
    g->tgtCol = g->tgtRow = 0;
    Unit(20, 15, 60, 20, 0, 0);
    Unit(23, 15, 5, 20, 0, 0);
    g->viewMap(17, 15, slot::ground) = 12;
    ScriptedRandom script;
    ScriptApproach(script, order, 1, {{{20, 15}, ApproachOrder(2)}});
    for (const auto& d : StepTries()) script.Expect(d.lo, d.hi, d.value);
    EXPECT_EQ(RunPass(script), 31 + 31);
    EXPECT_EQ(Hex(g->tgtCol, g->tgtRow), Hex(17, 15));
  }
}

// Two units that can move and one objective between them: the first unit
// of the scan, columns up and then rows up in either scan set, walks onto
// it and takes it, and the other then finds no objective to go to.
TEST_F(Pass, ObjectivePhaseGivesTheObjectiveToTheFirstUnitOfItsScan) {
  struct Case {
    const char* name;
    int order, d2;
    Hex first, second;
  };
  const Hex objective = {20, 15};
  // clang-format off
  const Case cases[] = {
      {"set 1, columns up", 1, 1, {18, 15}, {22, 15}},
      {"set 2, columns up", 2, 0, {18, 15}, {22, 15}},
      {"set 1, rows up", 1, 1, {20, 13}, {20, 17}},
      {"set 2, rows up", 1, 2, {20, 13}, {20, 17}},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g->viewMap.Fill(0);
    g->viewValues.Fill(0);
    Unit(k.first.first, k.first.second, 60, 20, 5, 0);
    Unit(k.second.first, k.second.second, 70, 20, 5, 0);
    g->viewMap(objective.first, objective.second, slot::ground) = 12;
    ScriptedRandom script;
    ScriptApproach(script, k.order, k.d2);
    for (const auto& d : StepTries()) script.Expect(d.lo, d.hi, d.value);
    RunPass(script);
    EXPECT_EQ(g->viewMap(objective.first, objective.second, slot::unitId), 60);
    EXPECT_EQ(g->viewMap(objective.first, objective.second, slot::ground), 13);
    EXPECT_EQ(g->viewMap(k.second.first, k.second.second, slot::unitId), 70);
  }
}

}  // namespace
}  // namespace game
