// One-hex move steps of the selected unit, on the view or on the trial
// tables. Both are one rule; the trial steps have no wall and charge no
// move points.
#include "orders/orders.h"

namespace game {

namespace {

struct StepBoard {
  HexTable& map;
  HexTable& values;
  bool wallTest;      // side 1 may not enter ground 5
  bool chargeMoves;   // move points charged at the destination
  bool keepsAiMoved;  // board slot 31 copied along and kept at the start
  const char* movedLine3;
  const char* movedLine4;
  const char* movedLine5;
};

StepBoard ViewBoard(GameState& g) {
  return {g.viewMap, g.viewValues,   true,       true,
          true,      "COMPUTER IS ", "THINKING", ""};
}

// clang-format off
StepBoard GhostBoard(GameState& g) {
  return {g.ghostMap,           g.ghostValues,          false, false, false,
          "Right-Click again A", "HEX to move to again", "!Or Attack Unit!"};
}
// clang-format on

bool IsBoardMovingSlot(int k) { return k <= 2 || (k >= 4 && k <= 24); }
bool IsValueMovingSlot(int k) { return k <= 2 || (k >= 4 && k <= 30); }

void RescanSelection(GameState& g, const HexTable& map) {
  for (int parity = 0; parity < 2; ++parity)
    for (int c = parity; c < kWindowCols; c += 2)
      for (int r = 0; r < kWindowRows; ++r)
        if (map(c, r, slot::selectedMark) == 1) {
          g.markCol = c;
          g.markRow = r;
          g.markerX = MarkerX(c);
          g.markerY = MarkerY(c, r);
        }
}

void Step(GameState& g, int direction, const StepBoard& b) {
  int dc = 0, dr = 0;
  bool towardTarget = false;
  switch (direction) {
    case 1:
      g.showTitleBanner = 0;
      dc = 1;
      towardTarget = g.selCol < g.tgtCol;
      break;
    case 2:
      dc = -1;
      towardTarget = g.selCol > g.tgtCol;
      break;
    case 3:
      dr = -1;
      towardTarget = g.selRow > g.tgtRow;
      break;
    case 4:
      dr = 1;
      towardTarget = g.selRow < g.tgtRow;
      break;
    default: return;
  }
  const int sc = g.selCol, sr = g.selRow;
  const int dCol = sc + dc, dRow = sr + dr;

  // The wall is tested before the direction; a destination outside the
  // table is no wall and is not read.
  if (b.wallTest && g.side == 1 && b.map.Contains(dCol, dRow, slot::ground) &&
      b.map(dCol, dRow, slot::ground) == ground::kWall) {
    SetMessage(g, "RESULT", "=============", "", "", "");
    return;
  }
  const int id = b.map(sc, sr, slot::unitId);
  if ((g.side == 1 && unit::IsSide0(id)) ||
      (g.side == 0 && unit::IsSide1(id))) {
    SetMessage(g, "RESULT", "=============", "WRONG SIDE ", "ENEMY UNIT",
               "SELECTED");
    return;
  }
  if (!towardTarget) return;
  if (b.map(dCol, dRow, slot::unitId) != 0) return;
  if (b.values(sc, sr, slot::movesLeft) <= 0) return;
  int& orders = b.values(sc, sr, slot::orders);
  if (id > 0 && orders < 7) {
    SetMessage(g, "RESULT", "=============", " NO ENOUGH.", "  ORDERS",
               "-------------");
    return;
  }
  // orders may hold anything from a file; below 7 only for an empty hex
  orders = orders < 5 ? 0 : orders - 4;

  for (int k = 0; k < b.map.slots(); ++k) {
    const bool moves = IsBoardMovingSlot(k) || (b.keepsAiMoved && k == 31);
    if (!moves) continue;
    b.map(dCol, dRow, k) = b.map(sc, sr, k);
    if (k != 31) b.map(sc, sr, k) = 0;
  }
  for (int k = 0; k < b.values.slots(); ++k) {
    if (!IsValueMovingSlot(k)) continue;
    b.values(dCol, dRow, k) = b.values(sc, sr, k);
    b.values(sc, sr, k) = 0;
  }
  b.map(sc, sr, slot::selectedMark) = 0;
  b.map(dCol, dRow, slot::selectedMark) = 1;
  g.selCol = dCol;
  g.selRow = dRow;
  if (b.chargeMoves) ChargeMovePoints(g, dCol, dRow);
  RescanSelection(g, b.map);
  SetMessage(g, "UNIT MOVED..........", "====================", b.movedLine3,
             b.movedLine4, b.movedLine5);
}

}  // namespace

void ChargeMovePoints(GameState& g, int c, int r) {
  int& moves = g.viewValues(c, r, slot::movesLeft);
  int cost = 1;
  switch (g.viewMap(c, r, slot::ground)) {
    case ground::kRough: cost = 2; break;
    case ground::kVeryRough: cost = 3; break;
    case ground::kRoad: cost = 0; break;
    default: break;
  }
  const long long left = static_cast<long long>(moves) - cost;
  moves = left < 1 ? 0 : static_cast<int>(left);
}

void MoveStep(GameState& g, int direction) { Step(g, direction, ViewBoard(g)); }
void MoveStepColPlus(GameState& g) { MoveStep(g, 1); }
void MoveStepColMinus(GameState& g) { MoveStep(g, 2); }
void MoveStepRowMinus(GameState& g) { MoveStep(g, 3); }
void MoveStepRowPlus(GameState& g) { MoveStep(g, 4); }

void GhostMoveStep(GameState& g, int direction) {
  Step(g, direction, GhostBoard(g));
}
void GhostMoveStepColPlus(GameState& g) { GhostMoveStep(g, 1); }
void GhostMoveStepColMinus(GameState& g) { GhostMoveStep(g, 2); }
void GhostMoveStepRowMinus(GameState& g) { GhostMoveStep(g, 3); }
void GhostMoveStepRowPlus(GameState& g) { GhostMoveStep(g, 4); }

}  // namespace game
