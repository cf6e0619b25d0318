// The two-player program's rules on a GameState: END TURN hands the board
// over by exchanging ids and objective codes, the side that moved gets its
// rockets, the report speaks for the side to move, the own attack keeps the
// struck shield's side, reactive fire leaves Esc to the main loop, and the
// editor fills on Q.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "editions/editions.h"
#include "opponent/opponent.h"
#include "orders_support.h"
#include "shell/shell.h"

namespace game {
namespace {

using orders_test::Panel;
using orders_test::PanelOf;
using orders_test::PutUnit;
using orders_test::Unit;
using platform::CountingRandom;
using platform::HeadlessPlatform;
using platform::ScriptedRandom;
namespace vk = platform::vk;

constexpr int kReloadDraws = 151 * kWorldRows;
constexpr int kRefreshDraws = kWorldCols * kWorldRows;

class Solo : public ::testing::Test {
 protected:
  Solo() : g_(std::make_unique<GameState>(SoloEdition())), g(*g_) {
    p.SetBudget(400, 50000000);
    InitViewMargins(g);
  }
  ~Solo() override { p.SetRandomSource(nullptr); }

  void PutWorld(int c, int r, const Unit& u) {
    PutUnit(g.worldMap, g.worldValues, c, r, u);
  }
  void Objective(int c, int r, int code) {
    g.worldMap(c, r, slot::ground) = code;
    g.worldValues(c, r, slot::groundCopy) = code;
  }
  void PressEndTurn() {
    p.SetPointer(950, 750);
    p.ReleaseOnNextWait(1);
    HandleEndTurnButton(g, p);
  }
  bool TextDrawn(const std::string& text) const {
    const auto& t = p.TextsThisFrame();
    return std::find(t.begin(), t.end(), text) != t.end();
  }

