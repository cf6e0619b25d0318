// The two unit boxes below the map window: the large chits, the dial
// readouts, the buttons on the cover plates and the EMP bomb.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "board/board.h"
#include "board/turning.h"
#include "editions/editions.h"
#include "platform/text.h"
#include "shell/input_idioms.h"

namespace game {

namespace {

// Where the two boxes differ. Areas are strict bounds (x1, y1, x2, y2).
struct BoxLayout {
  int markSlot;
  bool needsNoAttackOrder;  // box 1 stands still while an attack is ordered
  int chitX, chitY;         // top-left of the 55x55 chit square
  int dialX1, dialX2;
  int facingArea[4], shieldArea[4], empArea[4];
};

constexpr BoxLayout kBox1{slot::selectedMark,
                          true,
                          140,
                          708,
                          200,
                          310,
                          {202, 704, 239, 730},
                          {240, 704, 277, 730},
                          {202, 734, 277, 761}};
constexpr BoxLayout kBox2{slot::targetMark,
                          false,
                          450,
                          708,
                          510,
                          620,
                          {508, 704, 544, 730},
                          {549, 704, 586, 730},
                          {508, 734, 583, 761}};

int& EmpTimer(GameState& g, int box) {
  return box == 1 ? g.empTimer1 : g.empTimer2;
}

int& FacingScratch(GameState& g, int box) {
  return box == 1 ? g.facingScratch1 : g.facingScratch2;
}

bool HoldsBoxUnit(const GameState& g, const BoxLayout& b, int c, int r) {
  return g.viewMap(c, r, b.markSlot) > 0 && g.viewMap(c, r, slot::unitId) > 0;
}

// Box 1's chit, buttons and chit clicks rest while an attack is ordered.
bool BoxActive(const GameState& g, const BoxLayout& b) {
  return !b.needsNoAttackOrder || g.attackOrdered == 0;
}

bool Clicked(Platform& p, int button, const int (&a)[4]) {
  return ClickedInside(p, button, a[0], a[1], a[2], a[3]);
}

int ClampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(
      v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A facing read from a file may be anything; the sum stays defined.
void TurnFacingClockwise(GameState& g, int c, int r) {
  int32_t& f = g.viewMap(c, r, slot::facing);
  const int64_t turned = int64_t{f} + 90;
  f = turned == 360 ? 0 : ClampToInt(turned);
}

void TurnFacingAnticlockwise(GameState& g, int c, int r) {
  int32_t& f = g.viewMap(c, r, slot::facing);
  const int64_t turned = int64_t{f} - 90;
  f = turned < 0 ? 270 : static_cast<int>(turned);
}

// The shields turn with the unit: each side takes its neighbour's value.
void TurnShields(GameState& g, int c, int r, bool clockwise) {
  const int bottom = g.viewMap(c, r, slot::shieldBottom);
  const int top = g.viewMap(c, r, slot::shieldTop);
  const int left = g.viewMap(c, r, slot::shieldLeft);
  const int right = g.viewMap(c, r, slot::shieldRight);
  g.viewMap(c, r, slot::shieldBottom) = clockwise ? right : left;
  g.viewMap(c, r, slot::shieldTop) = clockwise ? left : right;
  g.viewMap(c, r, slot::shieldLeft) = clockwise ? bottom : top;
  g.viewMap(c, r, slot::shieldRight) = clockwise ? top : bottom;
}

void DrawChit(GameState& g, Platform& p, const BoxLayout& b, int box, int c,
              int r) {
  const int facing = g.viewMap(c, r, slot::facing);
  FacingScratch(g, box) = facing;
  int x = b.chitX, y = b.chitY;
  if (!TurnedSquareCorner(facing, 55, x, y)) return;
  p.SetDrawRotation(facing);
  p.DrawImageFrame(g.imgChits, x, y,
                   UnitPictureCell(g, g.viewMap(c, r, slot::unitId)));
  p.SetDrawRotation(0);
}

void DrawDial(Platform& p, const char* label, int value, int x, int y) {
  p.DrawTextAt(platform::ConcatText(label, platform::IntToText(value)), x, y);
}

void DrawFirstDialColumn(GameState& g, Platform& p, const BoxLayout& b, int c,
                         int r) {
  const int x = b.dialX1;
  const int range = g.viewValues(c, r, slot::range);
  if (range == 0) p.DrawTextAt("Range Zero!", x, 702);
  if (range > 0) DrawDial(p, "Range   = ", range, x, 702);
  DrawDial(p, "Armor   = ", g.viewValues(c, r, slot::armour), x, 714);
  DrawDial(p, "Str     = ", g.viewValues(c, r, slot::strength), x, 726);
  DrawDial(p, "AntiArm = ", g.viewValues(c, r, slot::antiArmour), x, 738);
  DrawDial(p, "Moral   = ", g.viewValues(c, r, slot::morale), x, 750);
}

void DrawSecondDialColumn(GameState& g, Platform& p, const BoxLayout& b, int c,
                          int r) {
  const int x = b.dialX2;
  DrawDial(p, "Max Mov = ", g.viewValues(c, r, slot::maxMoves), x, 702);
  DrawDial(p, "MovePts = ", g.viewValues(c, r, slot::movesLeft), x, 714);
  DrawDial(p, "Max Att = ", g.viewValues(c, r, slot::maxAttacks), x, 726);
  DrawDial(p, "Attacks = ", g.viewValues(c, r, slot::attacksLeft), x, 738);
  DrawDial(p, "Orders  = ", g.viewValues(c, r, slot::orders), x, 750);
}

bool InChit(Platform& p, const BoxLayout& b) {
  return PointerInside(p, b.chitX, b.chitY, b.chitX + 55, b.chitY + 55);
}

// With shields off the chit takes a left click only.
void ChitClickShieldsOff(GameState& g, Platform& p, const BoxLayout& b, int c,
                         int r) {
  if (g.shieldsOff != 1 || !BoxActive(g, b)) return;
  if (g.viewMap(c, r, slot::unitId) >= 101) return;
  if (p.MouseButtonHeld(1) && InChit(p, b)) {
    p.WaitForButtonRelease(1);
    TurnShields(g, c, r, true);
    TurnFacingClockwise(g, c, r);
  }
}

void ChitClicksShieldsOn(GameState& g, Platform& p, const BoxLayout& b, int c,
                         int r) {
  if (g.shieldsOff != 0 || !BoxActive(g, b) || !InChit(p, b)) return;
  if (p.MouseButtonHeld(1) && g.viewMap(c, r, slot::unitId) < 101) {
    p.WaitForButtonRelease(1);
    TurnShields(g, c, r, true);
    TurnFacingClockwise(g, c, r);
  }
  if (p.MouseButtonHeld(2) && g.viewMap(c, r, slot::unitId) < 101) {
    p.WaitForButtonRelease(2);
    TurnShields(g, c, r, false);
    TurnFacingAnticlockwise(g, c, r);
  }
}

// Everything pass 2 (box 1) and pass 4 (box 2) do on one hex.
void HandleBoxControls(GameState& g, Platform& p, const BoxLayout& b, int box,
                       int c, int r) {
  if (g.showDials == 1) DrawSecondDialColumn(g, p, b, c, r);
  const bool buttonsLive =
      g.shieldsOff == 0 && g.showDials == 0 && BoxActive(g, b);
  if (buttonsLive) {
    const auto id = [&] { return g.viewMap(c, r, slot::unitId); };
    // Only side 0's own units (not the rocket chit) carry the bomb.
    if (id() < unit::kRocketChit && Clicked(p, 1, b.empArea) &&
        EmpTimer(g, box) < 1)
      DetonateEmpBomb(g, p, c, r, box);
    if (id() < 101 && Clicked(p, 2, b.facingArea)) TurnFacingClockwise(g, c, r);
    if (id() < 101 && Clicked(p, 2, b.shieldArea)) TurnShields(g, c, r, false);
    if (id() < 101 && Clicked(p, 1, b.shieldArea)) TurnShields(g, c, r, true);
    if (id() < 101 && Clicked(p, 1, b.facingArea))
      TurnFacingAnticlockwise(g, c, r);
  }
  ChitClicksShieldsOn(g, p, b, c, r);
}

template <typename Action>
void ForEachBoxHex(GameState& g, const BoxLayout& b, Action action) {
  for (int c = 0; c < kViewCols; ++c)
    for (int r = 0; r < kViewRows; ++r)
      if (HoldsBoxUnit(g, b, c, r)) action(c, r);
}

}  // namespace

void DrawUnitBoxes(GameState& g, Platform& p) {
  // Pass 1: the shields-off chit clicks of both boxes, box 1's chit and
  // first dial column. The hex may gain or lose a mark only between
  // passes, so each action tests it again.
  for (int c = 0; c < kViewCols; ++c) {
    for (int r = 0; r < kViewRows; ++r) {
      if (HoldsBoxUnit(g, kBox2, c, r)) ChitClickShieldsOff(g, p, kBox2, c, r);
      if (!HoldsBoxUnit(g, kBox1, c, r)) continue;
      ChitClickShieldsOff(g, p, kBox1, c, r);
      if (BoxActive(g, kBox1)) DrawChit(g, p, kBox1, 1, c, r);
      if (g.showDials == 1) DrawFirstDialColumn(g, p, kBox1, c, r);
    }
  }
  ForEachBoxHex(g, kBox1,
                [&](int c, int r) { HandleBoxControls(g, p, kBox1, 1, c, r); });
  ForEachBoxHex(g, kBox2, [&](int c, int r) {
    DrawChit(g, p, kBox2, 2, c, r);
    if (g.showDials == 1) DrawFirstDialColumn(g, p, kBox2, c, r);
  });
  ForEachBoxHex(g, kBox2,
                [&](int c, int r) { HandleBoxControls(g, p, kBox2, 2, c, r); });
}

void DetonateEmpBomb(GameState& g, Platform& p, int c, int r, int box) {
  // The block reaches six hexes left and up but five right and down.
  for (int i = c - 6; i <= c + 5; ++i) {
    for (int j = r - 6; j <= r + 5; ++j) {
      const int side = p.RandomInRange(1, 4);
      const int loss = p.RandomInRange(1, 4);
      if (!g.viewMap.Contains(i, j, 0)) continue;
      int32_t& hit = g.viewMap(i, j, slot::shieldBottom + side - 1);
      hit = ClampToInt(int64_t{hit} - loss);
      for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k)
        if (g.viewMap(i, j, k) < 0) g.viewMap(i, j, k) = 0;
    }
  }
  SetMessage(g, "RESULT", "=============", "EMP BOMB ", "DETONATION",
             "NO DAMAGE");
  static constexpr int kLoss[] = {10, 15, 20, 35, 50, 70};
  const int roll = p.RandomInRange(1, 7);
  if (roll >= 1 && roll <= 6) {
    const int loss = kLoss[roll - 1];
    int32_t& strength = g.viewValues(c, r, slot::strength);
    strength = static_cast<int>(std::max<int64_t>(0, int64_t{strength} - loss));
    SetMessage(g, "RESULT", "=============", "EMP BOMB ", "SHIP SUFFERS",
               "Str - " + std::to_string(loss));
  }
  EmpTimer(g, box) = 200;
}

}  // namespace game
