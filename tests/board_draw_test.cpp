// The play screen on the headless canvas, checked at the pixels where a
// fault would show: small pictures of our own, one distinct colour each.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The colour the tests expect wherever nothing was drawn since the last ClearFrame.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kChitBody = 0xFF2040C0, kChitCorner = 0xFFE02020;
constexpr uint32_t kArrow = 0xFFF0F000;
constexpr uint32_t kSelTile = 0xFF20C020, kTgtTile = 0xFFC020C0,
                   kTerrainTile = 0xFF806030;
// Indexed by pip value 1 to 4; entry 0 is unused, so the value and the index agree.
constexpr uint32_t kPip[5] = {0, 0xFFFF0000, 0xFFFF8000, 0xFFFFFF00,
                              0xFF00FF00};
// Indexed by mark picture 1 to 6, with entry 0 unused.
constexpr uint32_t kMark[7] = {0,          0xFFFF4040, 0xFFFFFF40, 0xFF4040FF,
                               0xFF40FFFF, 0xFFFF40FF, 0xFF40FF40};
// Each ground frame gets its own colour. Frame 12 gives 0xFF400033 + 12 * 0xA00 = 0xFF407833, and
// the step never carries across the 14 frames.
uint32_t GroundColour(int frame) { return 0xFF400033 + frame * 0x000A00; }

class BoardDraw : public ::testing::Test {
 protected:
  // Each test gets a fresh temporary folder with a headless 1024x768 screen. Every picture is
  // written there as a PNG and loaded through the platform, like a real one.
  void SetUp() override {
    char tmpl[] = "/tmp/board_draw_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    p_ = std::make_unique<platform::HeadlessPlatform>(dir_);
    p_->OpenGraphicsWindow(1024, 768, 0, 60, 0);
    g_ = std::make_unique<GameState>();

    // A hundred chits of 20x20: body with a marked top-left corner, so a
    // turn shows where the corner went.
    g_->imgChitsSmall = Grid("chits.png", 20, 20, 100, [](int, int x, int y) {
      return (x < 4 && y < 4) ? kChitCorner : kChitBody;
    });
    // Only a 4x4 block at the centre is drawn; the rest is transparent, so the arrow leaves the
    // chit visible around it.
    g_->imgArrow = Grid("arrow.png", 20, 20, 1, [](int, int x, int y) {
      return (x >= 8 && x < 12 && y >= 8 && y < 12) ? kArrow : 0u;
    });
    // Four solid cells. Frame 1 is the selection colour, frame 2 the target colour and frame 3 the
    // terrain colour, so a probed pixel shows which frame was drawn.
    g_->imgHexTiles = Grid("tiles.png", 80, 64, 4, [](int n, int, int) {
      const uint32_t c[4] = {0xFF808080, kSelTile, kTgtTile, kTerrainTile};
      return c[n];
    });
    // 14 frames, enough for ground values up to 13.
    g_->imgGround = Grid("ground.png", 55, 55, 14,
                         [](int n, int, int) { return GroundColour(n); });
    // Null at index 0 keeps each pip's index equal to its value.
    int* pips[5] = {nullptr, &g_->imgShieldPip1, &g_->imgShieldPip2,
                    &g_->imgShieldPip3, &g_->imgShieldPip4};
    for (int n = 1; n <= 4; ++n)
      *pips[n] = Grid("pip" + std::to_string(n) + ".png", 4, 4, 1,
                      [n](int, int, int) { return kPip[n]; });
    int* marks[7] = {nullptr,       &g_->imgMark1, &g_->imgMark2, &g_->imgMark3,
                     &g_->imgMark4, &g_->imgMark5, &g_->imgMark6};
    for (int n = 1; n <= 6; ++n)
      *marks[n] = Grid("mark" + std::to_string(n) + ".png", 8, 8, 1,
                       [n](int, int, int) { return kMark[n]; });
    // Both stay off unless a test turns them on, so only the layer under test paints the probed
    // pixels.
    g_->showHexGrid = 0;
    g_->showTitleBanner = 0;
  }
  // The error_code form of remove_all keeps a failed cleanup from throwing.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A grid picture of `count` cells in one row; colour(cell, x, y), 0 for
  // a transparent pixel.
  template <typename F>
  int Grid(const std::string& name, int w, int h, int count, F colour) {
    // Lays out one image count cells wide, row by row. Cell n's pixel (x, y) sits at y*w*count +
    // n*w + x; with w=20 and count=100, cell 2's pixel (3, 1) is index 2043.
    std::vector<uint32_t> px(static_cast<size_t>(w) * count * h);
    for (int n = 0; n < count; ++n)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          px[static_cast<size_t>(y) * w * count + n * w + x] = colour(n, x, y);
    EXPECT_TRUE(platform::WritePngFile(dir_ + "/" + name, w * count, h, px));
    // The name is relative to the folder the headless platform was built on.
    const int handle =
        p_->LoadGridImage(name, w, h, 0, count, platform::kSharp);
    EXPECT_GT(handle, 0) << name;
    return handle;
  }

