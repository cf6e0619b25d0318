// A scripted game through the real main loop on the headless platform:
// select, move four hexes, attack, END TURN.
#include "orders_support.h"
#include "shell/shell.h"
#include "tests/built_folders.h"

namespace orders_test {
namespace {

class ScriptedGameTest : public OrdersTest {
 protected:
  void SetUp() override {
    p.SetRandomSource(nullptr);
    p.SeedRandomGenerator(20240601);
    PutWorld(4, 10, Unit{.id = 5, .range = 60, .moves = 6, .orders = 100});
    // Facing the attack from above, so every hit is a front hit.
    PutWorld(4, 16,
             Unit{.id = 60, .strength = 200, .range = 20, .facing = 270});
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
  ASSERT_TRUE(
      RunUntil([&] { return g.viewMap(4, 14, slot::unitId) == 5; }, 600));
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

// The same on a generated scenario as the menu starts it: its own units,
// ground and tiles; the pictures are read from the built program folder.
TEST(GeneratedScenarioGame, SelectMoveFourHexesEndTurn) {
  const std::filesystem::path missing =
      game::test::MissingArtworkFolder(game::test::kMainProgram);
  if (!missing.empty()) GTEST_SKIP() << "no generated artwork in " << missing;
  auto g = std::make_unique<GameState>();
  platform::HeadlessPlatform p(
      game::test::BuiltFolder(game::test::kMainProgram));
  p.SetBudget(3000, 200000000);
  p.SeedRandomGenerator(7);
  // Any pause after opportunity fire goes on at once.
  p.SetFrameHook([](platform::HeadlessPlatform& h, int) {
    h.PressKey(platform::vk::kSpace);
  });
  auto cost = [&](int c, int r) {
    const int ground = g->viewMap(c, r, slot::ground);
    return ground == 2 ? 2 : ground == 3 ? 3 : ground == 4 ? 0 : 1;
  };
  // A unit of side 0 with four free hexes below it that its moves pay for.
  int uc = -1, ur = -1;
  for (g->menuChoice = 1; g->menuChoice <= 9 && uc < 0; ++g->menuChoice) {
    game::StartScenario(*g, p);
    for (int c = 0; c < game::kWindowCols && uc < 0; ++c)
      for (int r = 0; r + 4 < game::kWindowRows && uc < 0; ++r) {
        if (game::SideOfId(g->viewMap(c, r, slot::unitId)) != 0) continue;
        int moves = 0, free = 0;
        for (int i = 1; i <= 4; ++i) {
          moves += i < 4 ? cost(c, r + i) : 1;
          free += g->viewMap(c, r + i, slot::unitId) == 0;
        }
        if (free == 4 && moves <= g->viewValues(c, r, slot::movesLeft) &&
            g->viewValues(c, r, slot::orders) >= 23)
          uc = c, ur = r;
      }
  }
  ASSERT_GE(uc, 0) << "no scenario has a unit that can walk four hexes";
  const int id = g->viewMap(uc, ur, slot::unitId);
  const int x = 20 * uc + 35;
  auto y = [&](int r) { return 20 * r + 30 + (uc % 2 ? 10 : 0); };
  game::RunMainLoopPass(*g, p);
  p.ClickAt(p.FramesPresented(), x, y(ur), 1);
  game::RunMainLoopPass(*g, p);
  p.ClickAt(p.FramesPresented(), x, y(ur + 4), 2);
  for (int i = 0; i < 600 && g->viewMap(uc, ur + 4, slot::unitId) != id; ++i)
    game::RunMainLoopPass(*g, p);
  EXPECT_EQ(g->viewMap(uc, ur + 4, slot::unitId), id);
  EXPECT_EQ(g->viewMap(uc, ur, slot::unitId), 0);
  p.ClickAt(p.FramesPresented(), 950, 750, 1);
  game::RunMainLoopPass(*g, p);
  EXPECT_EQ(g->side, 1);
  EXPECT_EQ(g->msgLine1, "TURN ENDED....");
  EXPECT_EQ(g->worldMap(g->viewCol + uc, g->viewRow + ur + 4, slot::unitId),
            id);
}

}  // namespace
}  // namespace orders_test
