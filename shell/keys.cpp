// The keys and buttons answered at the start of every pass of the main
// loop: hex grid, rockets, scrolling, edit mode, jump map, facing arrows
// and terrain labels.
#include "shell/keys.h"

#include "board/board.h"
#include "shell/shell.h"

namespace game {

namespace vk = platform::vk;

bool TakeKeyPresses(Platform& p, int key) {
  if (p.ConsumeKeyPresses(key) <= 0) return false;
  while (p.ConsumeKeyPresses(key) > 0) {
  }
  return true;
}

bool ButtonHeldIn(Platform& p, int button, int x1, int x2, int y1, int y2) {
  if (p.MouseButtonHeld(button) == 0) return false;
  const int x = p.PointerX(), y = p.PointerY();
  return x1 < x && x < x2 && y1 < y && y < y2;
}

namespace {

void Toggle(int& v) { v = v == 0 ? 1 : 0; }

void ArrowKey(GameState& g, Platform& p, int key, int direction, int steps) {
  if (!g.edition.viewScrolls) {
    // A fixed window: the presses are taken once and dropped.
    p.ConsumeKeyPresses(key);
    return;
  }
  if (!TakeKeyPresses(p, key)) return;
  for (int i = 0; i < steps; ++i) ScrollStep(g, direction);
  SetMessage(g, "COMPUTER WAITS", "==============", "PLEASE SELECT", "A UNIT",
             "");
}

constexpr int kMapButtonX1 = 988, kMapButtonX2 = 1021, kMapButtonY1 = 615,
              kMapButtonY2 = 637;

}  // namespace

void HandleBoardKeys(GameState& g, Platform& p) {
  if (TakeKeyPresses(p, vk::kG)) Toggle(g.showHexGrid);

  if (ButtonHeldIn(p, 1, 988, 1021, 585, 607)) {
    p.WaitForButtonRelease(1);
    LaunchRocket(g, p);
  }

  // R's presses go whether or not the unit can launch.
  if (TakeKeyPresses(p, vk::kR)) LaunchRocketRight(g);

  ArrowKey(g, p, vk::kDown, kScrollDown, 3);
  ArrowKey(g, p, vk::kUp, kScrollUp, 3);
  ArrowKey(g, p, vk::kRight, kScrollRight, 2);
  ArrowKey(g, p, vk::kLeft, kScrollLeft, 2);
}

void HandleModeKeys(GameState& g, Platform& p) {
  if (TakeKeyPresses(p, vk::kE)) Toggle(g.editMode);

  if (TakeKeyPresses(p, vk::kM) && g.edition.viewScrolls) JumpMap(g, p);

  if (ButtonHeldIn(p, 1, kMapButtonX1, kMapButtonX2, kMapButtonY1,
                   kMapButtonY2)) {
    p.WaitForButtonRelease(1);
    if (g.edition.viewScrolls) JumpMap(g, p);
  }

  if (ButtonHeldIn(p, 2, kMapButtonX1, kMapButtonX2, kMapButtonY1,
                   kMapButtonY2)) {
    p.WaitForButtonRelease(2);
    Toggle(g.showFacingArrows);
  }

  if (TakeKeyPresses(p, vk::kF)) Toggle(g.showFacingArrows);
  if (TakeKeyPresses(p, vk::kW)) Toggle(g.showTerrainLabels);
}

}  // namespace game
