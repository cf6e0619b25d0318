/*
 * Builds the three program variants. MainEdition keeps the struct defaults; the other two start
 * from those and change only the fields they set.
 */
#include "shell/edition.h"

namespace game {

Edition MainEdition() { return Edition{}; }

Edition SoloEdition() {
  Edition e;
  e.windowTitle = "Skirmish - two players";
  e.computerPlaysSide1 = false;
  e.twoPlayerSides = true;
  e.titleBanner =
      "Solo Megaquorvane v590 - Hex Battles - SHIELDs, EMP Blasts, HEROES, & "
      "LARGE MAP";
  return e;
}

Edition CompactEdition() {
  Edition e;
  e.windowTitle = "Skirmish - compact";
  e.viewScrolls = false;
  e.computerSweepsWorld = false;
  e.titleBanner = "Quorvane v499C - Hex Battles - SHIELDs, EMP Blasts, HEROES.";
  return e;
}

}  // namespace game
