// The side panel's inputs after the board is drawn: toggles, option
// buttons, editor buttons, Space and the hand-over to the palette pickers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/headless.h"
#include "platform/test_random.h"
#include "shell/shell.h"
#include "tests/border_points.h"

namespace game {
namespace {

namespace vk = platform::vk;
using Flag = int GameState::*;

// One call of HandlePanelInputs per input. ClickAt and HoldAt differ only in whether a release
// comes, which shows whether the handler waited.
class PanelInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    p.SetRandomSource(&noDraws);
    p.SetBudget(0, 1000000);
  }
  // A left click that waits for its release; nothing else presses.
  void ClickAt(int x, int y) {
    p.SetPointer(x, y);
    // The release arrives when a handler waits for button 1, so a handler that waits returns.
    p.ReleaseOnNextWait(1);
    HandlePanelInputs(*g, p);
    // Lifts the button so the next call starts with it up.
    p.HoldButton(1, false);
  }
  // The button held, with no release coming: a handler that waited for one
  // would stop the test.
  void HoldAt(int x, int y) {
    p.SetPointer(x, y);
    p.HoldButton(1, true);
    HandlePanelInputs(*g, p);
  }
  // The ten brush fields in a fixed order. As the tests index them, 0 is the chit palette, 1 the
  // ground palette, 2 the tile palette and 9 eraseMode.
  std::vector<int> Brush() const {
    return {g->chitPaletteOpen, g->groundPaletteOpen, g->tilePaletteOpen,
            g->chitCarried,     g->groundCarried,     g->tileCarried,
            g->pickedChit,      g->pickedGround,      g->pickedTile,
            g->eraseMode};
  }
  void SetBrush(int v) {
    for (int* f :
         {&g->chitPaletteOpen, &g->groundPaletteOpen, &g->tilePaletteOpen,
          &g->chitCarried, &g->groundCarried, &g->tileCarried, &g->pickedChit,
          &g->pickedGround, &g->pickedTile, &g->eraseMode})
      *f = v;
  }

  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  platform::HeadlessPlatform p;
  platform::ScriptedRandom noDraws;
};

// Toggle i acts between y 20+50i and 65+50i, at x 1006 but not at 993 or 1019. For example, the
// last one, showHeroes, spans 470 to 515.
const Flag kToggles[10] = {
    &GameState::listLowOrders,   &GameState::listNoMoves,
    &GameState::listNoAttacks,   &GameState::listLowMorale,
    &GameState::listLowStrength, &GameState::showAllGround,
    &GameState::showRangeBox,    &GameState::showFlags,
    &GameState::showDials,       &GameState::showHeroes};

// Counts the toggles that are set, so a test can check that one click changed exactly one.
int SumOfToggles(const GameState& g) {
  int n = 0;
  for (Flag f : kToggles) n += g.*f;
  return n;
}

TEST_F(PanelInputs, ToggleButtonsFlipOnceInsideTheirRegions) {
  for (int i = 0; i < 10; ++i) {
    const int top = 20 + 50 * i, bottom = 65 + 50 * i;
    // One pixel inside the top turns the i-th flag on, and one pixel inside the bottom turns it
    // off again.
    ClickAt(1006, top + 1);
    EXPECT_EQ((*g).*kToggles[i], 1) << i;
    EXPECT_EQ(SumOfToggles(*g), 1) << i;
    ClickAt(1006, bottom - 1);
    EXPECT_EQ(SumOfToggles(*g), 0) << i;
    // These are the four edges themselves, held with no release, so a toggle that waited there
    // would stop the test.
    for (auto [x, y] : {std::pair{993, top + 10},
                        {1019, top + 10},
                        {1006, top},
                        {1006, bottom}}) {
      HoldAt(x, y);
      p.HoldButton(1, false);
      EXPECT_EQ(SumOfToggles(*g), 0) << i << " at " << x << "," << y;
    }
  }
}

TEST_F(PanelInputs, OptionButtonsFlipAndSayWhichWay) {
  struct Case {
    int x;
    Flag flag;
    std::vector<std::string> off, on;
  };
  // REACTIVE at x 966 drives opFireOff and SHIELDS at x 943 drives shieldsOff. The first click
  // sets the flag and writes its OFF lines; the second clears it and writes the ON lines.
  const Case cases[] = {
      {966,
       &GameState::opFireOff,
       {"REACTIVE OFF", "=============", "This is for ", "Reactive Fire",
        "OPFIRE"},
       {"REACTIVE ON", "=============", "This is for ", "Reactive Fire",
        "OPFIRE"}},
      {943,
       &GameState::shieldsOff,
       {"SHIELDS OFF", "=============", "This is for ", "Realistic War",
        "type games"},
       {"SHIELDS ON", "=============", "This is only ", "for future",
        "type games"}},
  };
  auto lines = [&] {
    return std::vector<std::string>{g->msgLine1, g->msgLine2, g->msgLine3,
                                    g->msgLine4, g->msgLine5};
  };
  for (const Case& c : cases) {
    ClickAt(c.x, 720);
    EXPECT_EQ((*g).*c.flag, 1);
    EXPECT_EQ(lines(), c.off);
    ClickAt(c.x, 720);
    EXPECT_EQ((*g).*c.flag, 0);
    EXPECT_EQ(lines(), c.on);
  }
  // Between and around the two buttons nothing flips.
  g->msgLine1 = "KEEP";
  // 955, 932 and 977 are the buttons' side edges, and 705 and 735 their top and bottom.
  for (auto [x, y] :
       {std::pair{955, 720}, {932, 720}, {977, 720}, {966, 705}, {943, 735}}) {
    HoldAt(x, y);
    p.HoldButton(1, false);
  }
  EXPECT_EQ(g->opFireOff + g->shieldsOff, 0);
  EXPECT_EQ(g->msgLine1, "KEEP");
}