  // Reads the canvas, not what the platform was asked to draw.
  uint32_t At(int x, int y) const { return p_->canvas().Pixel(x, y); }
  void Clear() { p_->ClearFrame(); }
  // A unit worth drawing: alive, so the frame's sweep keeps it.
  void PutUnit(int c, int r, int id, int facing = 0) {
    // Both id slots are set, and strength 50 keeps the unit alive, so the draw sweep does not
    // clear it.
    g_->viewMap(c, r, slot::unitId) = id;
    g_->viewValues(c, r, slot::unitIdCopy) = id;
    g_->viewValues(c, r, slot::strength) = 50;
    g_->viewMap(c, r, slot::facing) = facing;
  }
  bool TextDrawn(const std::string& text) const {
    const auto& t = p_->TextsThisFrame();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  // A chit's left edge is at 20c+25, and odd columns sit 10 pixels lower. For c=7, r=4 the cell's
  // corner is (165, 110).
  static int CellX(int c) { return 20 * c + 25; }
  static int HexY(int c, int r) { return 20 * r + 20 + (c % 2 ? 10 : 0); }

  std::string dir_;
  std::unique_ptr<platform::HeadlessPlatform> p_;
  std::unique_ptr<GameState> g_;
};

// Columns 6 and 7 cover both parities. For each facing, the marked corner must land where it
// should, the chit must fill all 20x20, and the one-pixel ring around it must stay black.
TEST_F(BoardDraw, ChitTurnedByFacingCoversItsCellAtEveryQuarterTurn) {
  // Where the picture's marked top-left corner must land on the cell.
  const struct {
    int facing, cornerX, cornerY;
  } cases[] = {{0, 1, 1}, {90, 18, 1}, {180, 18, 18}, {270, 1, 18}};
  for (int c : {6, 7}) {
    for (const auto& t : cases) {
      Clear();
      g_->viewMap.Fill(0);
      PutUnit(c, 4, 5, t.facing);
      DrawUnitLayer(*g_, *p_);
      const int x = CellX(c), y = HexY(c, 4);
      for (auto [cx, cy] : {std::pair{1, 1}, {18, 1}, {18, 18}, {1, 18}}) {
        const uint32_t want =
            (cx == t.cornerX && cy == t.cornerY) ? kChitCorner : kChitBody;
        EXPECT_EQ(At(x + cx, y + cy), want)
            << "facing " << t.facing << " col " << c << " corner " << cx << ","
            << cy;
      }
      for (int i = 0; i < 20; ++i) {
        EXPECT_NE(At(x + i, y), kBlack) << "facing " << t.facing;
        EXPECT_NE(At(x + i, y + 19), kBlack) << "facing " << t.facing;
        EXPECT_EQ(At(x + i, y - 1), kBlack) << "facing " << t.facing;
        EXPECT_EQ(At(x + i, y + 20), kBlack) << "facing " << t.facing;
        EXPECT_EQ(At(x - 1, y + i), kBlack) << "facing " << t.facing;
        EXPECT_EQ(At(x + 20, y + i), kBlack) << "facing " << t.facing;
      }
      EXPECT_EQ(g_->facingScratch1, 0);  // the last hex visited is empty
    }
  }
}

// Column 0 covers rows 20..39 and column 1 covers rows 30..49, as HexY gives.
TEST_F(BoardDraw, OddColumnsSitTenPixelsLower) {
  PutUnit(0, 0, 3);
  PutUnit(1, 0, 3);
  DrawUnitLayer(*g_, *p_);
  EXPECT_EQ(At(CellX(0) + 10, 20), kChitBody);
  EXPECT_EQ(At(CellX(0) + 10, 40), kBlack);
  EXPECT_EQ(At(CellX(1) + 10, 29), kBlack);
  EXPECT_EQ(At(CellX(1) + 10, 30), kChitBody);
  EXPECT_EQ(At(CellX(1) + 10, 49), kChitBody);
  EXPECT_EQ(At(CellX(1) + 10, 50), kBlack);
}

TEST_F(BoardDraw, FacingArrowFollowsTheToggleAndTheTurn) {
  PutUnit(2, 2, 4, 90);
  g_->showFacingArrows = 1;
  DrawUnitLayer(*g_, *p_);
  // The arrow's centre block stays in the middle of the cell.
  EXPECT_EQ(At(CellX(2) + 10, HexY(2, 2) + 10), kArrow);
  Clear();
  g_->showFacingArrows = 0;
  DrawUnitLayer(*g_, *p_);
  EXPECT_EQ(At(CellX(2) + 10, HexY(2, 2) + 10), kChitBody);
}

// Without the toggle only ground above 6 is drawn; with it any ground above 0 is drawn. Zero and
// negative ground are never drawn.
TEST_F(BoardDraw, GroundShowsAboveSixOrAboveZeroWithTheToggle) {
  const struct {
    int ground, showAll;
    bool drawn;
  } cases[] = {{0, 0, false}, {1, 0, false}, {5, 0, false}, {6, 0, false},
               {7, 0, true},  {12, 0, true}, {13, 0, true}, {0, 1, false},
               {1, 1, true},  {5, 1, true},  {6, 1, true},  {-3, 1, false}};
  for (const auto& t : cases) {
    Clear();
    g_->viewMap(9, 3, slot::ground) = t.ground;
    g_->showAllGround = t.showAll;
    DrawGroundLayer(*g_, *p_);
    const uint32_t px = At(CellX(9) + 10, HexY(9, 3) + 10);
    if (t.drawn)
      EXPECT_EQ(px, GroundColour(t.ground)) << t.ground << " " << t.showAll;
    else
      EXPECT_EQ(px, kBlack) << t.ground << " " << t.showAll;
  }
}

TEST_F(BoardDraw, SelectionHighlightAndPipsFollowShowSelectionInOddColumns) {
  // Left of the unit cell but inside the tile box: only highlights land here.
  auto tilePx = [&](int c, int r) { return At(20 * c + 23, HexY(c, r) + 10); };
  // The k-th bottom pip is probed one pixel into its 3-pixel width, two rows below the cell.
  auto bottomPip = [&](int c, int r, int k) {
    return At(20 * c + 26 + 5 * k + 1, HexY(c, r) + 21);
  };
  const struct {
    int col, showSelection;
    bool shown;
  } cases[] = {{10, 1, true}, {10, 0, true}, {11, 1, true}, {11, 0, false}};
  for (const auto& t : cases) {
    Clear();
    g_->viewMap.Fill(0);
    g_->showSelection = t.showSelection;
    const int tc = t.col + 4;  // the target in a column of the same parity
    PutUnit(t.col, 6, 5);
    PutUnit(tc, 6, 60);
    g_->viewMap(t.col, 6, slot::selectedMark) = 1;
    g_->viewMap(tc, 6, slot::targetMark) = 2;
    // Value 3 gives three bottom pips, so k=0..2 are coloured and k=3 stays black.
    g_->viewMap(t.col, 6, slot::shieldBottom) = 3;
    g_->viewMap(tc, 6, slot::shieldBottom) = 3;
    DrawHexLayer(*g_, *p_);
    const std::string what = "col " + std::to_string(t.col) + " show " +
                             std::to_string(t.showSelection);
    EXPECT_EQ(tilePx(t.col, 6), t.shown ? kSelTile : kBlack) << what;
    EXPECT_EQ(tilePx(tc, 6), kTgtTile) << what;  // in every column
    for (int c : {t.col, tc}) {
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(bottomPip(c, 6, k), t.shown ? kPip[3] : kBlack) << what;
      EXPECT_EQ(bottomPip(c, 6, 3), kBlack) << what;
    }
    // The record lines do not depend on it.
    EXPECT_TRUE(TextDrawn("Scored Hits  = 0")) << what;
  }
}

// Values outside 1..4 draw no pips: 0, 5 and -2 all give nothing. Only the right side, at 4, shows
// its four pips.
TEST_F(BoardDraw, ShieldPipsShowOneToFourInTheColourOfTheirValue) {
  PutUnit(20, 10, 5);
  g_->viewMap(20, 10, slot::selectedMark) = 1;
  g_->viewMap(20, 10, slot::shieldBottom) = 0;
  g_->viewMap(20, 10, slot::shieldTop) = 5;
  g_->viewMap(20, 10, slot::shieldLeft) = -2;
  g_->viewMap(20, 10, slot::shieldRight) = 4;
  DrawHexLayer(*g_, *p_);
  const int x = 400, y = HexY(20, 10);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(At(x + 45, y + 1 + 5 * k + 1), kPip[4]) << k;
    // Where a left pip would stand, the selection tile shows through.
    EXPECT_EQ(At(x + 23, y + 1 + 5 * k + 1), kSelTile) << k;  // no left pip
    EXPECT_EQ(At(x + 26 + 5 * k + 1, y - 2), kBlack) << k;
    EXPECT_EQ(At(x + 26 + 5 * k + 1, y + 21), kBlack) << k;
  }
  // Shields off: no pips at all.
  Clear();
  g_->shieldsOff = 1;
  DrawHexLayer(*g_, *p_);
  // With shields off, the tile colour shows where the first right pip stood.
  EXPECT_EQ(At(x + 45, y + 2), kSelTile);
}

