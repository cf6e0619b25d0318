// The keys and buttons answered at the start of every pass of the main
// loop: hex grid, rockets, scrolling, edit mode, jump map, facing arrows
// and terrain labels.
#include "shell/keys.h"

#include "board/board.h"
#include "shell/input_idioms.h"
#include "shell/shell.h"

namespace game {

namespace vk = platform::vk;

namespace {

void Toggle(int& v) { v = v == 0 ? 1 : 0; }

void ArrowKey(GameState& g, Platform& p, int key, int direction, int steps) {
  if (!g.edition.viewScrolls) {
    // A fixed window: the presses are taken once and dropped.
    p.ConsumeKeyPresses(key);
    p.ConsumeKeyRepeats(key);
    return;
  }
  // Holding the key scrolls on, at the desktop's repeat rate.
  if (!KeyPressedOrRepeatedOnce(p, key)) return;
  for (int i = 0; i < steps; ++i) ScrollStep(g, direction);
  SetMessage(g, "COMPUTER WAITS", "==============", "PLEASE SELECT", "A UNIT",
             "");
}

constexpr int kMapButtonX1 = 988, kMapButtonX2 = 1021, kMapButtonY1 = 615,
              kMapButtonY2 = 637;

}  // namespace

void HandleBoardKeys(GameState& g, Platform& p) {
  if (KeyPressedOnce(p, vk::kG)) Toggle(g.showHexGrid);

  if (ClickedInside(p, 1, 988, 585, 1021, 607)) LaunchRocket(g, p);

  // R's presses go whether or not the unit can launch.
  if (KeyPressedOnce(p, vk::kR)) LaunchRocketRight(g);

  ArrowKey(g, p, vk::kDown, kScrollDown, 3);
  ArrowKey(g, p, vk::kUp, kScrollUp, 3);
  ArrowKey(g, p, vk::kRight, kScrollRight, 2);
  ArrowKey(g, p, vk::kLeft, kScrollLeft, 2);
}

void HandleModeKeys(GameState& g, Platform& p) {
  if (KeyPressedOnce(p, vk::kE)) Toggle(g.editMode);

  if (KeyPressedOnce(p, vk::kM) && g.edition.viewScrolls) JumpMap(g, p);

  if (ClickedInside(p, 1, kMapButtonX1, kMapButtonY1, kMapButtonX2,
                    kMapButtonY2) &&
      g.edition.viewScrolls)
    JumpMap(g, p);

  if (ClickedInside(p, 2, kMapButtonX1, kMapButtonY1, kMapButtonX2,
                    kMapButtonY2))
    Toggle(g.showFacingArrows);

  if (KeyPressedOnce(p, vk::kF)) Toggle(g.showFacingArrows);
  if (KeyPressedOnce(p, vk::kW)) Toggle(g.showTerrainLabels);
}

}  // namespace game
