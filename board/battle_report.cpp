// The battle report: both sides recounted over the world, the victory
// ladder, bonus scores for objectives, leaders and heroes, and the verdict.
// A hover copy shows while the pointer is in the top strip; the turn copy
// opens after the computer's turn and closes on a mouse press.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "board/board.h"
#include "platform/text.h"
#include "shell/shell.h"

namespace game {

namespace {

using platform::IntToText;

// Saturates a 64-bit figure into the int range: 3,000,000,000 is stored as 2,147,483,647, and
// anything below the int minimum becomes that minimum.
int ClampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(
      v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Running 64-bit sums for one side. units, armoured and antiArmoured count hexes, while strength,
// armour and antiArmour add up dial values. A unit with armour 0 or less still adds to armour but
// not to armoured.
struct SideTally {
  int64_t units = 0, strength = 0, armoured = 0, armour = 0, antiArmoured = 0,
          antiArmour = 0;
  // Each call counts one unit, with its dial values read from the table passed in at (c, r).
  void Add(const HexTable& values, int c, int r) {
    const int a = values(c, r, slot::armour);
    const int aa = values(c, r, slot::antiArmour);
    units += 1;
    strength += values(c, r, slot::strength);
    armour += a;
    antiArmour += aa;
    if (a > 0) armoured += 1;
    if (aa > 0) antiArmoured += 1;
  }
};

// Sums of dial values from a file can pass the int range: they are taken
// in 64 bits and held to it when stored.
void Tally(GameState& g) {
  SideTally f, e;
  for (int c = 0; c < kWorldCols; ++c) {
    for (int r = 0; r < kWorldRows; ++r) {
      // The id comes from worldMap, but Add reads the figures from worldValues at the same hex.
      const int id = g.worldMap(c, r, slot::unitId);
      // Ids 1 up to unit::kNeutral - 1 are friendly and ids above kNeutral are enemy. Id 0 or
      // below, and kNeutral itself, count for neither side.
      if (id > 0 && id < unit::kNeutral) f.Add(g.worldValues, c, r);
      if (id > unit::kNeutral) e.Add(g.worldValues, c, r);
    }
  }
  // Each figure is clamped on its own. ComputeScore and the report lines read these stored ints,
  // not the 64-bit sums.
  g.friendlyUnits = ClampToInt(f.units);
  g.friendlyStrength = ClampToInt(f.strength);
  g.friendlyArmouredUnits = ClampToInt(f.armoured);
  g.friendlyArmour = ClampToInt(f.armour);
  g.friendlyAntiArmouredUnits = ClampToInt(f.antiArmoured);
  g.friendlyAntiArmour = ClampToInt(f.antiArmour);
  g.enemyUnits = ClampToInt(e.units);
  g.enemyStrength = ClampToInt(e.strength);
  g.enemyArmouredUnits = ClampToInt(e.armoured);
  g.enemyArmour = ClampToInt(e.armour);
  g.enemyAntiArmouredUnits = ClampToInt(e.antiArmoured);
  g.enemyAntiArmour = ClampToInt(e.antiArmour);
}

// Reads the twelve figures Tally stored, so it must run after Tally.
void ComputeScore(GameState& g) {
  const int64_t f = int64_t{g.friendlyUnits} + g.friendlyStrength +
                    g.friendlyArmouredUnits + g.friendlyAntiArmouredUnits +
                    g.friendlyArmour + g.friendlyAntiArmour;
  const int64_t e = int64_t{g.enemyUnits} + g.enemyStrength +
                    g.enemyArmouredUnits + g.enemyAntiArmouredUnits +
                    g.enemyArmour + g.enemyAntiArmour;
  // Six clamped ints can still add up past int, so the sums stay 64-bit. The totals are clamped
  // again for storing, but VictoryLadder gets the unclamped f and e.
  g.friendlyTotal = ClampToInt(f);
  g.enemyTotal = ClampToInt(e);
  // The difference is taken in 64 bits before clamping, so it does not wrap.
  g.balanceTotal = ClampToInt(f - e);
  g.baseScore = VictoryLadder(f, e);
}

// A bonus: own count minus enemy count at a single-precision factor,
// cut toward zero (1.3f lies just below 1.3, so 10 more give 12).
int Bonus(int own, int enemy, float factor) {
  // Each count is scaled on its own in double before the difference is cut. With own 0 and enemy
  // 10 at 1.3f, the result is -12, not -13.
  return platform::TruncateToInt(static_cast<double>(own) * factor -
                                 static_cast<double>(enemy) * factor);
}

struct BonusFactors {
  float flags, leaders, heroes;
};
constexpr BonusFactors kHoverBonus{1.3f, 1.3f, 1.3f};
// The turn copy weighs heroes most. Three more heroes give 6 here.
constexpr BonusFactors kTurnBonus{1.25f, 1.5f, 2.0f};

// 71 and up is a massive victory, 51..70 a victory, -50..50 a draw, -70..-51 a defeat, and -71 or
// less a massive defeat.
const char* Verdict(int64_t total) {
  if (total > 70) return "MASSIVE VICTORY";
  if (total > 50) return "VICTORY";
  if (total > -51) return "DRAW SO FAR";
  if (total > -71) return "DEFEAT";
  return "MASSIVE DEFEAT";
}

// Without last turn's figures only the closing " \\ " stays.
void TallyLine(GameState& g, Platform& p, int y, const char* label1, int now1,
               int last1, const char* label2, int now2, int last2) {
  const bool last = g.edition.reportShowsLastTurn;
  std::string s = label1;
  s += IntToText(now1);
  if (last) s += " \\ " + IntToText(last1);
  s += label2;
  s += IntToText(now2) + " \\ ";
  if (last) s += IntToText(last2);
  p.DrawTextAt(s, 10, y);
}

// Hexes of the world for which the test holds.
template <typename Test>
int CountWorld(Test test) {
  // Visits every world hex once, so the count lies between 0 and kWorldCols × kWorldRows.
  int n = 0;
  for (int c = 0; c < kWorldCols; ++c)
    for (int r = 0; r < kWorldRows; ++r)
      if (test(c, r)) ++n;
  return n;
}

void DrawPageBody(GameState& g, Platform& p, const BonusFactors& factors) {
  // The page recounts the whole world on every draw, so it always matches the current battlefield.
  // The last-turn fields are only read here, never updated.
  Tally(g);
  TallyLine(g, p, 40, "Total friendly units = ", g.friendlyUnits,
            g.lastFriendlyUnits, "  Total Strength = ", g.friendlyStrength,
            g.lastFriendlyStrength);
  TallyLine(g, p, 60,
            "Total Armored friendly units = ", g.friendlyArmouredUnits,
            g.lastFriendlyArmouredUnits,
            "  Total armor points = ", g.friendlyArmour, g.lastFriendlyArmour);
  TallyLine(g, p, 80,
            "Total Anti-Armored friendly units = ", g.friendlyAntiArmouredUnits,
            g.lastFriendlyAntiArmouredUnits,
            "  Total Anti-armor points = ", g.friendlyAntiArmour,
            g.lastFriendlyAntiArmour);
  TallyLine(g, p, 140, "Total Enemy units = ", g.enemyUnits, g.lastEnemyUnits,
            "  Total Strength = ", g.enemyStrength, g.lastEnemyStrength);
  TallyLine(g, p, 160, "Total Armored Enemy units = ", g.enemyArmouredUnits,
            g.lastEnemyArmouredUnits, "  Total armor points = ", g.enemyArmour,
            g.lastEnemyArmour);
  TallyLine(
      g, p, 180, "Total Anti-Armored Enemy units = ", g.enemyAntiArmouredUnits,
      g.lastEnemyAntiArmouredUnits,
      "  Total Anti-armor points = ", g.enemyAntiArmour, g.lastEnemyAntiArmour);
  // This must follow Tally, because the score is built from the figures Tally just stored.
  ComputeScore(g);
  p.DrawTextAt("Balance Total = " + IntToText(g.balanceTotal) +
                   "  BaseScore(+ -) = " + IntToText(g.baseScore) + " \\ " +
                   (g.edition.reportShowsLastTurn ? IntToText(g.lastBaseScore)
                                                  : std::string()),
               10, 220);
  p.DrawTextAt("Turn = " + IntToText(g.turnNumber), 10, 290);
  p.DrawTextAt(g.edition.reportExplanation, 10, 380);

  const HexTable& w = g.worldMap;
  const auto ground = [&](int c, int r) { return w(c, r, slot::ground); };
  const auto id = [&](int c, int r) { return w(c, r, slot::unitId); };
  // Objectives are read from the ground slot. kObjective0 counts as held by the friendly side and
  // kObjective1 by the enemy.
  const int held = CountWorld(
      [&](int c, int r) { return ground(c, r) == ground::kObjective0; });
  const int enemyHeld = CountWorld(
      [&](int c, int r) { return ground(c, r) == ground::kObjective1; });
  p.DrawTextAt("Victory Objectives Held = " + IntToText(held) +
                   "  Enemy Victory Objectives Held = " + IntToText(enemyHeld),
               100, 290);
  const int flags = Bonus(held, enemyHeld, factors.flags);

  // A friendly leader is a hex whose unit id is exactly 1. An enemy leader is one holding
  // unit::kLeader1.
  const int leaders = CountWorld([&](int c, int r) { return id(c, r) == 1; });
  const int enemyLeaders =
      CountWorld([&](int c, int r) { return id(c, r) == unit::kLeader1; });
  p.DrawTextAt("Total Leaders = " + IntToText(leaders) +
                   "  Enemy Leaders = " + IntToText(enemyLeaders),
               100, 310);
  const int leaderBonus = Bonus(leaders, enemyLeaders, factors.leaders);

  // Here id 50 counts as an enemy hero.
  const auto hero = [&](int c, int r) {
    // A hex counts as a hero when HeroScoreAt, given the current shieldsOff setting, scores it
    // above 10.
    return HeroScoreAt(w, c, r, g.shieldsOff) > 10;
  };
  const int heroes = CountWorld(
      [&](int c, int r) { return hero(c, r) && unit::IsSide0(id(c, r)); });
  const int enemyHeroes = CountWorld(
      [&](int c, int r) { return hero(c, r) && id(c, r) > unit::kLast0; });
  p.DrawTextAt("Total Heroes = " + IntToText(heroes) +
                   "  Enemy Heroes = " + IntToText(enemyHeroes),
               100, 330);
  const int heroBonus = Bonus(heroes, enemyHeroes, factors.heroes);

  p.DrawTextAt("Move Mouse To top of screen to close Report", 10, 400);
  p.DrawTextAt("Bonus Scores = Flags = " + IntToText(flags) + "  Leaders = " +
                   IntToText(leaderBonus) + " Heroes = " + IntToText(heroBonus),
               10, 240);
  // Summed in 64 bits, so the base score plus three int bonuses cannot overflow. The total is
  // drawn and judged unclamped.
  const int64_t total = int64_t{g.baseScore} + flags + leaderBonus + heroBonus;
  p.DrawTextAt("TOTAL SCORE = " + IntToText(total), 10, 260);
  p.DrawTextAt(Verdict(total), 220, 260);
}

void DrawHeading(GameState& g, Platform& p) {
  p.DrawImageFrame(g.imgReportBack, 0, 0, 0);
  p.DrawTextAt("BATTLE REPORT", 10, 10);
  p.DrawTextAt("=============", 10, 20);
}

}  // namespace

void DrawBattleReport(GameState& g, Platform& p) {
  const int px = p.PointerX(), py = p.PointerY();
  // The hover strip takes x strictly between 0 and 970 and y below 15. A pointer at (0, 5) or
  // (970, 5) shows nothing.
  if (px > 0 && px < 970 && py < 15) {
    DrawHeading(g, p);
    g.battleReportShown = 0;  // the hover copy closes the turn copy for good
    DrawPageBody(g, p, kHoverBonus);
  }
  // If the hover copy was drawn in this call, the flag is already 0, so at most one copy's body is
  // drawn per call.
  if (g.battleReportShown == 1) {
    DrawHeading(g, p);
    // Either button clears the flag. The turn copy's body is still drawn once more below in this
    // same call.
    if (p.MouseButtonHeld(1)) g.battleReportShown = 0;
    if (p.MouseButtonHeld(2)) g.battleReportShown = 0;
    // The press closes the report and goes no further than this.
    while (p.MouseButtonHeld(1) || p.MouseButtonHeld(2)) {
      if (p.MouseButtonHeld(1)) p.WaitForButtonRelease(1);
      if (p.MouseButtonHeld(2)) p.WaitForButtonRelease(2);
    }
    // Runs after the wait, so the closing frame still shows the turn copy with the turn bonus
    // factors.
    DrawPageBody(g, p, kTurnBonus);
  }
}

}  // namespace game
