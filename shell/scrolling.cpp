// Scroll steps of the window over the world, and the rocket launch.
#include "shell/keys.h"
#include "shell/shell.h"

namespace game {

namespace {

void ClearWindowMarks(HexTable& map, HexTable& values) {
  for (int c = 0; c < kWindowCols; ++c) {
    for (int r = 0; r < kWindowRows; ++r) {
      map(c, r, slot::selectedMark) = 0;
      map(c, r, slot::targetMark) = 0;
      values(c, r, slot::selectedMarkCopy) = 0;
      values(c, r, slot::targetMarkCopy) = 0;
    }
  }
}

bool InWindow(int c, int r) {
  return c >= 0 && c < kWindowCols && r >= 0 && r < kWindowRows;
}

// Steps 1 to 3 of a launch: only side 0's units (not the rocket chit)
// launch, and only with a rocket left, which is spent here.
bool SpendRocket(GameState& g, int c, int r) {
  const int id = g.viewMap(c, r, slot::unitId);
  if (!unit::IsSide0Shooter(id)) return false;
  g.selRockets = g.viewMap(c, r, slot::rockets);
  if (g.selRockets <= 0) return false;
  g.selRockets -= 1;
  int& rockets = g.viewMap(c, r, slot::rockets);
  rockets = rockets - 1 < 0 ? 0 : rockets - 1;
  int& rocketsCopy = g.viewValues(c, r, slot::rocketsCopy);
  rocketsCopy = rocketsCopy - 1 < 0 ? 0 : rocketsCopy - 1;
  if (g.selRockets < 1) g.selRockets = 0;
  return true;
}

// The chit goes only onto an empty hex of the played window: the margin
// beyond it is never copied into the world, so a chit there would be a
// unit that exists nowhere. Such a launch is lost like one past a bound.
void PlaceRocketChit(GameState& g, int c, int r) {
  if (!InWindow(c, r) || g.viewMap(c, r, slot::unitId) != 0) return;
  g.viewMap(c, r, slot::unitId) = unit::kRocketChit;
  g.viewMap(c, r, slot::strengthCopy) = 4;
  g.viewMap(c, r, slot::movesLeftCopy) = 8;
  g.viewMap(c, r, slot::ordersCopy) = 200;
  g.viewValues(c, r, slot::unitIdCopy) = unit::kRocketChit;
  g.viewValues(c, r, slot::strength) = 4;
  g.viewValues(c, r, slot::movesLeft) = 8;
  g.viewValues(c, r, slot::orders) = 200;
  SaveWindow(g);
}

}  // namespace

void ScrollStep(GameState& g, int direction) {
  ClearWindowMarks(g.viewMap, g.viewValues);
  SaveWindow(g);
  // Counted from the world's corner, whatever the origin.
  ClearWindowMarks(g.worldMap, g.worldValues);

  bool moved = true;
  if (direction == kScrollDown && g.viewRow < 66)
    g.viewRow += 1;
  else if (direction == kScrollUp && g.viewRow > 0)
    g.viewRow -= 1;
  else if (direction == kScrollRight && g.viewCol < 97)
    g.viewCol += 2;
  else if (direction == kScrollLeft && g.viewCol > 1)
    g.viewCol -= 2;
  else
    moved = false;
  if (moved) LoadWindowMarksCleared(g);
}

void LaunchRocket(GameState& g, Platform& /*p*/) {
  const int c = g.selCol, r = g.selRow;
  if (!SpendRocket(g, c, r)) return;
  const int facing = g.viewMap(c, r, slot::facing);
  if (facing == 0 && c < 50)
    PlaceRocketChit(g, c + 1, r);
  else if (facing == 180 && c > 1)
    PlaceRocketChit(g, c - 1, r);
  else if (facing == 270 && r > 1)
    PlaceRocketChit(g, c, r - 1);
  else if (facing == 90 && r < 32)
    PlaceRocketChit(g, c, r + 1);
}

void LaunchRocketRight(GameState& g) {
  if (g.selRockets != 55) return;
  const int c = g.selCol, r = g.selRow;
  if (!SpendRocket(g, c, r)) return;
  if (c < 50) PlaceRocketChit(g, c + 1, r);
}

}  // namespace game
