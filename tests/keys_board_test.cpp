// The keys at the start of a pass: scrolling over the world, rockets and
// the mode keys, on a GameState with immediate headless input.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "platform/headless.h"
#include "platform/test_random.h"
#include "shell/keys.h"
#include "shell/shell.h"

namespace game {
namespace {

namespace vk = platform::vk;

class BoardKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    p.SetRandomSource(&noDraws);  // none of these keys draws
    p.SetBudget(0, 1000000);      // nor presents a frame
  }
  void UseEdition(const Edition& e) { g = std::make_unique<GameState>(e); }
  void PutUnit(int c, int r, int id, int facing = 0, int rockets = 0) {
    g->viewMap(c, r, slot::unitId) = id;
    g->viewValues(c, r, slot::unitIdCopy) = id;
    g->viewValues(c, r, slot::strength) = 30;
    g->viewMap(c, r, slot::facing) = facing;
    g->viewMap(c, r, slot::rockets) = rockets;
    g->viewValues(c, r, slot::rocketsCopy) = rockets;
  }
  bool ScrollMessageShown() const {
    return g->msgLine1 == "COMPUTER WAITS" && g->msgLine2 == "==============" &&
           g->msgLine3 == "PLEASE SELECT" && g->msgLine4 == "A UNIT" &&
           g->msgLine5.empty();
  }

  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  platform::HeadlessPlatform p;
  platform::ScriptedRandom noDraws;
};

TEST_F(BoardKeys, ArrowKeysStepWithinTheWorld) {
  struct Case {
    int key, col, row, wantCol, wantRow;
  };
  for (const Case& c :
       {Case{vk::kDown, 0, 0, 0, 3}, Case{vk::kDown, 0, 65, 0, 66},
        Case{vk::kDown, 0, 66, 0, 66}, Case{vk::kUp, 0, 5, 0, 2},
        Case{vk::kUp, 0, 2, 0, 0}, Case{vk::kRight, 0, 0, 4, 0},
        Case{vk::kRight, 96, 0, 98, 0}, Case{vk::kRight, 98, 0, 98, 0},
        Case{vk::kLeft, 10, 0, 6, 0}, Case{vk::kLeft, 2, 0, 0, 0},
        Case{vk::kLeft, 0, 0, 0, 0}}) {
    g->viewCol = c.col;
    g->viewRow = c.row;
    g->msgLine1.clear();
    p.PressKey(c.key, 4);  // several presses act as one
    HandleBoardKeys(*g, p);
    EXPECT_EQ(g->viewCol, c.wantCol)
        << c.key << " from " << c.col << "," << c.row;
    EXPECT_EQ(g->viewRow, c.wantRow)
        << c.key << " from " << c.col << "," << c.row;
    EXPECT_TRUE(ScrollMessageShown());
    EXPECT_EQ(p.ConsumeKeyPresses(c.key), 0);
  }
}

// Arrows pressed in one frame act Down, Up, Right, Left: at the origin
// Down then Up, or Right then Left, come back to it.
TEST_F(BoardKeys, ArrowsOfOneFrameActDownUpRightLeft) {
  for (auto [first, second] :
       {std::pair{vk::kUp, vk::kDown}, std::pair{vk::kLeft, vk::kRight}}) {
    g->viewCol = 0;
    g->viewRow = 0;
    p.PressKey(first);
    p.PressKey(second);
    HandleBoardKeys(*g, p);
    EXPECT_EQ(std::pair(g->viewCol, g->viewRow), std::pair(0, 0)) << first;
  }
}

