// The inputs answered after the board is drawn: palette picks, Space, the
// right-hand toggles with their tooltips, REACTIVE and SHIELDS, the editor
// buttons and the carried brush at the pointer.
#include <array>

#include "editor/editor.h"
#include "shell/input_idioms.h"
#include "shell/shell.h"

namespace game {

namespace {

// Flips a 0/1 flag. Any value other than 0 becomes 0, so a flag left at 2 turns off, not on.
void Toggle(int& v) { v = v == 0 ? 1 : 0; }

// The left button held inside the region, without waiting for its release.
bool HeldInside(Platform& p, int x1, int y1, int x2, int y2) {
  // This is read on every pass, so a pick handler called through it runs again on each pass while
  // the button stays down.
  return p.MouseButtonHeld(1) != 0 && PointerInside(p, x1, y1, x2, y2);
}

// A palette takes picks only while it is the only one open, so with two open at once no pick
// happens. The tile palette answers in a 960x512 region; the chit and ground palettes share the
// 550x550 square at the screen's corner.
void PalettePicks(GameState& g, Platform& p) {
  if (g.chitPaletteOpen == 1 && g.groundPaletteOpen == 0 &&
      g.tilePaletteOpen == 0 && HeldInside(p, 0, 0, 550, 550))
    PickChitFromPalette(g, p);
  if (g.groundPaletteOpen == 1 && g.chitPaletteOpen == 0 &&
      g.tilePaletteOpen == 0 && HeldInside(p, 0, 0, 550, 550))
    PickGroundFromPalette(g, p);
  if (g.tilePaletteOpen == 1 && g.groundPaletteOpen == 0 &&
      g.chitPaletteOpen == 0 && HeldInside(p, 0, 0, 960, 512))
    PickHexTileFromPalette(g, p);
}

// Sight-blocking tiles are labelled LOS before any terrain class is asked for. A null result draws
// no label, as HandlePanelInputs checks.
const char* TileLabel(int tile) {
  if (tile::BlocksSight(tile)) return "LOS";
  return tile::TemLabel(tile);
}

// Clearing ghostWalkActive abandons a pending trial walk, because CommitTrialWalk commits only
// while it is 1. The next one-hex move then starts a fresh walk from the current view.
void DropBrush(GameState& g) {
  for (int* v :
       {&g.chitCarried, &g.groundCarried, &g.tileCarried, &g.chitPaletteOpen,
        &g.groundPaletteOpen, &g.pickedChit, &g.pickedGround, &g.pickedTile,
        &g.eraseMode, &g.ghostWalkActive})
    *v = 0;
}

// Row i of the toggle column covers x 994..1018 and y from 21+50i to 64+50i. For i=2 that is y
// 121..164. The 5-pixel gaps between rows belong to no toggle.
bool InToggle(int i, int x, int y) {
  return 993 < x && x < 1019 && 20 + 50 * i < y && y < 65 + 50 * i;
}

// Index i is toggle row i and pairs with imgTooltip[i]. Reordering this list changes which flag
// each row and tooltip stands for.
std::array<int*, 10> ToggleVariables(GameState& g) {
  return {&g.listLowOrders, &g.listNoMoves,     &g.listNoAttacks,
          &g.listLowMorale, &g.listLowStrength, &g.showAllGround,
          &g.showRangeBox,  &g.showFlags,       &g.showDials,
          &g.showHeroes};
}

void OptionButtons(GameState& g, Platform& p) {
  if (ClickedInside(p, 1, 955, 705, 977, 735)) {
    // opFireOff 0 means reactive fire is on. The message is chosen after the flip, so it reports
    // the new state.
    Toggle(g.opFireOff);
    SetMessage(g, g.opFireOff == 0 ? "REACTIVE ON" : "REACTIVE OFF",
               "=============", "This is for ", "Reactive Fire", "OPFIRE");
  }
  if (ClickedInside(p, 1, 932, 705, 955, 735)) {
    Toggle(g.shieldsOff);
    if (g.shieldsOff == 0)
      SetMessage(g, "SHIELDS ON", "=============", "This is only ",
                 "for future", "type games");
    else
      SetMessage(g, "SHIELDS OFF", "=============", "This is for ",
                 "Realistic War", "type games");
  }
}

// Opens one palette or starts erasing; every other brush value goes.
void EditorButton(GameState& g, int& chosen) {
  // chosen is one of these fields, so it must be set after this clearing loop, not before.
  for (int* v : {&g.chitPaletteOpen, &g.groundPaletteOpen, &g.tilePaletteOpen,
                 &g.chitCarried, &g.groundCarried, &g.tileCarried,
                 &g.pickedChit, &g.pickedGround, &g.pickedTile, &g.eraseMode})
    *v = 0;
  chosen = 1;
}

// These act on every pass while the button is held; nothing waits.
void EditorButtons(GameState& g, Platform& p) {
  // Outside edit mode these buttons take no input.
  if (g.editMode != 1) return;
  // The else-if chain lets only one button act per pass: the first, in this order, whose rectangle
  // holds the pointer.
  if (HeldInside(p, 22, 705, 67, 734))
    EditorButton(g, g.chitPaletteOpen);
  else if (HeldInside(p, 70, 705, 115, 734))
    EditorButton(g, g.groundPaletteOpen);
  else if (HeldInside(p, 22, 737, 67, 766))
    EditorButton(g, g.tilePaletteOpen);
  else if (HeldInside(p, 70, 737, 115, 766))
    EditorButton(g, g.eraseMode);
}

void DrawBrush(GameState& g, Platform& p) {
  const int x = p.PointerX(), y = p.PointerY();
  if (g.chitCarried == 1 && g.pickedChit > 0)
    p.DrawImageFrame(g.imgChits, x, y, g.pickedChit);
  if (g.groundCarried == 1 && g.pickedGround > 0)
    p.DrawImageFrame(g.imgGround, x, y, g.pickedGround);
  // Wall and no-sight ground also get a text 8 pixels right of the pointer, beside the carried
  // picture.
  if (g.groundCarried == 1 && g.pickedGround == ground::kWall)
    p.DrawTextAt("Wall", x + 8, y);
  if (g.groundCarried == 1 && g.pickedGround == ground::kNoSight)
    p.DrawTextAt("Los", x + 8, y);
  if (g.tileCarried == 1 && g.pickedTile > 0)
    p.DrawImageFrame(g.imgHexTiles, x, y, g.pickedTile);
  if (g.eraseMode == 1) p.DrawImageFrame(g.imgEraseButton, x, y, 0);
}

}  // namespace

void HandlePanelInputs(GameState& g, Platform& p) {
  PalettePicks(g, p);

  // The label is drawn before DrawBrush draws the carried tile picture at the same pointer.
  if (g.tileCarried == 1) {
    if (const char* label = TileLabel(g.pickedTile))
      p.DrawTextAt(label, p.PointerX() + 8, p.PointerY());
  }

  // Space leaves the hex-tile palette open.
  if (KeyPressedOnce(p, platform::vk::kSpace)) DropBrush(g);

  // Tooltips need only a hover, no click, and are drawn 90 pixels left of the pointer.
  for (int i = 0; i < 10; ++i) {
    const int x = p.PointerX(), y = p.PointerY();
    if (InToggle(i, x, y)) p.DrawImageFrame(g.imgTooltip[i], x - 90, y, 0);
  }

  const auto toggles = ToggleVariables(g);
  for (int i = 0; i < 10; ++i) {
    // WaitForButtonRelease blocks until the left button is up. Later rows of this loop then see it
    // released, so one press flips only one flag.
    if (p.MouseButtonHeld(1) != 0 && InToggle(i, p.PointerX(), p.PointerY())) {
      p.WaitForButtonRelease(1);
      Toggle(*toggles[i]);
    }
  }

  OptionButtons(g, p);
  EditorButtons(g, p);
  // Drawn last of the panel inputs, so the carried brush lies over the tooltips drawn above.
  DrawBrush(g, p);
}

}  // namespace game
