/*
 * Builds the descriptors of the three programs. MainEdition returns the Edition defaults
 * unchanged. SoloEdition and CompactEdition start from those defaults and overwrite only the
 * fields where their program differs, so any field not set here keeps the main program's value.
 */
#include "editions/edition.h"

#include "platform/platform.h"

namespace game {

Edition MainEdition() { return Edition{}; }

Edition SoloEdition() {
  Edition e;
  e.windowCaption = "Skirmish: two players";
  e.twoPlayerSides = true;
  e.titleBanner =
      "Solo Megaquorvane v590 - Hex Battles - SHIELDs, EMP Blasts, HEROES, & "
      "LARGE MAP";
  // Index 2 is the third feature line, drawn at y 550; indexes 0 and 1 keep the main wording.
  e.screenModeFeatures[2] = "   THIS VERSION IS A SOLO GAME";
  e.loadsWaitingDisplay = false;
  e.picturesBySideLetter = true;
  e.saveKeepsSideLetter = true;
  e.wholeMapFillKey = platform::vk::kQ;
  e.fillClearsWorldMarks = false;
  e.scatterKeys = false;
  e.reactiveFireWatchesEsc = false;
  e.ownAttackKeepsShieldSide = true;
  e.reportShowsLastTurn = false;
  e.reportExplanation =
      "This is a Solo Version, when You Press TURN you simply switch sides ";
  return e;
}

Edition CompactEdition() {
  Edition e;
  e.windowCaption = "Skirmish: single screen";
  e.viewScrolls = false;
  e.computerSweepsWorld = false;
  e.screenModeFeatures[0] = "THIS VERSION HAS SINGLE SCREEN MAPS! ";
  e.titleBanner = "Quorvane v499C - Hex Battles - SHIELDs, EMP Blasts, HEROES.";
  return e;
}

}  // namespace game
