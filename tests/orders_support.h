// Fixture of the orders and combat tests: a game, the headless platform and
// a scripted random source that fails on a missing, wrong or leftover draw.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "orders/orders.h"
#include "platform/headless.h"
#include "platform/test_random.h"
#include "shell/game_state.h"

namespace orders_test {

using game::GameState;
using game::HexTable;
namespace slot = game::slot;

struct Unit {
  int id = 5;
  int strength = 50, armour = 0, range = 60, antiArmour = 0, morale = 50;
  int moves = 6, attacks = 1, orders = 100;
  int facing = 90;
};

using Panel = std::array<std::string, 5>;

inline Panel PanelOf(const GameState& g) {
  return {g.msgLine1, g.msgLine2, g.msgLine3, g.msgLine4, g.msgLine5};
}

// Writes a unit into a board and a value layer (view or world).
inline void PutUnit(HexTable& map, HexTable& values, int c, int r,
                    const Unit& u) {
  map(c, r, slot::unitId) = u.id;
  values(c, r, slot::unitIdCopy) = u.id;
  values(c, r, slot::strength) = u.strength;
  values(c, r, slot::armour) = u.armour;
  values(c, r, slot::range) = u.range;
  values(c, r, slot::antiArmour) = u.antiArmour;
  values(c, r, slot::morale) = u.morale;
  values(c, r, slot::movesLeft) = u.moves;
  values(c, r, slot::maxMoves) = u.moves;
  values(c, r, slot::attacksLeft) = u.attacks;
  values(c, r, slot::maxAttacks) = u.attacks;
  values(c, r, slot::orders) = u.orders;
  map(c, r, slot::facing) = u.facing;
  for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k)
    map(c, r, k) = 4;
}

class OrdersTest : public ::testing::Test {
 protected:
  OrdersTest() : g_(std::make_unique<GameState>()), g(*g_) {
    p.SetRandomSource(&rnd);
    p.SetBudget(2000, 50000000);
    game::InitViewMargins(g);
  }
  ~OrdersTest() override { p.SetRandomSource(nullptr); }
  void TearDown() override {
    EXPECT_NO_THROW(rnd.ExpectDone()) << "scripted draws left over";
  }

  void Put(int c, int r, const Unit& u) {
    PutUnit(g.viewMap, g.viewValues, c, r, u);
  }
  void PutWorld(int c, int r, const Unit& u) {
    PutUnit(g.worldMap, g.worldValues, c, r, u);
  }
  int& Map(int c, int r, int k) { return g.viewMap(c, r, k); }
  int& Val(int c, int r, int k) { return g.viewValues(c, r, k); }
  int& WMap(int c, int r, int k) { return g.worldMap(c, r, k); }
  int& WVal(int c, int r, int k) { return g.worldValues(c, r, k); }

  // The order state a select click leaves, without the mouse.
  void Select(int c, int r) {
    game::SelectClickHex(
        g, p, c, r,
        {.selectMovesTarget = true, .editorBrush = false, .selectPanel = 0});
  }
  // Select (c, r) and target (tc, tr), as the player's two clicks do.
  void Order(int c, int r, int tc, int tr) {
    Select(c, r);
    game::TargetClickHex(g, tc, tr);
  }

  int SelectedMarksInWindow() {
    int n = 0;
    for (int c = 0; c < game::kWindowCols; ++c)
      for (int r = 0; r < game::kWindowRows; ++r)
        n += Map(c, r, slot::selectedMark) == 1;
    return n;
  }

  std::unique_ptr<GameState> g_;
  GameState& g;
  platform::HeadlessPlatform p;
  platform::ScriptedRandom rnd;
};

}  // namespace orders_test
