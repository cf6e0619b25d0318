// Orders and combat: selection, move steps, line of sight, attack checks
// and resolution, end of a side's turn.
#pragma once

#include "platform/platform.h"
#include "shell/game_state.h"

namespace game {

using platform::Platform;

// ---- selection and targeting
// The player's mouse clicks on the map window, once per frame.
void SelectByMouse(GameState& g, Platform& p);

// One select or target click on view hex (c, r) of the window, shared by
// the mouse and the clicks by coordinates. A click by coordinates is the
// mouse click with the switches below turned the other way.
struct ClickRules {
  // Select click: the target hex follows the selection and every target
  // mark of the view goes (the mouse); otherwise both stay where they are.
  bool selectMovesTarget = true;
  // Select click: the editor's carried chit, ground, tile or erase mode
  // acts on the hex, with the dial pages for a chit.
  bool editorBrush = true;
  // Select click panel: 0 none, 1 the mouse's selection lines (with the
  // "TRY AGAIN" variants on side 0's turn), 2 the computer's lines.
  int selectPanel = 1;
};
constexpr ClickRules kMouseClick{};
// Hexes outside the window (c 0..47, r 0..32) are ignored by both.
void SelectClickHex(GameState& g, Platform& p, int c, int r,
                    const ClickRules& rules);
void TargetClickHex(GameState& g, int c, int r);

// Values come from files and may be anything: arithmetic on them is done
// in 64 bits and clamped back.
inline int ClampToInt(long long v) {
  return v > 2147483647LL    ? 2147483647
         : v < -2147483648LL ? -2147483647 - 1
                             : static_cast<int>(v);
}
// a + b clamped; the result is below 0 only where the operands allow.
inline int AddClamped(int a, long long b) {
  return ClampToInt(static_cast<long long>(a) + b);
}

// Pixel anchor of a hex's marker: the fire line's end, the swords' place.
inline int MarkerX(int c) { return 20 * c + 28; }
inline int MarkerY(int c, int r) { return 20 * r + 20 + (c % 2 != 0 ? 10 : 0); }

// ---- move steps
// Direction 1 column + 1, 2 column - 1, 3 row - 1, 4 row + 1; any other
// number does nothing.
void MoveStepColPlus(GameState& g);
void MoveStepColMinus(GameState& g);
void MoveStepRowMinus(GameState& g);
void MoveStepRowPlus(GameState& g);
void MoveStep(GameState& g, int direction);

// The same steps on the trial tables: no wall, no move points charged.
void GhostMoveStepColPlus(GameState& g);
void GhostMoveStepColMinus(GameState& g);
void GhostMoveStepRowMinus(GameState& g);
void GhostMoveStepRowPlus(GameState& g);
void GhostMoveStep(GameState& g, int direction);

// Move points a step onto `ground` costs: 1, 2 on 2, 3 on 3, none on 4.
// Charges movesLeft at (c, r) of the view; never below 0.
void ChargeMovePoints(GameState& g, int c, int r);

// ---- line of sight and attacks
// Sets losBlocked for the line from view hex (c1, r1) to (c2, r2); only
// window hexes are looked at, and a line from a hex to itself is clear.
void LineOfSightBlocked(GameState& g, int c1, int r1, int c2, int r2);

// What an attack by the side that is waiting (the computer's opportunity
// fire in the player's turn) does differently from an attack by the side
// to move. The checks and the resolution are one rule with these switches.
struct AttackRules {
  // Checks: the firer belongs to the side not to move, so the two side
  // tests compare with the other side.
  bool firerIsWaitingSide = false;
  // Checks: a line asked from the selected hex to itself keeps the last
  // losBlocked instead of testing (opportunity fire's line of sight).
  bool keepLosOnSameHex = false;
  // Checks: the line-of-sight and out-of-range refusals write the panel.
  bool reportLineOfSight = true;
  bool reportOutOfRange = true;
  // Resolution: an attacker of the side not to move is refused first.
  bool sideGuard = true;
  // Resolution: opFireState becomes 2 when the failure roll is passed.
  bool setsOpFireState = false;
  // Resolution: with shields on, the flank and rear test uses the side
  // whose shield was cut instead of working the geometry out again.
  bool reuseShieldHitSide = false;
  // Resolution: the first panel line of a front hit and of a failure.
  const char* hitHeadline = "ATTACK RESULT...";
  const char* failHeadline = "ATTACK RESULT";
};
constexpr AttackRules kOwnAttack{};
constexpr AttackRules kOpFireAttack{
    .firerIsWaitingSide = true,
    .keepLosOnSameHex = true,
    .reportLineOfSight = false,
    .reportOutOfRange = false,
    .sideGuard = false,
    .setsOpFireState = true,
    .reuseShieldHitSide = true,
    .hitHeadline = "COMP OPFIRE ",
    .failHeadline = "COMP OPFIRE",
};

// The checks of an attack order (orderMode 2). On success selCol, selRow
// equal tgtCol, tgtRow with orderMode still 2; on failure AbortOrder ran.
void CheckAttack(GameState& g, const AttackRules& rules);
// The resolution of a checked attack; draws its numbers from p.
void ResolveAttackWith(GameState& g, Platform& p, const AttackRules& rules);

void ValidateAttack(GameState& g, Platform& p);  // CheckAttack, kOwnAttack
void AbortOrder(GameState& g);
void ResolveAttack(GameState& g, Platform& p);  // kOwnAttack

// Attack range rule: is (dc, dr) from a hex in column `col` within range
// R pixels (adjacent below 22, else the square box)?
bool TargetInRange(int range, int col, int dc, int dr);

// ---- end of the player's turn, over the world
void EndTurn(GameState& g, Platform& p);
// Everything EndTurn does before it hands the turn to the other side.
void EndTurnRefresh(GameState& g, Platform& p);

}  // namespace game
