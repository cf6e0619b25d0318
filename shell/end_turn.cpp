// END TURN: the tallies of both sides, the rocket blasts, the victory
// ladder, then the end of the player's turn.
#include "editions/editions.h"
#include "orders/orders.h"
#include "shell/input_idioms.h"
#include "shell/shell.h"

namespace game {

namespace {

struct SideTally {
  long long units = 0, strength = 0, armour = 0, armoured = 0, antiArmoured = 0,
            antiArmour = 0;
  void Add(int s, int a, int aa) {
    ++units;
    strength += s;
    armour += a;
    if (a > 0) ++armoured;
    if (aa > 0) ++antiArmoured;
    antiArmour += aa;
  }
};

// The rocket blast's six hexes around (c, r), each under its condition.
template <typename F>
void ForEachBlastHex(int c, int r, F&& f) {
  if (c < 150) f(c + 1, r);
  if (c < 150 && r < 106) f(c + 1, r + 1);
  if (c < 150 && r < 106) f(c, r + 1);
  if (c > 1) f(c - 1, r);
  if (c > 1 && r > 1) f(c - 1, r - 1);
  if (r > 1) f(c, r - 1);
}

// One layer's blast: the layer's id slot names the rocket and loses the
// units whose strength slot the blast brings to exactly 0.
void BlastLayer(HexTable& t, int c, int r, int idSlot, int strengthSlot) {
  if (t(c, r, idSlot) != unit::kRocketChit) return;
  ForEachBlastHex(c, r, [&](int x, int y) {
    t(x, y, strengthSlot) = AddClamped(t(x, y, strengthSlot), -50);
    if (t(x, y, strengthSlot) == 0) t(x, y, idSlot) = 0;
  });
  if (t(c, r, idSlot) == unit::kRocketChit) t(c, r, idSlot) = unit::kNone;
}

// F > factor * E, with factor the 32-bit float nearest the ladder's
// decimal, compared exactly: factor is m / 2^23 for factors 1 to 4.
bool Beats(long long f, long long e, float factor) {
  const auto m =
      static_cast<long long>(static_cast<double>(factor) * 8388608.0);
  return static_cast<__int128>(f) * 8388608 > static_cast<__int128>(m) * e;
}

}  // namespace

int VictoryLadder(long long f, long long e) {
  static constexpr float kFactor[19] = {
      1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f,
      2.0f, 2.1f, 2.2f, 2.3f, 2.4f, 2.5f, 2.6f, 2.7f, 2.8f};
  int score = 0;
  for (int pass = 0; pass < 2; ++pass) {
    const long long a = pass == 0 ? f : e, b = pass == 0 ? e : f;
    for (int k = 0; k < 19; ++k) {
      // 1 and 2 are integer steps; the float compare is exact for them too
      if (Beats(a, b, kFactor[k])) score = (pass == 0 ? 1 : -1) * (10 + 5 * k);
    }
  }
  return score;
}

void TallyWorld(GameState& g) {
  SideTally friendly, enemy;
  for (int c = 0; c < kWorldCols; ++c)
    for (int r = 0; r < kWorldRows; ++r) {
      const int id = g.worldMap(c, r, slot::unitId);
      const int s = g.worldValues(c, r, slot::strength);
      const int a = g.worldValues(c, r, slot::armour);
      const int aa = g.worldValues(c, r, slot::antiArmour);
      if (unit::IsSide0(id)) friendly.Add(s, a, aa);
      if (id > unit::kNeutral) enemy.Add(s, a, aa);
    }
  // Added to what the caller left, as the sums always were.
  auto add = [](int& v, long long x) { v = AddClamped(v, x); };
  add(g.friendlyUnits, friendly.units);
  add(g.friendlyStrength, friendly.strength);
  add(g.friendlyArmour, friendly.armour);
  add(g.friendlyArmouredUnits, friendly.armoured);
  add(g.friendlyAntiArmouredUnits, friendly.antiArmoured);
  add(g.friendlyAntiArmour, friendly.antiArmour);
  add(g.enemyUnits, enemy.units);
  add(g.enemyStrength, enemy.strength);
  add(g.enemyArmour, enemy.armour);
  add(g.enemyArmouredUnits, enemy.armoured);
  add(g.enemyAntiArmouredUnits, enemy.antiArmoured);
  add(g.enemyAntiArmour, enemy.antiArmour);
}

void ExplodeRockets(GameState& g) {
  for (int c = 0; c <= 150; ++c)
    for (int r = 0; r < kWorldRows; ++r) {
      BlastLayer(g.worldMap, c, r, slot::unitId, slot::strengthCopy);
      BlastLayer(g.worldValues, c, r, slot::unitIdCopy, slot::strength);
    }
}

void ComputeBaseScore(GameState& g) {
  const long long fu = g.friendlyUnits, fs = g.friendlyStrength,
                  fau = g.friendlyArmouredUnits,
                  faau = g.friendlyAntiArmouredUnits, fa = g.friendlyArmour,
                  faa = g.friendlyAntiArmour;
  const long long eu = g.enemyUnits, es = g.enemyStrength,
                  eau = g.enemyArmouredUnits, eaau = g.enemyAntiArmouredUnits,
                  ea = g.enemyArmour, eaa = g.enemyAntiArmour;
  const long long f = fu + fs + fau + faau + fa + faa;
  const long long e = eu + es + eau + eaau + ea + eaa;
  g.balanceTotal = ClampToInt(f - e);
  g.friendlyTotal = ClampToInt(f);
  g.enemyTotal = ClampToInt(e);
  g.baseScore = VictoryLadder(f, e);
}

void HandleEndTurnButton(GameState& g, Platform& p) {
  if (g.side != 0 || g.computerTurnActive != 0) return;
  if (!ClickedInside(p, 1, 929, 736, 974, 765)) return;
  if (g.edition.twoPlayerSides) ExchangeObjectiveCodes(g);
  SaveWindow(g);
  g.selRockets = 0;
  for (int* v : {&g.friendlyUnits, &g.friendlyStrength, &g.friendlyArmour,
                 &g.friendlyAntiArmour, &g.friendlyAntiArmouredUnits,
                 &g.friendlyArmouredUnits, &g.enemyUnits, &g.enemyStrength,
                 &g.enemyArmour, &g.enemyAntiArmour, &g.enemyAntiArmouredUnits,
                 &g.enemyArmouredUnits, &g.balanceTotal, &g.friendlyTotal,
                 &g.enemyTotal, &g.baseScore})
    *v = 0;
  TallyWorld(g);
  ExplodeRockets(g);
  // No computer turn follows to give the side that moved its rockets.
  if (g.edition.twoPlayerSides) ReloadRocketsOfSideMoved(g, p);
  g.lastFriendlyUnits = g.friendlyUnits;
  g.lastFriendlyStrength = g.friendlyStrength;
  g.lastFriendlyArmouredUnits = g.friendlyArmouredUnits;
  g.lastFriendlyArmour = g.friendlyArmour;
  g.lastFriendlyAntiArmouredUnits = g.friendlyAntiArmouredUnits;
  g.lastFriendlyAntiArmour = g.friendlyAntiArmour;
  g.lastEnemyUnits = g.enemyUnits;
  g.lastEnemyStrength = g.enemyStrength;
  g.lastEnemyArmouredUnits = g.enemyArmouredUnits;
  g.lastEnemyArmour = g.enemyArmour;
  g.lastEnemyAntiArmouredUnits = g.enemyAntiArmouredUnits;
  g.lastEnemyAntiArmour = g.enemyAntiArmour;
  ComputeBaseScore(g);
  g.lastBaseScore = g.baseScore;
  g.battleReportShown = 0;
  g.endTurnTimer = 0;
  g.turnNumber += 1;
  if (g.edition.twoPlayerSides)
    SoloEndTurn(g, p);
  else
    EndTurn(g, p);
  g.clickMode = click::kNone;
}

}  // namespace game
