// Placeholders until the board view lands; each is replaced by its real form.
#include "board/board.h"

namespace game {

void DrawBattleScreen(GameState& /*g*/, Platform& /*p*/) {}
void SweepDeadUnits(GameState& /*g*/) {}
void HandOverObjectives(GameState& /*g*/) {}
int HeroScore(const GameState& /*g*/, int /*c*/, int /*r*/) { return 0; }
void DrawBackdrop(GameState& /*g*/, Platform& /*p*/) {}
void DrawPanelControls(GameState& /*g*/, Platform& /*p*/) {}
void DrawMessagePanel(GameState& /*g*/, Platform& /*p*/) {}
void DrawHexLayer(GameState& /*g*/, Platform& /*p*/) {}
void DrawGroundLayer(GameState& /*g*/, Platform& /*p*/) {}
void DrawUnitLayer(GameState& /*g*/, Platform& /*p*/) {}
void DrawListMarks(GameState& /*g*/, Platform& /*p*/) {}

}  // namespace game
