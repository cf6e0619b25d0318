// Opportunity fire: the computer's units fire back at a player's unit that
// has just stepped, with checks and a resolution of their own.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "opponent/opponent.h"
#include "orders/orders.h"

namespace game {
namespace {

bool IsSide0(int id) { return id >= 1 && id <= 49; }
bool IsSide1(int id) { return id >= 50 && id <= 99; }

void Refuse(GameState& g, const char* l1, const char* l3, const char* l4,
            const char* l5) {
  SetMessage(g, l1, "=============", l3, l4, l5);
  AbortOrder(g);
}

bool InRange(const GameState& g) {
  const int reach = g.attackRange;
  const int dc = g.tgtCol - g.selCol, dr = g.tgtRow - g.selRow;
  if (reach < 22) {
    if (std::abs(dc) > 1 || std::abs(dr) > 1) return false;
    if (dc == 0) return true;
    // The two corner hexes that do not touch, by column parity.
    return g.selCol % 2 == 0 ? dr != 1 : dr != -1;
  }
  return 20 * std::abs(dc) < reach && 20 * std::abs(dr) < reach;
}

// Side of the target the shot comes from: 1 below, 2 above, 3 left, 4 right.
int HitSide(GameState& g, Platform& p) {
  const int dc = g.tgtCol - g.markCol, dr = g.tgtRow - g.markRow;
  g.diagonalPick = 1;
  if (dc == 0) return dr > 0 ? 2 : 1;
  const int across = dc > 0 ? 3 : 4;
  if (dr == 0) return across;
  const int upDown = dr < 0 ? 1 : 2;
  g.diagonalPick = p.RandomInRange(1, 2);
  if (std::abs(dc) > std::abs(dr)) return across;
  if (std::abs(dr) > std::abs(dc)) return upDown;
  return g.diagonalPick == 1 ? across : upDown;
}

struct Terrain {
  int strength, morale, zone;
  const char* text;
};

Terrain TerrainOf(int hexTile) {
  if (hexTile >= 5 && hexTile <= 7) return {15, 8, 4, " TEM-2 zone"};
  if (hexTile >= 8 && hexTile <= 10) return {8, 3, 3, " TEM-1 zone"};
  if (hexTile >= 11 && hexTile <= 13) return {-8, -3, 2, " TEM+1 zone"};
  if (hexTile >= 14 && hexTile <= 16) return {-15, -8, 1, " TEM+2 zone"};
  return {0, 0, 0, ""};
}

// 0 front, 1 flank, 2 rear.
int FlankKind(int hitSide, int facing) {
  const bool fromBelowOrAbove = hitSide == 1 || hitSide == 2;
  if (fromBelowOrAbove && (facing == 0 || facing == 180)) return 1;
  if (!fromBelowOrAbove && (facing == 90 || facing == 270)) return 1;
  static constexpr int kRearFacing[] = {-1, 270, 90, 0, 180};
  if (hitSide >= 1 && hitSide <= 4 && facing == kRearFacing[hitSide]) return 2;
  return 0;
}

void LowerTo0(int32_t& v, int by) { v = std::max(v - by, 0); }

}  // namespace

void ComputerOpFireLineOfSight(GameState& g, Platform& /*p*/) {
  if (g.selCol == g.tgtCol && g.selRow == g.tgtRow) return;
  LineOfSightBlocked(g, g.selCol, g.selRow, g.tgtCol, g.tgtRow);
}

void ComputerOpFireCheck(GameState& g, Platform& p) {
  ComputerOpFireLineOfSight(g, p);
  if (g.losBlocked == 1) {
    AbortOrder(g);
    return;
  }
  const int target = g.viewMap(g.tgtCol, g.tgtRow, slot::unitId);
  const int shooter = g.viewMap(g.markCol, g.markRow, slot::unitId);
  // The sides are mirrored: the side waiting fires at the side to move.
  if ((g.side == 0 && IsSide1(target)) || (g.side == 1 && IsSide0(target))) {
    Refuse(g, "RESULT", "WRONG SIDE ", " FRIENDLY", "  TARGET");
    return;
  }
  if ((g.side == 0 && IsSide0(shooter)) || (g.side == 1 && IsSide1(shooter))) {
    Refuse(g, "RESULT", "WRONG SIDE ", "ENEMY UNIT", "SELECTED");
    return;
  }
  const bool armed = shooter > 0 && g.attackArmed == 1;
  if (armed && g.viewValues(g.markCol, g.markRow, slot::orders) < 7) {
    Refuse(g, "ATTACK RESULT", " NO ENOUGH.", "  ORDERS", "-------------");
    return;
  }
  if (armed && g.viewValues(g.markCol, g.markRow, slot::attacksLeft) < 1) {
    Refuse(g, "ATTACK RESULT", " NO ATTACK.", "POINTS LEFT", "-------------");
    return;
  }
  if (armed && g.viewValues(g.markCol, g.markRow, slot::morale) < 1) {
    Refuse(g, "ATTACK RESULT", "  NO MORAL.", " CANT ATTACK", "   ROUTED");
    return;
  }
  if (g.viewValues(g.selCol, g.selRow, slot::range) == 0) {
    Refuse(g, "ATTACK RESULT", "ZERO RANGE", " NO ATTACK ", " POSSIBLE");
    return;
  }
  if (g.attackRange > 1100)
    g.attackRange = g.viewValues(g.selCol, g.selRow, slot::range);
  if (InRange(g)) {
    g.selCol = g.tgtCol;
    g.selRow = g.tgtRow;
    return;
  }
  g.attackRange = 1500;
  AbortOrder(g);
}

void ComputerOpFireResolve(GameState& g, Platform& p) {
  g.showTitleBanner = 0;
  g.showFireLine = 0;

  g.fireLineX1 = g.markerX + 7;
  g.fireLineY1 = g.markerY + 7;
  g.fireLineX2 = g.tgtMarkerX + 7;
  g.fireLineY2 = g.tgtMarkerY + 7;
  g.swordsX = g.tgtMarkerX - 5;
  g.swordsY = g.tgtMarkerY;
  g.showFireLine = 1;
  p.DrawLineSegment(g.fireLineX1, g.fireLineY1, g.fireLineX2, g.fireLineY2);
  p.DrawImageFrame(g.imgSwords, g.swordsX, g.swordsY, 0);

  const int ac = g.markCol, ar = g.markRow, tc = g.tgtCol, tr = g.tgtRow;
  auto finish = [&] {
    g.attackRange = 1500;
    AbortOrder(g);
  };
  auto charge = [&] {
    LowerTo0(g.viewValues(ac, ar, slot::attacksLeft), 1);
    LowerTo0(g.viewValues(ac, ar, slot::orders), 10);
    g.attackArmed = 0;
    finish();
  };

  if (p.RandomInRange(1, 3) == 1) {
    if (g.attackArmed != 1) return finish();
    g.viewMap(ac, ar, slot::failedAttacks) += 1;
    SetMessage(g, "COMP OPFIRE", "=============", "FAILED ATTACK",
               "-------------", "");
    return charge();
  }
  g.opFireState = 2;
  if (g.attackArmed != 1) return finish();

  if (g.shieldsOff != 1) {
    const int cut = p.RandomInRange(1, 4);
    g.shieldHeld = 0;
    const int side = HitSide(g, p);
    int32_t& shield = g.viewMap(tc, tr, slot::shieldBottom + side - 1);
    LowerTo0(shield, cut);
    g.hitSide = side;
    if (shield > 0) {
      SetMessage(g, "RESULT", "=============", "SHEILDS HELD ", "BUT REDUCED",
                 "by " + std::to_string(cut));
      g.shieldHeld = 1;
      g.viewMap(tc, tr, slot::shieldsHeld) += 1;
      return charge();
    }
    // The flank test below uses the side whose shield was cut.
  } else {
    g.hitSide = HitSide(g, p);
  }

  int strengthLoss = p.RandomInRange(5, 25);
  int moraleLoss = p.RandomInRange(5, 25);
  const Terrain terrain = TerrainOf(g.viewMap(tc, tr, slot::hexTile));
  g.temZone = terrain.zone;
  strengthLoss += terrain.strength;
  moraleLoss += terrain.morale;
  g.flankKind = 0;
  if (g.facingOff == 0) {
    g.flankKind = FlankKind(g.hitSide, g.viewMap(tc, tr, slot::facing));
    strengthLoss += g.flankKind == 1 ? 20 : g.flankKind == 2 ? 40 : 0;
  }
  strengthLoss = std::max(strengthLoss, 0);
  moraleLoss = std::max(moraleLoss, 0);
  const int armour = g.viewValues(tc, tr, slot::armour);
  if (armour > 0) {
    strengthLoss = std::max(
        strengthLoss - armour +
            g.viewValues(g.attackerCol, g.attackerRow, slot::antiArmour),
        0);
    moraleLoss = p.RandomInRange(5, 25);
  }
  int32_t& strength = g.viewValues(tc, tr, slot::strength);
  int32_t& morale = g.viewValues(tc, tr, slot::morale);
  LowerTo0(strength, strengthLoss);
  LowerTo0(morale, moraleLoss);
  g.viewMap(ac, ar, slot::scoredHits) += 1;
  g.viewMap(tc, tr, slot::hitsReceived) += 1;

  const std::string s = std::to_string(strengthLoss);
  const std::string m = std::to_string(moraleLoss);
  g.msgLine1 = g.flankKind == 2   ? "REAR RESULT str -40"
               : g.flankKind == 1 ? "FLANK RESULT str -20"
                                  : "COMP OPFIRE ";
  g.msgLine2 = armour > 0 ? "HIT! Armor - Anti" : " !Thats A Hit!";
  if (g.temZone == 0) {
    g.msgLine3 = "Str -" + s;
    g.msgLine4 = "Moral -" + m;
  } else {
    g.msgLine3 = "Str-" + s + terrain.text;
    g.msgLine4 = "Moral-" + m + terrain.text;
  }
  if (strength == 0) {
    g.msgLine5 = "ELIMINATED";
    if (g.viewMap(tc, tr, slot::ground) == 0) g.viewMap(tc, tr, slot::ground) = 24;
    if (g.viewValues(tc, tr, slot::groundCopy) == 0)
      g.viewValues(tc, tr, slot::groundCopy) = 24;
    g.viewMap(ac, ar, slot::totalKills) += 1;
  } else {
    g.msgLine5 = morale == 0 ? "ROUTED" : "";
  }
  charge();
}

void ComputerOpFire(GameState& g, Platform& p) {
  if (g.opFireOff == 1) return;
  g.opFireState = 0;
  g.pauseKey = 0;
  p.ClearKeyboardState();

  // The outer box is fixed at the start, whatever the clicks do later.
  const int reach = g.viewValues(g.selCol, g.selRow, slot::range) / 20;
  const int x0 = std::max(g.selCol - reach, 1), x1 = std::min(g.selCol + reach, 49);
  const int y0 = std::max(g.selRow - reach, 1), y1 = std::min(g.selRow + reach, 34);
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      const int reach2 = g.viewValues(x, y, slot::range) / 20;
      const int tx0 = std::max(x - reach2, 1), tx1 = std::min(x + reach2, 49);
      const int ty0 = std::max(y - reach2, 1), ty1 = std::min(y + reach2, 34);
      for (int tx = tx0; tx <= tx1; ++tx) {
        for (int ty = ty0; ty <= ty1; ++ty) {
          PollQuitKey(g, p);
          g.clickMode = 0;
          if (!IsSide1(g.viewMap(x, y, slot::unitId)) || tx != g.opFireCol ||
              ty != g.opFireRow ||
              g.viewValues(x, y, slot::attacksLeft) <= 0 ||
              !IsSide0(g.viewMap(tx, ty, slot::unitId)))
            continue;
          if (p.RandomInRange(1, 3) == 1) continue;  // holds fire
          g.clickMode = 2;
          g.clickSelCol = x;
          g.clickSelRow = y;
          SilentClickHex(g, p);
          g.clickMode = 3;
          g.clickTgtCol = g.opFireCol;
          g.clickTgtRow = g.opFireRow;
          SilentClickHex(g, p);
          if (g.orderMode == 2) ComputerOpFireCheck(g, p);
          if (g.selCol == g.tgtCol && g.selRow == g.tgtRow &&
              g.orderMode == 2) {
            g.opFireState = 1;
            ComputerOpFireResolve(g, p);
          }
          ComputerFireDisplay(g, p, g.imgSwordsMessage2, g.imgReminder2);
        }
      }
    }
  }
}

}  // namespace game
