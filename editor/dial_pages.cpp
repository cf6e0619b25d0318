// The two modal pages of three-digit dials that set a placed unit's values.
#include <array>
#include <string>

#include "editor/editor.h"

namespace game {

namespace {

// One three-digit dial. The number box is drawn at (x, y), and each digit's arrows are hit-tested
// relative to that origin: the band y+104 to y+134 adds one and the band y+7 to y+41 takes one
// away.
struct Dial {
  int x, y;  // box origin
  int labelX, labelY;
  const char* label;
  int slot;  // value slot stored on OK
};

struct Page {
  std::array<Dial, 4> dials;
  bool first;  // page 1: the warning, strength 0 stores nothing, unitIdCopy
};

const Page kPage1{{{{50, 50, 80, 40, "STRENGTH DIAL", slot::strength},
                    {50, 220, 80, 210, " ARMOR DIAL", slot::armour},
                    {50, 390, 80, 380, " RANGE DIAL", slot::range},
                    {350, 50, 374, 40, "ANTI-ARMOR DIAL", slot::antiArmour}}},
                  true};
const Page kPage2{{{{50, 50, 80, 40, "MORAL DIAL", slot::morale},
                    {50, 220, 80, 210, " MAX MOVES DIAL", slot::maxMoves},
                    {50, 390, 80, 380, " ORDERS DIAL", slot::orders},
                    {350, 50, 374, 40, "MAX ATTACKS DIAL", slot::maxAttacks}}},
                  false};

// Bounds are strict, so a pointer lying exactly on an edge counts as outside.
bool Inside(int x, int y, int x0, int x1, int y0, int y1) {
  return x0 < x && x < x1 && y0 < y && y < y1;
}

// Held left button inside the region: wait for its release.
bool Pressed(Platform& p, int x0, int x1, int y0, int y1) {
  if (!p.MouseButtonHeld(1) ||
      !Inside(p.PointerX(), p.PointerY(), x0, x1, y0, y1))
    return false;
  p.WaitForButtonRelease(1);
  return true;
}

// Shields to 4 and counters to 0 on both layers of the edited hex.
void ResetShieldsAndCounters(GameState& g, int c, int r) {
  for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k)
    g.viewMap(c, r, k) = g.viewValues(c, r, k) = 4;
  for (int k = slot::shieldsHeld; k <= slot::hitsReceived; ++k)
    g.viewMap(c, r, k) = g.viewValues(c, r, k) = 0;
}

// Runs one page until Enter, No or OK. The digits start at 0 on every call, so a dial left
// untouched stores 0. Enter saves the window but stores none of the dials.
void RunPage(GameState& g, Platform& p, const Page& page) {
  std::array<std::array<int, 3>, 4> digits{};
  while (true) {
    if (p.ConsumeKeyPresses(platform::vk::kEnter) > 0) {
      // Consumes any Enter presses still queued, so none is left for the code that runs after the
      // page.
      while (p.ConsumeKeyPresses(platform::vk::kEnter) > 0) {
      }
      SaveWindow(g);
      p.ClearKeyboardState();
      return;
    }
    p.ClearFrame();
    for (int d = 0; d < 4; ++d) {
      const Dial& dial = page.dials[d];
      p.DrawImageFrame(g.imgNumBox, dial.x, dial.y, 0);
      for (int n = 0; n < 3; ++n) {
        int& digit = digits[d][n];
        p.DrawImageFrame(g.imgDigit[digit], dial.x + 10 + 49 * n, dial.y + 44,
                         0);
        const int x0 = dial.x + 7 + 49 * n, x1 = dial.x + 55 + 49 * n;
        // Digits wrap: 9 up gives 0, and 0 down gives (0 + 9) % 10 = 9.
        if (Pressed(p, x0, x1, dial.y + 104, dial.y + 134))
          digit = (digit + 1) % 10;
        if (Pressed(p, x0, x1, dial.y + 7, dial.y + 41))
          digit = (digit + 9) % 10;
      }
    }
    p.DrawTextAt(
        "Enter Values By Pressing the UP/Down pointers on the Dials 100:10:1",
        60, 10);
    p.DrawTextAt(std::string(67, '_'), 60, 16);
    if (page.first)
      p.DrawTextAt(
          "!!!!!THE FIRST! DIAL STRENGTH MUST BE SET OR ALL VALUES "
          "WILL CANCEL!!!!!!",
          280, 220);
    for (const Dial& dial : page.dials)
      p.DrawTextAt(dial.label, dial.labelX, dial.labelY);
    p.DrawImageFrame(g.imgOkGo, 500, 500, 0);
    p.DrawImageFrame(g.imgOkNo, 370, 500, 0);
    // The No image at x 370 leaves without storing anything and without saving the window.
    if (Pressed(p, 370, 467, 500, 550)) {
      p.ClearKeyboardState();
      return;
    }
    // The Go image at x 500 leaves the loop for the OK code below.
    if (Pressed(p, 500, 597, 500, 550)) break;
    p.DrawImageFrame(g.imgPointer, p.PointerX(), p.PointerY(), 0);
    p.PresentFrame(-1);
  }

  // OK
  std::array<int, 4> value{};
  // Digits are read as hundreds, tens and ones, so 1, 2, 5 gives 125 and each dial ranges from 0
  // to 999.
  for (int d = 0; d < 4; ++d)
    value[d] = 100 * digits[d][0] + 10 * digits[d][1] + digits[d][2];
  const int c = g.selCol, r = g.selRow;
  // On page 1, a strength of 0 stores nothing and leaves the shields and counters as they were;
  // the window is still saved below.
  if (!(page.first && value[0] == 0)) {
    // The unit id is copied into its value slot before the dial values are written.
    if (page.first)
      g.viewValues(c, r, slot::unitIdCopy) = g.viewMap(c, r, slot::unitId);
    for (int d = 0; d < 4; ++d)
      g.viewValues(c, r, page.dials[d].slot) = value[d];
    // Page 2 also refills movesLeft and attacksLeft from the new max moves and max attacks.
    if (!page.first) {
      g.viewValues(c, r, slot::movesLeft) = value[1];
      g.viewValues(c, r, slot::attacksLeft) = value[3];
    }
    ResetShieldsAndCounters(g, c, r);
  }
  SaveWindow(g);
  p.ClearKeyboardState();
}

}  // namespace

void EditUnitDialsPage1(GameState& g, Platform& p) { RunPage(g, p, kPage1); }
void EditUnitDialsPage2(GameState& g, Platform& p) { RunPage(g, p, kPage2); }
// The editor's third page was never given dials; it leaves the unit alone.
void EditUnitDialsPage3(GameState& /*g*/, Platform& /*p*/) {}

}  // namespace game
