// The board view: the play screen frame, the map window and the modal
// jump map.
#pragma once

#include "platform/platform.h"
#include "shell/game_state.h"

namespace game {

using platform::Platform;

// The one drawing of the play screen. Also applies the two rules every
// drawn frame applies: the dead-unit sweep and the objective hand-over.
void DrawBattleScreen(GameState& g, Platform& p);
void SweepDeadUnits(GameState& g);
void HandOverObjectives(GameState& g);

// Record score of the unit on view hex (c, r); a hero above 10. Summed in
// 64 bits and held to the int range, so counters from a file cannot overflow.
int HeroScore(const GameState& g, int c, int r);
// The same over any board-layer table (the battle report counts the world).
int HeroScoreAt(const HexTable& map, int c, int r, int shieldsOff);

void DrawBackdrop(GameState& g, Platform& p);
void DrawPanelControls(GameState& g, Platform& p);
void DrawMessagePanel(GameState& g, Platform& p);
void DrawHexLayer(GameState& g, Platform& p);
void DrawGroundLayer(GameState& g, Platform& p);
void DrawUnitLayer(GameState& g, Platform& p);
void DrawListMarks(GameState& g, Platform& p);
void DrawUnitBoxes(GameState& g, Platform& p);
// The EMP bomb of the unit on view hex (c, r), fired from unit box 1 or 2.
void DetonateEmpBomb(GameState& g, Platform& p, int c, int r, int box);
void DrawBattleReport(GameState& g, Platform& p);
void DrawRangeBox(GameState& g, Platform& p);
void DrawUnitCards(GameState& g, Platform& p);
void JumpMap(GameState& g, Platform& p);

}  // namespace game
