// Placeholders until the unit boxes, report, range outline, cards and jump map lands; each is replaced by its real form.
#include "board/board.h"

namespace game {

void DrawBattleReport(GameState& /*g*/, Platform& /*p*/) {}
void DrawRangeBox(GameState& /*g*/, Platform& /*p*/) {}
void DrawUnitCards(GameState& /*g*/, Platform& /*p*/) {}
void JumpMap(GameState& /*g*/, Platform& /*p*/) {}

}  // namespace game