// A scroll step saves the view without marks, clears the marks of the
// world's corner window and loads the new window without marks; the order
// variables keep naming view positions.
TEST_F(BoardKeys, ScrollStepCopiesViewToWorldAndBack) {
  g->viewCol = 10;
  g->viewRow = 4;
  for (int x = 0; x < kWorldCols; ++x)
    for (int y = 0; y < kWorldRows; ++y) {
      g->worldMap(x, y, slot::hexTile) = 1000 * x + y;
      g->worldMap(x, y, slot::targetMark) = 2;
      g->worldValues(x, y, slot::selectedMarkCopy) = 1;
    }
  LoadWindow(*g);
  PutUnit(3, 3, 7);  // only in the view so far
  g->viewMap(3, 3, slot::selectedMark) = 1;
  g->viewMap(5, 5, slot::targetMark) = 2;
  g->selCol = 3;
  g->selRow = 3;
  g->orderMode = 1;
  g->ghostWalkActive = 1;

  ScrollStep(*g, kScrollRight);

  EXPECT_EQ(g->worldMap(13, 7, slot::unitId), 7);
  EXPECT_EQ(g->worldMap(13, 7, slot::selectedMark), 0);
  EXPECT_EQ(g->worldMap(15, 9, slot::targetMark), 0);
  // The corner window's marks go wherever the origin is; beyond it they stay.
  EXPECT_EQ(g->worldMap(0, 0, slot::targetMark), 0);
  EXPECT_EQ(g->worldValues(47, 32, slot::selectedMarkCopy), 0);
  EXPECT_EQ(g->worldMap(100, 80, slot::targetMark), 2);
  EXPECT_EQ(g->worldMap(48, 0, slot::targetMark), 2);

  EXPECT_EQ(g->viewCol, 12);
  EXPECT_EQ(g->viewMap(0, 0, slot::hexTile), 12000 + 4);
  EXPECT_EQ(g->viewMap(1, 3, slot::unitId), 7);
  for (int c = 0; c < kWindowCols; ++c)
    for (int r = 0; r < kWindowRows; ++r)
      ASSERT_EQ(g->viewMap(c, r, slot::targetMark) +
                    g->viewValues(c, r, slot::selectedMarkCopy),
                0);
  EXPECT_EQ(g->selCol, 3);
  EXPECT_EQ(g->orderMode, 1);
  EXPECT_EQ(g->ghostWalkActive, 0);  // the trial tables hold the old window
}

TEST_F(BoardKeys, ScrollStepAtTheEdgeOnlySaves) {
  g->viewCol = 98;
  g->worldMap(98, 0, slot::hexTile) = 5;
  LoadWindow(*g);
  PutUnit(0, 0, 7);
  g->viewMap(0, 0, slot::selectedMark) = 1;
  g->ghostWalkActive = 1;

  ScrollStep(*g, kScrollRight);

  EXPECT_EQ(g->viewCol, 98);
  EXPECT_EQ(g->worldMap(98, 0, slot::unitId), 7);
  EXPECT_EQ(g->viewMap(0, 0, slot::unitId), 7);
  EXPECT_EQ(g->viewMap(0, 0, slot::hexTile), 5);
  EXPECT_EQ(g->viewMap(0, 0, slot::selectedMark), 0);
  EXPECT_EQ(g->ghostWalkActive, 1);  // the view was not reloaded
}

// In the real pass the keys come before the drawing, so the frame that
// follows a press already shows the new window and the scroll message.
TEST_F(BoardKeys, ArrowKeyShowsInTheSamePass) {
  auto draws = platform::CountingRandom::Fixed(1);
  p.SetRandomSource(&draws);
  p.OpenGraphicsWindow(1024, 768, 0, 60, 0);
  p.SetBudget(1, 1000000);
  p.SetPointer(600, 600);
  p.PressKey(vk::kRight);
  RunMainLoopPass(*g, p);
  EXPECT_EQ(g->viewCol, 4);
  EXPECT_TRUE(p.LastFrameHasText("COMPUTER WAITS"));
  p.SetRandomSource(nullptr);
}

// Held down, an arrow scrolls once more in every pass that sees one of its
// auto-repeats, however many; a held G, E or F still acts only once.
TEST_F(BoardKeys, AHeldArrowScrollsOnWhileOtherHeldKeysActOnce) {
  auto draws = platform::CountingRandom::Fixed(1);
  p.SetRandomSource(&draws);
  p.OpenGraphicsWindow(1024, 768, 0, 60, 0);
  p.SetBudget(10, 10000000);
  p.SetPointer(600, 600);
  for (int key : {vk::kRight, vk::kDown, vk::kG, vk::kE, vk::kF})
    p.PressKey(key);
  for (int frame = 1; frame <= 4; ++frame) {
    // Frame 3 sees no repeat of Right: the desktop's rate is below 60.
    if (frame != 3) p.RepeatKeyAt(frame, vk::kRight, frame == 2 ? 3 : 1);
    for (int key : {vk::kDown, vk::kG, vk::kE, vk::kF})
      p.RepeatKeyAt(frame, key);
  }
  std::vector<int> cols, rows;
  for (int pass = 0; pass < 5; ++pass) {
    RunMainLoopPass(*g, p);
    cols.push_back(g->viewCol);
    rows.push_back(g->viewRow);
  }
  EXPECT_EQ(cols, (std::vector<int>{4, 8, 12, 12, 16}));
  EXPECT_EQ(rows, (std::vector<int>{3, 6, 9, 12, 15}));
  EXPECT_EQ(g->showHexGrid, 0);
  EXPECT_EQ(g->editMode, 1);
  EXPECT_EQ(g->showFacingArrows, 1);
  p.SetRandomSource(nullptr);
}