  std::unique_ptr<GameState> g_;
  GameState& g;
  HeadlessPlatform p;
};

TEST_F(Solo, EndTurnExchangesIdsAndObjectiveCodesOnWorldAndView) {
  struct Hex {
    int c, r, idBefore, idAfter;
  };
  // The window's origin is off (0, 0), so view and world hexes differ.
  g.viewCol = 2;
  g.viewRow = 1;
  const std::vector<Hex> units =
      {
          {5, 5, 1, 99},      {6, 5, 2, 98},  {7, 5, 48, 52},
          {8, 5, 50, 50},     {9, 5, 52, 48}, {10, 5, 99, 1},
          {151, 106, 30, 70},  // last column and row of the world
          {60, 60, 150, 150},  // no unit of a side: kept, not lost
      };
  for (const Hex& h : units) PutWorld(h.c, h.r, Unit{.id = h.idBefore});
  // An erased chit: the board layer is empty, the copy still numbered.
  PutWorld(120, 80, Unit{.id = 7});
  g.worldMap(120, 80, slot::unitId) = 0;
  PutWorld(30, 30, Unit{.id = 49});  // a rocket chit meets no exchange
  Objective(4, 4, 13);
  Objective(100, 90, 12);
  Objective(151, 0, 12);
  Objective(20, 20, 5);
  LoadWindow(g);
  CountingRandom draws = CountingRandom::Fixed(2);
  p.SetRandomSource(&draws);

  PressEndTurn();

  EXPECT_EQ(draws.Count(), kReloadDraws + kRefreshDraws);
  EXPECT_EQ(g.side, 0);
  EXPECT_EQ(g.activeSideAB, 1);
  EXPECT_EQ(g.turnNumber, 1);
  EXPECT_EQ(g.battleReportShown, 0);
  EXPECT_EQ(PanelOf(g), (Panel{"TURN ENDED....", "==============",
                               "YOU NOW PLAY", "SIDE B", ""}));
  auto expectIds = [&](bool exchanged) {
    for (const Hex& h : units) {
      const int id = exchanged ? h.idAfter : h.idBefore;
      SCOPED_TRACE(::testing::Message() << "id " << h.idBefore);
      EXPECT_EQ(g.worldMap(h.c, h.r, slot::unitId), id);
      EXPECT_EQ(g.worldValues(h.c, h.r, slot::unitIdCopy), id);
      if (h.c - 2 < kWindowCols && h.r - 1 < kWindowRows) {
        EXPECT_EQ(g.viewMap(h.c - 2, h.r - 1, slot::unitId), id);
        EXPECT_EQ(g.viewValues(h.c - 2, h.r - 1, slot::unitIdCopy), id);
      }
    }
    EXPECT_EQ(g.worldMap(120, 80, slot::unitId), 0);
    EXPECT_EQ(g.worldValues(120, 80, slot::unitIdCopy), exchanged ? 93 : 7);
    EXPECT_EQ(g.worldMap(30, 30, slot::unitId), 0);
    EXPECT_EQ(g.worldValues(30, 30, slot::unitIdCopy), 0);
  };
  auto expectCodes = [&](bool exchanged) {
    for (const HexTable* t : {&g.worldMap, &g.worldValues}) {
      EXPECT_EQ((*t)(4, 4, slot::ground), exchanged ? 12 : 13);
      EXPECT_EQ((*t)(100, 90, slot::ground), exchanged ? 13 : 12);
      EXPECT_EQ((*t)(151, 0, slot::ground), exchanged ? 13 : 12);
      EXPECT_EQ((*t)(20, 20, slot::ground), 5);
    }
    EXPECT_EQ(g.viewMap(2, 3, slot::ground), exchanged ? 12 : 13);
    EXPECT_EQ(g.viewValues(2, 3, slot::groundCopy), exchanged ? 12 : 13);
  };
  expectIds(true);
  expectCodes(true);

  // The second END TURN gives everything back, side A to move again.
  PressEndTurn();
  EXPECT_EQ(g.side, 0);
  EXPECT_EQ(g.activeSideAB, 0);
  EXPECT_EQ(g.msgLine4, "SIDE A");
  expectIds(false);
  expectCodes(false);
}

// The view's margin is no part of the window: the exchange leaves the ids
// of chits there alone.
TEST_F(Solo, EndTurnExchangesNoIdInTheViewMargin) {
  const std::vector<std::pair<int, int>> margin = {{48, 5}, {49, 5}, {50, 5},
                                                   {5, 33}, {5, 34}, {49, 34}};
  for (auto [c, r] : margin)
    PutUnit(g.viewMap, g.viewValues, c, r, Unit{.id = 5});
  CountingRandom draws = CountingRandom::Fixed(2);
  p.SetRandomSource(&draws);
  PressEndTurn();
  ASSERT_EQ(g.activeSideAB, 1);
  for (auto [c, r] : margin) {
    SCOPED_TRACE(::testing::Message() << c << "," << r);
    EXPECT_EQ(g.viewMap(c, r, slot::unitId), 5);
    EXPECT_EQ(g.viewValues(c, r, slot::unitIdCopy), 5);
  }
}

// 214 parks side 0's objectives during the exchange, so a ground of 214
// from a file comes out of it as side 1's objective.
TEST_F(Solo, EndTurnTurnsAGroundOf214IntoSide1sObjective) {
  Objective(7, 7, 214);
  Objective(100, 90, 214);
  LoadWindow(g);
  CountingRandom draws = CountingRandom::Fixed(2);
  p.SetRandomSource(&draws);
  PressEndTurn();
  for (const HexTable* t : {&g.worldMap, &g.worldValues}) {
    EXPECT_EQ((*t)(7, 7, slot::ground), 13);
    EXPECT_EQ((*t)(100, 90, slot::ground), 13);
  }
  EXPECT_EQ(g.viewMap(7, 7, slot::ground), 13);
  EXPECT_EQ(g.viewValues(7, 7, slot::groundCopy), 13);
}

TEST_F(Solo, RocketsOfTheSideThatMovedAreReloadedBeforeTheExchange) {
  PutWorld(5, 5, Unit{.id = 2});
  PutWorld(6, 5, Unit{.id = 3});
  g.worldMap(6, 5, slot::rockets) = 3;
  g.worldValues(6, 5, slot::rocketsCopy) = 3;
  PutWorld(7, 5, Unit{.id = 60});
  PutWorld(8, 5, Unit{.id = 1});    // its draw is 2: no rocket
  PutWorld(20, 5, Unit{.id = 49});  // exploded before the reload
  for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k)
    g.worldMap(5, 5, k) = 2;
  LoadWindow(g);
  // Reload draws come first, one per hex of columns 0 to 150; then the
  // refresh's shield draws, one per world hex.
  ScriptedRandom rnd;
  for (int i = 0; i < kReloadDraws; ++i) {
    const bool hit = i == 5 * kWorldRows + 5 || i == 6 * kWorldRows + 5 ||
                     i == 7 * kWorldRows + 5 || i == 20 * kWorldRows + 5;
    rnd.Expect(1, 2, hit ? 1 : 2);
  }
  rnd.ExpectRepeated(1, 2, 2, kRefreshDraws);
  p.SetRandomSource(&rnd);

