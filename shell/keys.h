// The parts of the main loop's key handlers that tests reach directly.
#pragma once

#include "shell/game_state.h"

namespace game {

// Directions of ScrollStep, numbered as the move steps are.
constexpr int kScrollRight = 1, kScrollLeft = 2, kScrollUp = 3, kScrollDown = 4;

// The R key's launch: always to the right-hand neighbour, whatever the
// facing. LaunchRocket is the rocket button's, along the facing.
void LaunchRocketRight(GameState& g);

}  // namespace game
