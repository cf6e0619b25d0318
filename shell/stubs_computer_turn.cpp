// Placeholders until the computer-turn driver lands; each is replaced by its real form.
#include "shell/shell.h"

namespace game {

void RunComputerTurn(GameState& /*g*/, Platform& /*p*/) {}

}  // namespace game
