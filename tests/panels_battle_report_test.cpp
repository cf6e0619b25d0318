// The battle report: the tallies over the world, the victory ladder, the
// bonus counts of both copies, the verdict, and how the copies open and
// close.
#include <climits>

#include "panels_fixture.h"

namespace game {
namespace {

using platform::IntToText;

// Each helper takes the next world hex, so a test builds a board by calling them in sequence;
// Hover draws with the pointer in the top strip, TurnCopy draws with the pointer elsewhere but the
// report flag set, and Reset starts a fresh game with placement back at hex (0, 0).
class BattleReport : public PanelsTest {
 protected:
  // Units and objectives go on world hexes in turn, one each.
  void Next(int& c, int& r) {
    // Fills the world row by row: when next_ is kWorldCols + 2, the hex is column 2 of row 1. The
    // first call always lands on (0, 0), which the shields test relies on.
    c = next_ % kWorldCols;
    r = next_ / kWorldCols;
    ++next_;
  }
  // Writes the id and kills to the map layer and the three combat values to the value layer; every
  // other slot stays as the fresh game left it.
  void Unit(int id, int strength = 0, int armour = 0, int antiArmour = 0,
            int kills = 0) {
    int c, r;
    Next(c, r);
    g_->worldMap(c, r, slot::unitId) = id;
    g_->worldMap(c, r, slot::totalKills) = kills;
    g_->worldValues(c, r, slot::strength) = strength;
    g_->worldValues(c, r, slot::armour) = armour;
    g_->worldValues(c, r, slot::antiArmour) = antiArmour;
  }
  // The tests use ground 12 for an objective held by the player and 13 for one held by the enemy.
  void Objective(int ground) {
    int c, r;
    Next(c, r);
    g_->worldMap(c, r, slot::ground) = ground;
  }
  void Reset() {
    NewGame();
    // Without this, each loop case would place its units further along the world than the last and
    // leave the old ones counted.
    next_ = 0;
  }
  void Hover() {
    // (100, 5) lies inside the hover strip that HoverStripBoundsAreStrict bounds, so the report
    // shows without the flag.
    p_->SetPointer(100, 5);
    DrawBattleReport(*g_, *p_);
  }
  void TurnCopy() {
    // (500, 500) is outside the strip, so only the flag opens this copy.
    g_->battleReportShown = 1;
    p_->SetPointer(500, 500);
    DrawBattleReport(*g_, *p_);
  }
  int next_ = 0;
};

TEST_F(BattleReport, LinesStandInTheirPlaces) {
  const struct {
    const char* begins;
    int x, y;
  } lines[] = {
      {"BATTLE REPORT", 10, 10},
      {"=============", 10, 20},
      {"Total friendly units = ", 10, 40},
      {"Total Armored friendly units = ", 10, 60},
      {"Total Anti-Armored friendly units = ", 10, 80},
      {"Total Enemy units = ", 10, 140},
      {"Total Armored Enemy units = ", 10, 160},
      {"Total Anti-Armored Enemy units = ", 10, 180},
      {"Balance Total = ", 10, 220},
      {"Bonus Scores = ", 10, 240},
      {"TOTAL SCORE = ", 10, 260},
      {"DRAW SO FAR", 220, 260},
      {"Turn = ", 10, 290},
      {"Victory Objectives Held = ", 100, 290},
      {"Total Leaders = ", 100, 310},
      {"Total Heroes = ", 100, 330},
      {"Current Totals", 10, 380},
      {"Move Mouse To top of screen to close Report", 10, 400},
  };
  // Both copies must put every line at the same place, each from a fresh game.
  for (bool hover : {true, false}) {
    SCOPED_TRACE(hover ? "hover copy" : "turn copy");
    Reset();
    if (hover)
      Hover();
    else
      TurnCopy();
    for (const auto& l : lines)
      EXPECT_EQ(PlaceOf(l.begins), std::pair(l.x, l.y)) << l.begins;
  }
}

// The score follows the difference between the totals: 12 against 10 gives 15, 20 against 10 gives
// 55, and a side facing nothing scores 100 or -100.
TEST_F(BattleReport, LadderFromTheTotalsOfBothSides) {
  const struct {
    int f, e, score;
  } cases[] = {
      {0, 0, 0},     {5, 0, 100},   {0, 5, -100},  {11, 10, 10},  {12, 10, 15},
      {13, 10, 25},  {15, 10, 30},  {20, 10, 55},  {21, 10, 65},  {28, 10, 100},
      {10, 11, -10}, {10, 13, -25}, {10, 20, -55}, {10, 21, -65},
  };
  for (const auto& t : cases) {
    Reset();
    // One unit adds 1 to its side's total besides its strength.
    if (t.f > 0) Unit(2, t.f - 1);
    // Id 60 counts for the enemy, and its strength of e - 1 plus the unit's own 1 makes the enemy
    // total e.
    if (t.e > 0) Unit(60, t.e - 1);
    Hover();
    EXPECT_EQ(g_->baseScore, t.score) << t.f << " against " << t.e;
    EXPECT_EQ(g_->friendlyTotal, t.f);
    EXPECT_EQ(g_->enemyTotal, t.e);
    EXPECT_TRUE(TextDrawn("Balance Total = " + IntToText(t.f - t.e) +
                          "  BaseScore(+ -) = " + IntToText(t.score) + " \\ 0"))
        << t.f << " against " << t.e;
  }
}

// Ids 1 and 49 count as friendly and 99 and 150 as enemy, while id 50 adds to neither side despite
// its values of 1000; so the strengths are 10 + 4 = 14 and 20 + 7 = 27.
TEST_F(BattleReport, TalliesCountTheWorldWithId50ForNeitherSide) {
  Unit(1, 10, 5, 0);
  Unit(49, 4, 0, 3);
  Unit(50, 1000, 1000, 1000);
  Unit(99, 20, 2, 2);
  Unit(150, 7);
  g_->viewMap(0, 0, slot::unitId) = 3;  // the view is not counted
  g_->viewValues(0, 0, slot::strength) = 500;
  // These fields appear after the backslash as the previous figures: 7 units, 4 anti-armour points
  // and a base score of -15.
  g_->lastFriendlyUnits = 7;
  g_->lastEnemyAntiArmour = 4;
  g_->lastBaseScore = -15;
  g_->turnNumber = 3;
  Hover();
  for (const char* line : {
           "Total friendly units = 2 \\ 7  Total Strength = 14 \\ 0",
           "Total Armored friendly units = 1 \\ 0  Total armor points = 5 \\ 0",
           "Total Anti-Armored friendly units = 1 \\ 0  Total Anti-armor "
           "points = 3 \\ 0",
           "Total Enemy units = 2 \\ 0  Total Strength = 27 \\ 0",
           "Total Armored Enemy units = 1 \\ 0  Total armor points = 2 \\ 0",
           "Total Anti-Armored Enemy units = 1 \\ 0  Total Anti-armor points "
           "= 2 \\ 4",
           "Balance Total = -9  BaseScore(+ -) = -25 \\ -15",
           "Turn = 3",
           "Total Leaders = 1  Enemy Leaders = 1",
       })
    EXPECT_TRUE(TextDrawn(line)) << line;
  // The balance is 26 - 35 = -9, and it gives the base score of -25 in the drawn line.
  EXPECT_EQ(g_->friendlyTotal, 26);
  EXPECT_EQ(g_->enemyTotal, 35);
  EXPECT_EQ(g_->balanceTotal, -9);
}

TEST_F(BattleReport, HugeValuesFromAFileAreHeldToTheIntRange) {
  // Two INT_MAX strengths add up to INT_MAX instead of wrapping, and two INT_MIN strengths stay at
  // INT_MIN; the balance then stays at INT_MAX and the score reaches 100.
  Unit(2, INT_MAX, INT_MAX);
  Unit(3, INT_MAX, INT_MAX);
  Unit(60, INT_MIN);
  Unit(61, INT_MIN);
  Hover();
  EXPECT_EQ(g_->friendlyStrength, INT_MAX);
  EXPECT_EQ(g_->friendlyArmour, INT_MAX);
  EXPECT_EQ(g_->enemyStrength, INT_MIN);
  EXPECT_EQ(g_->friendlyTotal, INT_MAX);
  EXPECT_EQ(g_->balanceTotal, INT_MAX);
  EXPECT_EQ(g_->baseScore, 100);
}

TEST_F(BattleReport, CountsAndBonusesOfEachCopy) {
  const struct {
    bool turnCopy;
    int held, enemyHeld, leaders, enemyLeaders, heroes, enemyHeroes;
    const char* bonuses;
  } cases[] = {
      // 1.3 as a float lies just below 1.3: ten more give 12
      {false, 10, 0, 0, 0, 0, 0, "Flags = 12  Leaders = 0 Heroes = 0"},
      {false, 0, 1, 2, 0, 3, 0, "Flags = -1  Leaders = 2 Heroes = 3"},
      {false, 4, 1, 0, 3, 0, 1, "Flags = 3  Leaders = -3 Heroes = -1"},
      // seven more: 9 by 1.3, where 1.25 would give 8
      {false, 7, 0, 7, 0, 7, 0, "Flags = 9  Leaders = 9 Heroes = 9"},
      {true, 3, 0, 1, 0, 1, 0, "Flags = 3  Leaders = 1 Heroes = 2"},
      {true, 5, 1, 2, 0, 0, 2, "Flags = 5  Leaders = 3 Heroes = -4"},
  };
  for (const auto& t : cases) {
    Reset();
    // Objectives come first, so the units after them take later hexes.
    for (int i = 0; i < t.held; ++i) Objective(12);
    for (int i = 0; i < t.enemyHeld; ++i) Objective(13);
    for (int i = 0; i < t.leaders; ++i) Unit(1);
    for (int i = 0; i < t.enemyLeaders; ++i) Unit(99);
    for (int i = 0; i < t.heroes; ++i) Unit(2, 0, 0, 0, 4);        // score 12
    for (int i = 0; i < t.enemyHeroes; ++i) Unit(50, 0, 0, 0, 4);  // id 50 too
    Unit(3, 0, 0, 0, 3);  // score 9: no hero
    // This is the enemy counterpart of the non-hero above, so each side has a unit with kills that
    // is not a hero.
    Unit(70, 0, 0, 0, 3);
    if (t.turnCopy)
      TurnCopy();
    else
      Hover();
    SCOPED_TRACE(t.bonuses);
    EXPECT_TRUE(TextDrawn(
        "Victory Objectives Held = " + IntToText(t.held) +
        "  Enemy Victory Objectives Held = " + IntToText(t.enemyHeld)));
    EXPECT_TRUE(TextDrawn("Total Leaders = " + IntToText(t.leaders) +
                          "  Enemy Leaders = " + IntToText(t.enemyLeaders)));
    EXPECT_TRUE(TextDrawn("Total Heroes = " + IntToText(t.heroes) +
                          "  Enemy Heroes = " + IntToText(t.enemyHeroes)));
    EXPECT_TRUE(TextDrawn(std::string("Bonus Scores = ") + t.bonuses));
  }
}

TEST_F(BattleReport, ShieldsHeldMakeHeroesOnlyWhileShieldsAreOn) {
  Unit(2);
  // Unit(2) was placed first, so it sits at (0, 0); six shields held make it a hero.
  g_->worldMap(0, 0, slot::shieldsHeld) = 6;
  Hover();
  EXPECT_TRUE(TextDrawn("Total Heroes = 1  Enemy Heroes = 0"));
  g_->shieldsOff = 1;
  // Starts a new frame, so TextDrawn sees only what the second draw wrote.
  p_->PresentFrame();
  Hover();
  EXPECT_TRUE(TextDrawn("Total Heroes = 0  Enemy Heroes = 0"));
}

// From the cases, a total of 71 or more is a massive victory, 51 to 70 a victory, -50 to 50 a
// draw, and the losses mirror these. Each hero difference adds 2 to the total and each leader adds
// 1.
TEST_F(BattleReport, VerdictByTotalScore) {
  const struct {
    int heroes, leaders, total;  // differences, own minus enemy
    const char* verdict;
  } cases[] = {
      {35, 0, 70, "VICTORY"},       {35, 1, 71, "MASSIVE VICTORY"},
      {25, 0, 50, "DRAW SO FAR"},   {25, 1, 51, "VICTORY"},
      {-25, 0, -50, "DRAW SO FAR"}, {-25, -1, -51, "DEFEAT"},
      {-35, 0, -70, "DEFEAT"},      {-35, -1, -71, "MASSIVE DEFEAT"},
  };
  for (const auto& t : cases) {
    Reset();
    // Each own unit is matched by a plain enemy unit, and enemy heroes
    // are id 50, so the totals stay equal and the base score 0.
    for (int i = 0; i < t.heroes; ++i) {
      Unit(2, 0, 0, 0, 4);
      Unit(60);
    }
    // Enemy heroes use id 50, which counts for neither side, so they need no matching unit to keep
    // the base score at 0.
    for (int i = 0; i < -t.heroes; ++i) Unit(50, 0, 0, 0, 4);
    if (t.leaders > 0) {
      Unit(1);
      Unit(60);
    }
    if (t.leaders < 0) {
      Unit(99);
      // The enemy leader is balanced by a plain friendly unit, in the same way as the friendly
      // leader above.
      Unit(2);
    }
    TurnCopy();
    EXPECT_EQ(g_->baseScore, 0);
    EXPECT_TRUE(TextDrawn("TOTAL SCORE = " + IntToText(t.total))) << t.total;
    EXPECT_TRUE(TextDrawn(t.verdict)) << t.total;
  }
}

TEST_F(BattleReport, HoverStripBoundsAreStrict) {
  const struct {
    int x, y;
    bool shown;
  } cases[] = {{0, 5, false}, {970, 5, false}, {100, 15, false},
               {1, 14, true}, {969, 0, true},  {500, -3, true}};
  for (const auto& t : cases) {
    // Clears the text log, so a report from an earlier case cannot count.
    p_->PresentFrame();
    p_->SetPointer(t.x, t.y);
    DrawBattleReport(*g_, *p_);
    EXPECT_EQ(TextDrawn("BATTLE REPORT"), t.shown) << t.x << "," << t.y;
  }
}

TEST_F(BattleReport, TurnCopyStaysUntilAPressOrTheHoverStrip) {
  TurnCopy();
  TurnCopy();
  // No frame was presented between the two draws, so a count of 2 shows the copy drew both times
  // and stayed open.
  EXPECT_EQ(TextCount("BATTLE REPORT"), 2);
  EXPECT_EQ(g_->battleReportShown, 1);

  // A press closes it from the next frame on; this frame shows it whole
  // and the press goes no further.
  for (int button : {1, 2}) {
    p_->PresentFrame();
    // The pending release makes the draw consume a press: the flag is cleared and the button is
    // let go, but this frame still holds the whole report.
    p_->ReleaseOnNextWait(button);
    TurnCopy();
    EXPECT_TRUE(TextDrawn("TOTAL SCORE = 0")) << button;
    EXPECT_EQ(g_->battleReportShown, 0);
    EXPECT_EQ(p_->MouseButtonHeld(button), 0);
    p_->PresentFrame();
    DrawBattleReport(*g_, *p_);
    // With the flag cleared and the pointer away from the strip, the next draw writes no text at
    // all.
    EXPECT_TRUE(p_->TextsThisFrame().empty());
  }

  // In the strip only the hover copy shows, and the turn copy is closed.
  p_->PresentFrame();
  // The turn copy is opened again, but a draw from the strip shows the hover copy once and clears
  // the flag.
  g_->battleReportShown = 1;
  Hover();
  EXPECT_EQ(TextCount("BATTLE REPORT"), 1);
  EXPECT_EQ(g_->battleReportShown, 0);
}

}  // namespace
}  // namespace game
