#include "shell/edition.h"

namespace game {

Edition MainEdition() { return Edition{}; }

Edition SoloEdition() {
  Edition e;
  e.windowTitle = "Skirmish - two players";
  e.computerPlaysSide1 = false;
  e.twoPlayerSides = true;
  return e;
}

Edition CompactEdition() {
  Edition e;
  e.windowTitle = "Skirmish - compact";
  e.viewScrolls = false;
  e.computerSweepsWorld = false;
  return e;
}

}  // namespace game
