// The player's pending order, once per pass: the attack, the long move by
// random steps, and the one-hex move walked on the trial tables, with the
// computer's opportunity fire after steps.
#include "opponent/opponent.h"
#include "orders/orders.h"
#include "shell/shell.h"

namespace game {

namespace {

// The six neighbours of the selected hex, and the hex itself.
bool TargetNextToSelection(const GameState& g) {
  const int dc = g.tgtCol - g.selCol, dr = g.tgtRow - g.selRow;
  if (dc < -1 || dc > 1 || dr < -1 || dr > 1) return false;
  if (dc == 0) return true;
  return g.selCol % 2 == 0 ? dr != 1 : dr != -1;
}

void OpportunityFireAtMover(GameState& g, Platform& p) {
  g.opFireCol = g.selCol;
  g.opFireRow = g.selRow;
  g.pauseAfterComputerFire = 1;
  ComputerOpFire(g, p);
  g.pauseAfterComputerFire = 1;
  g.selCol = g.opFireCol;
  g.selRow = g.opFireRow;
}

void LongMovePass(GameState& g, Platform& p) {
  g.stepFromCol = g.selCol;
  g.stepFromRow = g.selRow;
  if (g.pathStepCounter == 0) g.pathStepCounter = 9;
  const int direction = p.RandomInRange(1, 4);
  if (g.orderMode == order::kMove) MoveStep(g, direction);
  const bool moved = g.selCol != g.stepFromCol || g.selRow != g.stepFromRow;
  // A walk left standing by an earlier arrival holds the unit's old hex;
  // the move must walk a fresh one when it comes next to its target.
  if (moved) g.ghostWalkActive = 0;
  if (g.pathStepCounter == 9) g.opFireDue = 1;
  if (g.pathStepCounter > 0) g.pathStepCounter -= 1;
  if (g.opFireDue != 1) return;
  g.opFireCol = g.selCol;
  g.opFireRow = g.selRow;
  g.pauseAfterComputerFire = 1;
  if (moved) OpportunityFireAtMover(g, p);
}

void StartTrialWalk(GameState& g) {
  g.ghostWalkActive = 1;
  for (int c = 0; c < kViewCols; ++c)
    for (int r = 0; r < kViewRows; ++r)
      for (int k = 0; k < kGhostSlots; ++k) {
        g.ghostMap(c, r, k) = k == slot::unitId ? 0 : g.viewMap(c, r, k);
        g.ghostValues(c, r, k) =
            k == slot::unitIdCopy ? 0 : g.viewValues(c, r, k);
      }
  g.ghostFromCol = g.selCol;
  g.ghostFromRow = g.selRow;
  for (int k = 0; k < kGhostSlots; ++k) {
    g.ghostMap(g.selCol, g.selRow, k) = g.viewMap(g.selCol, g.selRow, k);
    g.ghostValues(g.selCol, g.selRow, k) = g.viewValues(g.selCol, g.selRow, k);
  }
}

// The walk reached its target. It is committed only while the view still
// holds the mover on its start hex and nothing on the arrival hex, so no
// unit is lost or doubled; otherwise it is dropped and nothing happens.
bool CommitTrialWalk(GameState& g) {
  if (g.ghostWalkActive != 1) return false;
  const int fc = g.ghostFromCol, fr = g.ghostFromRow;
  const int tc = g.selCol, tr = g.selRow;
  g.ghostWalkActive = 0;
  if (g.viewMap(fc, fr, slot::unitId) != g.ghostMap(tc, tr, slot::unitId) ||
      g.viewMap(tc, tr, slot::unitId) != 0)
    return false;
  g.viewValues(fc, fr, slot::unitIdCopy) = 0;
  g.viewMap(fc, fr, slot::unitId) = 0;
  g.viewMap(fc, fr, slot::selectedMark) = 0;
  for (int k = 0; k < kGhostSlots; ++k) {
    g.viewMap(tc, tr, k) = g.ghostMap(tc, tr, k);
    g.viewValues(tc, tr, k) = g.ghostValues(tc, tr, k);
  }
  ChargeMovePoints(g, tc, tr);
  return true;
}

void ReselectMover(GameState& g, Platform& p) {
  g.tgtCol = g.opFireCol;
  g.tgtRow = g.opFireRow;
  g.clickMode = click::kSelect;
  g.clickSelCol = g.selCol;
  g.clickSelRow = g.selRow;
  SilentClickHex(g, p);
  g.clickMode = click::kTarget;
  g.clickTgtCol = g.tgtCol;
  g.clickTgtRow = g.tgtRow;
  SilentClickHex(g, p);
}

void OneHexMovePass(GameState& g, Platform& p) {
  if (g.orderMode == order::kMove && g.ghostWalkActive == 0) StartTrialWalk(g);
  auto dc = [&] { return g.tgtCol - g.selCol; };
  auto dr = [&] { return g.tgtRow - g.selRow; };
  auto trial = [&](bool test, void (*step)(GameState&)) {
    if (g.orderMode != order::kMove || !test) return;
    step(g);
    g.ghostStepTaken = 1;
  };
  trial(dc() > 0 && dr() <= 0, GhostMoveStepColPlus);
  trial(dc() < 0 && dr() >= 0, GhostMoveStepColMinus);
  trial(dr() < 0 && dc() <= 0, GhostMoveStepRowMinus);
  trial(dr() > 0 && dc() >= 0, GhostMoveStepRowPlus);

  if (g.ghostStepTaken != 1 || g.selCol != g.tgtCol || g.selRow != g.tgtRow)
    return;
  if (!CommitTrialWalk(g)) return;
  if (p.RandomInRange(1, 4) == 1) return;
  OpportunityFireAtMover(g, p);
  if (g.opFireState == opfire::kShotAllowed ||
      g.opFireState == opfire::kShotPassed)
    ReselectMover(g, p);
}

}  // namespace

void RunPlayerOrders(GameState& g, Platform& p) {
  g.ghostStepTaken = 0;
  if (g.side != 0) return;
  if (g.orderMode == order::kAttack) {
    ValidateAttack(g, p);
    if (g.selCol == g.tgtCol && g.selRow == g.tgtRow &&
        g.orderMode == order::kAttack)
      ResolveAttack(g, p);
  }
  g.targetAdjacent = TargetNextToSelection(g) ? 1 : 0;
  g.opFireDue = 0;
  if (g.targetAdjacent == 0)
    LongMovePass(g, p);
  else
    OneHexMovePass(g, p);
}

}  // namespace game
