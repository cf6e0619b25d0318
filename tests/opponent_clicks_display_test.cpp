// Clicks by coordinates, the computer's attack display with its pause, and
// the pause and quit keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "opponent/opponent.h"
#include "platform/headless.h"

namespace game {
namespace {

using platform::HeadlessPlatform;
namespace vk = platform::vk;

// Panel gathers the five message lines in order, so one EXPECT_EQ can compare the whole panel and
// report every differing line.
std::vector<std::string> Panel(const GameState& g) {
  return {g.msgLine1, g.msgLine2, g.msgLine3, g.msgLine4, g.msgLine5};
}

// CountInWindow counts the window cells of layer k that hold value, over all kViewCols by
// kViewRows cells. The tests use it to prove a mark moved rather than being copied, because the
// count must be exactly 1.
int CountInWindow(const GameState& g, int k, int value) {
  int n = 0;
  for (int c = 0; c < kViewCols; ++c)
    for (int r = 0; r < kViewRows; ++r) n += g.viewMap(c, r, k) == value;
  return n;
}

// Every test starts from the same state: the view origin is at world (10, 20), a selected mark
// sits at (1, 1) and a target mark at (7, 8), and the panel holds "a" to "e". A test can then see
// whether each of these was kept or replaced.
class Clicks : public ::testing::Test {
 protected:
  Clicks() : g(std::make_unique<GameState>()) {
    p.SetBudget(0, 1000000);  // no click may present a frame
    g->viewCol = 10;
    g->viewRow = 20;
    g->viewMap(1, 1, slot::selectedMark) = 1;
    g->viewMap(7, 8, slot::targetMark) = 2;
    g->tgtCol = 7;
    g->tgtRow = 8;
    SetMessage(*g, "a", "b", "c", "d", "e");
  }
  // Select and Target only differ in clickMode (2 or 3) and in which coordinate pair they fill.
  // Either one then goes through the silent or the computer click, so both paths share one setup.
  void Select(int c, int r, bool silent = false) {
    g->clickMode = 2;
    g->clickSelCol = c;
    g->clickSelRow = r;
    silent ? SilentClickHex(*g, p) : ComputerClickHex(*g, p);
  }
  void Target(int c, int r, bool silent = false) {
    g->clickMode = 3;
    g->clickTgtCol = c;
    g->clickTgtRow = r;
    silent ? SilentClickHex(*g, p) : ComputerClickHex(*g, p);
  }
  std::unique_ptr<GameState> g;
  HeadlessPlatform p;
};

TEST_F(Clicks, SelectClickSelectsKeepsOldTargetAndWritesBack) {
  struct Case {
    int c, r;
    std::string line3;
    int markerY;
  };
  // Columns 4 and 3 are chosen for their parity: the same row 5 gives markerY 120 in even column 4
  // and 130 in odd column 3. The third panel line also differs by a trailing space.
  for (const Case& k :
       {Case{4, 5, "COMPUTER WILL ", 120}, Case{3, 5, "COMPUTER WILL", 130}}) {
    SCOPED_TRACE(k.c);
    // An occupied hex lets the test follow unit 60 through the write-back to world (10 + c, 20 +
    // r), which is (14, 25) for column 4.
    g->viewMap(k.c, k.r, slot::unitId) = 60;
    // These order flags are set beforehand so the test can show that a select click clears all
    // three, and the move or attack order as well.
    g->orderMode = 2;
    g->attackOrdered = g->ghostWalkActive = g->showFireLine = 1;
    Select(k.c, k.r);
    // Exactly one selected mark remains, so the mark set up at (1, 1) was cleared.
    EXPECT_EQ(CountInWindow(*g, slot::selectedMark, 1), 1);
    EXPECT_EQ(g->viewMap(k.c, k.r, slot::selectedMark), 1);
    EXPECT_EQ(g->selCol, k.c);
    EXPECT_EQ(g->selRow, k.r);
    EXPECT_EQ(g->markCol, k.c);
    EXPECT_EQ(g->attackerRow, k.r);
    // For column 4 this gives markerX 20 * 4 + 28 = 108.
    EXPECT_EQ(g->markerX, 20 * k.c + 28);
    EXPECT_EQ(g->markerY, k.markerY);
    EXPECT_EQ(g->orderMode, 0);
    EXPECT_EQ(g->awaitingTarget, 1);
    EXPECT_EQ(g->attackOrdered + g->ghostWalkActive + g->showFireLine, 0);
    // The previous target stays named and marked.
    EXPECT_EQ(g->tgtCol, 7);
    EXPECT_EQ(g->viewMap(7, 8, slot::targetMark), 2);
    EXPECT_EQ(Panel(*g), (std::vector<std::string>{"UNIT IS SELECTED.",
                                                   "=================", k.line3,
                                                   "LOOK AROUND", ""}));
    EXPECT_EQ(g->worldMap(10 + k.c, 20 + k.r, slot::unitId), 60);
    EXPECT_EQ(g->worldMap(10 + k.c, 20 + k.r, slot::selectedMark), 1);
  }
}

// The four clicks run in sequence on one state, so each one starts from the order the previous
// click left. Select(5, 5) sets up the selected hex that the first target click hits.
TEST_F(Clicks, TargetClickMakesMoveOrAttackOrIsIgnored) {
  g->viewMap(6, 6, slot::unitId) = 3;
  Select(5, 5);
  Target(5, 5);  // the selected hex
  EXPECT_EQ(g->orderMode, 0);
  EXPECT_EQ(g->tgtCol, 7);

  Target(5, 7);  // empty
  EXPECT_EQ(g->orderMode, 1);
  EXPECT_EQ(g->awaitingTarget, 0);
  EXPECT_EQ(g->tgtCol, 5);
  EXPECT_EQ(g->tgtRow, 7);
  // For row 7 this is 20 * 7 + 30 = 170.
  EXPECT_EQ(g->tgtMarkerY, 20 * 7 + 30);
  // The target mark moved from (7, 8) to (5, 7) and was not duplicated.
  EXPECT_EQ(CountInWindow(*g, slot::targetMark, 2), 1);

  Target(6, 6);  // a move order on an occupied hex becomes an attack
  EXPECT_EQ(g->orderMode, 2);
  EXPECT_EQ(g->attackOrdered, 1);
  EXPECT_EQ(g->tgtCol, 6);

  g->showFireLine = 1;
  Target(8, 8);  // ignored while the attack stands, but hides the line
  EXPECT_EQ(g->tgtCol, 6);
  EXPECT_EQ(g->showFireLine, 0);
  EXPECT_EQ(g->viewMap(6, 6, slot::targetMark), 2);
}

// Each of the four off-window positions is clicked silently first and then by the computer, in
// both modes. The silent click must leave world (12, 22) empty. The computer click must still copy
// view (2, 2) out to world (12, 22), even though it changes nothing else. Resetting that world
// cell lets the next round's silent check fail if a silent click ever writes.
TEST_F(Clicks, OutsideWindowChangesNothingAndOnlyComputerClickWritesBack) {
  g->viewMap(2, 2, slot::unitId) = 70;
  const auto viewBefore = g->viewMap.raw();
  const int selBefore = g->selCol;
  for (auto [c, r] : {std::pair{50, 35}, {48, 0}, {0, 33}, {-1, 3}}) {
    for (int mode : {2, 3}) {
      SCOPED_TRACE(testing::Message() << c << "," << r << " mode " << mode);
      mode == 2 ? Select(c, r, true) : Target(c, r, true);
      EXPECT_EQ(g->worldMap(12, 22, slot::unitId), 0);
      mode == 2 ? Select(c, r) : Target(c, r);
      // The whole view table is compared against the copy taken before any click, so no layer
      // anywhere may change.
      EXPECT_EQ(g->viewMap.raw(), viewBefore);
      EXPECT_EQ(g->selCol, selBefore);
      EXPECT_EQ(g->orderMode, 0);
      EXPECT_EQ(g->msgLine1, "a");
      EXPECT_EQ(g->worldMap(12, 22, slot::unitId), 70);
      g->worldMap(12, 22, slot::unitId) = 0;
    }
  }
}

// A silent select followed by a silent target on the empty hex (9, 9) still makes a move order
// (orderMode 1). The panel lines and the world table are left exactly as they were.
TEST_F(Clicks, SilentClickWritesNoPanelAndNoWorld) {
  g->viewMap(4, 4, slot::unitId) = 55;
  Select(4, 4, true);
  Target(9, 9, true);
  EXPECT_EQ(g->selCol, 4);
  EXPECT_EQ(g->orderMode, 1);
  EXPECT_EQ(g->msgLine1, "a");
  EXPECT_EQ(g->msgLine5, "e");
  // ASSERT stops at the first written world cell instead of reporting every cell of the table.
  for (int32_t v : g->worldMap.raw()) ASSERT_EQ(v, 0);
}

// The chit, ground and tile brushes and erase mode are all armed. Both the computer and the silent
// select must then only place the selected mark, leaving the unit, ground, tile and shield layers
// of (4, 4) as they were.
TEST_F(Clicks, CarriedEditorBrushNeverActsOnTheClickedHex) {
  g->chitCarried = 1;
  g->pickedChit = 30;
  g->groundCarried = 1;
  g->pickedGround = 7;
  g->tileCarried = 1;
  g->pickedTile = 9;
  g->eraseMode = 1;
  g->viewMap(4, 4, slot::unitId) = 60;
  g->viewMap(4, 4, slot::ground) = 2;
  g->viewMap(4, 4, slot::hexTile) = 5;
  g->viewMap(4, 4, slot::shieldTop) = 3;
  Select(4, 4);
  Select(4, 4, true);
  EXPECT_EQ(g->viewMap(4, 4, slot::unitId), 60);
  EXPECT_EQ(g->viewMap(4, 4, slot::ground), 2);
  EXPECT_EQ(g->viewMap(4, 4, slot::hexTile), 5);
  EXPECT_EQ(g->viewMap(4, 4, slot::shieldTop), 3);
  EXPECT_EQ(g->viewMap(4, 4, slot::selectedMark), 1);
  EXPECT_EQ(p.FramesPresented(), 0);  // no dial page opened
}

TEST(PauseKeys, EnterTurnsPausingOffAndSpaceWinsOverIt) {
  struct Case {
    bool enter, space;
    int pauseKey, pausing;
  };
  // Enter alone gives pauseKey 2 and turns pausing off. Space gives pauseKey 1 and pausing 1, also
  // when Enter is pressed with it. With neither key, pauseKey stays 0 and pausing reads 1.
  for (const Case& k : {Case{true, false, 2, 0}, Case{false, true, 1, 1},
                        Case{true, true, 1, 1}, Case{false, false, 0, 1}}) {
    auto g = std::make_unique<GameState>();
    HeadlessPlatform p;
    g->pauseKey = 0;
    // Several presses of each key are queued. The later checks expect none left over, so
    // PollPauseKeys must drain every press, not just one.
    if (k.enter) p.PressKey(vk::kEnter, 3);
    if (k.space) p.PressKey(vk::kSpace, 2);
    PollPauseKeys(*g, p);
    EXPECT_EQ(g->pauseKey, k.pauseKey);
    EXPECT_EQ(g->pauseAfterComputerFire, k.pausing);
    EXPECT_EQ(p.ConsumeKeyPresses(vk::kEnter), 0);
    EXPECT_EQ(p.ConsumeKeyPresses(vk::kSpace), 0);
  }
}

TEST(ComputerFireDisplay, FramesAndPauseFollowTheInput) {
  enum Input { kNone, kSpace, kEnter, kLeftHeld, kRightHeld, kSpaceLate };
  struct Case {
    const char* name;
    int pausing;
    Input input;
    int frames;
    int pausingAfter;
  };
  // With pausing off the display runs 25 frames. Space during them keeps pausing on, while Enter
  // turns it off and costs one more frame (26). With pausing on and no key, the display waits
  // until the space at frame 40, giving 41 frames. A left button held until frame 30 gives 30
  // frames and keeps pausing on. The right button gives 31 frames and turns it off.
  const Case cases[] = {
      {"pausing off, nothing pressed", 0, kNone, 25, 0},
      {"space during the frames", 1, kSpace, 25, 1},
      {"enter during the frames", 1, kEnter, 26, 0},
      {"pausing on waits for space", 1, kSpaceLate, 41, 1},
      {"left button held until frame 30", 1, kLeftHeld, 30, 1},
      {"right button held until frame 30", 1, kRightHeld, 31, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto g = std::make_unique<GameState>();
    HeadlessPlatform p;
    // A budget of 200 frames leaves room for the case that waits until frame 40.
    p.SetBudget(200, 1000000);
    g->showFireLine = 1;
    g->pauseAfterComputerFire = k.pausing;
    switch (k.input) {
      case kSpace: p.PressKeyAt(5, vk::kSpace); break;
      case kEnter: p.PressKeyAt(5, vk::kEnter); break;
      case kSpaceLate: p.PressKeyAt(40, vk::kSpace); break;
      case kLeftHeld:
      case kRightHeld: {
        // Button 1 stands for the left button and 2 for the right, as the case names use them.
        const int button = k.input == kLeftHeld ? 1 : 2;
        p.HoldButton(button, true);
        p.ReleaseButtonAt(30, button);
        break;
      }
      case kNone: break;
    }
    ComputerFireDisplay(*g, p, 0, 0);
    EXPECT_EQ(p.FramesPresented(), k.frames);
    EXPECT_EQ(g->pauseAfterComputerFire, k.pausingAfter);
  }
}

// Without showFireLine set, the display must return before presenting any frame. The zero-frame
// budget makes any frame fail the test.
TEST(ComputerFireDisplay, NothingShownWithoutAResolvedAttack) {
  auto g = std::make_unique<GameState>();
  HeadlessPlatform p;
  p.SetBudget(0, 1000000);
  g->showFireLine = 0;
  ComputerFireDisplay(*g, p);
  EXPECT_EQ(p.FramesPresented(), 0);
}

TEST(QuitKey, EscAsksTheQuestionNGoesOnYEnds) {
  {
    auto g = std::make_unique<GameState>();
    HeadlessPlatform p;
    p.SetBudget(50, 1000000);
    PollQuitKey(*g, p);  // nothing pending: no question
    EXPECT_EQ(p.FramesPresented(), 0);
    p.PressKey(vk::kEsc, 2);
    p.PressKey(vk::kEnter);  // dropped with the question
    // N arrives at frame 3 and is answered on that frame. Together with frames 0 to 2 this makes
    // the 4 frames checked below, and escAnswer becomes 1.
    p.PressKeyAt(3, vk::kN);
    PollQuitKey(*g, p);
    EXPECT_EQ(g->escAnswer, 1);
    EXPECT_EQ(p.FramesPresented(), 4);  // the answer's frame is shown too
    // Both Esc presses and the Enter press must be gone from the queue afterwards.
    EXPECT_EQ(p.ConsumeKeyPresses(vk::kEsc), 0);
    EXPECT_EQ(p.ConsumeKeyPresses(vk::kEnter), 0);
  }
  {
    auto g = std::make_unique<GameState>();
    HeadlessPlatform p;
    p.SetBudget(50, 1000000);
    // Esc with Y at frame 1 ends the program. PollQuitKey signals this by throwing
    // platform::ProgramEnded rather than by returning.
    p.PressKey(vk::kEsc);
    p.PressKeyAt(1, vk::kY);
    EXPECT_THROW(PollQuitKey(*g, p), platform::ProgramEnded);
  }
}

}  // namespace
}  // namespace game
