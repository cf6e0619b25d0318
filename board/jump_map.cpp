// The modal overview of the whole world; a left click moves the window.
#include <algorithm>

#include "board/board.h"

namespace game {

namespace {

// Five pixels a row, with odd columns three pixels lower to stagger the hexes.
int HexY(int c, int r) { return 5 * r + ((c & 1) ? 3 : 0); }

// Even columns first, then odd ones, up to lastEven / lastOdd.
template <typename Draw>
void ForEachMapHex(int lastEven, int lastOdd, int lastRow, Draw draw) {
  for (int c = 0; c <= lastEven; c += 2)
    for (int r = 0; r <= lastRow; ++r) draw(c, r);
  for (int c = 1; c <= lastOdd; c += 2)
    for (int r = 0; r <= lastRow; ++r) draw(c, r);
}

// Three passes draw tiles, then ground over them, then marks over both; the mark pass covers a
// slightly larger area.
void DrawWorld(GameState& g, Platform& p) {
  const HexTable& w = g.worldMap;
  ForEachMapHex(148, 147, 105, [&](int c, int r) {
    const int tile = w(c, r, slot::hexTile);
    if (tile > 0)
      p.DrawImageFrameStretched(g.imgHexTiles, 5 * c, HexY(c, r), 5, 5, tile);
  });
  ForEachMapHex(148, 147, 105, [&](int c, int r) {
    const int ground = w(c, r, slot::ground);
    if (ground > 0)
      p.DrawImageFrameStretched(g.imgGround, 5 * c, HexY(c, r), 5, 5, ground);
  });
  ForEachMapHex(150, 149, 106, [&](int c, int r) {
    const int x = 5 * c, y = HexY(c, r);
    const int ground = w(c, r, slot::ground);
    const int id = w(c, r, slot::unitId);
    // Objectives of either owner share one mark; ids from 1 to below kNeutral and ids above
    // kRocketChit each get their own mark.
    if (ground == ground::kObjective0 || ground == ground::kObjective1)
      p.DrawImageFrameStretched(g.imgMark2, x, y, 8, 8, 0);
    if (id > 0 && id < unit::kNeutral)
      p.DrawImageFrameStretched(g.imgMark6, x, y, 6, 6, 0);
    if (id > unit::kRocketChit)
      p.DrawImageFrameStretched(g.imgMark1, x, y, 6, 6, 0);
  });
}

// The map is drawn at 5 pixels a hex but read at 6, so the clicked hex
// lands inside the new window.
void JumpTo(GameState& g, int x, int y) {
  int col = std::clamp(x / 6, 0, 94);
  // Odd columns move to an even neighbour, back one up to 87 and forward one above it. For
  // example, x = 310 gives 51 and then 50; x = 534 gives 89 and then 90.
  if (col % 2 != 0) col += col <= 87 ? -1 : 1;
  g.viewCol = std::clamp(col, 0, 94);
  g.viewRow = std::clamp(y / 6, 0, 64);
  LoadWindow(g);
}

}  // namespace

// Runs one frame per iteration until M, a right click or a left click ends it; only the left click
// moves the window.
void JumpMap(GameState& g, Platform& p) {
  for (;;) {
    p.ClearFrame();
    p.DrawImageFrame(g.imgJumpMap, 0, 0, 0);
    if (p.ConsumeKeyPresses(platform::vk::kM) > 0) {
      // Further M presses are drained until none remain, so none is left queued after the map
      // closes.
      while (p.ConsumeKeyPresses(platform::vk::kM) > 0) {
      }
      p.ClearKeyboardState();
      return;
    }
    if (p.MouseButtonHeld(2)) {
      p.WaitForButtonRelease(2);
      p.ClearKeyboardState();
      return;
    }
    // The world is drawn only after both close checks, so a closing frame skips it.
    DrawWorld(g, p);
    if (p.MouseButtonHeld(1)) {
      p.WaitForButtonRelease(1);
      JumpTo(g, p.PointerX(), p.PointerY());
      return;
    }
    p.DrawImageFrame(g.imgPointer, p.PointerX(), p.PointerY(), 0);
    p.DrawTextAt(
        "Left-click on the Map to jump to that location,or press 'M'or "
        "RightClick to close Map at your last location",
        20, 700);
    p.DrawTextAt(
        "Its a Simple JUMP map, green friendly units,red enemy units,and "
        "yellow for victory locations",
        20, 720);
    p.PresentFrame(-1);
  }
}

}  // namespace game
