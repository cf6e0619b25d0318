// The scenario editor: palettes, pickers and the unit-value dial pages.
#pragma once

#include "platform/platform.h"
#include "shell/game_state.h"

namespace game {

using platform::Platform;

// Each Draw function paints one palette. Its Pick partner waits for the left button's release,
// then takes the cell under the pointer.
void DrawChitPalette(GameState& g, Platform& p);
void DrawGroundPalette(GameState& g, Platform& p);
void DrawHexTilePalette(GameState& g, Platform& p);
void PickChitFromPalette(GameState& g, Platform& p);
void PickGroundFromPalette(GameState& g, Platform& p);
void PickHexTileFromPalette(GameState& g, Platform& p);
// Modal pages that edit the values of the hex at selCol, selRow.
void EditUnitDialsPage1(GameState& g, Platform& p);
void EditUnitDialsPage2(GameState& g, Platform& p);
void EditUnitDialsPage3(GameState& g, Platform& p);

}  // namespace game
