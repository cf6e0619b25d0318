// Opportunity fire: the computer's units fire back at a player's unit that
// has just stepped, with checks and a resolution of their own.
#include <algorithm>

#include "opponent/opponent.h"
#include "orders/orders.h"

namespace game {
namespace {

bool IsSide0(int id) { return id >= 1 && id <= 49; }
bool IsSide1(int id) { return id >= 50 && id <= 99; }

}  // namespace

void ComputerOpFireLineOfSight(GameState& g, Platform& /*p*/) {
  if (g.selCol == g.tgtCol && g.selRow == g.tgtRow) return;
  LineOfSightBlocked(g, g.selCol, g.selRow, g.tgtCol, g.tgtRow);
}

// The attack checks with the sides mirrored and silent refusals of sight
// and range; like ComputerOpFireLineOfSight, they keep the last losBlocked
// for a line from a hex to itself.
void ComputerOpFireCheck(GameState& g, Platform& /*p*/) {
  CheckAttack(g, kOpFireAttack);
}

// The attack resolution without the side guard, with opFireState and the
// "COMP OPFIRE" headlines, and the cut shield's side for flank and rear.
void ComputerOpFireResolve(GameState& g, Platform& p) {
  ResolveAttackWith(g, p, kOpFireAttack);
}

void ComputerOpFire(GameState& g, Platform& p) {
  if (g.opFireOff == 1) return;
  g.opFireState = opfire::kNone;
  g.pauseKey = 0;
  p.ClearKeyboardState();

  // The outer box is fixed at the start, whatever the clicks do later.
  const int reach = g.viewValues(g.selCol, g.selRow, slot::range) / 20;
  const int x0 = std::max(g.selCol - reach, 1),
            x1 = std::min(g.selCol + reach, 49);
  const int y0 = std::max(g.selRow - reach, 1),
            y1 = std::min(g.selRow + reach, 34);
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      const int reach2 = g.viewValues(x, y, slot::range) / 20;
      const int tx0 = std::max(x - reach2, 1), tx1 = std::min(x + reach2, 49);
      const int ty0 = std::max(y - reach2, 1), ty1 = std::min(y + reach2, 34);
      for (int tx = tx0; tx <= tx1; ++tx) {
        for (int ty = ty0; ty <= ty1; ++ty) {
          // Otherwise an Esc waits for the main loop's own question.
          if (g.edition.reactiveFireWatchesEsc) PollQuitKey(g, p);
          g.clickMode = click::kNone;
          if (!IsSide1(g.viewMap(x, y, slot::unitId)) || tx != g.opFireCol ||
              ty != g.opFireRow || g.viewValues(x, y, slot::attacksLeft) <= 0 ||
              !IsSide0(g.viewMap(tx, ty, slot::unitId)))
            continue;
          if (p.RandomInRange(1, 3) == 1) continue;  // holds fire
          g.clickMode = click::kSelect;
          g.clickSelCol = x;
          g.clickSelRow = y;
          SilentClickHex(g, p);
          g.clickMode = click::kTarget;
          g.clickTgtCol = g.opFireCol;
          g.clickTgtRow = g.opFireRow;
          SilentClickHex(g, p);
          if (g.orderMode == order::kAttack) ComputerOpFireCheck(g, p);
          if (g.selCol == g.tgtCol && g.selRow == g.tgtRow &&
              g.orderMode == order::kAttack) {
            g.opFireState = opfire::kShotAllowed;
            ComputerOpFireResolve(g, p);
          }
          ComputerFireDisplay(g, p, g.imgSwordsMessage2, g.imgReminder2);
        }
      }
    }
  }
}

}  // namespace game
