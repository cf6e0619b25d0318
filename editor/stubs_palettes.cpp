// Placeholders until the editor palettes land; each is replaced by its real form.
#include "editor/editor.h"

namespace game {

void DrawChitPalette(GameState& /*g*/, Platform& /*p*/) {}
void DrawGroundPalette(GameState& /*g*/, Platform& /*p*/) {}
void DrawHexTilePalette(GameState& /*g*/, Platform& /*p*/) {}
void PickChitFromPalette(GameState& /*g*/, Platform& /*p*/) {}
void PickGroundFromPalette(GameState& /*g*/, Platform& /*p*/) {}
void PickHexTileFromPalette(GameState& /*g*/, Platform& /*p*/) {}

}  // namespace game