// Each pip covers exactly its rectangle, in even and odd columns: bottom
// and top rows of 3x2 pips from x + 26 in steps of 5, left and right
// columns of 2x3 pips from y + 1 in steps of 5.
TEST_F(BoardDraw, ShieldPipsFillExactlyTheirRectangles) {
  // count is both the value stored in the slot and the number of pips expected. Each side uses a
  // different count, so their colours differ.
  struct Side {
    int slot, count;
    int dx, dy, stepX, stepY, w, h;
  };
  const Side sides[] = {
      {slot::shieldBottom, 1, 26, 21, 5, 0, 3, 2},
      {slot::shieldTop, 2, 26, -2, 5, 0, 3, 2},
      {slot::shieldLeft, 3, 23, 1, 0, 5, 2, 3},
      {slot::shieldRight, 4, 45, 1, 0, 5, 2, 3},
  };
  for (int c : {20, 21}) {
    Clear();
    g_->viewMap.Fill(0);
    PutUnit(c, 10, 5);
    g_->viewMap(c, 10, slot::selectedMark) = 1;
    for (const Side& s : sides) g_->viewMap(c, 10, s.slot) = s.count;
    DrawHexLayer(*g_, *p_);
    const int x = 20 * c, y = HexY(c, 10);
    for (const Side& s : sides) {
      const uint32_t colour = kPip[s.count];
      // One place past the last pip stays empty.
      for (int k = 0; k <= s.count && k < 4; ++k) {
        const int x0 = x + s.dx + s.stepX * k, y0 = y + s.dy + s.stepY * k;
        SCOPED_TRACE(::testing::Message() << "column " << c << " side slot "
                                          << s.slot << " pip " << k);
        const bool drawn = k < s.count;
        for (int i = 0; i < s.w; ++i)
          for (int j = 0; j < s.h; ++j)
            EXPECT_EQ(At(x0 + i, y0 + j) == colour, drawn) << i << "," << j;
        if (!drawn) continue;
        // The pixels just outside a drawn pip must not share its colour, so the pip is neither
        // wider nor taller than its rectangle.
        for (int j = 0; j < s.h; ++j) {
          EXPECT_NE(At(x0 - 1, y0 + j), colour);
          EXPECT_NE(At(x0 + s.w, y0 + j), colour);
        }
        for (int i = 0; i < s.w; ++i) {
          EXPECT_NE(At(x0 + i, y0 - 1), colour);
          EXPECT_NE(At(x0 + i, y0 + s.h), colour);
        }
      }
    }
  }
}

