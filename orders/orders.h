// Orders and combat: selection, move steps, line of sight, attack checks
// and resolution, end of a side's turn.
#pragma once

#include "platform/platform.h"
#include "shell/game_state.h"

namespace game {

using platform::Platform;

void SelectByMouse(GameState& g, Platform& p);

void MoveStepColPlus(GameState& g);
void MoveStepColMinus(GameState& g);
void MoveStepRowMinus(GameState& g);
void MoveStepRowPlus(GameState& g);
// Direction 1 column + 1, 2 column - 1, 3 row - 1, 4 row + 1.
void MoveStep(GameState& g, int direction);

void GhostMoveStepColPlus(GameState& g);
void GhostMoveStepColMinus(GameState& g);
void GhostMoveStepRowMinus(GameState& g);
void GhostMoveStepRowPlus(GameState& g);
void GhostMoveStep(GameState& g, int direction);

// Sets losBlocked for the line from (c1, r1) to (c2, r2) of the view.
void LineOfSightBlocked(GameState& g, int c1, int r1, int c2, int r2);
void ValidateAttack(GameState& g, Platform& p);
void AbortOrder(GameState& g);
void ResolveAttack(GameState& g, Platform& p);
void EndTurn(GameState& g, Platform& p);

}  // namespace game
