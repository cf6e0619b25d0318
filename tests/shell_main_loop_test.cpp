// The main loop: the quit question, the Esc test around the passes, and
// the steps of a pass the shell itself owns (draw, counters, fire line,
// EMP flashes, the button waits).
#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orders/orders.h"
#include "platform/test_random.h"
#include "tests/shell_fixture.h"

namespace game::shell_test {
namespace {

using platform::HeadlessPlatform;
namespace vk = platform::vk;

// A started scenario on an empty map. Idle passes draw one number each,
// the question none, so the draws count the passes.
struct LoopRig {
  ProgramFolder dir;
  HeadlessPlatform p{dir.root()};
  platform::CountingRandom random;
  std::unique_ptr<GameState> g = NewGame();
  LoopRig() {
    p.SetBudget(60, 10000000);
    p.SetPointer(500, 300);
    random.KeepLog(true);
    p.SetRandomSource(&random);
    g->menuChoice = 1;
    StartScenario(*g, p);
  }
  int LoadPicture(const char* name, int w, int h, uint32_t argb) {
    dir.WritePng(std::string("grafix/") + name, w, h, argb);
    return p.LoadWholeImage(std::string(".\\grafix\\") + name,
                            platform::kSharp);
  }
};

TEST(MainLoop, EscNResumesThenEscYReturnsToTheMenu) {
  LoopRig rig;
  rig.p.PressKeyAt(2, vk::kEsc);
  rig.p.PressKeyAt(4, vk::kN);
  rig.p.PressKeyAt(6, vk::kEsc);
  rig.p.PressKeyAt(8, vk::kY);
  RunMainLoop(*rig.g, rig.p);
  // Passes present frames 1, 2 and 6; the question frames 3-5 and 7-9.
  EXPECT_EQ(rig.random.Count(), 3);
  EXPECT_EQ(rig.p.FramesPresented(), 9);
  EXPECT_EQ(rig.g->escAnswer, 0);
  EXPECT_EQ(rig.g->menuChoice, 0);
}

TEST(MainLoop, EscPendingAtTheStartAsksBeforeAnyPass) {
  LoopRig rig;
  rig.p.PressKey(vk::kEsc);  // pressed while the scenario loaded
  rig.p.PressKeyAt(1, vk::kY);
  RunMainLoop(*rig.g, rig.p);
  EXPECT_EQ(rig.random.Count(), 0);
  EXPECT_EQ(rig.p.FramesPresented(), 2);
}

TEST(MainLoop, EscDuringTheQuestionThenNAsksAgainAtOnce) {
  LoopRig rig;
  rig.p.PressKey(vk::kEsc);
  rig.p.PressKeyAt(1, vk::kEsc);
  rig.p.PressKeyAt(1, vk::kN);
  rig.p.PressKeyAt(3, vk::kY);
  RunMainLoop(*rig.g, rig.p);
  EXPECT_EQ(rig.random.Count(), 0);
}

TEST(MainLoop, YAndNTogetherMeanPlayGoesOn) {
  LoopRig rig;
  rig.p.PressKey(vk::kEsc);
  rig.p.PressKeyAt(1, vk::kY);
  rig.p.PressKeyAt(1, vk::kN);
  rig.p.PressKeyAt(5, vk::kEsc);
  rig.p.PressKeyAt(6, vk::kY);
  RunMainLoop(*rig.g, rig.p);
  EXPECT_GT(rig.random.Count(), 0);
}

TEST(QuitQuestion, KeysOtherThanYAndNWaitForTheNextPass) {
  LoopRig rig;
  // Pressed together with Esc: dropped before the question.
  rig.p.PressKey(vk::kEsc);
  rig.p.PressKey(vk::kLeft);
  // Pressed while the question is up: still pending after it.
  rig.p.PressKeyAt(1, vk::kDown);
  rig.p.PressKeyAt(1, vk::kSpace);
  rig.p.PressKeyAt(2, vk::kY);
  rig.p.SetFrameHook([&](HeadlessPlatform&, int frame) {
    if (frame == 3) {
      EXPECT_EQ(rig.p.ConsumeKeyPresses(vk::kLeft), 0);
      EXPECT_EQ(rig.p.ConsumeKeyPresses(vk::kDown), 1);
      EXPECT_EQ(rig.p.ConsumeKeyPresses(vk::kSpace), 1);
    }
  });
  RunMainLoop(*rig.g, rig.p);
  EXPECT_EQ(rig.p.FramesPresented(), 3);
}

TEST(QuitQuestion, AnArrowPressedDuringItScrollsInThePassAfterN) {
  LoopRig rig;
  rig.p.PressKey(vk::kEsc);
  rig.p.PressKeyAt(1, vk::kDown);
  rig.p.PressKeyAt(1, vk::kN);
  rig.p.PressKeyAt(4, vk::kEsc);
  rig.p.PressKeyAt(5, vk::kY);
  RunMainLoop(*rig.g, rig.p);
  EXPECT_EQ(rig.g->viewRow, 3);
}

TEST(QuitQuestion, DrawsItsBoxAndThePointerOverThePlayScreen) {
  LoopRig rig;
  constexpr uint32_t kBox = 0xFF4080C0u, kPointer = 0xFFE0E040u;
  rig.g->imgYesNoDone = rig.LoadPicture("yesnodone.PNG", 20, 10, kBox);
  rig.g->imgPointer = rig.LoadPicture("pointer.png", 4, 4, kPointer);
  rig.g->escAnswer = 2;
  rig.p.PressKeyAt(1, vk::kN);
  AskQuitConfirmation(*rig.g, rig.p);
  EXPECT_EQ(rig.g->escAnswer, 1);
  EXPECT_EQ(rig.p.FramesPresented(), 2);
  EXPECT_EQ(rig.p.LastFrame().Pixel(455, 405), kBox);
  EXPECT_EQ(rig.p.LastFrame().Pixel(501, 301), kPointer);
  EXPECT_EQ(rig.random.Count(), 0);
}

// A unit of side 0 at view hex (4, 10), which a tap at (kUnitX, kUnitY)
// would select.
constexpr int kUnitX = 20 * 4 + 35, kUnitY = 20 * 10 + 30;
void PutAUnit(GameState& g) {
  g.viewMap(4, 10, slot::unitId) = 5;
  g.viewValues(4, 10, slot::unitIdCopy) = 5;
  g.viewValues(4, 10, slot::strength) = 10;
}

// The question reads keys only: a left click on a unit and a right click
// beside it, made while it is up, do nothing once N is pressed.
TEST(QuitQuestion, ClicksDuringItSelectAndMoveNothing) {
  LoopRig rig;
  GameState& g = *rig.g;
  PutAUnit(g);
  g.viewValues(4, 10, slot::movesLeft) = 10;
  g.viewValues(4, 10, slot::orders) = 10;
  rig.p.PressKey(vk::kEsc);
  rig.p.ClickAt(1, kUnitX, kUnitY);
  rig.p.ClickAt(3, kUnitX, kUnitY + 20, 2);
  rig.p.PressKeyAt(5, vk::kN);
  rig.p.PressKeyAt(10, vk::kEsc);
  rig.p.PressKeyAt(11, vk::kY);
  RunMainLoop(g, rig.p);
  EXPECT_EQ(g.viewMap(4, 10, slot::selectedMark), 0);
  EXPECT_NE(g.msgLine1, "UNIT IS SELECTED.");
  EXPECT_FALSE(AnyTargetMark(g));
  EXPECT_EQ(g.showTitleBanner, 1);
  EXPECT_EQ(g.viewMap(4, 10, slot::unitId), 5);
  EXPECT_EQ(g.viewMap(4, 11, slot::unitId), 0);
}

// Nor does a click at a menu row's place start that scenario after Y.
TEST(QuitQuestion, AClickDuringItChoosesNoScenarioAfterY) {
  LoopRig rig;
  rig.p.PressKey(vk::kEsc);
  rig.p.ClickAt(1, 100, 100);
  rig.p.PressKeyAt(3, vk::kY);
  RunMainLoop(*rig.g, rig.p);
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_FALSE(RunScenarioMenuFrame(*rig.g, rig.p)) << frame;
  EXPECT_EQ(rig.g->menuChoice, 0);
}

TEST(MainLoopPass, ButtonCountersStopAt100AndLeave2000Alone) {
  LoopRig rig;
  GameState& g = *rig.g;
  EXPECT_EQ(g.saveTimer, 2000);
  g.saveTimer = 0;
  g.loadTimer = 99;
  g.endTurnTimer = 2000;
  RunMainLoopPass(g, rig.p);
  RunMainLoopPass(g, rig.p);
  EXPECT_EQ(g.saveTimer, 2);
  EXPECT_EQ(g.loadTimer, 100);
  EXPECT_EQ(g.endTurnTimer, 2000);
}

// E and 1 in one frame: the editor keys are read before E, so 1 acts by
// the edit mode the frame began with.
TEST(MainLoopPass, EditorKeysActBeforeEChangesTheEditMode) {
  struct Case {
    int editBefore;
    bool filled;
    int editAfter;
  };
  for (const Case& k : {Case{0, false, 1}, Case{1, true, 0}}) {
    SCOPED_TRACE(k.editBefore);
    LoopRig rig;
    GameState& g = *rig.g;
    g.editMode = k.editBefore;
    rig.p.PressKey(vk::kE);
    rig.p.PressKey(vk::k1);
    RunMainLoopPass(g, rig.p);
    EXPECT_EQ(g.worldMap(70, 50, slot::hexTile) == 3, k.filled);
    EXPECT_EQ(g.viewMap(10, 10, slot::hexTile) == 3, k.filled);
    EXPECT_EQ(g.editMode, k.editAfter);
  }
}

// An attack ordered before END TURN is pressed is carried out in that
// pass: the orders step comes before the END TURN button.
TEST(MainLoopPass, PendingOrderIsCarriedOutBeforeEndTurn) {
  LoopRig rig;
  GameState& g = *rig.g;
  for (auto [r, id] : {std::pair{10, 5}, {8, 60}}) {
    g.viewMap(4, r, slot::unitId) = id;
    g.viewValues(4, r, slot::unitIdCopy) = id;
    g.viewValues(4, r, slot::strength) = 50;
    g.viewValues(4, r, slot::morale) = 50;
    g.viewValues(4, r, slot::orders) = 100;
    g.viewValues(4, r, slot::range) = 60;
    g.viewValues(4, r, slot::attacksLeft) = 1;
  }
  SelectClickHex(
      g, rig.p, 4, 10,
      {.selectMovesTarget = true, .editorBrush = false, .selectPanel = 0});
  TargetClickHex(g, 4, 8);
  ASSERT_EQ(g.orderMode, 2);
  rig.p.SetPointer(950, 750);  // END TURN
  rig.p.ReleaseOnNextWait(1);
  RunMainLoopPass(g, rig.p);  // low draws: the attack fails
  EXPECT_EQ(g.side, 1);
  EXPECT_EQ(g.worldMap(4, 10, slot::failedAttacks), 1);
}

// A button pressed in a pass (its counter set to 0) shows its pressed
// picture in the 58 passes that follow; an EMP set off in a pass (timer
// 200) flashes in that pass and the 199 after it.
TEST(MainLoopPass, PressedPictureAndEmpFlashLastTheirPasses) {
  LoopRig rig;
  rig.p.SetBudget(400, 100000000);
  GameState& g = *rig.g;
  constexpr uint32_t kDone = 0xFF50A050u, kFlash = 0xFF30F0F0u;
  g.imgDone = rig.LoadPicture("done.PNG", 6, 6, kDone);
  g.imgEmpFlash = rig.LoadPicture("emp1.png", 8, 8, kFlash);
  g.saveTimer = 0;  // as SAVE leaves it at the end of its pass
  int pressedShown = 0;
  for (int pass = 0; pass < 70; ++pass) {
    RunMainLoopPass(g, rig.p);
    pressedShown += rig.p.LastFrame().Pixel(979, 707) == kDone;
  }
  EXPECT_EQ(pressedShown, 58);
  g.empTimer1 = 200;  // as the EMP button leaves it, before the flash step
  int flashShown = 0;
  for (int pass = 0; pass < 210; ++pass) {
    RunMainLoopPass(g, rig.p);
    flashShown += rig.p.LastFrame().Pixel(203, 733) == kFlash;
  }
  EXPECT_EQ(flashShown, 200);
}

TEST(MainLoopPass, DropsOneDrawWithAValidRangeWhereverThePointerIs) {
  struct Case {
    int x, y, upper;
  };
  for (const Case& c :
       {Case{30, 40, 170}, Case{0, 0, 100}, Case{-100, 0, 1},
        Case{-5000, -300, 1}, Case{INT_MAX - 10, 50, INT_MAX}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    LoopRig rig;
    rig.p.SetPointer(c.x, c.y);
    RunMainLoopPass(*rig.g, rig.p);
    ASSERT_EQ(rig.random.Log().size(), 1u);
    EXPECT_EQ(rig.random.Log()[0], std::make_pair(1, c.upper));
  }
}

TEST(MainLoopPass, FireLineAndSwordsOnlyWhileTheReportIsClosed) {
  for (int report : {0, 1}) {
    SCOPED_TRACE(report);
    LoopRig rig;
    constexpr uint32_t kSwords = 0xFFC04040u;
    GameState& g = *rig.g;
    g.imgSwords = rig.LoadPicture("swords.PNG", 6, 6, kSwords);
    g.showFireLine = 1;
    g.battleReportShown = report;
    g.fireLineX1 = 100;
    g.fireLineY1 = 300;
    g.fireLineX2 = 140;
    g.fireLineY2 = 300;
    g.swordsX = 300;
    g.swordsY = 400;
    RunMainLoopPass(g, rig.p);
    const auto& frame = rig.p.LastFrame();
    EXPECT_EQ(frame.Pixel(140, 300) == 0xFFFFFFFFu, report == 0);
    EXPECT_EQ(frame.Pixel(302, 402) == kSwords, report == 0);
  }
}

TEST(MainLoopPass, EmpFlashShownOnlyWithShieldsOnAndNoDialsTimerRunsAlways) {
  struct Case {
    int shieldsOff, showDials;
    bool shown;
  };
  for (const Case& c :
       {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}}) {
    SCOPED_TRACE(c.shieldsOff * 10 + c.showDials);
    LoopRig rig;
    constexpr uint32_t kFlash = 0xFF30F0F0u;
    GameState& g = *rig.g;
    g.imgEmpFlash = rig.LoadPicture("emp1.png", 8, 8, kFlash);
    g.shieldsOff = c.shieldsOff;
    g.showDials = c.showDials;
    g.empTimer1 = 200;
    g.empTimer2 = 1;
    RunMainLoopPass(g, rig.p);
    EXPECT_EQ(rig.p.LastFrame().Pixel(203, 733) == kFlash, c.shown);
    EXPECT_EQ(rig.p.LastFrame().Pixel(512, 733) == kFlash, c.shown);
    EXPECT_EQ(g.empTimer1, 199);
    EXPECT_EQ(g.empTimer2, 0);
    RunMainLoopPass(g, rig.p);
    EXPECT_NE(rig.p.LastFrame().Pixel(512, 733), kFlash);
    EXPECT_EQ(g.empTimer2, 0);
  }
}

// The headless platform with one more hand: once the first left-button
// wait is over, it presses the left button again, over LOAD.
class PressesLoadDuringTheFirstWait : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void WaitForButtonRelease(int button) override {
    HeadlessPlatform::WaitForButtonRelease(button);
    if (button != 1 || pressed_) return;
    pressed_ = true;
    SetPointer(1000, 750);
    ReleaseOnNextWait(1);
  }

