// A scripted game through the real main loop on the headless platform:
// select, move four hexes, attack, END TURN.
#include "orders_support.h"
#include "shell/shell.h"

namespace orders_test {
namespace {

class ScriptedGameTest : public OrdersTest {
 protected:
  void SetUp() override {
    p.SetRandomSource(nullptr);
    p.SeedRandomGenerator(20240601);
    PutWorld(4, 10, Unit{.id = 5, .range = 60, .moves = 6, .orders = 100});
    // Facing the attack from above, so every hit is a front hit.
    PutWorld(4, 16, Unit{.id = 60, .strength = 200, .range = 20,
                         .facing = 270});
    game::ResetGameState(g);
    game::InitViewMargins(g);
    game::LoadWindow(g);
  }
  // Clicks (x, y) in the next pass.
  void ClickNext(int x, int y, int button) {
    p.ClickAt(p.FramesPresented(), x, y, button);
  }
  // Runs passes until `done` holds; false when the budget runs out.
  template <typename F>
  bool RunUntil(F done, int passes) {
    for (int i = 0; i < passes; ++i) {
      game::RunMainLoopPass(g, p);
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(ScriptedGameTest, SelectMoveAttackEndTurn) {
  game::RunMainLoopPass(g, p);
  ClickNext(115, 230, 1);  // the unit at (4, 10)
  game::RunMainLoopPass(g, p);
  EXPECT_EQ(g.msgLine1, "UNIT IS SELECTED.");
  ClickNext(115, 310, 2);  // four hexes down
  ASSERT_TRUE(RunUntil([&] { return g.viewMap(4, 14, slot::unitId) == 5; },
                       600));
  EXPECT_EQ(g.msgLine1, "UNIT MOVED..........");
  EXPECT_EQ(g.viewMap(4, 10, slot::unitId), 0);
  EXPECT_EQ(g.viewValues(4, 14, slot::movesLeft), 2);
  EXPECT_EQ(g.viewValues(4, 14, slot::orders), 84);
  game::RunMainLoopPass(g, p);  // the selection handler writes it back
  EXPECT_EQ(g.worldMap(4, 14, slot::unitId), 5);
  EXPECT_EQ(g.worldMap(4, 10, slot::unitId), 0);

  ClickNext(115, 350, 2);  // the enemy at (4, 16)
  game::RunMainLoopPass(g, p);
  EXPECT_EQ(g.orderMode, 0);
  EXPECT_EQ(g.viewValues(4, 14, slot::attacksLeft), 0);
  EXPECT_EQ(g.viewValues(4, 14, slot::orders), 74);
  EXPECT_EQ(g.showFireLine, 1);
  const int hits = g.viewMap(4, 16, slot::hitsReceived),
            held = g.viewMap(4, 16, slot::shieldsHeld),
            failed = g.viewMap(4, 14, slot::failedAttacks);
  EXPECT_EQ(hits + held + failed, 1) << g.msgLine3;
  EXPECT_TRUE(g.msgLine1 == "ATTACK RESULT" || g.msgLine1 == "RESULT" ||
              g.msgLine1 == "ATTACK RESULT...")
      << g.msgLine1;

  ClickNext(950, 750, 1);  // END TURN
  game::RunMainLoopPass(g, p);
  EXPECT_EQ(g.side, 1);
  EXPECT_EQ(g.turnNumber, 1);
  EXPECT_EQ(g.msgLine1, "TURN ENDED....");
  EXPECT_EQ(g.viewValues(4, 14, slot::attacksLeft), 1);
  EXPECT_EQ(g.viewValues(4, 14, slot::movesLeft), 6);
  EXPECT_EQ(g.lastFriendlyUnits, 1);
  EXPECT_EQ(g.lastEnemyUnits, 1);
}

}  // namespace
}  // namespace orders_test
