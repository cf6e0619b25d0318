// Helpers shared by the main loop's key and button handlers, and the parts
// of those handlers that tests reach directly.
#pragma once

#include "platform/platform.h"
#include "shell/game_state.h"

namespace game {

// A key acts once per press: takes every pending press of the key and
// reports whether there was at least one.
bool TakeKeyPresses(platform::Platform& p, int key);

// True while the button is held with the pointer strictly inside
// x1 < x < x2, y1 < y < y2.
bool ButtonHeldIn(platform::Platform& p, int button, int x1, int x2, int y1,
                  int y2);

// Directions of ScrollStep, numbered as the move steps are.
constexpr int kScrollRight = 1, kScrollLeft = 2, kScrollUp = 3,
              kScrollDown = 4;

// The R key's launch: always to the right-hand neighbour, whatever the
// facing. LaunchRocket is the rocket button's, along the facing.
void LaunchRocketRight(GameState& g);

}  // namespace game
