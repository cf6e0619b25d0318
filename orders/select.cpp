// Select and target clicks: by mouse on the map window, or on a hex given
// by coordinates.
#include "editor/editor.h"
#include "orders/orders.h"

namespace game {

namespace {

// Both click handlers return on this test before touching any state, so a hex outside the window
// changes nothing.
bool InWindow(int c, int r) {
  return c >= 0 && c < kWindowCols && r >= 0 && r < kWindowRows;
}

// Mouse hit region of view hex (c, r), strict bounds.
bool PointerOnHex(int c, int r, int x, int y) {
  // Strict on every edge: for column 1, row 0 the box is x 49..62 and y 31..49. Odd columns sit 10
  // pixels lower, as in MarkerY.
  if (!(20 * c + 28 < x && x < 20 * c + 43)) return false;
  const int top = 20 * r + 20 + (c % 2 != 0 ? 10 : 0);
  return top < y && y < top + 20;
}

// Visits the window: even columns first, then odd, rows ascending.
template <typename F>
void ForEachScanHex(F&& f) {
  for (int parity = 0; parity < 2; ++parity)
    for (int c = parity; c < kWindowCols; c += 2)
      for (int r = 0; r < kWindowRows; ++r) f(c, r);
}

void ClearWindowSlot(HexTable& t, int k) {
  for (int c = 0; c < kWindowCols; ++c)
    for (int r = 0; r < kWindowRows; ++r) t(c, r, k) = 0;
}

// Two selected marks, the later in column order on a side-1 unit: that
// one goes (a computer click may have left it).
void DropSecondSelectedMark(GameState& g) {
  int count = 0, lastC = 0, lastR = 0;
  for (int c = 0; c < kViewCols; ++c)
    for (int r = 0; r < kViewRows; ++r)
      if (g.viewMap(c, r, slot::selectedMark) == 1) {
        ++count;
        lastC = c;
        lastR = r;
      }
  // Only exactly two marks qualify; with three or more none is dropped. The later mark is the last
  // one met in column-major order.
  if (count == 2 && g.viewMap(lastC, lastR, slot::unitId) > unit::kLast0)
    g.viewMap(lastC, lastR, slot::selectedMark) = 0;
}

}  // namespace

void SelectClickHex(GameState& g, Platform& p, int c, int r,
                    const ClickRules& rules) {
  if (!InWindow(c, r)) return;
  g.attackOrdered = 0;
  g.ghostWalkActive = 0;
  g.showFireLine = 0;
  ClearWindowSlot(g.viewMap, slot::selectedMark);
  g.viewMap(c, r, slot::selectedMark) = 1;
  g.awaitingTarget = 1;
  g.orderMode = order::kNone;
  // The chit goes into the unit slot before the panel reads the id, so a chit dropped on an empty
  // hex on side 0 does not show NO UNIT.
  const bool chit = rules.editorBrush && g.pickedChit > 0 && g.chitCarried == 1;
  if (chit) g.viewMap(c, r, slot::unitId) = g.pickedChit;
  g.selCol = c;
  g.selRow = r;
  if (rules.selectMovesTarget) {
    g.tgtCol = c;
    g.tgtRow = r;
    for (int tc = 0; tc < kViewCols; ++tc)
      for (int tr = 0; tr < kViewRows; ++tr)
        g.viewMap(tc, tr, slot::targetMark) = 0;
  }
  g.attackerCol = c;
  g.attackerRow = r;
  g.markerX = MarkerX(c);
  g.markerY = MarkerY(c, r);
  g.attackArmed = 1;
  g.showSelection = 1;
  g.markCol = c;
  g.markRow = r;
  g.showTitleBanner = 0;

  if (rules.selectPanel == 1) {
    SetMessage(g, "UNIT IS SELECTED.", "=================", "Select Target to",
               "Move to or attack", "by right Clicking");
    const int id = g.viewMap(c, r, slot::unitId);
    if (g.side == 0 && id == 0)
      SetMessage(g, "TRY AGAIN", "=============", "NO UNIT ", "SELECTED", "");
    // The two tests exclude each other, so at most one TRY AGAIN replaces the lines just written.
    // On side 1 the selected lines stay.
    if (g.side == 0 && id > unit::kLast0)
      SetMessage(g, "TRY AGAIN", "=============", "ENEMY UNIT ", "SELECTED",
                 "");
  } else if (rules.selectPanel == 2) {
    SetMessage(g, "UNIT IS SELECTED.", "=================",
               c % 2 == 0 ? "COMPUTER WILL " : "COMPUTER WILL", "LOOK AROUND",
               "");
  }

  // Computer clicks stop here: no dial pages, ground, tile or erase.
  if (!rules.editorBrush) return;
  if (g.pickedChit > 0 && g.chitCarried == 1) {
    EditUnitDialsPage1(g, p);
    // Page 2 opens only if page 1 left the chit picked and carried.
    if (g.pickedChit > 0 && g.chitCarried == 1) EditUnitDialsPage2(g, p);
  }
  if (g.pickedGround > 0 && g.groundCarried == 1)
    g.viewMap(c, r, slot::ground) = g.pickedGround;
  if (g.pickedTile > 0 && g.tileCarried == 1)
    g.viewMap(c, r, slot::hexTile) = g.pickedTile;
  // The erase runs last, so it undoes any write above in this same click that falls in slots
  // 0..30.
  if (g.eraseMode == 1)
    for (int k = 0; k <= 30; ++k) g.viewMap(c, r, k) = 0;
}

void TargetClickHex(GameState& g, int c, int r) {
  if (!InWindow(c, r)) return;
  g.showFireLine = 0;
  // The fire line is hidden even when the click is then ignored. Once an attack is ordered, target
  // clicks do nothing until a select resets orderMode.
  if ((c == g.selCol && r == g.selRow) || g.orderMode == order::kAttack) return;
  ClearWindowSlot(g.viewMap, slot::targetMark);
  g.viewMap(c, r, slot::targetMark) = 2;
  if (g.awaitingTarget == 1) {
    g.orderMode = order::kMove;
    g.awaitingTarget = 0;
  }
  // Example: right after a select, a click on a hex with unit id 5 sets move and then attack in
  // this one call. Any id above 0 counts, whatever its side.
  if (g.orderMode == order::kMove && g.viewMap(c, r, slot::unitId) > 0) {
    g.orderMode = order::kAttack;
    g.attackOrdered = 1;
  }
  g.tgtCol = c;
  g.tgtRow = r;
  g.tgtMarkerX = MarkerX(c);
  g.tgtMarkerY = MarkerY(c, r);
  g.attackArmed = 1;
  g.showTitleBanner = 0;
}

void SelectByMouse(GameState& g, Platform& p) {
  // Input is read once and again after every wait: only a wait (and the
  // dial pages inside a click) lets it change within one scan.
  bool left = false, right = false;
  int x = 0, y = 0;
  auto readInput = [&] {
    left = p.MouseButtonHeld(1) != 0;
    right = p.MouseButtonHeld(2) != 0;
    x = p.PointerX();
    y = p.PointerY();
  };
  readInput();
  ForEachScanHex([&](int c, int r) {
    if (left && PointerOnHex(c, r, x, y)) {
      p.WaitForButtonRelease(1);
      SelectClickHex(g, p, c, r, kMouseClick);
      // Re-read so the later hexes of the scan test the input after the wait, not the press just
      // handled.
      readInput();
    }
    if (right && PointerOnHex(c, r, x, y)) {
      p.WaitForButtonRelease(2);
      TargetClickHex(g, c, r);
      readInput();
    }
  });
  // Runs once, after the whole scan; the window is then saved with the final marks.
  DropSecondSelectedMark(g);
  SaveWindow(g);
}

}  // namespace game
