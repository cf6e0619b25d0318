// The jump map: where a click moves the window, the ways out that leave
// it, and the marks of the overview.
#include "panels_fixture.h"

namespace game {
namespace {

constexpr uint32_t kRed = 0xFFFF4040, kYellow = 0xFFFFFF40, kGreen = 0xFF40FF40,
                   kTile = 0xFF806030;

class JumpMapTest : public PanelsTest {
 protected:
  void Images() {
    g_->imgMark1 = Solid("mark1.png", 8, 8, kRed);
    g_->imgMark2 = Solid("mark2.png", 8, 8, kYellow);
    g_->imgMark6 = Solid("mark6.png", 8, 8, kGreen);
    g_->imgHexTiles = Grid("tiles.png", 80, 64, 4,
                           [](int n, int, int) { return n ? kTile : 0u; });
  }
  // Every world hex tells where it lies, so the view shows the origin.
  void StampWorld() {
    for (int c = 0; c < kWorldCols; ++c)
      for (int r = 0; r < kWorldRows; ++r)
        g_->worldMap(c, r, slot::spare1) = 1000 * c + r;
  }
};

TEST_F(JumpMapTest, LeftClickSetsAnEvenOriginWithinItsBoundsAndLoadsIt) {
  const struct {
    int x, y, col, row;
  } cases[] = {
      {0, 0, 0, 0},        {11, 5, 0, 0},      {12, 6, 2, 1},
      {516, 383, 86, 63},  {527, 384, 86, 64}, {530, 0, 88, 0},
      {533, 0, 88, 0},     {534, 0, 90, 0},    {540, 0, 90, 0},
      {546, 0, 92, 0},     {557, 0, 92, 0},    {558, 400, 94, 64},
      {1023, 767, 94, 64}, {-40, -40, 0, 0},
  };
  for (const auto& t : cases) {
    NewGame();
    StampWorld();
    g_->selCol = 7;
    p_->ClickAt(p_->FramesPresented(), t.x, t.y, 1);
    JumpMap(*g_, *p_);
    EXPECT_EQ(g_->viewCol, t.col) << "x " << t.x;
    EXPECT_EQ(g_->viewRow, t.row) << "y " << t.y;
    EXPECT_EQ(g_->viewMap(3, 4, slot::spare1), 1000 * (t.col + 3) + t.row + 4);
    EXPECT_EQ(g_->selCol, 7) << "view coordinates stay";
  }
}

TEST_F(JumpMapTest, KeyMAndRightButtonCloseItUnchanged) {
  for (bool byKey : {true, false}) {
    NewGame();
    g_->viewCol = 24;
    g_->viewRow = 17;
    StampWorld();  // the world only: the view must not be loaded
    const int start = p_->FramesPresented();
    p_->PressKeyAt(start + 1, platform::vk::kG);
    if (byKey)
      p_->PressKeyAt(start + 2, platform::vk::kM, 3);
    else
      p_->ClickAt(start + 2, 300, 300, 2);
    JumpMap(*g_, *p_);
    EXPECT_EQ(p_->FramesPresented(), start + 2) << byKey;
    EXPECT_EQ(g_->viewCol, 24);
    EXPECT_EQ(g_->viewRow, 17);
    EXPECT_EQ(g_->viewMap(3, 4, slot::spare1), 0);
    EXPECT_EQ(p_->ConsumeKeyPresses(platform::vk::kG), 0) << "keys cleared";
    EXPECT_EQ(p_->ConsumeKeyPresses(platform::vk::kM), 0);
  }
}

TEST_F(JumpMapTest, OverviewShowsUnitsObjectivesAndTiles) {
  Images();
  auto& w = g_->worldMap;
  w(4, 106, slot::unitId) = 50;  // id 50 shows as side 1
  w(7, 106, slot::unitId) = 3;   // odd column, three pixels lower
  w(8, 20, slot::unitId) = 49;   // the rocket chit shows as side 0
  w(6, 10, slot::ground) = 12;   // an objective under a unit
  w(6, 10, slot::unitId) = 60;
  w(20, 20, slot::ground) = 13;
  w(151, 50, slot::unitId) = 3;  // the last column shows no mark
  w(30, 30, slot::hexTile) = 1;
  w(149, 30, slot::hexTile) = 1;  // no tiles past column 148
  w(40, 40, slot::unitId) = 100;  // a file's id past the chits
  p_->PressKeyAt(1, platform::vk::kM);
  JumpMap(*g_, *p_);
  ASSERT_EQ(p_->FramesPresented(), 1);
  const auto px = [&](int x, int y) { return p_->LastFrame().Pixel(x, y); };
  EXPECT_EQ(px(20, 530), kRed);
  EXPECT_EQ(px(25, 535), kRed);
  EXPECT_EQ(px(26, 536), kBlack) << "marks are 6 by 6";
  EXPECT_EQ(px(35, 533), kGreen);
  EXPECT_EQ(px(35, 532), kBlack);
  EXPECT_EQ(px(30, 50), kRed) << "the unit's mark over the objective's";
  EXPECT_EQ(px(37, 57), kYellow);
  EXPECT_EQ(px(100, 100), kYellow);
  EXPECT_EQ(px(756, 254), kBlack);
  EXPECT_EQ(px(152, 152), kTile);
  EXPECT_EQ(px(747, 155), kBlack);
  EXPECT_EQ(px(202, 202), kRed);
  EXPECT_EQ(px(42, 102), kGreen);
  EXPECT_TRUE(p_->LastFrameHasText("Its a Simple JUMP map"));
}

}  // namespace
}  // namespace game