TEST_F(BoardDraw, RecordLinesFollowShieldsAndDials) {
  PutUnit(8, 8, 5);
  g_->viewMap(8, 8, slot::selectedMark) = 1;
  g_->viewMap(8, 8, slot::targetMark) = 2;
  g_->viewMap(8, 8, slot::shieldsHeld) = 1;
  g_->viewMap(8, 8, slot::totalKills) = 4;
  g_->viewMap(8, 8, slot::hitsReceived) = 1;
  // Score 12 - 3 + 2: a hero only while the held shield counts.
  const struct {
    int shieldsOff, showDials;
    bool shieldLine, lines, hero;
  } cases[] = {{0, 0, true, true, true},
               {1, 0, false, true, false},
               {0, 1, false, false, false}};
  for (const auto& t : cases) {
    // Presenting the frame starts a fresh log of texts for each case.
    p_->PresentFrame();
    g_->shieldsOff = t.shieldsOff;
    g_->showDials = t.showDials;
    DrawHexLayer(*g_, *p_);
    const auto& texts = p_->TextsThisFrame();
    const auto n = [&](const std::string& s) {
      return std::count(texts.begin(), texts.end(), s);
    };
    // One hex holds both marks: both boxes show its record.
    EXPECT_EQ(n("Shields Held = 1"), t.shieldLine ? 2 : 0);
    EXPECT_EQ(n("Total Kills  = 4"), t.lines ? 2 : 0);
    EXPECT_EQ(n("HitsRecieved = 1"), t.lines ? 2 : 0);
    EXPECT_EQ(n("HERO"), t.hero ? 2 : 0);
  }
}