// The keys that turn a display or mode flag on and off.
struct ToggleKey {
  int key;
  int GameState::*flag;
};
const ToggleKey kToggleKeys[] = {{vk::kG, &GameState::showHexGrid},
                                 {vk::kE, &GameState::editMode},
                                 {vk::kF, &GameState::showFacingArrows},
                                 {vk::kW, &GameState::showTerrainLabels}};

// A press and auto-repeats waiting in the same pass scroll one step, and
// none of them is left for the next pass.
TEST_F(BoardKeys, APressAndRepeatsInOnePassScrollOnce) {
  struct Case {
    int key, presses, repeats, wantCol, wantRow;
  };
  for (const Case& c :
       {Case{vk::kRight, 1, 1, 14, 10}, Case{vk::kLeft, 1, 1, 6, 10},
        Case{vk::kDown, 1, 1, 10, 13}, Case{vk::kUp, 1, 1, 10, 7},
        Case{vk::kRight, 2, 3, 14, 10}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.key << " " << c.presses << "+" << c.repeats);
    g->viewCol = g->viewRow = 10;
    p.PressKey(c.key, c.presses);
    p.RepeatKey(c.key, c.repeats);
    HandleBoardKeys(*g, p);
    EXPECT_EQ(std::pair(g->viewCol, g->viewRow),
              std::pair(c.wantCol, c.wantRow));
    EXPECT_EQ(p.ConsumeKeyPresses(c.key), 0);
    EXPECT_EQ(p.ConsumeKeyRepeats(c.key), 0);
  }
}

// Held down, a toggle key flips on its press and stays there through the
// passes that see only its auto-repeats, an odd number of them included.
TEST_F(BoardKeys, HeldToggleKeysIgnoreTheirRepeats) {
  for (const ToggleKey& c : kToggleKeys) {
    const int before = (*g).*c.flag;
    p.PressKey(c.key);
    for (int pass = 0; pass < 4; ++pass) {
      if (pass > 0) p.RepeatKey(c.key);
      HandleBoardKeys(*g, p);
      HandleModeKeys(*g, p);
      EXPECT_EQ((*g).*c.flag, 1 - before) << c.key << ", pass " << pass;
    }
  }
}

TEST_F(BoardKeys, FixedWindowDropsArrowsAndOpensNoJumpMap) {
  UseEdition(CompactEdition());
  g->viewMap(4, 4, slot::selectedMark) = 1;
  g->msgLine1 = "KEEP";
  for (int key : {vk::kDown, vk::kUp, vk::kRight, vk::kLeft}) {
    p.PressKey(key);
    p.RepeatKey(key, 2);
  }
  HandleBoardKeys(*g, p);
  p.PressKey(vk::kM);
  p.SetPointer(1000, 620);
  p.ReleaseOnNextWait(1);
  HandleModeKeys(*g, p);  // a jump map would present frames past the budget
  EXPECT_EQ(g->viewCol, 0);
  EXPECT_EQ(g->viewRow, 0);
  EXPECT_EQ(g->viewMap(4, 4, slot::selectedMark), 1);
  EXPECT_EQ(g->msgLine1, "KEEP");
  for (int key : {vk::kDown, vk::kUp, vk::kRight, vk::kLeft, vk::kM})
    EXPECT_EQ(p.ConsumeKeyPresses(key), 0);
  for (int key : {vk::kDown, vk::kUp, vk::kRight, vk::kLeft})
    EXPECT_EQ(p.ConsumeKeyRepeats(key), 0);
  EXPECT_EQ(p.MouseButtonHeld(1), 0);
}

