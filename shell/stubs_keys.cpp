// Placeholders until the keys and panel inputs lands; each is replaced by its real form.
#include "shell/shell.h"

namespace game {

void HandleBoardKeys(GameState& /*g*/, Platform& /*p*/) {}
void HandleEditorKeys(GameState& /*g*/, Platform& /*p*/) {}
void HandleUnitCopyKeys(GameState& /*g*/, Platform& /*p*/) {}
void HandleModeKeys(GameState& /*g*/, Platform& /*p*/) {}
void HandlePanelInputs(GameState& /*g*/, Platform& /*p*/) {}
void ScrollStep(GameState& /*g*/, int /*direction*/) {}
void LaunchRocket(GameState& /*g*/, Platform& /*p*/) {}

}  // namespace game
