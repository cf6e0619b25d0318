// Placeholders until the computer opponent lands; each is replaced by its real form.
#include "opponent/opponent.h"

namespace game {

void ComputerTurnPass(GameState& /*g*/, Platform& /*p*/) {}
void ComputerClickHex(GameState& /*g*/, Platform& /*p*/) {}
void SilentClickHex(GameState& /*g*/, Platform& /*p*/) {}
void ComputerOpFire(GameState& /*g*/, Platform& /*p*/) {}
void ComputerOpFireCheck(GameState& /*g*/, Platform& /*p*/) {}
void ComputerOpFireLineOfSight(GameState& /*g*/, Platform& /*p*/) {}
void ComputerOpFireResolve(GameState& /*g*/, Platform& /*p*/) {}
void ComputerFireDisplay(GameState& /*g*/, Platform& /*p*/) {}
void PollPauseKeys(GameState& /*g*/, Platform& /*p*/) {}
void PollQuitKey(GameState& /*g*/, Platform& /*p*/) {}
void PresentBoardFrame(GameState& /*g*/, Platform& /*p*/) {}
void ConfirmQuitDuringComputerTurn(GameState& /*g*/, Platform& /*p*/) {}

}  // namespace game
