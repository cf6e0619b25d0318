// Attack checks and resolution, shared by the attacks of the side to move
// and the computer's opportunity fire (AttackRules).
#include <cstdlib>
#include <string>

#include "orders/orders.h"

namespace game {

namespace {

// a - b, never below 0.
int LowerToZero(int a, long long b) {
  // The subtraction is done in long long so a large b cannot overflow. The result is then capped
  // to int, and a negative result becomes 0: a=3, b=10 gives 0.
  const long long v = static_cast<long long>(a) - b;
  return v < 0 ? 0 : ClampToInt(v);
}

// A negative side never matches, so any negative side rejects every id.
bool OnSide(int id, int side) { return side >= 0 && SideOfId(id) == side; }

// Hit side of the target seen from the attacker: 1 from below, 2 from
// above, 3 from the left, 4 from the right; 0 when both stand on one hex.
// An exact diagonal is settled by a draw, made for every diagonal.
int WorkOutHitSide(GameState& g, Platform& p) {
  // The diagonal draw is made whenever dc and dr are both nonzero, even when one is larger. For
  // dc=3, dr=-1, |dc| wins and the result is 3; only for dc=2, dr=2 does the draw decide between 3
  // and 1.
  const int dc = g.tgtCol - g.markCol, dr = g.tgtRow - g.markRow;
  g.diagonalPick = 1;
  if (dc != 0 && dr != 0) g.diagonalPick = p.RandomInRange(1, 2);
  const int leftRight = dc > 0 ? 3 : 4, bottomTop = dr < 0 ? 1 : 2;
  if (dc == 0 && dr == 0) return 0;
  if (dc == 0) return bottomTop;
  if (dr == 0) return leftRight;
  if (std::abs(dc) > std::abs(dr)) return leftRight;
  if (std::abs(dr) > std::abs(dc)) return bottomTop;
  return g.diagonalPick == 1 ? leftRight : bottomTop;
}

struct Terrain {
  int strength, morale, zone;
  const char* text;
};

// Class -2 adds 15 to the strength loss and 8 to the morale loss; class +2 takes away 15 and 8.
// The text is added to the result lines, and zone 0 means no terrain text.
Terrain TerrainOf(int t) {
  switch (tile::TemClass(t)) {
    case -2: return {15, 8, 4, " TEM-2 zone"};
    case -1: return {8, 3, 3, " TEM-1 zone"};
    case 1: return {-8, -3, 2, " TEM+1 zone"};
    case 2: return {-15, -8, 1, " TEM+2 zone"};
    default: return {0, 0, 0, ""};
  }
}

// 1 flank, 2 rear, 0 front, by hit side and the target's facing.
int FlankOf(int hitSide, int facing) {
  // Each hit side has one facing that makes the hit a rear hit and two facings that make it a
  // flank hit. For example, hit side 1 with facing 270 is rear (2), facing 0 or 180 is flank (1),
  // and facing 90 is front (0).
  switch (hitSide) {
    case 1: return facing == 270 ? 2 : (facing == 0 || facing == 180) ? 1 : 0;
    case 2: return facing == 90 ? 2 : (facing == 0 || facing == 180) ? 1 : 0;
    case 3: return facing == 0 ? 2 : (facing == 90 || facing == 270) ? 1 : 0;
    case 4: return facing == 180 ? 2 : (facing == 90 || facing == 270) ? 1 : 0;
    default: return 0;
  }
}

}  // namespace

// A range under 22 reaches only the adjacent hexes, and column parity rules out one diagonal: from
// an even column, dc=1 with dr=1 is out. Otherwise each hex costs 20 and the bound is strict, so
// range 60 reaches |dc| and |dr| of at most 2.
bool TargetInRange(int range, int col, int dc, int dr) {
  if (range < 22) {
    if (std::abs(dc) > 1 || std::abs(dr) > 1) return false;
    if (dc == 0) return true;
    return col % 2 == 0 ? dr != 1 : dr != -1;
  }
  return 20LL * std::abs(static_cast<long long>(dc)) < range &&
         20LL * std::abs(static_cast<long long>(dr)) < range;
}

// Used after every refusal and every resolution. All selection marks are wiped and the attacker's
// hex is marked again, so the unit stays selected and a target is awaited for a further order.
void AbortOrder(GameState& g) {
  g.attackOrdered = 0;
  g.ghostWalkActive = 0;
  for (int c = 0; c < kWindowCols; ++c)
    for (int r = 0; r < kWindowRows; ++r)
      g.viewMap(c, r, slot::selectedMark) = 0;
  g.awaitingTarget = 1;
  g.orderMode = order::kNone;
  g.selCol = g.markCol;
  g.selRow = g.markRow;
  g.viewMap(g.selCol, g.selRow, slot::selectedMark) = 1;
  g.showSelection = 1;
  g.showTitleBanner = 0;
}

void CheckAttack(GameState& g, const AttackRules& rules) {
  auto refuse = [&](bool report, const char* l1, const char* l3, const char* l4,
                    const char* l5) {
    if (report) SetMessage(g, l1, "=============", l3, l4, l5);
    AbortOrder(g);
  };
  // During opportunity fire the firer is the side not on the move; otherwise it is the side to
  // move.
  const int firer = rules.firerIsWaitingSide ? 1 - g.side : g.side;
  const int waiting = 1 - firer;

  // With keepLosOnSameHex and a line from a hex to itself, losBlocked keeps its last value,
  // because LineOfSightBlocked would reset it to 0.
  if (!(rules.keepLosOnSameHex && g.selCol == g.tgtCol && g.selRow == g.tgtRow))
    LineOfSightBlocked(g, g.selCol, g.selRow, g.tgtCol, g.tgtRow);
  if (g.losBlocked == 1)
    return refuse(rules.reportLineOfSight, "RESULT", "NO LINE OF ",
                  "SIGHT TO UNIT", "TARGETED");

  const int targetId = g.viewMap(g.tgtCol, g.tgtRow, slot::unitId);
  if (OnSide(targetId, firer))
    return refuse(true, "RESULT", "WRONG SIDE ", " FRIENDLY", "  TARGET");
  const int attackerId = g.viewMap(g.markCol, g.markRow, slot::unitId);
  if (OnSide(attackerId, waiting))
    return refuse(true, "RESULT", "WRONG SIDE ", "ENEMY UNIT", "SELECTED");

  // The orders, attack-point and morale checks apply only to an armed attack by a real unit (id
  // above 0).
  const bool armed = attackerId > 0 && g.attackArmed == 1;
  const HexTable& v = g.viewValues;
  if (armed && v(g.markCol, g.markRow, slot::orders) < 7)
    return refuse(true, "ATTACK RESULT", " NO ENOUGH.", "  ORDERS",
                  "-------------");
  if (armed && v(g.markCol, g.markRow, slot::attacksLeft) < 1)
    return refuse(true, "ATTACK RESULT", " NO ATTACK.", "POINTS LEFT",
                  "-------------");
  if (armed && v(g.markCol, g.markRow, slot::morale) < 1)
    return refuse(true, "ATTACK RESULT", "  NO MORAL.", " CANT ATTACK",
                  "   ROUTED");
  // The range is read before selCol and selRow move, so it is the firing hex's range.
  const int range = v(g.selCol, g.selRow, slot::range);
  if (range == 0)
    return refuse(true, "ATTACK RESULT", "ZERO RANGE", " NO ATTACK ",
                  " POSSIBLE");

  // An attackRange above 1100 means no range is held. Each refusal and each resolution sets it to
  // 1500, so the next check reads the unit's own range again.
  if (g.attackRange > 1100) g.attackRange = range;
  if (TargetInRange(g.attackRange, g.selCol, g.tgtCol - g.selCol,
                    g.tgtRow - g.selRow)) {
    // On success the selection moves onto the target. Callers test selCol and selRow against the
    // target to learn whether the check passed.
    g.selCol = g.tgtCol;
    g.selRow = g.tgtRow;
    return;
  }
  g.attackRange = 1500;
  refuse(rules.reportOutOfRange, "ATTACK RESULT", "That Target..",
         "Was Out Of...", "Range........");
}

void ValidateAttack(GameState& g, Platform& /*p*/) {
  CheckAttack(g, kOwnAttack);
}

void ResolveAttackWith(GameState& g, Platform& p, const AttackRules& rules) {
  g.showTitleBanner = 0;
  g.showFireLine = 0;
  const int ac = g.markCol, ar = g.markRow;  // attacker
  const int tc = g.tgtCol, tr = g.tgtRow;    // target
  // The side guard refuses an attacking unit that belongs to the side not on the move.
  if (rules.sideGuard) {
    const int id = g.viewMap(ac, ar, slot::unitId);
    if ((g.side == 1 && unit::IsSide0(id)) ||
        (g.side == 0 && unit::IsSide1(id))) {
      SetMessage(g, "RESULT", "=============", "WRONG SIDE ", "ENEMY UNIT",
                 "SELECTED");
      return;
    }
  }

  // The line runs between the marker points offset by 7, and the swords sit 5 pixels left of the
  // target marker. showFireLine=1 lets ComputerFireDisplay redraw them.
  g.fireLineX1 = g.markerX + 7;
  g.fireLineY1 = g.markerY + 7;
  g.fireLineX2 = g.tgtMarkerX + 7;
  g.fireLineY2 = g.tgtMarkerY + 7;
  g.swordsX = g.tgtMarkerX - 5;
  g.swordsY = g.tgtMarkerY;
  g.showFireLine = 1;
  p.DrawLineSegment(g.fireLineX1, g.fireLineY1, g.fireLineX2, g.fireLineY2);
  p.DrawImageFrame(g.imgSwords, g.swordsX, g.swordsY, 0);

  HexTable& map = g.viewMap;
  HexTable& val = g.viewValues;
  // charge takes one attack point and 10 orders, each floored at 0 (orders 8 become 0), and
  // disarms the attack.
  auto charge = [&] {
    val(ac, ar, slot::attacksLeft) =
        LowerToZero(val(ac, ar, slot::attacksLeft), 1);
    val(ac, ar, slot::orders) = LowerToZero(val(ac, ar, slot::orders), 10);
    g.attackArmed = 0;
  };
  auto finish = [&] {
    g.attackRange = 1500;
    AbortOrder(g);
  };

  // The failure draw comes before the armed test, so every resolution makes it. The shot counts as
  // passed for opportunity fire even when the attack turns out to be unarmed.
  const bool failed = p.RandomInRange(1, 3) == 1;
  if (!failed && rules.setsOpFireState) g.opFireState = opfire::kShotPassed;
  // An unarmed attack shows its fire line but charges nothing and does no damage.
  if (g.attackArmed != 1) return finish();
  if (failed) {
    map(ac, ar, slot::failedAttacks) =
        AddClamped(map(ac, ar, slot::failedAttacks), 1);
    SetMessage(g, rules.failHeadline, "=============", "FAILED ATTACK",
               "-------------", "");
    charge();
    return finish();
  }

  // Attacker and target on one hex have no hit side: a front hit that no
  // shield takes.
  const bool hasHitSide = !(tc == ac && tr == ar);
  bool shieldStepRan = false;
  // The cut hits shield slot 13+side. If that shield still holds: shield 3 with cut 2 leaves 1,
  // the shot is charged and no damage is done. Shield 2 with cut 4 leaves 0, and the shot goes on
  // to damage.
  if (g.shieldsOff != 1 && hasHitSide) {
    shieldStepRan = true;
    const int cut = p.RandomInRange(1, 4);
    g.shieldHeld = 0;
    const int side = WorkOutHitSide(g, p);
    int& shield = map(tc, tr, 13 + side);
    shield = LowerToZero(shield, cut);
    g.hitSide = side;
    if (shield > 0) {
      SetMessage(g, "RESULT", "=============", "SHEILDS HELD ", "BUT REDUCED",
                 "by " + std::to_string(cut));
      g.shieldHeld = 1;
      map(tc, tr, slot::shieldsHeld) =
          AddClamped(map(tc, tr, slot::shieldsHeld), 1);
      charge();
      return finish();
    }
  }
  // Working out the side again makes another diagonal draw, so an exact diagonal can come out as
  // the other side. When the shield step is skipped, this is the only working-out.
  if (!(shieldStepRan && rules.reuseShieldHitSide))
    g.hitSide = WorkOutHitSide(g, p);

  // Each loss is 5 to 25 plus the terrain change, plus 20 per flank kind (40 for rear). Example: a
  // strength roll of 10 on TEM+2 gives -5, which is clamped to 0.
  long long strengthLoss = p.RandomInRange(5, 25);
  long long moraleLoss = p.RandomInRange(5, 25);
  const Terrain terrain = TerrainOf(map(tc, tr, slot::hexTile));
  g.temZone = terrain.zone;
  strengthLoss += terrain.strength;
  moraleLoss += terrain.morale;
  g.flankKind = 0;
  if (g.facingOff == 0) {
    g.flankKind = FlankOf(g.hitSide, map(tc, tr, slot::facing));
    strengthLoss += g.flankKind * 20;
  }
  if (strengthLoss < 0) strengthLoss = 0;
  if (moraleLoss < 0) moraleLoss = 0;
  const int armour = val(tc, tr, slot::armour);
  // Against armour, the strength loss is reduced by the armour and raised by the antiArmour found
  // at attackerCol and attackerRow. The morale loss is drawn again, which drops the terrain change
  // to morale.
  if (armour > 0) {
    strengthLoss = strengthLoss - armour +
                   val(g.attackerCol, g.attackerRow, slot::antiArmour);
    if (strengthLoss < 0) strengthLoss = 0;
    moraleLoss = p.RandomInRange(5, 25);
  }
  int& strength = val(tc, tr, slot::strength);
  int& morale = val(tc, tr, slot::morale);
  strength = LowerToZero(strength, strengthLoss);
  morale = LowerToZero(morale, moraleLoss);
  map(ac, ar, slot::scoredHits) = AddClamped(map(ac, ar, slot::scoredHits), 1);
  map(tc, tr, slot::hitsReceived) =
      AddClamped(map(tc, tr, slot::hitsReceived), 1);

  const std::string str = std::to_string(ClampToInt(strengthLoss));
  const std::string mor = std::to_string(ClampToInt(moraleLoss));
  // The flank and rear headlines carry fixed numbers, while msgLine3 shows the actual strength
  // loss.
  g.msgLine1 = g.flankKind == 2   ? "REAR RESULT str -40"
               : g.flankKind == 1 ? "FLANK RESULT str -20"
                                  : rules.hitHeadline;
  g.msgLine2 = armour > 0 ? "HIT! Armor - Anti" : " !Thats A Hit!";
  if (terrain.zone == 0) {
    g.msgLine3 = "Str -" + str;
    g.msgLine4 = "Moral -" + mor;
  } else {
    g.msgLine3 = "Str-" + str + terrain.text;
    g.msgLine4 = "Moral-" + mor + terrain.text;
  }
  if (strength == 0) {
    g.msgLine5 = "ELIMINATED";
    // The wreck is placed only where each table's ground slot is empty, so ground already present
    // is kept.
    if (map(tc, tr, slot::ground) == ground::kNone)
      map(tc, tr, slot::ground) = ground::kWreck;
    if (val(tc, tr, slot::groundCopy) == ground::kNone)
      val(tc, tr, slot::groundCopy) = ground::kWreck;
    map(ac, ar, slot::totalKills) =
        AddClamped(map(ac, ar, slot::totalKills), 1);
  } else {
    g.msgLine5 = morale == 0 ? "ROUTED" : "";
  }
  charge();
  finish();
}

void ResolveAttack(GameState& g, Platform& p) {
  AttackRules rules = kOwnAttack;
  // An own attack uses the fixed own-attack rules, except that the edition decides whether the
  // shield step's hit side is kept.
  rules.reuseShieldHitSide = g.edition.ownAttackKeepsShieldSide;
  ResolveAttackWith(g, p, rules);
}

}  // namespace game