TEST_F(PanelInputs, EditorButtonsActOnEveryPassWhileHeld) {
  struct Case {
    int x, y, chosen;  // index into Brush()
  };
  // The points are (44,720) for the chit palette, (92,720) for the ground palette, (44,750) for
  // the tile palette and (92,750) for erase.
  for (const Case& c : {Case{44, 720, 0}, Case{92, 720, 1}, Case{44, 750, 2},
                        Case{92, 750, 9}}) {
    g->editMode = 1;
    // All ten fields start at 1; pressing one button sets its field and clears the other nine.
    SetBrush(1);
    HoldAt(c.x, c.y);
    // Set between passes, so the second pass has to clear it again.
    g->pickedChit = 5;
    HoldAt(c.x, c.y);  // still held: set again
    p.HoldButton(1, false);
    std::vector<int> want(10, 0);
    want[c.chosen] = 1;
    EXPECT_EQ(Brush(), want) << c.x << "," << c.y;

    g->editMode = 0;
    SetBrush(0);
    HoldAt(c.x, c.y);
    p.HoldButton(1, false);
    EXPECT_EQ(Brush(), std::vector<int>(10, 0));
  }
  // Strict edges of the chit palette button.
  g->editMode = 1;
  // 22 and 67 are the side edges, and 705 and 734 the top and bottom.
  for (auto [x, y] : {std::pair{22, 720}, {67, 720}, {44, 705}, {44, 734}}) {
    HoldAt(x, y);
    p.HoldButton(1, false);
    EXPECT_EQ(g->chitPaletteOpen, 0) << x << "," << y;
  }
}

TEST_F(PanelInputs, SpaceDropsTheBrushButNotTheTilePalette) {
  SetBrush(1);
  g->ghostWalkActive = 1;
  // Three Space presses with the pointer at (600,600), off every button and palette area. One call
  // drops the brush except the open tile palette, ends the ghost walk and leaves no Space press
  // queued.
  p.PressKey(vk::kSpace, 3);
  p.SetPointer(600, 600);
  HandlePanelInputs(*g, p);
  std::vector<int> want(10, 0);
  want[2] = 1;
  EXPECT_EQ(Brush(), want);
  EXPECT_EQ(g->ghostWalkActive, 0);
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kSpace), 0);
}

// Each option button, editor button and palette area on both sides of
// every border: one pixel in acts, the border itself does not.
TEST_F(PanelInputs, ButtonsAndPaletteAreasAreStrictOnEveryBorder) {
  enum Kind { kOption, kEditorButton, kPalette };
  const struct {
    const char* name;
    Kind kind;
    Flag flag;  // flipped, set, or the open palette
    int x1, y1, x2, y2;
  } areas[] = {
      {"REACTIVE", kOption, &GameState::opFireOff, 955, 705, 977, 735},
      {"SHIELDS", kOption, &GameState::shieldsOff, 932, 705, 955, 735},
      {"chit palette button", kEditorButton, &GameState::chitPaletteOpen, 22,
       705, 67, 734},
      {"ground palette button", kEditorButton, &GameState::groundPaletteOpen,
       70, 705, 115, 734},
      {"tile palette button", kEditorButton, &GameState::tilePaletteOpen, 22,
       737, 67, 766},
      {"erase button", kEditorButton, &GameState::eraseMode, 70, 737, 115, 766},
      {"chit palette", kPalette, &GameState::chitPaletteOpen, 0, 0, 550, 550},
      {"ground palette", kPalette, &GameState::groundPaletteOpen, 0, 0, 550,
       550},
      {"tile palette", kPalette, &GameState::tilePaletteOpen, 0, 0, 960, 512},
  };
  for (const auto& a : areas) {
    for (const auto& t : test::BorderPoints(a.x1, a.y1, a.x2, a.y2)) {
      SCOPED_TRACE(::testing::Message()
                   << a.name << " at " << t.x << "," << t.y);
      // A fresh state for each point, so a flip at one point does not carry into the next.
      g = std::make_unique<GameState>();
      if (a.kind == kEditorButton) g->editMode = 1;
      // A palette area acts only while its palette is open, and an editor button only in edit
      // mode.
      if (a.kind == kPalette) (*g).*a.flag = 1;
      p.SetPointer(t.x, t.y);
      p.ReleaseOnNextWait(1);
      HandlePanelInputs(*g, p);
      // Editor buttons act while held; the others wait for the release.
      const bool waited = p.MouseButtonHeld(1) == 0;
      p.HoldButton(1, false);
      switch (a.kind) {
        case kOption:
          EXPECT_EQ(waited, t.inside);
          EXPECT_EQ((*g).*a.flag, t.inside ? 1 : 0);
          break;
        case kEditorButton:
          EXPECT_FALSE(waited);
          EXPECT_EQ((*g).*a.flag, t.inside ? 1 : 0);
          break;
        // Only the wait is checked here; what a pick sets is checked by the next test.
        case kPalette: EXPECT_EQ(waited, t.inside); break;
      }
    }
  }
}

