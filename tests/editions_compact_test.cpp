// The single-screen program's computer turn: one pass over the window at
// (0, 0) while the world-wide rules still reach every hex.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "opponent_world.h"
#include "platform/headless.h"
#include "platform/test_random.h"
#include "shell/shell.h"

namespace game {
namespace {

using platform::CountingRandom;
using platform::HeadlessPlatform;

TEST(CompactTurn, PlaysTheFirstWindowOnlyAndKeepsTheOrigin) {
  auto g = std::make_unique<GameState>(CompactEdition());
  HeadlessPlatform p;
  p.SetBudget(20, 50000000);
  CountingRandom rnd;  // low bounds: reload draws are 1
  p.SetRandomSource(&rnd);
  test::PlaceUnit(*g, 3, 3, 70);    // in the window, nothing to do
  test::PlaceUnit(*g, 60, 40, 70);  // beyond it, next to a player unit
  test::PlaceUnit(*g, 58, 40, 12);
  test::PlaceUnit(*g, 140, 100, 20);  // far corner, no rocket yet
  g->worldMap(60, 40, slot::facing) = 90;
  g->worldMap(20, 10, slot::hexTile) = 9;
  // An origin off (0, 0) is saved and given back all the same.
  g->viewCol = 10;
  g->viewRow = 5;
  LoadWindow(*g);
  g->side = 1;
  struct Seen {
    int col, row, idAt33;
  };
  std::vector<Seen> frames;
  p.SetFrameHook([&](HeadlessPlatform&, int) {
    frames.push_back({g->viewCol, g->viewRow, g->viewMap(3, 3, slot::unitId)});
  });

  RunComputerTurn(*g, p);

  ASSERT_EQ(frames.size(), 1u) << "the waiting plate, once";
  EXPECT_EQ(frames[0].col, 0);
  EXPECT_EQ(frames[0].row, 0);
  EXPECT_EQ(frames[0].idAt33, 70);
  EXPECT_EQ(g->thinkFrame, 1);
  EXPECT_EQ(g->viewCol, 10);
  EXPECT_EQ(g->viewRow, 5);
  EXPECT_EQ(g->viewMap(10, 5, slot::hexTile), 9) << "window (10, 5) again";
  EXPECT_EQ(g->side, 0);
  EXPECT_EQ(g->msgLine4, "YOUR TURN");
  // Never played beyond the window, but turned and reloaded there.
  EXPECT_EQ(g->worldMap(60, 40, slot::unitId), 70);
  EXPECT_EQ(g->worldValues(60, 40, slot::attacksLeft), 2);
  EXPECT_EQ(g->worldValues(58, 40, slot::strength), 90);
  EXPECT_EQ(g->worldMap(60, 40, slot::facing), 180);
  EXPECT_EQ(g->worldMap(140, 100, slot::rockets), 1);
  EXPECT_EQ(g->worldValues(140, 100, slot::rocketsCopy), 1);
  p.SetRandomSource(nullptr);
}

}  // namespace
}  // namespace game
