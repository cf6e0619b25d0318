// What one program of the three does differently. Shared code reads these
// named fields; it never asks which program it is.
#pragma once

#include <array>
#include <string>

namespace game {

struct Edition {
  // Caption of the program's windows.
  std::string windowCaption = "Skirmish";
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
  // The three feature lines of the screen-mode question, drawn at y 580,
  // 565 and 550.
  std::array<std::string, 3> screenModeFeatures = {
      "  THIS VERSION HAS VERY LARGE MAPS! ",
      "YOU CAN ANGLE SHIELDS TO FACE ATTACK",
      "YOU CAN USE EMP BOMB IN THIS VERSION"};
  // The first image batch holds the computer's waiting plate and clock.
  bool loadsWaitingDisplay = true;
  // Unit pictures are chosen by the side letter (activeSideAB), which the
  // panel shows, so each real side keeps its pictures across END TURN.
  bool picturesBySideLetter = false;
  // SAVE writes the side letter as the battlefield's last integer, where
  // the other programs write `side`, and LOAD takes the letter back from
  // it, so a game saved on side B's turn reloads as side B.
  bool saveKeepsSideLetter = false;
  // Virtual key of the editor's whole-map tile fill ('1').
  int wholeMapFillKey = 49;
  // The fill also clears the selection marks of the world.
  bool fillClearsWorldMarks = true;
  // Editor keys 2 to 6 scatter hex tiles.
  bool scatterKeys = true;
  // Opportunity fire watches Esc and asks the computer turn's quit
  // question, whose yes ends the program.
  bool reactiveFireWatchesEsc = true;
  // The side's own attack through a shield keeps the struck shield's side
  // for the flank and rear test instead of working it out again.
  bool ownAttackKeepsShieldSide = false;
  // The battle report shows last turn's figures behind the current ones.
  bool reportShowsLastTurn = true;
  std::string reportExplanation =
      "Current Totals \\ Totals Last Turn, Seperated By a BackSlash ";
};

Edition MainEdition();
Edition SoloEdition();
Edition CompactEdition();

}  // namespace game