TEST_F(BoardDraw, TerrainTileNeverInTheMarginColumnsButExtraTilesAre) {
  // Pixels that only the tile box of the hex itself covers.
  auto tilePx = [&](int c, int r) { return At(20 * c + 40, HexY(c, r) + 1); };
  g_->viewMap(47, 2, slot::hexTile) = 3;
  g_->viewMap(48, 2, slot::hexTile) = 3;
  g_->viewMap(49, 6, slot::hexTile) = 3;
  g_->viewMap(48, 10, slot::hexTile2) = 3;
  g_->viewMap(49, 14, slot::hexTile3) = 3;
  DrawHexLayer(*g_, *p_);
  EXPECT_EQ(tilePx(47, 2), kTerrainTile);
  // Column 48's base tile is not drawn, though its second tile, set below, is.
  EXPECT_EQ(tilePx(48, 2), kBlack);
  EXPECT_EQ(At(1010, HexY(49, 6) + 1), kBlack);
  EXPECT_EQ(tilePx(48, 10), kTerrainTile);
  EXPECT_EQ(At(1010, HexY(49, 14) + 1), kTerrainTile);
}

TEST_F(BoardDraw, ListAndHeroMarksFollowTheSideToMove) {
  auto mark = [&](int c, int r) { return At(CellX(c) + 2, HexY(c, r) + 2); };
  // Each unit sits in an even column of row 2, so the probes all use the same vertical offset.
  PutUnit(2, 2, 3);   // hero of side 0
  PutUnit(4, 2, 60);  // hero of side 1
  PutUnit(6, 2, 4);   // score exactly 10: no hero
  PutUnit(8, 2, 70);  // low orders, side 1
  g_->viewMap(2, 2, slot::totalKills) = 4;
  g_->viewMap(4, 2, slot::totalKills) = 4;
  g_->viewMap(6, 2, slot::scoredHits) = 5;
  g_->viewValues(8, 2, slot::orders) = 9;
  // Orders 10 keep these units off the low-orders list; the 9 given to id 70 puts it on.
  for (int c : {2, 4, 6}) g_->viewValues(c, 2, slot::orders) = 10;
  // Grounds 12 and 13 carry the flag marks of each side.
  g_->viewMap(10, 2, slot::ground) = 12;
  g_->viewMap(12, 2, slot::ground) = 13;
  g_->showHeroes = 1;
  g_->listLowOrders = 1;
  g_->showFlags = 1;

  g_->side = 0;
  DrawListMarks(*g_, *p_);
  EXPECT_EQ(mark(2, 2), kMark[6]);
  // The side-1 hero is marked even while side 0 moves.
  EXPECT_EQ(mark(4, 2), kMark[1]);
  EXPECT_EQ(mark(6, 2), kBlack);
  EXPECT_EQ(mark(8, 2), kBlack);  // not the side to move
  EXPECT_EQ(mark(10, 2), kMark[6]);
  EXPECT_EQ(mark(12, 2), kMark[1]);

  Clear();
  g_->side = 1;
  DrawListMarks(*g_, *p_);
  EXPECT_EQ(mark(2, 2), kBlack);
  EXPECT_EQ(mark(4, 2), kMark[1]);
  // With side 1 to move, the side-0 hero and both flags go unmarked, while the low-orders unit
  // shows.
  EXPECT_EQ(mark(8, 2), kMark[1]);
  EXPECT_EQ(mark(10, 2), kBlack);
  EXPECT_EQ(mark(12, 2), kBlack);
}

