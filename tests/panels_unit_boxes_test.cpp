// The unit boxes: their buttons and chit clicks, the EMP bomb with its
// draws pinned, the chits at their turns and the dial readouts.
#include <climits>
#include <string>

#include "panels_fixture.h"
#include "platform/test_random.h"
#include "tests/border_points.h"

namespace game {
namespace {

// Box 1 shows the selected hex, box 2 the target hex.
constexpr int kSelC = 5, kSelR = 5, kTgtC = 8, kTgtR = 8;

// A pointer position in screen pixels, for SetPointer.
struct Point {
  int x, y;
};
// Points well inside box 1's facing, shield and EMP buttons and its chit. kFacing1 (220, 715), for
// example, lies within the facing bounds 202..239 by 704..730 that
// ButtonsTakePressesStrictlyInsideTheirBounds checks.
constexpr Point kFacing1{220, 715}, kShield1{258, 715}, kEmp1{240, 748},
    kChit1{167, 735};
constexpr Point kFacing2{525, 715}, kShield2{567, 715}, kEmp2{545, 748},
    kChit2{477, 735};

// The order matches SetShields and Shields, so each value names the side it started on.
const std::vector<int> kStart{1, 2, 3, 4};  // bottom, top, left, right
// Shields after one clockwise turn of kStart: bottom takes the old right (4), top the old left
// (3), left the old bottom (1) and right the old top (2).
const std::vector<int> kClockwise{4, 3, 1, 2};
// After one anticlockwise turn: bottom takes the old left (3), top the old right (4), left the old
// top (2) and right the old bottom (1).
const std::vector<int> kAnticlockwise{3, 4, 2, 1};

// Game flags that gate the buttons. All are zero unless a case names one with a designated
// initializer.
struct Options {
  int attackOrdered = 0, showDials = 0, shieldsOff = 0;
};

// Box 1 reads the hex with selectedMark 1 (unit id 2 at 5,5). Box 2 reads the hex with targetMark
// 2 (unit id 60 at 8,8).
class UnitBoxes : public PanelsTest {
 protected:
  // The base SetUp makes an empty game, so the units are placed here for tests that never call
  // Reset.
  void SetUp() override {
    PanelsTest::SetUp();
    Place();
  }
  // NewGame replaces the whole GameState, which wipes the units, marks and shields, so Place must
  // run again.
  void Reset() {
    NewGame();
    Place();
  }
  void Place() {
    PutUnit(kSelC, kSelR, 2);
    g_->viewMap(kSelC, kSelR, slot::selectedMark) = 1;
    PutUnit(kTgtC, kTgtR, 60);  // boxes make no test of the side
    g_->viewMap(kTgtC, kTgtR, slot::targetMark) = 2;
    SetShields(kSelC, kSelR, 1, 2, 3, 4);
    SetShields(kTgtC, kTgtR, 1, 2, 3, 4);
  }
  // Copies all three flags every time, so a case with {} also clears what the previous case set.
  void Apply(const Options& o) {
    g_->attackOrdered = o.attackOrdered;
    g_->showDials = o.showDials;
    g_->shieldsOff = o.shieldsOff;
  }
  // A press that the boxes must take: the button comes up at the wait.
  void Click(Point at, int button) {
    // The pointer is set first because the boxes read it while drawing. If the boxes never wait,
    // the button stays held, which the MouseButtonHeld checks detect.
    p_->SetPointer(at.x, at.y);
    p_->ReleaseOnNextWait(button);
    DrawUnitBoxes(*g_, *p_);
  }
};

TEST_F(UnitBoxes, PressesTurnFacingAndShieldsOfTheirBox) {
  // facingBefore is written after Reset, because PutUnit always leaves facing 0. The cases pin the
  // wrap: 270 plus 90 gives 0, but 300 plus 90 stays 390, INT_MAX is left as it is and INT_MIN
  // becomes 270.
  const struct {
    int box;
    Point at;
    int button;
    Options options;
    int facingBefore, facingAfter;
    std::vector<int> shieldsAfter;
  } cases[] = {
      // the facing button turns left anticlockwise, right clockwise
      {1, kFacing1, 1, {}, 0, 270, kStart},
      {1, kFacing1, 2, {}, 270, 0, kStart},
      {1, kFacing1, 2, {}, 300, 390, kStart},
      {1, kFacing1, 2, {}, INT_MAX, INT_MAX, kStart},
      {1, kFacing1, 1, {}, INT_MIN, 270, kStart},
      // the shield button the other way round
      {1, kShield1, 1, {}, 0, 0, kClockwise},
      {1, kShield1, 2, {}, 0, 0, kAnticlockwise},
      // the chit turns unit and shields together
      {1, kChit1, 1, {}, 0, 90, kClockwise},
      {1, kChit1, 2, {}, 0, 270, kAnticlockwise},
      {1, kChit1, 1, {.showDials = 1}, 0, 90, kClockwise},
      {1, kChit1, 1, {.shieldsOff = 1}, 180, 270, kClockwise},
      // box 2 works whatever attackOrdered holds
      {2, kFacing2, 1, {.attackOrdered = 1}, 90, 0, kStart},
      {2, kShield2, 2, {}, 0, 0, kAnticlockwise},
      {2, kChit2, 1, {}, 180, 270, kClockwise},
      {2, kChit2, 1, {.shieldsOff = 1}, 0, 90, kClockwise},
  };
  for (const auto& t : cases) {
    Reset();
    Apply(t.options);
    // (c, r) is the hex the pressed box shows. (oc, orow) is the other box's hex, whose shields
    // must stay at kStart.
    const int c = t.box == 1 ? kSelC : kTgtC, r = t.box == 1 ? kSelR : kTgtR;
    const int oc = t.box == 1 ? kTgtC : kSelC,
              orow = t.box == 1 ? kTgtR : kSelR;
    g_->viewMap(c, r, slot::facing) = t.facingBefore;
    Click(t.at, t.button);
    SCOPED_TRACE(::testing::Message()
                 << "box " << t.box << " at " << t.at.x << "," << t.at.y
                 << " button " << t.button);
    EXPECT_EQ(g_->viewMap(c, r, slot::facing), t.facingAfter);
    EXPECT_EQ(Shields(c, r), t.shieldsAfter);
    EXPECT_EQ(Shields(oc, orow), kStart) << "the other box's unit";
    // Zero means the release queued by Click was consumed by a wait inside the boxes.
    EXPECT_EQ(p_->MouseButtonHeld(t.button), 0) << "the press is used up";
  }
}

TEST_F(UnitBoxes, RefusedPressesAreLeftAlone) {
  // Each case holds the press in a spot or state the boxes must ignore: a border pixel, a gap, a
  // flag that blocks that control, an id of 101, or id 0 on the marked hex.
  const struct {
    const char* why;
    Point at;
    int button;
    Options options;
    int id;
  } cases[] = {
      {"left border of the facing button", {202, 715}, 1, {}, 2},
      {"between facing and shield button", {239, 715}, 1, {}, 2},
      {"below the chit", {167, 763}, 1, {}, 2},
      {"attack ordered: facing button", kFacing1, 1, {.attackOrdered = 1}, 2},
      {"attack ordered: chit", kChit1, 1, {.attackOrdered = 1}, 2},
      {"dials shown: facing button", kFacing1, 2, {.showDials = 1}, 2},
      {"shields off: shield button", kShield1, 1, {.shieldsOff = 1}, 2},
      {"shields off: right on the chit", kChit1, 2, {.shieldsOff = 1}, 2},
      {"id above 100", kChit1, 1, {}, 101},
      {"marked hex without a unit", kFacing1, 1, {}, 0},
  };
  for (const auto& t : cases) {
    Reset();
    Apply(t.options);
    // Written after Apply and Reset, so only box 1's unit id changes; box 2 keeps id 60.
    g_->viewMap(kSelC, kSelR, slot::unitId) = t.id;
    // Held with no release in sight: a wait for it would fail the test.
    p_->SetPointer(t.at.x, t.at.y);
    p_->HoldButton(t.button, true);
    EXPECT_NO_THROW(DrawUnitBoxes(*g_, *p_)) << t.why;
    EXPECT_EQ(g_->viewMap(kSelC, kSelR, slot::facing), 0) << t.why;
    EXPECT_EQ(Shields(kSelC, kSelR), kStart) << t.why;
    // Lets go of the button before the next case so it does not leak into the following test
    // state.
    p_->HoldButton(t.button, false);
  }
}

// Each button and chit of both boxes takes a left press strictly inside its
// bounds:
// one pixel in from each border it acts, on the border it does not.
TEST_F(UnitBoxes, ButtonsTakePressesStrictlyInsideTheirBounds) {
  // Which change counts as a left press having acted, one kind per control.
  enum Kind { kFacing, kShield, kEmp, kChit };
  const struct {
    const char* name;
    int box;
    Kind kind;
    // The corner coordinates passed to test::BorderPoints, which yields points on the border and
    // one pixel inside it, with an inside flag.
    int x1, y1, x2, y2;
  } buttons[] = {
      {"box 1 facing", 1, kFacing, 202, 704, 239, 730},
      {"box 1 shield", 1, kShield, 240, 704, 277, 730},
      {"box 1 EMP", 1, kEmp, 202, 734, 277, 761},
      {"box 2 facing", 2, kFacing, 508, 704, 544, 730},
      {"box 2 shield", 2, kShield, 549, 704, 586, 730},
      {"box 2 EMP", 2, kEmp, 508, 734, 583, 761},
      {"box 1 chit", 1, kChit, 140, 708, 195, 763},
      {"box 2 chit", 2, kChit, 450, 708, 505, 763},
  };
  for (const auto& b : buttons) {
    for (const auto& t : test::BorderPoints(b.x1, b.y1, b.x2, b.y2)) {
      SCOPED_TRACE(::testing::Message()
                   << b.name << " at " << t.x << "," << t.y);
      Reset();
      // Counts draws without scripting them, so a stray draw from a control other than EMP shows
      // up as a count above 0.
      platform::CountingRandom rnd;
      p_->SetRandomSource(&rnd);
      const int c = b.box == 1 ? kSelC : kTgtC, r = b.box == 1 ? kSelR : kTgtR;
      // Box 2's unit normally has id 60, which EMP refuses, so both boxes get id 2 here.
      g_->viewMap(c, r, slot::unitId) = 2;  // a side 0 unit carries the bomb
      p_->SetPointer(t.x, t.y);
      p_->ReleaseOnNextWait(1);
      DrawUnitBoxes(*g_, *p_);
      // Outside the bounds no wait happens, so the queued release is never used and button 1 is
      // still held.
      EXPECT_EQ(p_->MouseButtonHeld(1), t.inside ? 0 : 1);
      const bool acted = [&] {
        switch (b.kind) {
          case kFacing: return g_->viewMap(c, r, slot::facing) == 270;
          case kShield: return Shields(c, r) == kClockwise;
          case kEmp: return (b.box == 1 ? g_->empTimer1 : g_->empTimer2) == 200;
          case kChit:
            return g_->viewMap(c, r, slot::facing) == 90 &&
                   Shields(c, r) == kClockwise;
        }
        return false;
      }();
      EXPECT_EQ(acted, t.inside);
      // 289 draws are 144 positions of the 12 by 12 block, each with a side and a loss, plus one
      // final roll: 144 × 2 + 1.
      EXPECT_EQ(rnd.Count(), b.kind == kEmp && t.inside ? 289 : 0);
      // rnd lives only for this loop pass, so the platform must stop pointing at it before it goes
      // out of scope.
      p_->SetRandomSource(nullptr);
    }
  }
}

// Every view hex starts with four shields of 4.
void FullShields(GameState& g) {
  // The inner loop relies on the four shield slots being contiguous from shieldBottom to
  // shieldRight.
  for (int c = 0; c < kViewCols; ++c)
    for (int r = 0; r < kViewRows; ++r)
      for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k)
        g.viewMap(c, r, k) = 4;
}

TEST_F(UnitBoxes, EmpBlockIsClippedToTheViewAndMakes289Draws) {
  // Clears the fixture's selection so the unit at (2, 3) is the only one box 1 can show.
  g_->viewMap(kSelC, kSelR, slot::selectedMark) = 0;
  PutUnit(2, 3, 2);
  g_->viewMap(2, 3, slot::selectedMark) = 1;
  FullShields(*g_);
  g_->viewMap(7, 8, slot::shieldLeft) = 1;  // cannot go below 0
  platform::ScriptedRandom rnd;
  // Every position draws side 3 (left) and loss 3, so each hit hex's left shield drops from 4 to
  // 1.
  for (int i = 0; i < 144; ++i) rnd.Expect(1, 4, 3).Expect(1, 4, 3);
  // The last draw is the bomber's roll; 7 gives no damage (see EmpRollDamagesTheBomberOrNot).
  rnd.Expect(1, 7, 7);
  p_->SetRandomSource(&rnd);

  Click(kEmp1, 1);

  EXPECT_NO_THROW(rnd.ExpectDone());
  for (int c = 0; c < kViewCols; ++c) {
    for (int r = 0; r < kViewRows; ++r) {
      // Only columns 0..7 and rows 0..8 of the block lie in the view (8 × 9 = 72 hexes), yet the
      // script still spends all 144 pairs. So off-view positions draw too.
      const bool hit = c <= 7 && r <= 8;  // columns -4..7, rows -3..8
      // Hit hexes keep 4 − 3 = 1. (7, 8) starts at 1 and ends at 0, not −2. All other hexes stay
      // at 4.
      const int left = (c == 7 && r == 8) ? 0 : hit ? 1 : 4;
      ASSERT_EQ(Shields(c, r), (std::vector<int>{4, 4, left, 4}))
          << c << "," << r;
    }
  }
  // Only the pressing box's timer starts; box 2's stays 0.
  EXPECT_EQ(g_->empTimer1, 200);
  EXPECT_EQ(g_->empTimer2, 0);
}

// A side and a loss for each block position, the block taken column by
// column: with the draws in another order other shields lose other
// amounts.
TEST_F(UnitBoxes, EmpDrawsSideThenLossColumnByColumn) {
  FullShields(*g_);
  // side cycles 1..4 for bottom, top, left, right. loss mixes n/4 and n/16 so that neighbouring
  // positions lose different amounts.
  auto side = [](int n) { return 1 + n % 4; };
  auto loss = [](int n) { return 1 + (n / 4 + n / 16) % 4; };
  platform::ScriptedRandom rnd;
  for (int n = 0; n < 144; ++n) rnd.Expect(1, 4, side(n)).Expect(1, 4, loss(n));
  rnd.Expect(1, 7, 7);
  p_->SetRandomSource(&rnd);

  Click(kEmp1, 1);

  EXPECT_NO_THROW(rnd.ExpectDone());
  // The block of the bomber at (5, 5): columns -1 to 10, rows -1 to 10.
  for (int c = 0; c <= 10; ++c) {
    for (int r = 0; r <= 10; ++r) {
      // Block positions are numbered from column −1 and row −1, twelve rows per column. For
      // example, hex (0, 0) is n = 13: side(13) = 2 (top) and loss(13) = 1 + (3 + 0) % 4 = 4, so
      // it expects {4, 0, 4, 4}.
      const int n = (c + 1) * 12 + (r + 1);
      std::vector<int> want = {4, 4, 4, 4};
      // side is 1-based in the bottom, top, left, right order of Shields.
      want[side(n) - 1] = 4 - loss(n);
      ASSERT_EQ(Shields(c, r), want) << c << "," << r;
    }
  }
}

TEST_F(UnitBoxes, EmpRollDamagesTheBomberOrNot) {
  const struct {
    int roll, strengthBefore, strengthAfter;
    // The cases pin the strength loss per roll: 1 costs 10, 4 costs 35 and 6 costs 70. The result
    // never drops below 0, even from 20 or from INT_MIN.
    const char *line4, *line5;
  } cases[] = {
      {1, 50, 40, "SHIP SUFFERS", "Str - 10"},
      {4, 20, 0, "SHIP SUFFERS", "Str - 35"},
      {6, 50, 0, "SHIP SUFFERS", "Str - 70"},
      {6, INT_MIN, 0, "SHIP SUFFERS", "Str - 70"},
      {7, 50, 50, "DETONATION", "NO DAMAGE"},
  };
  for (const auto& t : cases) {
    Reset();
    g_->viewValues(kSelC, kSelR, slot::strength) = t.strengthBefore;
    platform::ScriptedRandom rnd;
    // 288 draws of 1 (144 sides and 144 losses), then the bomber's roll from 1 to 7.
    rnd.ExpectRepeated(1, 4, 1, 288).Expect(1, 7, t.roll);
    p_->SetRandomSource(&rnd);
    Click(kEmp1, 1);
    // Zero left means the scripted sequence was used to the end and no further draws were made.
    EXPECT_EQ(rnd.Remaining(), 0u) << "roll " << t.roll;
    EXPECT_EQ(g_->viewValues(kSelC, kSelR, slot::strength), t.strengthAfter);
    EXPECT_EQ(g_->msgLine1, "RESULT");
    EXPECT_EQ(g_->msgLine2, "=============");
    EXPECT_EQ(g_->msgLine3, "EMP BOMB ");
    EXPECT_EQ(g_->msgLine4, t.line4);
    EXPECT_EQ(g_->msgLine5, t.line5);
  }
}

TEST_F(UnitBoxes, EmpOnlyForSideZeroUnitsWithTheirBoxTimerRunDown) {
  const struct {
    const char* why;
    // box picks the button and the hex whose unit id is set. timer1 and timer2 start the two
    // boxes' timers.
    int box, id, timer1, timer2;
    // EMP fires for ids 1, 2 and 48, and not for 49 or 60. Each box fires only while its own timer
    // is 0; the other box's timer does not matter.
    bool fires;
  } cases[] = {
      {"rocket chit", 1, 49, 0, 0, false},
      {"side 1 unit", 1, 60, 0, 0, false},
      {"box 1 timer running", 1, 2, 1, 0, false},
      {"box 2 for a side 0 unit", 2, 48, 0, 0, true},
      {"box 2 while box 1's timer runs", 2, 1, 150, 0, true},
      {"box 2 timer running", 2, 2, 0, 199, false},
  };
  for (const auto& t : cases) {
    Reset();
    const int c = t.box == 1 ? kSelC : kTgtC, r = t.box == 1 ? kSelR : kTgtR;
    g_->viewMap(c, r, slot::unitId) = t.id;
    g_->empTimer1 = t.timer1;
    g_->empTimer2 = t.timer2;
    platform::CountingRandom rnd;  // returns the low bound: roll 1
    p_->SetRandomSource(&rnd);
    Click(t.box == 1 ? kEmp1 : kEmp2, 1);
    EXPECT_EQ(rnd.Count(), t.fires ? 289 : 0) << t.why;
    // A fresh GameState has an empty msgLine4, so a refused press must leave it untouched.
    EXPECT_EQ(g_->msgLine4, t.fires ? "SHIP SUFFERS" : "") << t.why;
    if (t.fires) {
      EXPECT_EQ(t.box == 1 ? g_->empTimer1 : g_->empTimer2, 200) << t.why;
      // The timer of the box that was not pressed keeps the value the case gave it.
      EXPECT_EQ(t.box == 1 ? g_->empTimer2 : g_->empTimer1,
                t.box == 1 ? t.timer2 : t.timer1)
          << t.why;
    }
  }
}

// Every chit cell is kBody with a 6 by 6 kCorner mark at its top-left.
constexpr uint32_t kCorner = 0xFFE02020, kBody = 0xFF2040C0;

TEST_F(UnitBoxes, ChitFillsItsSquareAtEachTurn) {
  // A 6x6 corner mark shows where the picture's top-left corner went.
  g_->imgChits = Grid("chits.png", 55, 55, 61, [](int, int x, int y) {
    // All 61 cells are the same picture, so the test does not depend on which cell a unit id
    // picks.
    return (x < 6 && y < 6) ? kCorner : kBody;
  });
  const struct {
    int facing, dx, dy;  // corner mark, from the square's top-left
  } cases[] = {{0, 2, 2}, {90, 52, 2}, {180, 52, 52}, {270, 2, 52}};
  for (const auto& t : cases) {
    for (int box : {1, 2}) {
      const int c = box == 1 ? kSelC : kTgtC, r = box == 1 ? kSelR : kTgtR;
      // The chit squares of the boxes, 55 pixels wide, start at x 140 and 450, the same as the
      // chit bounds in ButtonsTakePressesStrictlyInsideTheirBounds.
      const int x = box == 1 ? 140 : 450, y = 708;
      g_->viewMap(c, r, slot::facing) = t.facing;
      // Clears the canvas so a picture left from the previous turn cannot pass the checks.
      p_->ClearFrame();
      DrawUnitBoxes(*g_, *p_);
      SCOPED_TRACE(::testing::Message()
                   << "box " << box << " facing " << t.facing);
      EXPECT_EQ(At(x + t.dx, y + t.dy), kCorner);
      EXPECT_EQ(At(x + 55 - t.dx, y + 55 - t.dy), kBody);
      EXPECT_EQ(At(x + 27, y + 27), kBody);
      // Both neighbouring columns stay black, so the chit covers exactly x..x+54.
      EXPECT_EQ(At(x - 1, y + 27), kBlack);
      EXPECT_EQ(At(x + 55, y + 27), kBlack);
    }
  }
  // An attack order hides box 1's chit only; odd turns draw none.
  g_->attackOrdered = 1;
  g_->viewMap(kSelC, kSelR, slot::facing) = 0;
  // A facing of 45 is no quarter turn, so box 2 draws nothing for this draw.
  g_->viewMap(kTgtC, kTgtR, slot::facing) = 45;
  p_->ClearFrame();
  DrawUnitBoxes(*g_, *p_);
  EXPECT_EQ(At(167, 735), kBlack);
  EXPECT_EQ(At(477, 735), kBlack);
  g_->viewMap(kTgtC, kTgtR, slot::facing) = 0;
  // No ClearFrame here: the black pixel at (477, 735) from the last draw must now be covered by
  // box 2's chit.
  DrawUnitBoxes(*g_, *p_);
  EXPECT_EQ(At(477, 735), kBody);
}

TEST_F(UnitBoxes, DialReadoutsWhileDialsAreShown) {
  auto& v = g_->viewValues;
  const int values[] = {slot::range,      slot::armour,     slot::strength,
                        slot::antiArmour, slot::morale,     slot::maxMoves,
                        slot::movesLeft,  slot::maxAttacks, slot::attacksLeft,
                        slot::orders};
  // Ten dial values, 100 to 109 in the order of the labels expected below.
  for (int i = 0; i < 10; ++i) v(kSelC, kSelR, values[i]) = 100 + i;
  v(kTgtC, kTgtR, slot::range) = 0;
  g_->attackOrdered = 1;  // hides the chit, not the texts
  g_->showDials = 1;
  DrawUnitBoxes(*g_, *p_);
  for (const char* text :
       {"Range   = 100", "Armor   = 101", "Str     = 102", "AntiArm = 103",
        "Moral   = 104", "Max Mov = 105", "MovePts = 106", "Max Att = 107",
        "Attacks = 108", "Orders  = 109", "Range Zero!"})
    EXPECT_TRUE(TextDrawn(text)) << text;
  // Box 2's unit keeps the strength of 50 that PutUnit gives it.
  EXPECT_TRUE(TextDrawn("Str     = 50")) << "box 2";
  // A range of 0 shows "Range Zero!" in place of its number line.
  EXPECT_FALSE(TextDrawn("Range   = 0"));

  // A negative range shows no range line; dials off shows no readout.
  v(kTgtC, kTgtR, slot::range) = -5;
  // PresentFrame starts a fresh text log, so the counts below see only the next draw.
  p_->PresentFrame();
  DrawUnitBoxes(*g_, *p_);
  EXPECT_EQ(TextCount("Range Zero!") + TextCount("Range   = -5"), 0);
  g_->showDials = 0;
  p_->PresentFrame();
  DrawUnitBoxes(*g_, *p_);
  // With dials off, the boxes draw no text at all.
  EXPECT_TRUE(p_->TextsThisFrame().empty());
}

TEST_F(UnitBoxes, DialTextsStandInTheirColumns) {
  const int values[] = {slot::range,      slot::armour,     slot::strength,
                        slot::antiArmour, slot::morale,     slot::maxMoves,
                        slot::movesLeft,  slot::maxAttacks, slot::attacksLeft,
                        slot::orders};
  const char* labels[] = {
      "Range   = ", "Armor   = ", "Str     = ", "AntiArm = ", "Moral   = ",
      "Max Mov = ", "MovePts = ", "Max Att = ", "Attacks = ", "Orders  = "};
  for (int i = 0; i < 10; ++i) {
    g_->viewValues(kSelC, kSelR, values[i]) = 100 + i;
    g_->viewValues(kTgtC, kTgtR, values[i]) = 200 + i;
  }
  g_->showDials = 1;
  DrawUnitBoxes(*g_, *p_);
  // Five lines per column, from y 702 in steps of 12.
  for (int box : {1, 2}) {
    for (int i = 0; i < 10; ++i) {
      const std::string text =
          labels[i] + std::to_string((box == 1 ? 100 : 200) + i);
      // Box 1's columns start at x 200 and box 2's at 510, and the second column is 110 to the
      // right. For example, "Max Att = 207" (box 2, i = 7) is expected at (620, 726).
      const int x = (box == 1 ? 200 : 510) + (i < 5 ? 0 : 110);
      EXPECT_EQ(PlaceOf(text), std::pair(x, 702 + 12 * (i % 5))) << text;
    }
  }
  g_->viewValues(kTgtC, kTgtR, slot::range) = 0;
  p_->PresentFrame();
  DrawUnitBoxes(*g_, *p_);
  // "Range Zero!" takes the place of the range line, the first line of box 2's first column.
  EXPECT_EQ(PlaceOf("Range Zero!"), std::pair(510, 702));
}

// The records beside both boxes come from the board's first pass.
TEST_F(UnitBoxes, RecordLinesAndHeroStandBesideTheirBox) {
  const int counters[] = {slot::shieldsHeld, slot::hitsReceived,
                          slot::scoredHits, slot::totalKills,
                          slot::failedAttacks};
  const char* labels[] = {
      "Shields Held = ", "HitsRecieved = ", "Scored Hits  = ",
      "Total Kills  = ", "FailedAttacks= "};
  for (int i = 0; i < 5; ++i) {
    g_->viewMap(kSelC, kSelR, counters[i]) = 11 + i;  // hero score 24
    g_->viewMap(kTgtC, kTgtR, counters[i]) = 21 + i;  // hero score 44
  }
  // The records and HERO come from DrawHexLayer, not DrawUnitBoxes.
  DrawHexLayer(*g_, *p_);
  for (int box : {1, 2}) {
    SCOPED_TRACE(box);
    for (int i = 0; i < 5; ++i) {
      const std::string text =
          labels[i] + std::to_string((box == 1 ? 11 : 21) + i);
      // Record lines sit at x 290 for box 1 and 598 for box 2, twelve pixels apart from y 702.
      EXPECT_EQ(PlaceOf(text), std::pair(box == 1 ? 290 : 598, 702 + 12 * i))
          << text;
    }
  }
  const auto& t = p_->PlacedTextsThisFrame();
  for (int x : {140, 450}) {
    // HERO stands at the chit's x (140 or 450), at y 696, just above the chit square that starts
    // at 708.
    const platform::PlacedText hero{"HERO", x, 696};
    EXPECT_NE(std::find(t.begin(), t.end(), hero), t.end()) << hero;
  }
}

}  // namespace
}  // namespace game
