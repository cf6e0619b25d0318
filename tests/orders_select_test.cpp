// The player's select and target clicks on the map window, and the editor
// painting that goes through them.
#include "orders_support.h"

namespace orders_test {
namespace {

class SelectTest : public OrdersTest {
 protected:
  // A press of `button` at (x, y), released by the handler's wait.
  void Click(int x, int y, int button = 1) {
    p.SetPointer(x, y);
    p.ReleaseOnNextWait(button);
    game::SelectByMouse(g, p);
    p.HoldButton(button, false);
  }
  static int X(int c) { return 20 * c + 35; }
  static int Y(int c, int r) { return 20 * r + 30 + (c % 2 ? 10 : 0); }
  void LeftOn(int c, int r) { Click(X(c), Y(c, r), 1); }
  void RightOn(int c, int r) { Click(X(c), Y(c, r), 2); }
};

TEST_F(SelectTest, HitRegionsHaveStrictBounds) {
  struct Case {
    int x, y;
    bool hits;
    int c = -1, r = -1;
  } cases[] = {
      {108, 230, false, -1, -1}, {109, 230, true, 4, 10},
      {122, 230, true, 4, 10},   {123, 230, false, -1, -1},
      {109, 220, false, -1, -1}, {109, 221, true, 4, 10},
      {109, 239, true, 4, 10},   {109, 240, false, -1, -1},
      {129, 230, false, -1, -1}, {129, 231, true, 5, 10},
      {142, 249, true, 5, 10},   {129, 250, false, -1, -1},
      {125, 240, false, -1, -1},  // between two columns
  };
  for (const Case& k : cases) {
    g.selCol = g.selRow = -1;
    Click(k.x, k.y);
    EXPECT_EQ(std::pair(g.selCol, g.selRow), std::pair(k.c, k.r))
        << k.x << "," << k.y;
  }
}

TEST_F(SelectTest, LeftClickSelectsWhateverItHitsAndSaysSo) {
  const Panel selected = {"UNIT IS SELECTED.",
                          "=================", "Select Target to",
                          "Move to or attack", "by right Clicking"};
  struct Case {
    int id, side;
    Panel panel;
  } cases[] = {
      {0, 0, {"TRY AGAIN", "=============", "NO UNIT ", "SELECTED", ""}},
      {60, 0, {"TRY AGAIN", "=============", "ENEMY UNIT ", "SELECTED", ""}},
      {5, 0, selected},
      {0, 1, selected},
  };
  for (const Case& k : cases) {
    Map(4, 10, slot::unitId) = k.id;
    g.side = k.side;
    LeftOn(4, 10);
    EXPECT_EQ(PanelOf(g), k.panel) << k.id << " side " << k.side;
    EXPECT_EQ(g.awaitingTarget, 1);
    EXPECT_EQ(Map(4, 10, slot::selectedMark), 1);
  }
}

TEST_F(SelectTest, LeftClickResetsTheOrderState) {
  Put(5, 10, Unit{});
  Map(50, 35, slot::targetMark) = 2;    // margins lose target marks
  Map(50, 35, slot::selectedMark) = 1;  // but keep selected marks
  Map(3, 3, slot::selectedMark) = 1;
  Map(3, 4, slot::targetMark) = 2;
  g.attackOrdered = g.ghostWalkActive = g.showFireLine = 1;
  g.orderMode = 2;
  g.attackArmed = 0;
  g.showTitleBanner = 1;
  LeftOn(5, 10);
  EXPECT_EQ(Map(50, 35, slot::targetMark), 0);
  EXPECT_EQ(Map(3, 4, slot::targetMark), 0);
  EXPECT_EQ(Map(50, 35, slot::selectedMark), 1);
  EXPECT_EQ(Map(3, 3, slot::selectedMark), 0);
  EXPECT_EQ(std::tuple(g.selCol, g.selRow, g.tgtCol, g.tgtRow, g.markCol,
                       g.markRow, g.attackerCol, g.attackerRow),
            std::tuple(5, 10, 5, 10, 5, 10, 5, 10));
  EXPECT_EQ(std::pair(g.markerX, g.markerY), std::pair(128, 230));
  EXPECT_EQ(std::tuple(g.attackOrdered, g.ghostWalkActive, g.showFireLine,
                       g.orderMode, g.attackArmed, g.showTitleBanner),
            std::tuple(0, 0, 0, 0, 1, 0));
}

// The order state a right click moves through.
TEST_F(SelectTest, RightClickMakesMovesAndAttacks) {
  Put(4, 10, Unit{});
  Put(6, 12, Unit{.id = 60});
  LeftOn(4, 10);
  game::SetMessage(g, "kept", "", "", "", "");
  g.showFireLine = 1;
  RightOn(4, 10);  // the selected hex: only the fire line goes
  EXPECT_EQ(g.showFireLine, 0);
  EXPECT_EQ(g.orderMode, 0);
  RightOn(5, 11);
  EXPECT_EQ(std::tuple(g.orderMode, g.awaitingTarget, g.tgtCol, g.tgtRow),
            std::tuple(1, 0, 5, 11));
  EXPECT_EQ(std::pair(g.tgtMarkerX, g.tgtMarkerY), std::pair(128, 250));
  RightOn(8, 8);  // the move is re-targeted
  EXPECT_EQ(std::tuple(g.orderMode, g.tgtCol, g.tgtRow), std::tuple(1, 8, 8));
  EXPECT_EQ(Map(5, 11, slot::targetMark), 0);
  EXPECT_EQ(Map(8, 8, slot::targetMark), 2);
  RightOn(6, 12);  // an occupied hex turns it into an attack
  EXPECT_EQ(std::tuple(g.orderMode, g.attackOrdered), std::tuple(2, 1));
  RightOn(7, 7);  // an attack order ignores further targets
  EXPECT_EQ(std::pair(g.tgtCol, g.tgtRow), std::pair(6, 12));
  EXPECT_EQ(g.msgLine1, "kept") << "a right click writes no panel line";
  // Without a waiting selection a target click only moves the target.
  g.orderMode = 0;
  g.awaitingTarget = 0;
  RightOn(9, 9);
  EXPECT_EQ(std::tuple(g.orderMode, g.tgtCol, g.tgtRow), std::tuple(0, 9, 9));
}

TEST_F(SelectTest, BothButtonsOnOneHexSelectThenIgnoreTheRight) {
  Put(4, 10, Unit{});
  p.SetPointer(X(4), Y(4, 10));
  p.ReleaseOnNextWait(1);
  p.ReleaseOnNextWait(2);
  game::SelectByMouse(g, p);
  EXPECT_EQ(std::tuple(g.selCol, g.orderMode, g.awaitingTarget),
            std::tuple(4, 0, 1));
}

TEST_F(SelectTest, ALaterSecondMarkOnAComputerUnitGoes) {
  for (bool later : {true, false}) {
    g.viewMap.Fill(0);
    Put(10, 10, Unit{.id = 5});
    Put(later ? 20 : 2, 10, Unit{.id = 60});
    Map(10, 10, slot::selectedMark) = 1;
    Map(later ? 20 : 2, 10, slot::selectedMark) = 1;
    game::SelectByMouse(g, p);  // nothing clicked
    EXPECT_EQ(Map(later ? 20 : 2, 10, slot::selectedMark), later ? 0 : 1);
    EXPECT_EQ(Map(10, 10, slot::selectedMark), 1);
  }
}

TEST_F(SelectTest, EveryCallWritesTheWindowBackAndNothingElse) {
  g.viewCol = 4;
  g.viewRow = 2;
  Put(47, 32, Unit{.id = 9});
  Put(48, 10, Unit{.id = 8});  // a margin hex
  WMap(51, 34, 32) = 77;
  WVal(51, 34, 31) = 78;
  WVal(51, 34, 32) = 79;
  game::SelectByMouse(g, p);
  EXPECT_EQ(WMap(51, 34, slot::unitId), 9);
  EXPECT_EQ(WVal(51, 34, slot::strength), 50);
  EXPECT_EQ(std::tuple(WMap(51, 34, 32), WVal(51, 34, 31), WVal(51, 34, 32)),
            std::tuple(77, 78, 79));
  EXPECT_EQ(WMap(52, 12, slot::unitId), 0);
}

TEST_F(SelectTest, EditorBrushesPaintTheClickedHex) {
  Put(4, 10, Unit{});
  // Every board slot set, so a slot the erase skips shows, in the view
  // and in the world the click writes back (and SAVE would write out).
  g.viewCol = 3;
  g.viewRow = 2;
  for (int k = 0; k < game::kViewMapSlots; ++k) Map(4, 10, k) = 100 + k;
  g.eraseMode = 1;
  LeftOn(4, 10);
  for (int k = 0; k <= 30; ++k) {
    EXPECT_EQ(Map(4, 10, k), 0) << k;
    EXPECT_EQ(WMap(7, 12, k), 0) << k;
  }
  EXPECT_EQ(Map(4, 10, 31), 131);
  EXPECT_EQ(WMap(7, 12, 31), 131);
  EXPECT_EQ(Val(4, 10, slot::strength), 50) << "values stay";
  EXPECT_EQ(SelectedMarksInWindow(), 0);
  g.eraseMode = 0;
  g.groundCarried = g.tileCarried = 1;
  g.pickedGround = 12;
  g.pickedTile = 7;
  LeftOn(6, 6);
  EXPECT_EQ(std::pair(Map(6, 6, slot::ground), Map(6, 6, slot::hexTile)),
            std::pair(12, 7));
  g.pickedTile = 0;  // carried, but never placed
  LeftOn(6, 7);
  EXPECT_EQ(Map(6, 7, slot::hexTile), 0);
}

TEST_F(SelectTest, ACarriedChitIsPlacedAndOpensBothDialPages) {
  g.chitCarried = 1;
  g.pickedChit = 70;
  // Each page is left by Enter; one press is pending for the first.
  p.PressKey(platform::vk::kEnter);
  p.SetFrameHook([](platform::HeadlessPlatform& hp, int) {
    hp.PressKey(platform::vk::kEnter);
  });
  LeftOn(4, 10);
  EXPECT_EQ(Map(4, 10, slot::unitId), 70);
  EXPECT_EQ(Val(4, 10, slot::unitIdCopy), 0) << "only page 1's OK sets it";
  EXPECT_EQ(g.msgLine3, "ENEMY UNIT ") << "the painted chit counts";
  EXPECT_EQ(p.FramesPresented(), 1) << "page 1 closed at once, page 2 drew";
  EXPECT_EQ(g.chitCarried, 1);
}

}  // namespace
}  // namespace orders_test