 private:
  bool pressed_ = false;
};

// The first scenario started on a platform of a test's own, its draws
// counted.
std::unique_ptr<GameState> StartedGame(HeadlessPlatform& p,
                                       platform::CountingRandom& random) {
  p.SetRandomSource(&random);
  p.SetBudget(60, 10000000);
  auto g = NewGame();
  g->menuChoice = 1;
  StartScenario(*g, p);
  return g;
}

// The headless platform with a hand that taps once at (x, y), the moment
// the open battle report draws its page: after the report's own look at
// the buttons, before the selection handler's.
class TapsWhileTheReportIsDrawn : public HeadlessPlatform {
 public:
  TapsWhileTheReportIsDrawn(std::string folder, int x, int y)
      : HeadlessPlatform(std::move(folder)), x_(x), y_(y) {}

 protected:
  void OnTextDrawn(std::string_view text, int x, int y) override {
    HeadlessPlatform::OnTextDrawn(text, x, y);
    if (tapped_ || text.find("Total friendly units") != 0) return;
    tapped_ = true;
    const int now = FramesPresented();
    MovePointerAt(now, x_, y_);
    PressButtonAt(now, 1);
    ReleaseButtonAt(now, 1);
    MovePointerAt(now, 600, 640);
  }

 private:
  int x_, y_;
  bool tapped_ = false;
};

// The turn battle report open over the unit.
void OpenReportOverAUnit(GameState& g) {
  PutAUnit(g);
  g.battleReportShown = 1;
}

// The turn battle report stands over the map: a tap that comes while it is
// drawn closes it in the next pass, and selects nothing under it.
TEST(MainLoopPass, ATapWhileTheReportIsDrawnOnlyClosesIt) {
  ProgramFolder dir;
  TapsWhileTheReportIsDrawn p{dir.root(), kUnitX, kUnitY};
  platform::CountingRandom random;
  auto g = StartedGame(p, random);
  OpenReportOverAUnit(*g);
  for (int pass = 1; pass <= 3; ++pass) {
    SCOPED_TRACE(pass);
    RunMainLoopPass(*g, p);
    EXPECT_EQ(g->battleReportShown, pass == 1 ? 1 : 0);
    EXPECT_EQ(g->viewMap(4, 10, slot::selectedMark), 0);
    EXPECT_NE(g->msgLine1, "UNIT IS SELECTED.");
  }
}

// A hurried player closes the report and saves: both taps made before a
// pass's first look (the frames were slow) are read, one a pass, each at
// its own place.
TEST(MainLoopPass, TwoTapsBeforeAPassCloseTheReportThenSave) {
  ProgramFolder dir;
  HeadlessPlatform p{dir.root()};
  platform::CountingRandom random;
  auto g = StartedGame(p, random);
  OpenReportOverAUnit(*g);
  const int now = p.FramesPresented();
  for (const auto& [x, y] : {std::pair{kUnitX, kUnitY}, std::pair{1000, 720}}) {
    p.MovePointerAt(now, x, y);
    p.PressButtonAt(now, 1);
    p.ReleaseButtonAt(now, 1);
  }
  p.MovePointerAt(now, 600, 640);
  const std::string save = std::string(kModule1) + "save.dat";

  RunMainLoopPass(*g, p);
  EXPECT_EQ(g->battleReportShown, 0);
  EXPECT_FALSE(dir.Exists(save));
  RunMainLoopPass(*g, p);
  EXPECT_TRUE(dir.Exists(save));
  EXPECT_EQ(g->msgLine2, "SAVEING");
  EXPECT_EQ(g->viewMap(4, 10, slot::selectedMark), 0);
  EXPECT_NE(g->msgLine1, "UNIT IS SELECTED.");
}

// The right button held over an empty spot of the panel holds nothing
// back: a left click on SAVE saves in its pass.
TEST(MainLoopPass, SaveActsWhileTheRightButtonIsHeld) {
  ProgramFolder dir;
  HeadlessPlatform p{dir.root()};
  platform::CountingRandom random;
  auto g = StartedGame(p, random);
  p.MovePointerAt(p.FramesPresented(), 1010, 670);
  p.PressButtonAt(p.FramesPresented(), 2);
  RunMainLoopPass(*g, p);
  p.ClickAt(p.FramesPresented(), 1000, 720);
  RunMainLoopPass(*g, p);
  EXPECT_TRUE(dir.Exists(std::string(kModule1) + "save.dat"));
  EXPECT_EQ(g->msgLine2, "SAVEING");
  EXPECT_EQ(p.MouseButtonHeld(2), 1);
}

// SAVE is answered before LOAD: LOAD pressed while SAVE waits for its
// release loads, in the same pass, the game SAVE has just written.
TEST(MainLoopPass, LoadPressedDuringSavesWaitLoadsTheGameJustSaved) {
  ProgramFolder dir;
  PressesLoadDuringTheFirstWait p{dir.root()};
  platform::CountingRandom random;
  auto g = StartedGame(p, random);
  g->viewCol = 10;
  LoadWindow(*g);
  g->viewMap(2, 2, slot::hexTile) = 42;  // in the view only until SAVE
  g->turnNumber = 3;
  const int frames = p.FramesPresented();
  p.SetPointer(1000, 720);
  p.ReleaseOnNextWait(1);
  RunMainLoopPass(*g, p);
  EXPECT_EQ(p.FramesPresented(), frames + 1);
  EXPECT_TRUE(dir.Exists(std::string(kModule1) + "save.dat"));
  EXPECT_EQ(g->loadTimer, 0);
  EXPECT_EQ(g->msgLine2, "LOADING");
  EXPECT_EQ(g->turnNumber, 0);
  EXPECT_EQ(g->viewCol, 0);
  EXPECT_EQ(g->viewMap(12, 2, slot::hexTile), 42);
  EXPECT_EQ(p.MouseButtonHeld(1), 0);
}

TEST(MainLoopPass, RightButtonWaitsOnLoadAndEndTurnOnly) {
  struct Case {
    const char* where;
    int x, y;
    bool waited;
  };
  for (const Case& c :
       {Case{"END TURN", 950, 750, true}, Case{"LOAD", 1000, 750, true},
        Case{"SAVE", 1000, 720, false}}) {
    SCOPED_TRACE(c.where);
    LoopRig rig;
    rig.p.SetPointer(c.x, c.y);
    rig.p.ReleaseOnNextWait(2);
    RunMainLoopPass(*rig.g, rig.p);
    EXPECT_EQ(rig.p.MouseButtonHeld(2) == 0, c.waited);
    EXPECT_EQ(rig.g->msgLine1, "COMPUTER WAITS");
  }
}

}  // namespace
}  // namespace game::shell_test
