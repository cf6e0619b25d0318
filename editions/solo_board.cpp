// The board view of the two-player program: the side letter in the panel.
#include "editions/editions.h"

namespace game {

void DrawSideLetter(GameState& g, Platform& p) {
  p.DrawTextAt("SIDE", 988, 655);
  p.DrawTextAt(g.activeSideAB == 1 ? "B" : "A", 998, 670);
}

}  // namespace game
