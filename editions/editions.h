// What the two-player and single-screen programs do differently, called
// from the shared code where the edition descriptor says so.
#pragma once

#include "platform/platform.h"
#include "shell/game_state.h"

namespace game {

using platform::Platform;

// ---- two-player END TURN (g.edition.twoPlayerSides)
// Objective codes 12 and 13 change places on both layers, world first,
// then the whole view tables.
void ExchangeObjectiveCodes(GameState& g);
// One draw per world hex (columns 0 to 150): on 1 the units 1 to 48, the
// side that has just moved, hold one rocket.
void ReloadRocketsOfSideMoved(GameState& g, Platform& p);
// Unit ids n and 100 - n change places on both layers, the window of the
// view first, then the whole world. Only ids 1 to 99 are units of a side:
// any other value stays, so two exchanges always give the ids back.
void ExchangeUnitIds(GameState& g);
// Takes the place of EndTurn: its refresh, then the other side letter and
// the exchange of ids; `side` stays 0.
void SoloEndTurn(GameState& g, Platform& p);

// ---- board view
// The picture cell of a unit id: while side B is to move (with pictures by
// side letter) the cell of the same unit in side A's numbering.
inline int UnitPictureCell(const GameState& g, int unitId) {
  if (!g.edition.picturesBySideLetter || g.activeSideAB != 1) return unitId;
  return unitId >= unit::kFirst0 && unitId <= unit::kLast1
             ? unit::kMirror - unitId
             : unitId;
}
// "SIDE" and the letter of the side to move in the right-hand panel.
void DrawSideLetter(GameState& g, Platform& p);

}  // namespace game
