// The whole program on the headless platform: a scenario chosen in the
// menu shows its board, with the frame's two rules applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board.h"
#include "shell_fixture.h"

namespace game {
namespace {

using shell_test::BattlefieldBytes;
using shell_test::ProgramFolder;

constexpr uint32_t kBoardColour = 0xFF203028, kChitColour = 0xFF3050C0;
uint32_t GroundColour(int frame) { return 0xFF600000 + frame * 0x000400; }

struct Stop {};

TEST(BoardProgram, ScenarioFromTheMenuShowsItsBoard) {
  ProgramFolder dir;
  const std::string module = shell_test::kModule1;
  dir.WritePng(module + "board.PNG", 1024, 768, kBoardColour);
  dir.WritePng(module + "55x55chits2.PNG", 200, 200, kChitColour);
  {
    std::vector<uint32_t> px(550 * 550);
    for (int y = 0; y < 550; ++y)
      for (int x = 0; x < 550; ++x)
        px[y * 550 + x] = GroundColour((y / 55) * 10 + x / 55);
    ASSERT_TRUE(platform::WritePngFile(dir.Host(module + "55x55ground.PNG"),
                                       550, 550, px));
  }
  dir.Write("modules/menu.txt", "First\n");

  auto world = shell_test::NewGame();
  auto unit = [&](int x, int y, int id, int strength) {
    world->worldMap(x, y, slot::unitId) = id;
    world->worldValues(x, y, slot::unitIdCopy) = id;
    world->worldValues(x, y, slot::strength) = strength;
  };
  unit(3, 4, 5, 30);   // drawn, odd column
  unit(8, 8, 7, 0);    // dead: swept before drawing
  unit(6, 2, 60, 20);  // takes the objective
  world->worldMap(6, 2, slot::ground) = 12;
  world->worldMap(10, 2, slot::ground) = 12;  // nobody on it
  world->worldMap(3, 4, slot::facing) = 90;
  dir.Write(module + "savedata.dat", BattlefieldBytes(*world));

  platform::HeadlessPlatform p(dir.root());
  p.SetBudget(40, 50000000);
  p.PressKeyAt(0, platform::vk::kN);  // play in a window
  auto g = shell_test::NewGame();
  bool sawBoard = false;
  p.SetFrameHook([&](platform::HeadlessPlatform& hp, int frames) {
    // The first row of the menu, once the menu shows.
    if (hp.LastFrameHasText("First")) hp.ClickAt(frames, 100, 100);
    if (!hp.LastFrameHasText("X=0")) return;
    sawBoard = true;
    throw Stop{};
  });
  try {
    RunGame(*g, p);
  } catch (const Stop&) {
  }
  ASSERT_TRUE(sawBoard);

  const auto& f = p.LastFrame();
  auto cell = [](int c, int r) {
    return std::pair{20 * c + 35, 20 * r + 30 + (c % 2 ? 10 : 0)};
  };
  auto [ux, uy] = cell(3, 4);
  EXPECT_EQ(f.Pixel(ux, uy), kChitColour);
  auto [dx, dy] = cell(8, 8);
  EXPECT_EQ(f.Pixel(dx, dy), kBoardColour);
  EXPECT_EQ(g->viewMap(8, 8, slot::unitId), 0);
  EXPECT_EQ(g->viewMap(6, 2, slot::ground), 13);
  auto [ox, oy] = cell(10, 2);
  EXPECT_EQ(f.Pixel(ox, oy), GroundColour(12));
  EXPECT_EQ(f.Pixel(500, 400), kBoardColour);
  EXPECT_TRUE(p.LastFrameHasText(g->edition.titleBanner));
}

}  // namespace
}  // namespace game
