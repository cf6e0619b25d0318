// Placeholders until orders and combat lands; each is replaced by its real form.
#include "orders/orders.h"

namespace game {

void SelectByMouse(GameState& /*g*/, Platform& /*p*/) {}
void MoveStepColPlus(GameState& /*g*/) {}
void MoveStepColMinus(GameState& /*g*/) {}
void MoveStepRowMinus(GameState& /*g*/) {}
void MoveStepRowPlus(GameState& /*g*/) {}
void MoveStep(GameState& /*g*/, int /*direction*/) {}
void GhostMoveStepColPlus(GameState& /*g*/) {}
void GhostMoveStepColMinus(GameState& /*g*/) {}
void GhostMoveStepRowMinus(GameState& /*g*/) {}
void GhostMoveStepRowPlus(GameState& /*g*/) {}
void GhostMoveStep(GameState& /*g*/, int /*direction*/) {}
void LineOfSightBlocked(GameState& /*g*/, int /*c1*/, int /*r1*/, int /*c2*/, int /*r2*/) {}
void ValidateAttack(GameState& /*g*/, Platform& /*p*/) {}
void AbortOrder(GameState& /*g*/) {}
void ResolveAttack(GameState& /*g*/, Platform& /*p*/) {}
void EndTurn(GameState& /*g*/, Platform& /*p*/) {}

}  // namespace game
