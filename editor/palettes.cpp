// The editor's three palettes and their pickers.
#include "editor/editor.h"

namespace game {

namespace {

void DrawChitGrid(GameState& g, Platform& p, int image) {
  p.DrawImageFrame(g.imgPaletteBack, 0, 0, 0);
  for (int n = 0; n < 100; ++n)
    p.DrawImageFrame(image, 55 * (n % 10), 55 * (n / 10), n);
}

// Index of the cell with size*i < v < size*(i + 1), i in first..last, or
// -1 when v lies on a border or outside.
int StrictCell(int v, int size, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (size * i < v && v < size * (i + 1)) return i;
  return -1;
}

// The 10 x 10 grid of the chit and ground palettes; false on a miss.
bool PickSquareCell(int x, int y, int& value) {
  const int k = StrictCell(x, 55, 0, 9);
  const int m = y < 55 ? 0 : StrictCell(y, 55, 1, 9);
  if (k < 0 || m < 0) return false;
  value = 10 * m + k;
  return true;
}

// Release on the top pixel row carries nothing and keeps the palette open.
void FinishPick(int y, int& carried, int& paletteOpen) {
  carried = y == 0 ? 0 : 1;
  if (carried == 1) paletteOpen = 0;
}

}  // namespace

void DrawChitPalette(GameState& g, Platform& p) {
  DrawChitGrid(g, p, g.imgChits);
}

void DrawGroundPalette(GameState& g, Platform& p) {
  DrawChitGrid(g, p, g.imgGround);
  p.DrawTextAt("Wall", 285, 25);
  p.DrawTextAt("Wall", 285, 35);
  p.DrawTextAt("No", 340, 25);
  p.DrawTextAt("LOS", 340, 35);
}

void DrawHexTilePalette(GameState& g, Platform& p) {
  p.DrawImageFrameStretched(g.imgTilePaletteBack, 0, 0, 1024, 703, 0);
  for (int n = 0; n < 96; ++n)
    p.DrawImageFrame(g.imgHexTiles, 80 * (n % 12), 64 * (n / 12), n);
  // Each badge sits 15 right of and 40 below its tile's cell corner.
  struct Badge {
    int image, firstTile, lastTile;
  };
  const Badge badges[] = {{g.imgTemMinus2, 5, 7},
                          {g.imgTemMinus1, 8, 10},
                          {g.imgTemPlus1, 11, 13},
                          {g.imgTemPlus2, 14, 16},
                          {g.imgNoLos, 17, 21}};
  for (const Badge& b : badges)
    for (int t = b.firstTile; t <= b.lastTile; ++t)
      p.DrawImageFrame(b.image, 80 * (t % 12) + 15, 64 * (t / 12) + 40, 0);
}

void PickChitFromPalette(GameState& g, Platform& p) {
  p.WaitForButtonRelease(1);
  const int x = p.PointerX(), y = p.PointerY();
  PickSquareCell(x, y, g.pickedChit);
  FinishPick(y, g.chitCarried, g.chitPaletteOpen);
}

void PickGroundFromPalette(GameState& g, Platform& p) {
  p.WaitForButtonRelease(1);
  const int x = p.PointerX(), y = p.PointerY();
  PickSquareCell(x, y, g.pickedGround);
  FinishPick(y, g.groundCarried, g.groundPaletteOpen);
}

void PickHexTileFromPalette(GameState& g, Platform& p) {
  p.WaitForButtonRelease(1);
  const int x = p.PointerX(), y = p.PointerY();
  // A coordinate on a border or outside counts as 0; a value is always
  // written.
  const int k = StrictCell(x, 80, 0, 11);
  const int m = y < 64 ? 0 : StrictCell(y, 64, 1, 7);
  g.pickedTile = (k < 0 ? 0 : k) + 12 * (m < 0 ? 0 : m);
  FinishPick(y, g.tileCarried, g.tilePaletteOpen);
}

}  // namespace game
