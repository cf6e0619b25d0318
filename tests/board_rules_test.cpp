// The two rules every drawn frame applies, and the hero score.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>

#include "board/board.h"

namespace game {
namespace {

// Every slot of a hex gets a value of its own, so a slot cleared or kept by
// mistake shows.
void FillHex(GameState& g, int c, int r, int strength) {
  // Board slots are filled with 100+k and value slots with 200+k, so after a call each slot reads
  // either its own filler value (kept) or 0 (cleared), and a mix-up between slots shows as a wrong
  // number.
  for (int k = 0; k < kViewMapSlots; ++k) g.viewMap(c, r, k) = 100 + k;
  for (int k = 0; k < kViewValueSlots; ++k) g.viewValues(c, r, k) = 200 + k;
  // Strength is written after the filler so it replaces 200+strength; the tests below read this
  // value as what decides between a dead unit and a living one.
  g.viewValues(c, r, slot::strength) = strength;
}

TEST(SweepDeadUnits, ClearsExactlyTheUnitSlotsOfADeadUnit) {
  // Only ground and board slots 25 to 31 keep their values on a dead hex; every other board slot
  // is expected to be 0, except the shield range, which is expected to be 4.
  const std::set<int> mapKept = {slot::ground, 25, 26, 27, 28, 29, 30, 31};
  const std::set<int> valueKept = {slot::groundCopy, 30};
  // Window corners and a margin hex; strengths at and beyond the edge.
  const struct {
    // Strengths 0, -5 and INT_MIN are all swept, so a hex counts as dead at zero or below, and the
    // extreme negative value needs no special case.
    int c, r, strength;
  } cases[] = {{0, 0, 0}, {47, 32, -5}, {50, 35, INT_MIN}, {48, 3, 0}};
  for (const auto& t : cases) {
    auto g = std::make_unique<GameState>();
    FillHex(*g, t.c, t.r, t.strength);
    SweepDeadUnits(*g);
    for (int k = 0; k < kViewMapSlots; ++k) {
      int want = mapKept.count(k) ? 100 + k : 0;
      // The shield slots from shieldBottom to shieldRight are expected to be 4 after the sweep,
      // not 0 and not their filler value.
      if (k >= slot::shieldBottom && k <= slot::shieldRight) want = 4;
      EXPECT_EQ(g->viewMap(t.c, t.r, k), want)
          << "board slot " << k << " at " << t.c << "," << t.r;
    }
    for (int k = 0; k < kViewValueSlots; ++k) {
      const int want = valueKept.count(k) ? 200 + k : 0;
      EXPECT_EQ(g->viewValues(t.c, t.r, k), want)
          << "value slot " << k << " at " << t.c << "," << t.r;
    }
  }
}

// A hex with strength 1 keeps every slot, so one point of strength is enough to count as alive.
TEST(SweepDeadUnits, LeavesLivingUnitsAndErasedBoardLayersAlone) {
  auto g = std::make_unique<GameState>();
  FillHex(*g, 3, 4, 1);
  // The editor's erase empties the board layer only; strength stays.
  g->viewValues(9, 9, slot::strength) = 40;
  // Every other hex is empty with strength 0: its shields become 4.
  for (int c = 0; c < kViewCols; ++c)
    for (int r = 0; r < kViewRows; ++r)
      if (!(c == 3 && r == 4) && !(c == 9 && r == 9))
        g->viewMap(c, r, slot::shieldTop) = 0;
  SweepDeadUnits(*g);
  for (int k = 0; k < kViewMapSlots; ++k) {
    EXPECT_EQ(g->viewMap(3, 4, k), 100 + k) << k;
    // Hex (9,9) has strength 40 but an empty board layer; it stays all zero, so its shields are
    // not set to 4, and its strength is kept.
    EXPECT_EQ(g->viewMap(9, 9, k), 0) << k;
  }
  EXPECT_EQ(g->viewValues(9, 9, slot::strength), 40);
  // A hex with strength 0 and nothing on it still counts as dead, so its shieldTop of 0 is set to
  // 4; (50,0) shows the sweep reaches column 50.
  EXPECT_EQ(g->viewMap(20, 20, slot::shieldTop), 4);
  EXPECT_EQ(g->viewMap(50, 0, slot::shieldTop), 4);
}

// Taken together, the cases show that ground 12 becomes 13 only when the id copy is between 51 and
// 98, and ground 13 becomes 12 only when it is between 2 and 48; grounds 11 and 14 never change.
TEST(HandOverObjectives, ChangesHandsOnlyUnderTheOrdinaryUnits) {
  const struct {
    int ground, idCopy, want;
  } cases[] = {
      {12, 51, 13}, {12, 98, 13}, {12, 99, 12},  {12, 50, 12}, {12, 49, 12},
      {12, 2, 12},  {12, 0, 12},  {12, -60, 12}, {13, 2, 12},  {13, 48, 12},
      {13, 1, 13},  {13, 49, 13}, {13, 50, 13},  {13, 75, 13}, {13, 0, 13},
      {11, 60, 11}, {14, 5, 14},
  };
  for (const auto& t : cases) {
    for (auto [c, r] : {std::pair{0, 0}, {47, 32}, {50, 35}}) {
      auto g = std::make_unique<GameState>();
      g->viewMap(c, r, slot::ground) = t.ground;
      g->viewValues(c, r, slot::unitIdCopy) = t.idCopy;
      HandOverObjectives(*g);
      EXPECT_EQ(g->viewMap(c, r, slot::ground), t.want)
          << "ground " << t.ground << " under id " << t.idCopy << " at " << c
          << "," << r;
    }
  }
}

// Hex (4,4) has unitId 60 but an id copy of 0, so it stays 12; hex (5,4) has only an id copy of 7,
// which turns 13 into 12.
TEST(HandOverObjectives, ReadsTheIdCopyNotTheBoardId) {
  auto g = std::make_unique<GameState>();
  // A chit placed by the editor changes unitId alone until its dial page.
  g->viewMap(4, 4, slot::ground) = 12;
  g->viewMap(4, 4, slot::unitId) = 60;
  g->viewMap(5, 4, slot::ground) = 13;
  g->viewValues(5, 4, slot::unitIdCopy) = 7;
  HandOverObjectives(*g);
  EXPECT_EQ(g->viewMap(4, 4, slot::ground), 12);
  EXPECT_EQ(g->viewMap(5, 4, slot::ground), 12);
}

// The cases fit a score of 3 per kill plus 2 per hit, minus 2 per failed attack and 3 per hit
// received, plus 2 per shield held. For example, 1 kill and 4 hits gives 3+8=11.
TEST(HeroScore, WeighsTheRecordAndTheShieldsWhileShieldsAreOn) {
  const struct {
    int kills, hits, failed, received, held, shieldsOff, want;
  } cases[] = {
      {2, 2, 0, 0, 0, 0, 10},  {1, 4, 0, 0, 0, 0, 11}, {4, 0, 1, 0, 0, 0, 10},
      {4, 0, 0, 1, 0, 0, 9},   {0, 0, 0, 0, 6, 0, 12}, {0, 0, 0, 0, 6, 1, 0},
      {0, 0, 5, 5, 0, 1, -25},
  };
  for (const auto& t : cases) {
    auto g = std::make_unique<GameState>();
    g->viewMap(7, 8, slot::totalKills) = t.kills;
    g->viewMap(7, 8, slot::scoredHits) = t.hits;
    g->viewMap(7, 8, slot::failedAttacks) = t.failed;
    g->viewMap(7, 8, slot::hitsReceived) = t.received;
    g->viewMap(7, 8, slot::shieldsHeld) = t.held;
    // With shieldsOff set, held shields add nothing: 6 held gives 12 with the flag at 0 and 0 with
    // it at 1.
    g->shieldsOff = t.shieldsOff;
    EXPECT_EQ(HeroScore(*g, 7, 8), t.want)
        << t.kills << " " << t.hits << " " << t.failed << " " << t.received
        << " " << t.held << " off " << t.shieldsOff;
  }
}

TEST(HeroScore, HugeCountersFromAFileSaturate) {
  auto g = std::make_unique<GameState>();
  for (int k : {slot::totalKills, slot::scoredHits, slot::shieldsHeld})
    g->viewMap(1, 1, k) = INT_MAX;
  // With three INT_MAX counters, the weighted sum would overflow int, so the score is expected to
  // stop at INT_MAX.
  EXPECT_EQ(HeroScore(*g, 1, 1), INT_MAX);
  g->viewMap(2, 1, slot::hitsReceived) = INT_MAX;
  g->viewMap(2, 1, slot::failedAttacks) = INT_MAX;
  EXPECT_EQ(HeroScore(*g, 2, 1), INT_MIN);
  g->viewMap(3, 1, slot::totalKills) = INT_MIN;
  g->viewMap(3, 1, slot::hitsReceived) = INT_MAX;
  // A kill count of INT_MIN combined with INT_MAX hits received is expected to give INT_MIN, so
  // saturation also holds for negative counters.
  EXPECT_EQ(HeroScore(*g, 3, 1), INT_MIN);
  // The world's counters weigh the same, for the battle report.
  g->worldMap(140, 100, slot::totalKills) = 4;
  // Four kills on the world map give 3*4=12, the same weight as on the view.
  EXPECT_EQ(HeroScoreAt(g->worldMap, 140, 100, 0), 12);
}

}  // namespace
}  // namespace game