TEST_F(BoardDraw, MessageLinesStandAtTheirPlaces) {
  // The five message lines stand 12 pixels apart, all at x 750.
  const int ys[5] = {702, 714, 726, 738, 750};
  std::string* lines[5] = {&g_->msgLine1, &g_->msgLine2, &g_->msgLine3,
                           &g_->msgLine4, &g_->msgLine5};
  for (int i = 0; i < 5; ++i) {
    Clear();
    // Every line is emptied first, so the only ink found in the box belongs to line i.
    for (auto* l : lines) l->clear();
    *lines[i] = "MMMMMMMM";
    DrawMessagePanel(*g_, *p_);
    int top = INT_MAX, bottom = -1, left = INT_MAX;
    // Scans the box around the panel text for any non-black pixel, keeping its top, bottom and
    // left bounds.
    for (int y = 690; y < 768; ++y)
      for (int x = 730; x < 830; ++x)
        if (At(x, y) != kBlack) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          left = std::min(left, x);
        }
    EXPECT_GE(top, ys[i]) << "line " << i + 1;
    EXPECT_LT(bottom, ys[i] + 16) << "line " << i + 1;
    EXPECT_GE(left, 750) << "line " << i + 1;
    EXPECT_LT(left, 758) << "line " << i + 1;
    const auto& placed = p_->PlacedTextsThisFrame();
    // The placed-text log holds all five lines, empty ones included, in order.
    ASSERT_EQ(placed.size(), 5u);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(placed[k], (platform::PlacedText{*lines[k], 750, ys[k]}));
    p_->PresentFrame();  // a fresh log of texts
  }
}

// The hex information beside the editor buttons' place, text by text in
// its order: the terrain class of the tile, the sight ground, the move cost.
TEST_F(BoardDraw, HexInformationTextsStandAtTheirPlaces) {
  using Texts = std::vector<platform::PlacedText>;
  // The move-cost pair closes every case; ground 4 adds Rd and costs 0.
  const Texts kCost1{{"MC", 105, 730}, {"1", 105, 742}};
  auto with = [](Texts head, const Texts& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const Texts kNoLos{{"NO", 105, 702}, {"LOS", 105, 713}};
  const struct {
    int tile, ground;
    Texts texts;
  } cases[] = {
      {0, 0, kCost1},
      {4, 1, kCost1},
      {5, 0, with({{"TEM", 105, 702}, {"-2", 105, 713}}, kCost1)},
      {10, 0, with({{"TEM", 105, 702}, {"-1", 105, 713}}, kCost1)},
      {11, 0, with({{"TEM", 105, 702}, {"+1", 105, 713}}, kCost1)},
      {16, 0, with({{"TEM", 105, 702}, {"+2", 105, 713}}, kCost1)},
      {17, 0, with(kNoLos, kCost1)},
      {21, 6, with(with(kNoLos, kNoLos), kCost1)},
      {22, 2, {{"MC", 105, 730}, {"2", 105, 742}}},
      {0, 3, {{"MC", 105, 730}, {"3", 105, 742}}},
      {0, 4, {{"MC", 105, 730}, {"0", 105, 742}, {"Rd", 105, 754}}},
  };
  g_->selCol = 3;
  g_->selRow = 7;
  for (const auto& t : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "tile " << t.tile << " ground " << t.ground);
    p_->PresentFrame();  // a fresh log of texts
    g_->viewMap(3, 7, slot::hexTile) = t.tile;
    g_->viewMap(3, 7, slot::ground) = t.ground;
    DrawPanelControls(*g_, *p_);
    Texts info;
    // Texts at x 900 and beyond, such as the X, Y and R readouts at 988, are left out.
    for (const auto& placed : p_->PlacedTextsThisFrame())
      if (placed.x < 900) info.push_back(placed);
    EXPECT_EQ(info, t.texts);
  }
}

