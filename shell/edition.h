// What one program of the three does differently. Shared code reads these
// named fields; it never asks which program it is.
#pragma once

#include <string>

namespace game {

struct Edition {
  std::string windowTitle = "Skirmish";
  // Side 1 is played by the computer at the end of each turn.
  bool computerPlaysSide1 = true;
  // The window can move over the world (arrow keys, jump map).
  bool viewScrolls = true;
  // The computer's turn sweeps the whole world window by window; otherwise
  // it makes one pass over the window at the origin (0, 0).
  bool computerSweepsWorld = true;
  // Two people: END TURN hands the board to the other side letter.
  bool twoPlayerSides = false;
  // Title line of the play screen, shown until the first click.
  std::string titleBanner =
      "Megaquorvane v591 - Hex Battles - SHIELDs, EMP Blasts, HEROES, & "
      "LARGE MAP";
};

Edition MainEdition();
Edition SoloEdition();
Edition CompactEdition();

}  // namespace game