TEST_F(BoardKeys, MOpensTheJumpMapInTheMainProgram) {
  p.OpenGraphicsWindow(1024, 768, 0, 60, 0);
  p.SetBudget(5, 1000000);
  p.PressKey(vk::kM);
  p.PressKeyAt(1, vk::kM);  // closes the map in its second frame
  HandleModeKeys(*g, p);
  EXPECT_EQ(p.FramesPresented(), 1);
}

TEST_F(BoardKeys, TogglesOfKeysAndMapButton) {
  for (const ToggleKey& c : kToggleKeys) {
    const int before = (*g).*c.flag;
    p.PressKey(c.key, 2);
    HandleBoardKeys(*g, p);
    HandleModeKeys(*g, p);
    EXPECT_EQ((*g).*c.flag, 1 - before) << c.key;
  }
  // Right button on the map button, strict bounds.
  for (auto [x, y, flips] : {std::tuple{1000, 620, true},
                             {988, 620, false},
                             {1021, 620, false},
                             {1000, 615, false},
                             {1000, 637, false}}) {
    const int before = g->showFacingArrows;
    p.SetPointer(x, y);
    p.ReleaseOnNextWait(2);
    HandleModeKeys(*g, p);
    p.HoldButton(2, false);
    EXPECT_EQ(g->showFacingArrows != before, flips) << x << "," << y;
  }
}

// The rocket button launches along the facing; the chit lands only on an
// empty hex inside the bounds and the window, and only then is the view
// saved. The rocket is spent whenever the unit had one.
TEST_F(BoardKeys, RocketButtonLaunches) {
  struct Case {
    int id, facing, c, r, rockets;
    bool blockTarget;
    int chitC, chitR;  // -1: no chit
    int rocketsAfter;
  };
  const Case cases[] = {
      {5, 0, 10, 5, 2, false, 11, 5, 1},
      {5, 180, 10, 5, 1, false, 9, 5, 0},
      {5, 270, 10, 5, 1, false, 10, 4, 0},
      {5, 90, 10, 31, 1, false, 10, 32, 0},
      {5, 180, 1, 5, 1, false, -1, -1, 0},
      {5, 270, 5, 1, 1, false, -1, -1, 0},
      {5, 90, 5, 32, 1, false, -1, -1, 0},
      {5, 0, 10, 5, 1, true, -1, -1, 0},
      {5, 45, 10, 5, 1, false, -1, -1, 0},
      {5, 0, 47, 5, 1, false, -1, -1, 0},  // the margin is no place for it
      {5, 0, 10, 5, 0, false, -1, -1, 0},
      {49, 0, 10, 5, 3, false, -1, -1, 3},
      {50, 0, 10, 5, 3, false, -1, -1, 3},
      {0, 0, 10, 5, 3, false, -1, -1, 3},
  };
  for (const Case& t : cases) {
    g = std::make_unique<GameState>();
    g->viewCol = 20;
    g->viewRow = 10;
    PutUnit(t.c, t.r, t.id, t.facing, t.rockets);
    const int tc = t.facing == 0 ? t.c + 1 : t.facing == 180 ? t.c - 1 : t.c;
    const int tr = t.facing == 270 ? t.r - 1 : t.facing == 90 ? t.r + 1 : t.r;
    if (t.blockTarget) PutUnit(tc, tr, 60);
    g->selCol = t.c;
    g->selRow = t.r;
    p.SetPointer(1000, 596);
    p.ReleaseOnNextWait(1);

    HandleBoardKeys(*g, p);

    SCOPED_TRACE(testing::Message() << "id " << t.id << " facing " << t.facing
                                    << " at " << t.c << "," << t.r);
    EXPECT_EQ(g->viewMap(t.c, t.r, slot::rockets), t.rocketsAfter);
    EXPECT_EQ(g->viewValues(t.c, t.r, slot::rocketsCopy), t.rocketsAfter);
    const bool placed = t.chitC >= 0;
    int chits = 0;
    for (int c = 0; c < kViewCols; ++c)
      for (int r = 0; r < kViewRows; ++r)
        chits +=
            g->viewMap(c, r, slot::unitId) == 49 && !(c == t.c && r == t.r);
    EXPECT_EQ(chits, placed ? 1 : 0);
    // The launcher reaches the world only with a placed chit.
    EXPECT_EQ(g->worldMap(20 + t.c, 10 + t.r, slot::unitId), placed ? t.id : 0);
    if (placed) {
      const int c = t.chitC, r = t.chitR;
      EXPECT_EQ(g->viewMap(c, r, slot::unitId), 49);
      EXPECT_EQ(g->viewMap(c, r, slot::strengthCopy), 4);
      EXPECT_EQ(g->viewMap(c, r, slot::movesLeftCopy), 8);
      EXPECT_EQ(g->viewMap(c, r, slot::ordersCopy), 200);
      EXPECT_EQ(g->viewValues(c, r, slot::unitIdCopy), 49);
      EXPECT_EQ(g->viewValues(c, r, slot::strength), 4);
      EXPECT_EQ(g->viewValues(c, r, slot::movesLeft), 8);
      EXPECT_EQ(g->viewValues(c, r, slot::orders), 200);
      EXPECT_EQ(g->worldMap(20 + c, 10 + r, slot::unitId), 49);
    }
  }
}