// A dead side-1 unit is swept off its hex, and that hex keeps ground 12. The live side-1 unit
// beside it turns its objective from 12 to 13. So the sweep must run before the handover.
TEST_F(BoardDraw, FrameSweepsBeforeItHandsOverObjectives) {
  // A dead side-1 unit on an objective of side 0 does not take it.
  g_->viewMap(5, 5, slot::ground) = 12;
  g_->viewMap(5, 5, slot::unitId) = 60;
  g_->viewValues(5, 5, slot::unitIdCopy) = 60;
  g_->viewValues(5, 5, slot::strength) = 0;
  PutUnit(6, 5, 60);
  g_->viewMap(6, 5, slot::ground) = 12;
  DrawBattleScreen(*g_, *p_);
  EXPECT_EQ(g_->viewMap(5, 5, slot::ground), 12);
  EXPECT_EQ(g_->viewMap(5, 5, slot::unitId), 0);
  EXPECT_EQ(g_->viewMap(6, 5, slot::ground), 13);
  EXPECT_EQ(At(CellX(5) + 10, HexY(5, 5) + 10), GroundColour(12));
  EXPECT_EQ(At(CellX(6) + 10, HexY(6, 5) + 10), kChitBody);
}

TEST_F(BoardDraw, PanelReadsTheSelectedHex) {
  g_->selCol = 3;
  g_->selRow = 7;
  PutUnit(3, 7, 5);
  g_->viewMap(3, 7, slot::rockets) = 2;
  g_->viewCol = 40;
  g_->showTitleBanner = 1;
  DrawBattleScreen(*g_, *p_);
  // Drawing the screen copies the selected hex's rocket count into selRockets.
  EXPECT_EQ(g_->selRockets, 2);
  EXPECT_TRUE(TextDrawn("R=2"));
  EXPECT_TRUE(TextDrawn("X=40"));
  EXPECT_TRUE(TextDrawn(g_->edition.titleBanner));

  // Move cost by ground; edit mode shows the editor buttons instead.
  const struct {
    int ground;
    const char* cost;
    bool road;
  } cases[] = {{0, "1", false},  {2, "2", false},  {3, "3", false},
               {4, "0", true},   {5, "1", false},  {6, "1", false},
               {12, "1", false}, {24, "1", false}, {-7, "1", false}};
  for (const auto& t : cases) {
    p_->PresentFrame();
    g_->viewMap(3, 7, slot::ground) = t.ground;
    g_->showTitleBanner = 0;
    DrawPanelControls(*g_, *p_);
    EXPECT_TRUE(TextDrawn(t.cost)) << t.ground;
    EXPECT_EQ(TextDrawn("Rd"), t.road) << t.ground;
    // LOS appears only for sight ground 6, since the tile here is 0.
    EXPECT_EQ(TextDrawn("LOS"), t.ground == 6) << t.ground;
    EXPECT_FALSE(TextDrawn(g_->edition.titleBanner));
  }
  p_->PresentFrame();
  g_->editMode = 1;
  DrawPanelControls(*g_, *p_);
  // In edit mode the move-cost text gives way to the editor buttons.
  EXPECT_FALSE(TextDrawn("MC"));
}

