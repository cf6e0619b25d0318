// Placeholders until the editor lands; each is replaced by its real form.
#include "editor/editor.h"

namespace game {

void EditUnitDialsPage1(GameState& /*g*/, Platform& /*p*/) {}
void EditUnitDialsPage2(GameState& /*g*/, Platform& /*p*/) {}
void EditUnitDialsPage3(GameState& /*g*/, Platform& /*p*/) {}

}  // namespace game
