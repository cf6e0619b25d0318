// Placeholders until the orders driver lands; each is replaced by its real form.
#include "shell/shell.h"

namespace game {

void RunPlayerOrders(GameState& /*g*/, Platform& /*p*/) {}
void HandleEndTurnButton(GameState& /*g*/, Platform& /*p*/) {}
void TallyWorld(GameState& /*g*/) {}
void ExplodeRockets(GameState& /*g*/) {}
void ComputeBaseScore(GameState& /*g*/) {}

}  // namespace game