TEST_F(BoardDraw, ReadoutsAndTitleBannerStandInTheirPlaces) {
  g_->viewCol = 40;
  g_->viewRow = 12;
  g_->selCol = 3;
  g_->selRow = 7;
  g_->viewMap(3, 7, slot::rockets) = 2;
  const struct {
    const char* name;
    Edition edition;
    const char* banner;
  } programs[] = {
      {"main", MainEdition(),
       "Megaquorvane v591 - Hex Battles - SHIELDs, EMP Blasts, HEROES, & "
       "LARGE MAP"},
      {"two-player", SoloEdition(),
       "Solo Megaquorvane v590 - Hex Battles - SHIELDs, EMP Blasts, HEROES, & "
       "LARGE MAP"},
      {"single-screen", CompactEdition(),
       "Quorvane v499C - Hex Battles - SHIELDs, EMP Blasts, HEROES."},
  };
  for (const auto& k : programs) {
    SCOPED_TRACE(k.name);
    g_->edition = k.edition;
    g_->showTitleBanner = 1;
    p_->PresentFrame();
    DrawPanelControls(*g_, *p_);
    const auto& t = p_->PlacedTextsThisFrame();
    // The banner stands at (23, 0), and the three readouts at x 988, 20 pixels apart from y 525,
    // in every edition.
    for (const platform::PlacedText& want :
         {platform::PlacedText{k.banner, 23, 0},
          platform::PlacedText{"X=40", 988, 525},
          platform::PlacedText{"Y=12", 988, 545},
          platform::PlacedText{"R=2", 988, 565}})
      EXPECT_NE(std::find(t.begin(), t.end(), want), t.end()) << want;
  }
}

TEST_F(BoardDraw, ValuesFromAFileDrawNothingWrong) {
  // Facing 45: neither chit nor arrow.
  PutUnit(4, 4, 5, 45);
  // Ids and frames beyond every picture, negative tiles, huge counters.
  PutUnit(6, 4, 150, 90);
  // The most extreme values an int holds, for the id and for the facing.
  PutUnit(8, 4, INT_MAX, INT_MIN);
  for (int c : {6, 8}) {
    g_->viewMap(c, 4, slot::hexTile) = -4;
    g_->viewMap(c, 4, slot::hexTile2) = INT_MAX;
    g_->viewMap(c, 4, slot::hexTile3) = 96;
    g_->viewMap(c, 4, slot::ground) = INT_MAX;
    g_->viewMap(c, 4, slot::selectedMark) = INT_MAX;
    g_->viewMap(c, 4, slot::targetMark) = 1000;
    // Fills every slot numbered from shieldBottom through hitsReceived.
    for (int k = slot::shieldBottom; k <= slot::hitsReceived; ++k)
      g_->viewMap(c, 4, k) = INT_MAX;
    g_->viewValues(c, 4, slot::strength) = INT_MAX;
  }
  g_->selCol = 8;
  g_->selRow = 4;
  // The rocket readout must print this value unchanged, as the R= text checked below shows.
  g_->viewMap(8, 4, slot::rockets) = INT_MIN;
  // Id 150 lies beyond the chit picture; only its arrow shows.
  g_->showFacingArrows = 1;
  g_->showTerrainLabels = 1;
  g_->showAllGround = 1;
  DrawBattleScreen(*g_, *p_);

  const int x = CellX(4), y = HexY(4, 4);
  for (auto [dx, dy] : {std::pair{1, 1}, {18, 18}, {10, 10}, {1, 18}})
    EXPECT_EQ(At(x + dx, y + dy), kBlack) << dx << "," << dy;
  // The whole tile box of both odd units, with a 2-pixel margin, stays black; only column 6's
  // arrow may show.
  for (int c : {6, 8})
    for (int dy = -2; dy < 23; ++dy)
      for (int dx = -2; dx < 24; ++dx)
        ASSERT_TRUE(At(20 * c + 23 + dx, HexY(c, 4) + dy) == kBlack ||
                    (c == 6 && At(20 * c + 23 + dx, HexY(c, 4) + dy) == kArrow))
            << c << " " << dx << "," << dy;
  EXPECT_TRUE(TextDrawn("HERO"));
  EXPECT_TRUE(TextDrawn("R=-2147483648"));
  // The facing scratch ends at 0 even after these values.
  EXPECT_EQ(g_->facingScratch1, 0);
}

}  // namespace
}  // namespace game
