// The computer's select and target clicks, on hexes named by coordinates.
#include "opponent/opponent.h"

namespace game {
namespace {

bool InWindow(int c, int r) {
  return c >= 0 && c < kWindowCols && r >= 0 && r < kWindowRows;
}

int MarkerX(int c) { return 20 * c + 28; }
int MarkerY(int c, int r) { return 20 * r + 20 + (c % 2 == 1 ? 10 : 0); }

// The editor's brush is deliberately left out: a chit, ground, tile or
// eraser the player carries must not act on the hexes the computer names.
void SelectClick(GameState& g, int c, int r) {
  g.attackOrdered = 0;
  g.ghostWalkActive = 0;
  g.showFireLine = 0;
  for (int x = 0; x < kWindowCols; ++x)
    for (int y = 0; y < kWindowRows; ++y) g.viewMap(x, y, slot::selectedMark) = 0;
  g.viewMap(c, r, slot::selectedMark) = 1;
  g.awaitingTarget = 1;
  g.orderMode = 0;
  g.selCol = c;
  g.selRow = r;
  g.attackerCol = c;
  g.attackerRow = r;
  g.markerX = MarkerX(c);
  g.markerY = MarkerY(c, r);
  g.attackArmed = 1;
  g.showSelection = 1;
  g.markCol = c;
  g.markRow = r;
  g.showTitleBanner = 0;
}

void TargetClick(GameState& g, int c, int r) {
  g.showFireLine = 0;
  if ((c == g.selCol && r == g.selRow) || g.orderMode == 2) return;
  for (int x = 0; x < kWindowCols; ++x)
    for (int y = 0; y < kWindowRows; ++y) g.viewMap(x, y, slot::targetMark) = 0;
  g.viewMap(c, r, slot::targetMark) = 2;
  if (g.awaitingTarget == 1) {
    g.orderMode = 1;
    g.awaitingTarget = 0;
  }
  if (g.orderMode == 1 && g.viewMap(c, r, slot::unitId) > 0) {
    g.orderMode = 2;
    g.attackOrdered = 1;
  }
  g.tgtCol = c;
  g.tgtRow = r;
  g.tgtMarkerX = MarkerX(c);
  g.tgtMarkerY = MarkerY(c, r);
  g.attackArmed = 1;
  g.showTitleBanner = 0;
}

// Returns true when a select click was made (it writes the panel).
bool Click(GameState& g) {
  if (g.clickMode == 2 && InWindow(g.clickSelCol, g.clickSelRow)) {
    SelectClick(g, g.clickSelCol, g.clickSelRow);
    return true;
  }
  if (g.clickMode == 3 && InWindow(g.clickTgtCol, g.clickTgtRow))
    TargetClick(g, g.clickTgtCol, g.clickTgtRow);
  return false;
}

}  // namespace

void ComputerClickHex(GameState& g, Platform& /*p*/) {
  if (Click(g)) {
    SetMessage(g, "UNIT IS SELECTED.", "=================",
               g.selCol % 2 == 0 ? "COMPUTER WILL " : "COMPUTER WILL",
               "LOOK AROUND", "");
  }
  SaveWindow(g);
}

void SilentClickHex(GameState& g, Platform& /*p*/) { Click(g); }

}  // namespace game