  PressEndTurn();

  EXPECT_NO_THROW(rnd.ExpectDone());
  struct Case {
    int c, idNow, rockets;
  };
  for (const Case& k : {Case{5, 98, 1}, Case{6, 97, 1}, Case{7, 40, 0},
                        Case{8, 99, 0}, Case{20, 0, 0}}) {
    SCOPED_TRACE(k.idNow);
    EXPECT_EQ(g.worldMap(k.c, 5, slot::unitId), k.idNow);
    EXPECT_EQ(g.worldMap(k.c, 5, slot::rockets), k.rockets);
    EXPECT_EQ(g.worldValues(k.c, 5, slot::rocketsCopy), k.rockets);
    EXPECT_EQ(g.viewMap(k.c, 5, slot::rockets), k.rockets);
  }
  EXPECT_EQ(g.worldMap(5, 5, slot::shieldTop), 3);
}

// The reload alone, where END TURN's blast would have cleared a rocket
// chit first: each layer by its own id slot, ids 1 to 48 only.
TEST_F(Solo, ReloadSetsOneRocketForIds1To48OnADrawOfOne) {
  struct Case {
    const char* name;
    int c, unitId, unitIdCopy, draw;
    int rockets, rocketsCopy;
  };
  // clang-format off
  const Case cases[] = {
      {"leader reloaded",              5,   1,  1,  1, 1, 1},
      {"id 48 reloaded",               5,   48, 48, 1, 1, 1},
      {"draw of 2 keeps the count",    5,   48, 48, 2, 3, 3},
      {"rocket chit never reloaded",   5,   49, 49, 1, 3, 3},
      {"neutral id 50 never reloaded", 5,   50, 50, 1, 3, 3},
      {"empty hex untouched",          5,   0,  0,  1, 3, 3},
      {"board layer alone",            5,   12, 0,  1, 1, 3},
      {"value layer alone",            5,   0,  12, 1, 3, 1},
      {"column 150 is visited",        150, 12, 12, 1, 1, 1},
      {"column 151 is not",            151, 12, 12, 1, 3, 3},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.worldMap.Fill(0);
    g.worldValues.Fill(0);
    g.worldMap(k.c, 7, slot::unitId) = k.unitId;
    g.worldValues(k.c, 7, slot::unitIdCopy) = k.unitIdCopy;
    g.worldMap(k.c, 7, slot::rockets) = 3;
    g.worldValues(k.c, 7, slot::rocketsCopy) = 3;
    CountingRandom draws = CountingRandom::Fixed(k.draw);
    p.SetRandomSource(&draws);
    ReloadRocketsOfSideMoved(g, p);
    EXPECT_EQ(draws.Count(), kReloadDraws);
    EXPECT_EQ(g.worldMap(k.c, 7, slot::rockets), k.rockets);
    EXPECT_EQ(g.worldValues(k.c, 7, slot::rocketsCopy), k.rocketsCopy);
  }
}

TEST_F(Solo, ReportCountsForTheSideToMoveWithoutLastTurnFigures) {
  PutWorld(5, 5, Unit{.id = 2, .strength = 30, .armour = 2});
  PutWorld(6, 5, Unit{.id = 3, .strength = 20});
  PutWorld(7, 5, Unit{.id = 60, .strength = 40, .antiArmour = 5});
  PutWorld(8, 5, Unit{.id = 50, .strength = 70});  // neither side's
  LoadWindow(g);
  g.lastFriendlyUnits = 9;
  g.lastBaseScore = 9;
  p.SetPointer(100, 5);
  const std::vector<std::string> sideA = {
      "Total friendly units = 2  Total Strength = 50 \\ ",
      "Total Armored friendly units = 1  Total armor points = 2 \\ ",
      "Total Anti-Armored friendly units = 0  Total Anti-armor points = 0 \\ ",
      "Total Enemy units = 1  Total Strength = 40 \\ ",
      "Total Armored Enemy units = 0  Total armor points = 0 \\ ",
      "Total Anti-Armored Enemy units = 1  Total Anti-armor points = 5 \\ ",
      "Balance Total = 8  BaseScore(+ -) = 15 \\ ",
      "This is a Solo Version, when You Press TURN you simply switch sides ",
  };
  DrawBattleReport(g, p);
  for (const std::string& line : sideA) EXPECT_TRUE(TextDrawn(line)) << line;

  CountingRandom draws;
  p.SetRandomSource(&draws);
  PressEndTurn();
  EXPECT_EQ(g.battleReportShown, 0);
  p.PresentFrame();
  p.SetPointer(100, 5);
  DrawBattleReport(g, p);
  for (const char* line : {"Total friendly units = 1  Total Strength = 40 \\ ",
                           "Total Enemy units = 2  Total Strength = 50 \\ ",
                           "Balance Total = -8  BaseScore(+ -) = -15 \\ "})
    EXPECT_TRUE(TextDrawn(line)) << line;
}

// Attacker up-left of the target on an exact diagonal: the pick names the
// left shield, which gives way. The target faces right, so a hit from the
// left is a rear hit; one from above is a flank hit.
TEST(SoloAttack, OwnAttackThroughAShieldKeepsThatShieldsSide) {
  struct Case {
    const char* name;
    Edition edition;
    bool secondPick;
    int hitSide;
    const char* line1;
  };
  const Case cases[] = {
      {"two-player", SoloEdition(), false, 3, "REAR RESULT str -40"},
      {"main, side worked out again", MainEdition(), true, 2,
       "FLANK RESULT str -20"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto g = std::make_unique<GameState>(k.edition);
    HeadlessPlatform p;
    PutUnit(g->viewMap, g->viewValues, 10, 10, Unit{.id = 5});
    PutUnit(g->viewMap, g->viewValues, 12, 12, Unit{.id = 60, .facing = 0});
    g->markCol = 10;
    g->markRow = 10;
    g->tgtCol = 12;
    g->tgtRow = 12;
    g->attackArmed = 1;
    ScriptedRandom rnd;
    rnd.Expect(1, 3, 2).Expect(1, 4, 4).Expect(1, 2, 1);  // roll, cut, pick
    if (k.secondPick) rnd.Expect(1, 2, 2);
    rnd.Expect(5, 25, 5).Expect(5, 25, 5);
    p.SetRandomSource(&rnd);
    ResolveAttack(*g, p);
    EXPECT_NO_THROW(rnd.ExpectDone());
    EXPECT_EQ(g->viewMap(12, 12, slot::shieldLeft), 0);
    EXPECT_EQ(g->hitSide, k.hitSide);
    EXPECT_EQ(g->msgLine1, k.line1);
    p.SetRandomSource(nullptr);
  }
}

// A shot of reactive fire with an Esc pressed while it is shown: the main
// program asks its quit question in the scan, the two-player program
// leaves the press to the main loop.
TEST(SoloReactiveFire, EscDuringAShotIsLeftForTheMainLoop) {
  for (const bool solo : {true, false}) {
    SCOPED_TRACE(solo ? "two-player" : "main");
    auto g = std::make_unique<GameState>(solo ? SoloEdition() : MainEdition());
    HeadlessPlatform p;
    p.SetBudget(100, 50000000);
    g->pauseAfterComputerFire = 0;
    g->shieldsOff = 1;
    PutUnit(g->viewMap, g->viewValues, 10, 10, Unit{.id = 5, .range = 100});
    PutUnit(g->viewMap, g->viewValues, 13, 12, Unit{.id = 60, .range = 100});
    g->viewMap(10, 10, slot::selectedMark) = 1;
    g->selCol = g->markCol = g->opFireCol = 10;
    g->selRow = g->markRow = g->opFireRow = 10;
    bool asked = false;
    p.SetFrameHook([&](HeadlessPlatform& h, int frame) {
      if (frame == 3) h.PressKey(vk::kEsc);
      if (g->escAnswer == 2) {
        asked = true;
        h.PressKey(vk::kN);
      }
    });
    ScriptedRandom rnd{{1, 3, 2}, {1, 3, 1}};  // fires, and fails
    p.SetRandomSource(&rnd);
    ComputerOpFire(*g, p);
    EXPECT_NO_THROW(rnd.ExpectDone());
    EXPECT_EQ(g->msgLine1, "COMP OPFIRE");
    EXPECT_EQ(asked, !solo);
    EXPECT_EQ(p.ConsumeKeyPresses(vk::kEsc), solo ? 1 : 0);
    p.SetRandomSource(nullptr);
  }
}

// After END TURN side B's moving unit (now id 5) meets the reactive fire
// of side A's unit, whose id became 60.
TEST_F(Solo, TheSideWaitingFiresBackOnSideBsTurn) {
  PutWorld(10, 10, Unit{.id = 95, .range = 100});
  PutWorld(13, 12, Unit{.id = 40, .range = 100});
  LoadWindow(g);
  CountingRandom draws = CountingRandom::Fixed(2);
  p.SetRandomSource(&draws);
  PressEndTurn();
  ASSERT_EQ(g.viewMap(10, 10, slot::unitId), 5);
  g.pauseAfterComputerFire = 0;
  g.shieldsOff = 1;
  g.viewMap(10, 10, slot::selectedMark) = 1;
  g.selCol = g.markCol = g.opFireCol = 10;
  g.selRow = g.markRow = g.opFireRow = 10;
  ScriptedRandom rnd{{1, 3, 2}, {1, 3, 1}};
  p.SetRandomSource(&rnd);
  ComputerOpFire(g, p);
  EXPECT_NO_THROW(rnd.ExpectDone());
  EXPECT_EQ(g.msgLine1, "COMP OPFIRE");
  EXPECT_EQ(g.viewMap(13, 12, slot::failedAttacks), 1);
}

TEST_F(Solo, QFillsTheMapWithTheEditorOnAndDigitKeysDoNothing) {
  struct Case {
    const char* name;
    int editMode, key;
    bool fills;
  };
  const Case cases[] = {
      {"Q, editor on", 1, vk::kQ, true}, {"Q, editor off", 0, vk::kQ, false},
      {"1", 1, vk::k1, false},           {"2", 1, vk::k2, false},
      {"3", 1, vk::k3, false},           {"4", 1, vk::k4, false},
      {"5", 1, vk::k5, false},           {"6", 1, vk::k6, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    for (HexTable* t : {&g.worldMap, &g.worldValues, &g.viewMap, &g.viewValues})
      t->Fill(7);
    g.editMode = k.editMode;
    g.selCol = 4;
    g.selRow = 5;
    CountingRandom draws;
    p.SetRandomSource(&draws);
    p.PressKey(k.key, 3);
    HandleEditorKeys(g, p);
    const int tile = k.fills ? 3 : 7, mark = k.fills ? 0 : 7;
    for (HexTable* t : {&g.worldMap, &g.worldValues}) {
      EXPECT_EQ((*t)(0, 0, slot::hexTile), tile);
      EXPECT_EQ((*t)(150, 106, slot::hexTile), tile);
      EXPECT_EQ((*t)(151, 50, slot::hexTile), 7);
      EXPECT_EQ((*t)(0, 0, slot::selectedMark), 7);
      EXPECT_EQ((*t)(0, 0, slot::targetMark), 7);
    }
    for (HexTable* t : {&g.viewMap, &g.viewValues}) {
      EXPECT_EQ((*t)(47, 32, slot::hexTile), tile);
      EXPECT_EQ((*t)(47, 32, slot::selectedMark), mark);
      EXPECT_EQ((*t)(47, 32, slot::targetMark), mark);
      EXPECT_EQ((*t)(48, 32, slot::hexTile), 7);
    }
    EXPECT_EQ(g.selCol, 4);
    EXPECT_EQ(g.selRow, 5);
    EXPECT_EQ(draws.Count(), 0);
    if (k.key == vk::kQ) {
      EXPECT_EQ(p.ConsumeKeyPresses(vk::kQ), 0);
    }
    p.ClearKeyboardState();
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// One solid colour per picture cell, so a pixel names the cell drawn.
uint32_t CellColour(int n) {
  return 0xFF000040u | (static_cast<uint32_t>(n * 2 + 10) << 16) |
         (static_cast<uint32_t>(255 - n * 2) << 8);
}

class SoloPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/editions_pictures_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    p_ = std::make_unique<HeadlessPlatform>(dir_);
    p_->OpenGraphicsWindow(1024, 768, 0, 60, 0);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A hundred cells, ten to a row.
  int Grid(const std::string& name, int size) {
    const int w = size * 10;
    std::vector<uint32_t> px(static_cast<size_t>(w) * w);
    for (int y = 0; y < w; ++y)
      for (int x = 0; x < w; ++x)
        px[static_cast<size_t>(y) * w + x] =
            CellColour(y / size * 10 + x / size);
    EXPECT_TRUE(platform::WritePngFile(dir_ + "/" + name, w, w, px));
    const int handle =
        p_->LoadGridImage(name, size, size, 0, 100, platform::kSharp);
    EXPECT_GT(handle, 0) << name;
    return handle;
  }
  bool TextDrawn(const std::string& text) const {
    const auto& t = p_->TextsThisFrame();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  bool PlacedAt(const std::string& text, int x, int y) const {
    const auto& t = p_->PlacedTextsThisFrame();
    return std::find(t.begin(), t.end(), platform::PlacedText{text, x, y}) !=
           t.end();
  }

  std::string dir_;
  std::unique_ptr<HeadlessPlatform> p_;
};

// Units 1, 99 and 50 on the board; unit 1 selected, so it also fills unit
// box 1 and, with the pointer on that chit, the big card picture.
TEST_F(SoloPictures, CellsFollowTheSideLetterAtEveryPlace) {
  const int small = Grid("small.png", 20), chits = Grid("chits.png", 55),
            shields = Grid("shields.png", 200);
  struct Case {
    const char* name;
    Edition edition;
    int letter;
    int cell1, cell99, cell50;
    const char* shownLetter;  // nullptr: no side letter
  };
  const Case cases[] = {
      {"side A", SoloEdition(), 0, 1, 99, 50, "A"},
      {"side B", SoloEdition(), 1, 99, 1, 50, "B"},
      {"main ignores the letter", MainEdition(), 1, 1, 99, 50, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto g = std::make_unique<GameState>(k.edition);
    g->imgChitsSmall = small;
    g->imgChits = chits;
    g->imgShields = shields;
    g->showHexGrid = 0;
    g->showTitleBanner = 0;
    g->activeSideAB = k.letter;
    for (auto [c, id] : {std::pair{5, 1}, {7, 99}, {9, 50}}) {
      g->viewMap(c, 5, slot::unitId) = id;
      g->viewValues(c, 5, slot::unitIdCopy) = id;
      g->viewValues(c, 5, slot::strength) = 50;
    }
    g->viewMap(5, 5, slot::selectedMark) = 1;
    g->selCol = 5;
    g->selRow = 5;

    p_->SetPointer(600, 300);
    p_->ClearFrame();
    DrawBattleScreen(*g, *p_);
    const platform::Canvas& f = p_->canvas();
    EXPECT_EQ(f.Pixel(135, 140), CellColour(k.cell1)) << "board, id 1";
    EXPECT_EQ(f.Pixel(175, 140), CellColour(k.cell99)) << "board, id 99";
    EXPECT_EQ(f.Pixel(215, 140), CellColour(k.cell50)) << "board, id 50";
    EXPECT_EQ(f.Pixel(150, 760), CellColour(k.cell1)) << "unit box 1";
    EXPECT_EQ(TextDrawn("SIDE"), k.shownLetter != nullptr);
    if (k.shownLetter) {
      EXPECT_TRUE(TextDrawn(k.shownLetter));
      EXPECT_TRUE(PlacedAt("SIDE", 988, 655));
      EXPECT_TRUE(PlacedAt(k.shownLetter, 998, 670));
    }
    p_->PresentFrame();

    p_->SetPointer(150, 740);
    p_->ClearFrame();
    DrawBattleScreen(*g, *p_);
    EXPECT_EQ(p_->canvas().Pixel(250, 640), CellColour(k.cell1)) << "card";
    p_->PresentFrame();
  }
}

}  // namespace
}  // namespace game
