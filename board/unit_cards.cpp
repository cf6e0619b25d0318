// The unit card beside the pointer while it rests on a unit box's chit:
// the large picture, the shield pips, the rocket sign, the values and
// their gauges. Draws only; changes no game state.
#include <utility>

#include "board/board.h"
#include "editions/editions.h"
#include "platform/text.h"

namespace game {

namespace {

// Thresholds of the twelve squares, in rows of three, bottom row first.
constexpr int kCoarse[12] = {10, 20, 30,  40,  50,  60,
                             70, 80, 100, 130, 150, 180};
constexpr int kFine[12] = {0, 1, 2, 6, 10, 20, 40, 60, 80, 100, 150, 180};
constexpr int kAttacks[12] = {0, 1, 2, 3, 4, 5, 6, 20, 30, 40, 70, 160};
constexpr int kMoves[12] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 20, 40, 60};

struct Gauge {
  int slot;
  int GameState::*image;
  const int* thresholds;
};

// Columns 0 to 6, left to right.
constexpr Gauge kGauges[7] = {
    {slot::strength, &GameState::imgMark6, kCoarse},
    {slot::armour, &GameState::imgMark3, kFine},
    {slot::orders, &GameState::imgMark2, kFine},
    {slot::morale, &GameState::imgMark5, kCoarse},
    {slot::antiArmour, &GameState::imgMark4, kFine},
    {slot::attacksLeft, &GameState::imgMark1, kAttacks},
    {slot::movesLeft, &GameState::imgShieldPip2, kMoves},
};

// The numbers go over the gauges in this order of columns.
constexpr int kNumberOrder[7] = {0, 3, 1, 2, 4, 5, 6};

void DrawPicture(GameState& g, Platform& p, int c, int r, int px, int py) {
  // The picture sheet faces up, so it turns a quarter more than the chit.
  int x = px, y = py;
  int angle;
  switch (g.viewMap(c, r, slot::facing)) {
    case 270:
      angle = 0;
      y -= 200;
      break;
    case 0:
      angle = 90;
      x += 200;
      y -= 200;
      break;
    case 90:
      angle = 180;
      x += 200;
      break;
    case 180: angle = 270; break;
    default: return;
  }
  p.SetDrawRotation(angle);
  p.DrawImageFrame(g.imgShields, x, y,
                   UnitPictureCell(g, g.viewMap(c, r, slot::unitId)));
  p.SetDrawRotation(0);
}

void DrawPips(GameState& g, Platform& p, int c, int r, int px, int py) {
  static constexpr int kRowX[4] = {63, 80, 97, 114};
  static constexpr int kColumnY[4] = {-125, -110, -97, -82};
  struct Side {
    int slot;
    bool row;  // pips along x (bottom, top) or along y (left, right)
    int fixed;
  };
  static constexpr Side kSides[4] = {{slot::shieldBottom, true, -25},
                                     {slot::shieldTop, true, -193},
                                     {slot::shieldLeft, false, 9},
                                     {slot::shieldRight, false, 179}};
  for (const Side& s : kSides) {
    const int n = g.viewMap(c, r, s.slot);
    if (n < 1 || n > 4) continue;
    for (int k = 0; k < n; ++k) {
      if (s.row)
        p.DrawImageFrame(g.imgShieldPip, px + kRowX[k], py + s.fixed, 0);
      else
        p.DrawImageFrame(g.imgShieldPip, px + s.fixed, py + kColumnY[k], 0);
    }
  }
}

void DrawUnitCard(GameState& g, Platform& p, int c, int r, int px, int py) {
  DrawPicture(g, p, c, r, px, py);
  DrawPips(g, p, c, r, px, py);
  p.DrawImageFrame(g.imgLists, px, py - 300, 0);
  if (g.viewMap(c, r, slot::rockets) > 0)
    p.DrawImageFrame(g.imgRocket, px, py - 320, 0);
  for (int i = 0; i < 7; ++i) {
    const Gauge& gauge = kGauges[i];
    const int value = g.viewValues(c, r, gauge.slot);
    const int x = px + 6 + 50 * i;
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 3; ++k)
        if (value > gauge.thresholds[3 * j + k])
          p.DrawImageFrameStretched(g.*gauge.image, x + 12 * k,
                                    py - 222 - 12 * j, 10, 10, 0);
  }
  for (int i : kNumberOrder) {
    const int x = px + 6 + 50 * i;
    p.DrawImageFrame(g.imgValueBox, x, py - 217, 0);
    p.DrawTextAt(platform::IntToText(g.viewValues(c, r, kGauges[i].slot)), x,
                 py - 215);
  }
}

}  // namespace

void DrawUnitCards(GameState& g, Platform& p) {
  if (g.shieldsOff != 0) return;
  const int px = p.PointerX(), py = p.PointerY();
  const bool onChit2 = 450 < px && px < 505 && 708 < py && py < 763;
  const bool onChit1 =
      140 < px && px < 195 && 708 < py && py < 763 && g.attackOrdered == 0;
  // Box 2's card first, so box 1's would lie over it.
  for (const auto& [onChit, markSlot] :
       {std::pair{onChit2, slot::targetMark},
        std::pair{onChit1, slot::selectedMark}}) {
    if (!onChit) continue;
    for (int c = 0; c < kViewCols; ++c)
      for (int r = 0; r < kViewRows; ++r)
        if (g.viewMap(c, r, markSlot) > 0 && g.viewMap(c, r, slot::unitId) > 0)
          DrawUnitCard(g, p, c, r, px, py);
  }
}

}  // namespace game