// A held button inside the open palette's pick area hands over to its
// picker; with two palettes open, or on the area's edge, nothing picks.
TEST_F(PanelInputs, PalettePicksNeedOnePaletteAndTheStrictArea) {
  struct Case {
    Flag open, also;
    int x, y;
    Flag picked;
    int want;  // -1: no pick (the button was never waited for)
  };
  // Picks inside an area: chit at (60,60) gives 11, ground at (549,549) gives 99 and tile at
  // (959,511) gives 95. x 550 or y 0 of the chit area, x 960 or y 512 of the tile area, and a
  // second open palette all pick nothing.
  const Case cases[] = {
      {&GameState::chitPaletteOpen, nullptr, 60, 60, &GameState::pickedChit,
       11},
      {&GameState::chitPaletteOpen, nullptr, 550, 60, &GameState::pickedChit,
       -1},
      {&GameState::chitPaletteOpen, nullptr, 60, 0, &GameState::pickedChit, -1},
      {&GameState::chitPaletteOpen, &GameState::tilePaletteOpen, 60, 60,
       &GameState::pickedChit, -1},
      {&GameState::groundPaletteOpen, nullptr, 549, 549,
       &GameState::pickedGround, 99},
      {&GameState::groundPaletteOpen, &GameState::chitPaletteOpen, 60, 60,
       &GameState::pickedGround, -1},
      {&GameState::tilePaletteOpen, nullptr, 959, 511, &GameState::pickedTile,
       95},
      {&GameState::tilePaletteOpen, nullptr, 960, 100, &GameState::pickedTile,
       -1},
      {&GameState::tilePaletteOpen, nullptr, 100, 512, &GameState::pickedTile,
       -1},
  };
  for (const Case& c : cases) {
    SetBrush(0);
    // 7 marks a pick that did not happen.
    g->pickedChit = g->pickedGround = g->pickedTile = 7;
    (*g).*c.open = 1;
    if (c.also) (*g).*c.also = 1;
    p.SetPointer(c.x, c.y);
    // Only a case expected to pick gets a release. The others hold the button, so a wait there
    // would stop the test.
    if (c.want >= 0)
      p.ReleaseOnNextWait(1);
    else
      p.HoldButton(1, true);
    HandlePanelInputs(*g, p);
    p.HoldButton(1, false);
    EXPECT_EQ((*g).*c.picked, c.want >= 0 ? c.want : 7) << c.x << "," << c.y;
    // A pick also closes its palette; no pick leaves it open.
    EXPECT_EQ((*g).*c.open, c.want >= 0 ? 0 : 1) << c.x << "," << c.y;
  }
}

TEST_F(PanelInputs, CarriedTileAndGroundGetTheirLabels) {
  auto textsFor = [&](int tile, int ground) {
    SetBrush(0);
    // A negative id means nothing is carried, so the carried flag is off.
    g->tileCarried = tile >= 0;
    g->pickedTile = tile;
    g->groundCarried = ground >= 0;
    g->pickedGround = ground;
    p.SetPointer(300, 300);
    p.PresentFrame();  // starts a fresh log of texts
    HandlePanelInputs(*g, p);
    return p.TextsThisFrame();
  };
  p.SetBudget(100, 1000000);
  using Texts = std::vector<std::string>;
  // Each label's band is tested at its two ends: 5 and 7 give -2, 8 and 10 give -1, 11 and 13 give
  // +1, 14 and 16 give +2, and 17 and 21 give LOS.
  for (auto [tile, label] : {std::pair{17, "LOS"},
                             {21, "LOS"},
                             {5, "-2"},
                             {7, "-2"},
                             {8, "-1"},
                             {10, "-1"},
                             {11, "+1"},
                             {13, "+1"},
                             {14, "+2"},
                             {16, "+2"}})
    EXPECT_EQ(textsFor(tile, -1), Texts{label}) << tile;
  for (int tile : {0, 4, 22, 95})
    EXPECT_EQ(textsFor(tile, -1), Texts{}) << tile;
  // Ground 5 is labelled Wall and ground 6 Los; ground 4 gets no label.
  EXPECT_EQ(textsFor(-1, 5), Texts{"Wall"});
  EXPECT_EQ(textsFor(-1, 6), Texts{"Los"});
  EXPECT_EQ(textsFor(-1, 4), Texts{});
}

}  // namespace
}  // namespace game
