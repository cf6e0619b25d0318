// The editor's palettes: the cell each picker decodes from the release
// point, and where the palettes and the carried brush are drawn.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "editor/editor.h"
#include "platform/headless.h"
#include "shell/shell.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The pointer moves to the release point while the button is held.
class DragPlatform : public platform::HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void WaitForButtonRelease(int button) override {
    if (releaseX >= 0) SetPointer(releaseX, releaseY);
    HeadlessPlatform::WaitForButtonRelease(button);
  }
  int releaseX = -1, releaseY = -1;
};

class Palettes : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/palettes_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    p = std::make_unique<DragPlatform>(dir_);
    p->SetBudget(0, 1000000);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Releases at (x, y) into `pick`, which must wait for the release.
  void ReleaseAt(int x, int y, void (*pick)(GameState&, Platform&)) {
    p->SetPointer(x, y);
    p->ReleaseOnNextWait(1);
    pick(*g, *p);
    EXPECT_EQ(p->MouseButtonHeld(1), 0);
  }
  // A picture of cols x rows cells of w x h, each one colour.
  int Grid(const std::string& name, int w, int h, int cols, int rows,
           uint32_t (*colour)(int cell)) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * cols * h * rows);
    for (int y = 0; y < h * rows; ++y)
      for (int x = 0; x < w * cols; ++x)
        px[static_cast<size_t>(y) * w * cols + x] =
            colour((y / h) * cols + x / w);
    EXPECT_TRUE(
        platform::WritePngFile(dir_ + "/" + name, w * cols, h * rows, px));
    const int handle =
        p->LoadGridImage(name, w, h, 0, cols * rows, platform::kSharp);
    EXPECT_GT(handle, 0) << name;
    return handle;
  }
  uint32_t At(int x, int y) const { return p->canvas().Pixel(x, y); }

  std::string dir_;
  std::unique_ptr<DragPlatform> p;
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
};

uint32_t CellColour(int n) {
  return 0xFF102030u + static_cast<uint32_t>(n) * 0x010101u;
}
uint32_t Badge(int) { return 0xFFFF00FFu; }
uint32_t Backdrop(int) { return 0xFF00FF00u; }

// Chit and ground: strict 55-pixel cells, every y below 55 in row 0; a
// miss keeps the old value; a release on the top row carries nothing.
TEST_F(Palettes, ChitAndGroundPickersDecodeTheReleaseCell) {
  struct Case {
    int x, y, want;  // want -1: the old value stays
    bool carried;
  };
  const Case cases[] = {
      {60, 60, 11, true},   {549, 549, 99, true}, {10, 10, 0, true},
      {54, 54, 0, true},    {56, 1, 1, true},     {10, -5, 0, true},
      {55, 10, -1, true},   {10, 55, -1, true},   {0, 10, -1, true},
      {600, 300, -1, true}, {300, 550, -1, true}, {200, 0, 3, false},
  };
  struct Picker {
    void (*pick)(GameState&, Platform&);
    int GameState::*picked;
    int GameState::*carried;
    int GameState::*open;
  };
  for (const Picker& k :
       {Picker{PickChitFromPalette, &GameState::pickedChit,
               &GameState::chitCarried, &GameState::chitPaletteOpen},
        Picker{PickGroundFromPalette, &GameState::pickedGround,
               &GameState::groundCarried, &GameState::groundPaletteOpen}}) {
    for (const Case& c : cases) {
      g = std::make_unique<GameState>();
      g->pickedChit = g->pickedGround = 42;
      (*g).*k.open = 1;
      ReleaseAt(c.x, c.y, k.pick);
      EXPECT_EQ((*g).*k.picked, c.want < 0 ? 42 : c.want) << c.x << "," << c.y;
      EXPECT_EQ((*g).*k.carried, c.carried ? 1 : 0) << c.x << "," << c.y;
      EXPECT_EQ((*g).*k.open, c.carried ? 0 : 1) << c.x << "," << c.y;
    }
  }
  // Each picker writes its own kind only.
  g = std::make_unique<GameState>();
  ReleaseAt(60, 60, PickGroundFromPalette);
  EXPECT_EQ(g->pickedChit, 0);
  EXPECT_EQ(g->chitCarried, 0);
}

// Hex tiles: a coordinate on a border or off the grid counts as 0, and a
// value is always written.
TEST_F(Palettes, HexTilePickerCountsAMissAsZero) {
  for (auto [x, y, want, carried] : {std::tuple{85, 70, 13, true},
                                     {80, 70, 12, true},
                                     {85, 64, 1, true},
                                     {1000, 300, 48, true},
                                     {959, 511, 95, true},
                                     {5, 5, 0, true},
                                     {960, 600, 0, true},
                                     {-3, 130, 24, true},
                                     {170, 0, 2, false}}) {
    g = std::make_unique<GameState>();
    g->pickedTile = 42;
    g->tilePaletteOpen = 1;
    ReleaseAt(x, y, PickHexTileFromPalette);
    EXPECT_EQ(g->pickedTile, want) << x << "," << y;
    EXPECT_EQ(g->tileCarried, carried ? 1 : 0) << x << "," << y;
    EXPECT_EQ(g->tilePaletteOpen, carried ? 0 : 1) << x << "," << y;
  }
}

