// The computer's whole turn: the sweep's windows and draws, the facing rule,
// the rocket reload, the hand-back, and a full turn on the headless
// platform with the quit question.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "opponent/opponent.h"
#include "platform/headless.h"
#include "platform/test_random.h"
#include "shell/shell.h"
#include "tests/built_folders.h"
#include "tests/opponent_world.h"

namespace game {
namespace {

using platform::CountingRandom;
using platform::HeadlessPlatform;
namespace vk = platform::vk;

using Origin = std::pair<int, int>;

constexpr long long kWorldCloseDraws = 151LL * 107 * 2;
constexpr long long kWindowCopyDraws = 48LL * 33 * 32 * 2;

TEST(ComputerTurn, SweepPlaysTheFixedWindowsInTheirOrderAndCounts) {
  auto g = std::make_unique<GameState>();
  HeadlessPlatform p;
  CountingRandom rnd;  // low bounds: approach order 1, then scan set 1
  p.SetRandomSource(&rnd);
  g->side = 1;
  std::vector<Origin> passes;
  // Each waiting frame follows a pass, the origin having moved on a step.
  p.SetFrameHook([&](HeadlessPlatform&, int) {
    passes.emplace_back(g->viewCol == 0 ? 98 : g->viewCol - 2,
                        g->viewRow == 0 ? 66 : g->viewRow - 1);
  });
  RunComputerTurn(*g, p);

  const std::vector<Origin> cycle = {
      {0, 0},   {0, 50},  {0, 33},  {98, 65}, {0, 65},  {72, 17}, {72, 0},
      {72, 50}, {72, 33}, {72, 65}, {48, 17}, {48, 0},  {48, 50}, {48, 33},
      {48, 65}, {24, 17}, {24, 0},  {24, 50}, {24, 33}, {24, 65}, {98, 17},
      {98, 0},  {98, 50}, {98, 33}, {0, 17}};
  ASSERT_EQ(passes.size(), 118u);
  for (size_t i = 0; i < passes.size(); ++i)
    EXPECT_EQ(passes[i], cycle[i % 25]) << "pass " << i;
  std::map<Origin, int> perWindow;
  for (const Origin& o : passes) {
    EXPECT_TRUE(IsPassWindow(o.first, o.second));
    ++perWindow[o];
  }
  EXPECT_EQ(perWindow.size(), 25u);
  for (const Origin& o : {Origin{0, 17},
                          {24, 33},
                          {24, 65},
                          {98, 0},
                          {98, 17},
                          {98, 33},
                          {98, 50}})
    EXPECT_EQ(perWindow[o], 4);
  EXPECT_EQ((perWindow[{0, 0}]), 5);
  EXPECT_EQ(g->thinkFrame, 118 % 9);

  // A pass over an empty window draws d1, k at 50 x 35 hexes and d2.
  EXPECT_EQ(rnd.Count(),
            118LL * (1 + 50 * 35 + 1) + kWorldCloseDraws + kWindowCopyDraws);
  EXPECT_EQ(p.FramesPresented(), 118);
}

// After a pass: the plate, then over it the clock of the pass's thinkFrame,
// both with their top-left corner at (730, 698), on an uncleared frame.
TEST(ComputerTurn, WaitingFrameShowsThePlateAndTheClockOfThePass) {
  char tmpl[] = "/tmp/waiting_frame_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  HeadlessPlatform p(dir);
  p.OpenGraphicsWindow(1024, 768, 0, 60, 0);
  auto picture = [&](const std::string& name, int w, int h, uint32_t argb) {
    const std::vector<uint32_t> px(static_cast<size_t>(w) * h, argb);
    EXPECT_TRUE(platform::WritePngFile(dir + "/" + name, w, h, px));
    return p.LoadWholeImage(name, platform::kSharp);
  };
  constexpr uint32_t kPlate = 0xFF406080u, kBlack = 0xFF000000u;
  auto clockColour = [](int n) { return 0xFFC00000u + 0x1000u * n; };
  auto g = std::make_unique<GameState>();
  g->imgMessageBack2 = picture("plate.png", 40, 30, kPlate);
  for (int n = 0; n < 9; ++n)
    g->imgThink[n] =
        picture("clock" + std::to_string(n) + ".png", 10, 10, clockColour(n));
  g->thinkFrame = 4;
  g->side = 1;
  CountingRandom rnd;
  p.SetRandomSource(&rnd);
  struct Probe {
    int x, y;
    uint32_t want;
  };
  const Probe probes[] = {
      {730, 698, clockColour(5)}, {739, 707, clockColour(5)},
      {740, 698, kPlate},         {730, 708, kPlate},
      {769, 727, kPlate},         {770, 727, kBlack},
      {769, 728, kBlack},         {729, 698, kBlack},
      {730, 697, kBlack},
  };
  int checked = 0;
  p.SetFrameHook([&](HeadlessPlatform& h, int frame) {
    if (frame != 1) return;
    EXPECT_EQ(g->msgLine3, "LOOKING AT BOARD");
    for (const Probe& k : probes)
      EXPECT_EQ(h.LastFrame().Pixel(k.x, k.y), k.want) << k.x << "," << k.y;
    ++checked;
  });
  RunComputerTurn(*g, p);
  EXPECT_EQ(checked, 1);
  p.SetRandomSource(nullptr);
  std::filesystem::remove_all(dir);
}

// The unit boxes show their dials in every frame of the computer's turn,
// and the player's choice comes back with the turn.
TEST(ComputerTurn, ShowsTheDialsThroughoutAndGivesThePlayersChoiceBack) {
  for (int before : {0, 1}) {
    SCOPED_TRACE(before);
    auto g = std::make_unique<GameState>();
    HeadlessPlatform p;
    CountingRandom rnd;
    p.SetRandomSource(&rnd);
    g->side = 1;
    g->showDials = before;
    int frames = 0, withoutDials = 0;
    p.SetFrameHook([&](HeadlessPlatform&, int) {
      ++frames;
      withoutDials += g->showDials != 1;
    });
    RunComputerTurn(*g, p);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(withoutDials, 0);
    EXPECT_EQ(g->showDials, before);
  }
}

TEST(ComputerTurn, HandsBackThePlayersWindowWithNothingSelectedOrOrdered) {
  auto g = std::make_unique<GameState>();
  HeadlessPlatform p;
  CountingRandom rnd;
  p.SetRandomSource(&rnd);
  test::PlaceUnit(*g, 15, 35, 7);
  g->worldMap(12, 31, slot::selectedMark) = 1;
  g->viewCol = 10;
  g->viewRow = 30;
  LoadWindow(*g);
  g->viewMap(3, 3, slot::targetMark) = 2;
  g->side = 1;
  g->showDials = 0;
  g->orderMode = 1;
  g->awaitingTarget = 1;
  g->attackOrdered = 1;
  g->ghostWalkActive = 1;

  RunComputerTurn(*g, p);

  EXPECT_EQ(g->side, 0);
  EXPECT_EQ(g->computerTurnActive, 0);
  EXPECT_EQ(g->battleReportShown, 1);
  EXPECT_EQ(g->showDials, 0);
  EXPECT_EQ(g->viewCol, 10);
  EXPECT_EQ(g->viewRow, 30);
  EXPECT_EQ(g->msgLine1, "TURN ENDED....");
  EXPECT_EQ(g->msgLine3, "YOU NOW PLAY");
  EXPECT_EQ(g->msgLine4, "YOUR TURN");
  EXPECT_EQ(g->msgLine5, "");
  EXPECT_EQ(
      g->orderMode + g->awaitingTarget + g->attackOrdered + g->ghostWalkActive,
      0);
  EXPECT_EQ(g->viewMap(5, 5, slot::unitId), 7);
  EXPECT_EQ(g->viewMap(2, 1, slot::selectedMark), 0);
  EXPECT_EQ(g->viewMap(3, 3, slot::targetMark), 0);
  EXPECT_EQ(g->worldMap(12, 31, slot::selectedMark), 1);

  // It runs once: in the next frame side 0 plays.
  const long long draws = rnd.Count();
  RunComputerTurn(*g, p);
  EXPECT_EQ(rnd.Count(), draws);
}

TEST(ComputerTurn, CompactEditionMakesOnePassOverTheFirstWindow) {
  auto g = std::make_unique<GameState>(CompactEdition());
  HeadlessPlatform p;
  CountingRandom rnd;
  p.SetRandomSource(&rnd);
  g->side = 1;
  g->thinkFrame = 4;
  RunComputerTurn(*g, p);
  EXPECT_EQ(g->thinkFrame, 5);
  EXPECT_EQ(p.FramesPresented(), 1);
  EXPECT_EQ(rnd.Count(), 1 + 50 * 35 + 1 + kWorldCloseDraws + kWindowCopyDraws);
  EXPECT_EQ(g->side, 0);
}

// The facing rule alone, over a world with one computer unit at (x, y).
struct FacingCase {
  const char* name;
  int x, y;
  std::vector<std::pair<int, int>> players;
  int direction;  // the scan direction draw
  int facing;     // 45: not turned
  int playerId = 12, unitId = 60;
};

TEST(FacingRule, TurnsTowardsThePlayerUnitMetLastInTheSmallestSquare) {
  // clang-format off
  const FacingCase cases[] = {
      {"column difference wins", 50, 50, {{48, 51}}, 1, 180},
      {"straight up", 50, 50, {{50, 47}}, 1, 270},
      {"straight down", 50, 50, {{50, 53}}, 2, 90},
      {"greatest column last, direction 1", 50, 50, {{52, 49}, {48, 50}}, 1, 0},
      {"smallest column last, direction 2", 50, 50, {{52, 49}, {48, 50}}, 2,
       180},
      {"smaller square wins", 50, 50, {{59, 50}, {50, 49}}, 1, 270},
      {"nothing within nine", 50, 50, {{60, 50}}, 1, 45},
      {"column 1 is never turned", 1, 50, {{2, 50}}, 1, 45},
      {"column 10 skips the square of nine", 10, 50, {{19, 50}}, 1, 45},
      {"column 10 searches the square of seven", 10, 50, {{17, 50}}, 1, 0},
      {"row 104 is never turned", 50, 104, {{50, 103}}, 1, 45},
      {"id 48 is turned towards", 50, 50, {{50, 47}}, 1, 270, 48},
      {"the rocket chit is not", 50, 50, {{50, 47}}, 1, 45, 49},
      {"id 50 turns", 50, 50, {{50, 47}}, 1, 270, 12, 50},
      {"an id above 99 turns", 50, 50, {{50, 47}}, 1, 270, 12, 120},
      {"id 49 does not turn, nor draw", 50, 50, {{50, 47}}, 1, 45, 12, 49},
  };
  // clang-format on
  for (const FacingCase& k : cases) {
    SCOPED_TRACE(k.name);
    auto g = std::make_unique<GameState>();
    HeadlessPlatform p;
    // A fixed value: the direction, and a reload draw that is not 1 for
    // direction 2.
    CountingRandom rnd = CountingRandom::Fixed(k.direction);
    p.SetRandomSource(&rnd);
    g->worldMap(k.x, k.y, slot::unitId) = k.unitId;
    g->worldMap(k.x, k.y, slot::facing) = 45;
    for (auto [px, py] : k.players)
      g->worldMap(px, py, slot::unitId) = k.playerId;
    FaceAndReloadWorld(*g, p);
    EXPECT_EQ(g->worldMap(k.x, k.y, slot::facing), k.facing);
    EXPECT_EQ(g->worldValues(k.x, k.y, slot::facingCopy), 0);
    EXPECT_EQ(rnd.Count(), kWorldCloseDraws + (k.unitId > 49 ? 2 : 0));
  }
}

// Each square is searched only while the unit stands inside its guard,
// and it reaches h hexes every way in both scan directions: a player unit
// h hexes off, which no smaller square reaches, turns the unit on each
// bound of the guard and not one hex beyond it.
TEST(FacingRule, EachSquareIsSearchedOnlyInsideItsGuard) {
  const struct {
    int half, colLo, colHi, rowLo, rowHi;
  } squares[] = {{9, 11, 140, 11, 94}, {7, 9, 141, 9, 97},
                 {5, 7, 143, 7, 99},   {3, 5, 145, 5, 101},
                 {2, 4, 145, 4, 102},  {1, 2, 148, 2, 103}};
  const struct {
    int dx, dy, facing;
  } ways[] = {{1, 0, 0}, {-1, 0, 180}, {0, 1, 90}, {0, -1, 270}};
  for (const auto& s : squares) {
    const struct {
      int x, y;
      bool searched;
    } spots[] = {
        {s.colLo, 50, true}, {s.colLo - 1, 50, false},
        {s.colHi, 50, true}, {s.colHi + 1, 50, false},
        {50, s.rowLo, true}, {50, s.rowLo - 1, false},
        {50, s.rowHi, true}, {50, s.rowHi + 1, false},
    };
    for (const auto& t : spots) {
      // Outside the guard one player unit is enough.
      for (int run = 0; run < (t.searched ? 8 : 1); ++run) {
        const auto& w = ways[run % 4];
        const int direction = 1 + run / 4;
        SCOPED_TRACE(::testing::Message()
                     << "half-size " << s.half << " at " << t.x << "," << t.y
                     << ", player towards " << w.facing << ", direction "
                     << direction);
        auto g = std::make_unique<GameState>();
        HeadlessPlatform p;
        CountingRandom rnd = CountingRandom::Fixed(direction);
        p.SetRandomSource(&rnd);
        g->worldMap(t.x, t.y, slot::unitId) = 60;
        g->worldMap(t.x, t.y, slot::facing) = 45;
        g->worldMap(t.x + w.dx * s.half, t.y + w.dy * s.half, slot::unitId) =
            12;
        FaceAndReloadWorld(*g, p);
        EXPECT_EQ(g->worldMap(t.x, t.y, slot::facing),
                  t.searched ? w.facing : 45);
      }
    }
  }
}

// The draws of each world hex in their order: the discarded one, for a
// computer unit a second discarded one and then the scan direction, then
// the reload. Direction 2 turns the unit to the smaller column.
TEST(FacingRule, DrawsInTheirOrderAtEveryHex) {
  auto g = std::make_unique<GameState>();
  HeadlessPlatform p;
  g->worldMap(50, 50, slot::unitId) = 60;
  g->worldMap(50, 50, slot::facing) = 45;
  g->worldMap(48, 50, slot::unitId) = 12;
  g->worldMap(52, 50, slot::unitId) = 13;
  platform::ScriptedRandom rnd;
  for (int x = 0; x <= 150; ++x)
    for (int y = 0; y < kWorldRows; ++y) {
      rnd.Expect(1, 4, 3);
      if (x == 50 && y == 50) rnd.Expect(1, 4, 4).Expect(1, 2, 2);
      rnd.Expect(1, 2, 2);
    }
  p.SetRandomSource(&rnd);
  FaceAndReloadWorld(*g, p);
  EXPECT_NO_THROW(rnd.ExpectDone());
  EXPECT_EQ(g->worldMap(50, 50, slot::facing), 180);
  p.SetRandomSource(nullptr);
}

TEST(FacingRule, FacingOffTurnsNothingAndDrawsTwicePerHex) {
  auto g = std::make_unique<GameState>();
  HeadlessPlatform p;
  CountingRandom rnd;
  p.SetRandomSource(&rnd);
  g->facingOff = 1;
  g->worldMap(50, 50, slot::unitId) = 60;
  g->worldMap(50, 50, slot::facing) = 45;
  g->worldMap(48, 50, slot::unitId) = 12;
  FaceAndReloadWorld(*g, p);
  EXPECT_EQ(g->worldMap(50, 50, slot::facing), 45);
  EXPECT_EQ(rnd.Count(), kWorldCloseDraws);
  EXPECT_EQ(rnd.CountOf(1, 4), kWorldCloseDraws / 2);
}

TEST(RocketReload, SetsOneRocketByEachLayersOwnIdOnADrawOfOne) {
  struct Case {
    const char* name;
    int x, unitId, unitIdCopy, draw;
    int rockets, rocketsCopy;
  };
  const Case cases[] = {
      {"leader reloaded", 5, 1, 1, 1, 1, 1},
      {"count set, not raised", 5, 12, 12, 1, 1, 1},
      {"draw of 2 keeps the count", 5, 12, 12, 2, 3, 3},
      {"rocket chit never reloaded", 5, 49, 49, 1, 3, 3},
      {"computer unit never reloaded", 5, 60, 60, 1, 3, 3},
      {"board layer alone", 5, 12, 0, 1, 1, 3},
      {"column 151 is not visited", 151, 12, 12, 1, 3, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto g = std::make_unique<GameState>();
    HeadlessPlatform p;
    CountingRandom rnd = CountingRandom::Fixed(k.draw);
    p.SetRandomSource(&rnd);
    g->facingOff = 1;
    g->worldMap(k.x, 7, slot::unitId) = k.unitId;
    g->worldValues(k.x, 7, slot::unitIdCopy) = k.unitIdCopy;
    g->worldMap(k.x, 7, slot::rockets) = 3;
    g->worldValues(k.x, 7, slot::rocketsCopy) = 3;
    FaceAndReloadWorld(*g, p);
    EXPECT_EQ(g->worldMap(k.x, 7, slot::rockets), k.rockets);
    EXPECT_EQ(g->worldValues(k.x, 7, slot::rocketsCopy), k.rocketsCopy);
  }
}

// A whole turn as the main loop runs it, on the smallest generated scenario
// (or the fixture world), with a player who presses Enter now and then.
class WholeTurn : public ::testing::Test {
 protected:
  WholeTurn()
      : g(std::make_unique<GameState>()),
        p(test::BuiltFolder(test::kMainProgram)) {
    if (!test::LoadGeneratedScenario(*g, p, test::Pick::kFewestUnits))
      test::BuildFixtureWorld(*g);
    ResetGameState(*g);
    InitViewMargins(*g);
    LoadWindow(*g);
    p.SeedRandomGenerator(20240611);
    p.SetBudget(200000, 4000000000LL);
    g->side = 1;
  }
  // Presses Enter every 40 frames, and answers the quit question with
  // `answer` once Esc, pressed from frame `escFrame` on, has raised it.
  void Script(int escFrame, int answer) {
    p.SetFrameHook([this, escFrame, answer](HeadlessPlatform& h, int frame) {
      if (frame % 40 == 0) h.PressKey(vk::kEnter);
      if (g->escAnswer == 2) {
        asked = true;
        h.PressKey(answer);
      } else if (!asked && frame >= escFrame) {
        h.PressKey(vk::kEsc);
      }
    });
  }
  std::unique_ptr<GameState> g;
  HeadlessPlatform p;
  bool asked = false;
};

TEST_F(WholeTurn, EndsWithThePlayerToMoveAndAConsistentWorldAfterEscAndN) {
  const test::Census before = test::TakeCensus(*g);
  Script(60, vk::kN);
  RunComputerTurn(*g, p);
  EXPECT_TRUE(asked);
  EXPECT_EQ(g->escAnswer, 1);
  EXPECT_EQ(g->side, 0);
  EXPECT_EQ(g->computerTurnActive, 0);
  EXPECT_EQ(g->msgLine4, "YOUR TURN");
  EXPECT_GT(p.FramesPresented(), 118);

  const test::Census after = test::TakeCensus(*g);
  EXPECT_EQ(after.computerUnits, before.computerUnits);
  for (auto [id, n] : after.playerIds) EXPECT_LE(n, before.playerIds.at(id));
  EXPECT_LE(after.mismatched, before.mismatched);
  EXPECT_LE(after.dead, before.dead);
  for (int c = kWindowCols; c < kViewCols; ++c)
    for (int r = 0; r < kViewRows; ++r)
      EXPECT_EQ(g->viewMap(c, r, slot::unitId), 0);
}

TEST_F(WholeTurn, EscAndYEndTheProgramInTheMiddleOfTheTurn) {
  Script(60, vk::kY);
  EXPECT_THROW(RunComputerTurn(*g, p), platform::ProgramEnded);
  EXPECT_TRUE(asked);
  EXPECT_EQ(g->computerTurnActive, 1);
}

}  // namespace
}  // namespace game