TEST_F(BoardKeys, RocketButtonRegionIsStrict) {
  for (auto [x, y] :
       {std::pair{988, 596}, {1021, 596}, {1000, 585}, {1000, 607}}) {
    PutUnit(10, 5, 5, 0, 1);
    p.SetPointer(x, y);
    p.HoldButton(1, true);  // outside the region nothing waits for it
    HandleBoardKeys(*g, p);
    p.HoldButton(1, false);
    EXPECT_EQ(g->viewMap(10, 5, slot::rockets), 1) << x << "," << y;
  }
}

// One pixel inside each border the rocket button launches, and the map
// button's right press turns the facing arrows.
TEST_F(BoardKeys, RocketAndMapButtonsActOnePixelInsideEachBorder) {
  for (auto [x, y] :
       {std::pair{989, 596}, {1020, 596}, {1000, 586}, {1000, 606}}) {
    g = std::make_unique<GameState>();
    g->viewCol = 20;
    g->viewRow = 10;
    PutUnit(10, 5, 5, 0, 1);
    g->selCol = 10;
    g->selRow = 5;
    p.SetPointer(x, y);
    p.ReleaseOnNextWait(1);
    HandleBoardKeys(*g, p);
    EXPECT_EQ(g->viewMap(10, 5, slot::rockets), 0) << x << "," << y;
    EXPECT_EQ(g->viewMap(11, 5, slot::unitId), 49) << x << "," << y;
  }
  for (auto [x, y] :
       {std::pair{989, 626}, {1020, 626}, {1000, 616}, {1000, 636}}) {
    const int before = g->showFacingArrows;
    p.SetPointer(x, y);
    p.ReleaseOnNextWait(2);
    HandleModeKeys(*g, p);
    EXPECT_EQ(p.MouseButtonHeld(2), 0) << x << "," << y;
    EXPECT_NE(g->showFacingArrows, before) << x << "," << y;
  }
}

// R fires only at a count of exactly 55, to the right whatever the facing;
// its presses go either way.
TEST_F(BoardKeys, RKeyLaunchesToTheRight) {
  for (auto [selRockets, c, chitAt] :
       {std::tuple{1, 10, -1}, {55, 10, 11}, {55, 47, -1}}) {
    g = std::make_unique<GameState>();
    PutUnit(c, 5, 5, 180, 3);
    g->selCol = c;
    g->selRow = 5;
    g->selRockets = selRockets;
    p.PressKey(vk::kR, 2);
    HandleBoardKeys(*g, p);
    EXPECT_EQ(p.ConsumeKeyPresses(vk::kR), 0);
    EXPECT_EQ(g->viewMap(c, 5, slot::rockets), selRockets == 55 ? 2 : 3);
    EXPECT_EQ(g->selRockets, selRockets == 55 ? 2 : selRockets);
    if (chitAt >= 0) {
      EXPECT_EQ(g->viewMap(chitAt, 5, slot::unitId), 49);
      EXPECT_EQ(g->worldMap(chitAt, 5, slot::unitId), 49);
    }
    EXPECT_EQ(g->viewMap(c - 1, 5, slot::unitId), 0);
    EXPECT_EQ(g->viewMap(48, 5, slot::unitId), 0);
  }
}

}  // namespace
}  // namespace game