TEST_F(Palettes, ThePickIsWhereTheButtonIsReleased) {
  g->chitPaletteOpen = 1;
  p->SetPointer(60, 60);
  p->releaseX = 600;
  p->releaseY = 300;
  p->ReleaseOnNextWait(1);
  HandlePanelInputs(*g, *p);
  EXPECT_EQ(g->pickedChit, 0);
  EXPECT_EQ(g->chitCarried, 1);
  EXPECT_EQ(g->chitPaletteOpen, 0);

  g->tilePaletteOpen = 1;
  p->SetPointer(10, 10);
  p->releaseX = 170;
  p->releaseY = 140;
  p->ReleaseOnNextWait(1);
  HandlePanelInputs(*g, *p);
  EXPECT_EQ(g->pickedTile, 2 + 24);
}

TEST_F(Palettes, ChitPaletteDrawsEachFrameInItsCell) {
  p->OpenGraphicsWindow(1024, 768, 0, 60, 0);
  g->imgPaletteBack = Grid("back.png", 600, 600, 1, 1, Backdrop);
  g->imgChits = Grid("chits.png", 55, 55, 10, 10, CellColour);
  DrawChitPalette(*g, *p);
  for (int n : {0, 9, 37, 90, 99}) {
    const int x = 55 * (n % 10), y = 55 * (n / 10);
    EXPECT_EQ(At(x, y), CellColour(n)) << n;
    EXPECT_EQ(At(x + 54, y + 54), CellColour(n)) << n;
  }
  EXPECT_EQ(At(570, 10), Backdrop(0));
}

TEST_F(Palettes, GroundPaletteLabelsItsWallAndSightCells) {
  p->OpenGraphicsWindow(1024, 768, 0, 60, 0);
  DrawGroundPalette(*g, *p);
  EXPECT_EQ(p->PlacedTextsThisFrame(),
            (std::vector<platform::PlacedText>{{"Wall", 285, 25},
                                               {"Wall", 285, 35},
                                               {"No", 340, 25},
                                               {"LOS", 340, 35}}));
  p->SetBudget(1, 1000000);
  p->PresentFrame();  // a fresh log of texts
  DrawChitPalette(*g, *p);
  EXPECT_TRUE(p->PlacedTextsThisFrame().empty());
}

TEST_F(Palettes, HexTilePaletteBadgesSitOnTiles5To21) {
  p->OpenGraphicsWindow(1024, 768, 0, 60, 0);
  g->imgTilePaletteBack = Grid("drop.png", 4, 4, 1, 1, Backdrop);
  g->imgHexTiles = Grid("tiles.png", 80, 64, 12, 8, CellColour);
  for (int* badge : {&g->imgTemMinus2, &g->imgTemMinus1, &g->imgTemPlus1,
                     &g->imgTemPlus2, &g->imgNoLos})
    *badge = Grid("badge.png", 2, 2, 1, 1, Badge);
  DrawHexTilePalette(*g, *p);

  // The backdrop is stretched to 1024 x 703.
  EXPECT_EQ(At(1000, 702), Backdrop(0));
  EXPECT_NE(At(1000, 703), Backdrop(0));
  // Tiles at their own size.
  EXPECT_EQ(At(80 * 11 + 79, 64 * 7 + 63), CellColour(95));
  EXPECT_EQ(At(80 * 11 + 79, 64 * 7 + 64), Backdrop(0));
  for (auto [x, y] : {std::pair{415, 40},
                      {575, 40},
                      {655, 40},
                      {815, 40},
                      {895, 40},
                      {15, 104},
                      {95, 104},
                      {175, 104},
                      {335, 104},
                      {415, 104},
                      {735, 104}})
    EXPECT_EQ(At(x + 1, y + 1), Badge(0)) << x << "," << y;
  for (int tile : {0, 4, 22, 95}) {
    const int x = 80 * (tile % 12) + 15, y = 64 * (tile / 12) + 40;
    EXPECT_EQ(At(x, y), CellColour(tile)) << tile;
  }
}

// What the panel draws at the pointer for the carried brush; frame 0 is
// carried but never drawn.
TEST_F(Palettes, CarriedBrushAndTooltipsAtThePointer) {
  p->OpenGraphicsWindow(1024, 768, 0, 60, 0);
  g->imgChits = Grid("chits.png", 55, 55, 10, 10, CellColour);
  for (int i = 0; i < 10; ++i)
    g->imgTooltip[i] = Grid("tip" + std::to_string(i) + ".png", 4, 4, 1, 1,
                            i == 3 ? Badge : Backdrop);
  g->chitCarried = 1;
  for (auto [picked, drawn] : {std::pair{37, true}, {0, false}}) {
    g->pickedChit = picked;
    p->ClearFrame();
    p->SetPointer(300, 300);
    HandlePanelInputs(*g, *p);
    EXPECT_EQ(At(301, 301), drawn ? CellColour(picked) : 0xFF000000u) << picked;
  }
  // Resting on toggle 3 shows its tooltip, 90 pixels to the left.
  p->ClearFrame();
  p->SetPointer(1000, 200);
  HandlePanelInputs(*g, *p);
  EXPECT_EQ(At(911, 201), Badge(0));
  EXPECT_EQ(g->listLowMorale, 0);
}

}  // namespace
}  // namespace game
