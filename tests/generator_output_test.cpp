// The generated program folder against what the loaders expect: every
// file by its exact name, the grid pictures' cells, the battlefield files
// and what each scenario needs to be played; and the artwork as the game
// shows it: the menu's texts, no letters in turned pictures, objective
// rings and the unit card's gauges and numbers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/headless.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "tests/built_folders.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = game::test::BuiltFolder(game::test::kMainProgram);

// Every test here reads the generated folder, so none can run before the
// build has made it.
class GeneratedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path missing = test::MissingArtworkFolder(test::kMainProgram);
    if (!missing.empty()) GTEST_SKIP() << "no generated artwork in " << missing;
  }
};
class GeneratorOutput : public GeneratedFolderTest {};
class GeneratorArtwork : public GeneratedFolderTest {};
class GeneratorScenarios : public GeneratedFolderTest {};

// Menu choices of the 28 scenario folders, in menu order.
const std::vector<int> kChoices = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11,
                                   12, 13, 14, 15, 16, 17, 18, 19, 21, 22,
                                   23, 24, 25, 26, 27, 28, 29, 100};

fs::path HostFolder(int choice) {
  std::string f = ScenarioFolder(choice);  // ".\modules\module1\userstuff\"
  for (char& ch : f)
    if (ch == '\\') ch = '/';
  return kProgram / f.substr(2);
}

// Names exactly as the names the programs open (the file system tells
// cases apart, so exists() checks the case too).
std::set<std::string> NamesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    names.insert(e.path().filename().string());
  return names;
}

TEST_F(GeneratorOutput, GrafixHoldsEveryPictureByItsExactName) {
  std::vector<std::string> want = {"numbox.png",      "okgo.png",
                                   "okno.png",        "endturn.png",
                                   "lists.png",       "rocket.png",
                                   "mapbut.png",      "arrow.png",
                                   "12c.png",         "bak.png",
                                   "endturn2.png",    "back.png",
                                   "messageback.png", "messageback2.png",
                                   "shields.PNG",     "spip.png",
                                   "loed.png",        "shu.png",
                                   "emp1.png",        "map.png",
                                   "pointer.png",     "he.png",
                                   "a.png",           "m.png",
                                   "s.png",           "ral.png",
                                   "str.png",         "mc.png",
                                   "ran.png",         "fflags.png",
                                   "staw.png",        "reminder.png",
                                   "reminder2.png",   "mark.png",
                                   "don2.png",        "vp.png",
                                   "temp2.png",       "temp1.png",
                                   "temm2.png",       "temm1.png",
                                   "nolos.png",       "mbasehex.PNG",
                                   "mbasehex2.PNG",   "yesnodone.PNG",
                                   "select.PNG",      "groundicon.PNG",
                                   "tiles.PNG",       "drop.PNG",
                                   "bacdrop.PNG",     "doze.PNG",
                                   "save.PNG",        "load.PNG",
                                   "done.PNG",        "swords.PNG",
                                   "swordsmess.PNG",  "swordsmess2.PNG",
                                   "board.PNG",       "55x55chits.PNG",
                                   "55x55chits2.PNG", "hextiles.PNG",
                                   "55x55ground.PNG", "sp.png",
                                   "nfo.png"};
  for (int d = 0; d < 10; ++d)
    want.push_back("numb" + std::to_string(d) + ".png");
  for (int k = 1; k <= 8; ++k)
    want.push_back("12c" + std::to_string(k) + ".png");
  for (int k = 1; k <= 4; ++k)
    want.push_back("spip" + std::to_string(k) + ".png");
  for (int k = 1; k <= 9; ++k)
    want.push_back("leon" + std::to_string(k) + ".png");
  for (int k = 2; k <= 6; ++k)
    want.push_back("mark" + std::to_string(k) + ".png");
  ASSERT_EQ(want.size(), 99u);

  const auto names = NamesIn(kProgram / "grafix");
  for (const std::string& n : want) {
    EXPECT_TRUE(names.count(n)) << n;
    platform::Image img;
    ASSERT_TRUE(
        platform::DecodePngFile((kProgram / "grafix" / n).string(), img))
        << n;
    // Black is the mask colour: a shown pixel must never be pure black.
    size_t black = 0;
    for (uint32_t px : img.pixels)
      if ((px >> 24) >= 128 && (px & 0xFFFFFF) == 0) ++black;
    EXPECT_EQ(black, 0u) << n;
  }
}

// The grid pictures, in grafix and in every scenario folder.
TEST_F(GeneratorOutput, GridPicturesHaveTheirCellsEverywhere) {
  struct Grid {
    const char* name;
    int cellW, cellH, count;
  };
  const Grid grids[] = {{"55x55chits.PNG", 55, 55, 100},
                        {"55x55chits2.PNG", 20, 20, 100},
                        {"hextiles.PNG", 80, 64, 96},
                        {"55x55ground.PNG", 55, 55, 100}};
  std::vector<fs::path> folders = {kProgram / "grafix"};
  for (int c : kChoices) folders.push_back(HostFolder(c));
  for (const fs::path& dir : folders)
    for (const Grid& gr : grids) {
      platform::Image img;
      ASSERT_TRUE(platform::DecodePngFile((dir / gr.name).string(), img))
          << dir / gr.name;
      const int cells = (img.width / gr.cellW) * (img.height / gr.cellH);
      EXPECT_GE(cells, gr.count) << dir / gr.name;
      EXPECT_EQ(img.width % gr.cellW, 0) << dir / gr.name;
    }
  platform::Image tiles, cards;
  ASSERT_TRUE(platform::DecodePngFile(
      (kProgram / "grafix/hextiles.PNG").string(), tiles));
  EXPECT_EQ(tiles.width, 960);  // twelve cells to a row, as the palette draws
  EXPECT_EQ(tiles.height, 512);
  ASSERT_TRUE(platform::DecodePngFile(
      (kProgram / "grafix/shields.PNG").string(), cards));
  EXPECT_GE((cards.width / 200) * (cards.height / 200), 100);
  EXPECT_EQ(cards.width % 200, 0);
}

TEST_F(GeneratorOutput, ScenarioFoldersMenuAndOptionFiles) {
  const char* files[] = {"board.PNG",    "55x55chits.PNG",  "55x55chits2.PNG",
                         "hextiles.PNG", "55x55ground.PNG", "info.png",
                         "savedata.dat", "shield.txt"};
  for (int c : kChoices) {
    const fs::path dir = HostFolder(c);
    const auto names = NamesIn(dir);
    for (const char* f : files) EXPECT_TRUE(names.count(f)) << dir / f;
    EXPECT_EQ(fs::file_size(dir / "savedata.dat"),
              static_cast<uintmax_t>(kBattlefieldBytes))
        << dir;
    // The preview is drawn at (20, 260) and must stay on the screen.
    platform::Image info;
    ASSERT_TRUE(platform::DecodePngFile((dir / "info.png").string(), info));
    EXPECT_LE(info.width, 1024 - 20) << dir;
    EXPECT_LE(info.height, 768 - 260) << dir;
    std::ifstream opt(dir / "shield.txt");
    int lines = 0;
    for (std::string line; std::getline(opt, line);) {
      ++lines;
      EXPECT_TRUE(line.back() == 'N' || line.back() == 'F') << dir << line;
    }
    EXPECT_EQ(lines, 3) << dir;
  }
  std::ifstream menu(kProgram / "modules/menu.txt");
  int lines = 0;
  for (std::string line; std::getline(menu, line); ++lines) {
    EXPECT_FALSE(line.empty());
    EXPECT_LE(line.size(), 24u) << line;  // one menu column wide
  }
  EXPECT_EQ(lines, 10);
}

// Whether the part (x0, y0, w, h) of a picture shows `text` in the game's
// font in one colour: every ink pixel of its glyphs alike and no other
// pixel of their cells in that colour.
bool ShowsText(const platform::Image& img, int x0, int y0, int w, int h,
               std::string_view text) {
  auto px = [&](int x, int y) {
    return img.pixels[static_cast<size_t>(y) * img.width + x];
  };
  auto ink = [&](size_t i, int row, int col) {
    const uint8_t* rows =
        platform::GlyphRows(static_cast<unsigned char>(text[i]));
    return rows && (rows[row] & (0x80 >> col)) != 0;
  };
  // The first ink pixel of the text gives the colour to look for.
  int fi = -1, fr = 0, fc = 0;
  for (size_t i = 0; i < text.size() && fi < 0; ++i)
    for (int row = 0; row < 16 && fi < 0; ++row)
      for (int col = 0; col < 8 && fi < 0; ++col)
        if (ink(i, row, col)) fi = static_cast<int>(i), fr = row, fc = col;
  if (fi < 0) return false;
  const int tw = 8 * static_cast<int>(text.size());
  for (int y = y0; y + 16 <= y0 + h; ++y)
    for (int x = x0; x + tw <= x0 + w; ++x) {
      const uint32_t c = px(x + 8 * fi + fc, y + fr);
      bool match = true;
      for (size_t i = 0; i < text.size() && match; ++i)
        for (int row = 0; row < 16 && match; ++row)
          for (int col = 0; col < 8 && match; ++col)
            match = ink(i, row, col) ==
                    (px(x + 8 * static_cast<int>(i) + col, y + row) == c);
      if (match) return true;
    }
  return false;
}

platform::Image Grafix(const char* name) {
  platform::Image img;
  EXPECT_TRUE(
      platform::DecodePngFile((kProgram / "grafix" / name).string(), img))
      << name;
  return img;
}

// One backdrop serves all three programs, so it claims nothing that one
// of them does not do, and it teaches the mouse.
TEST_F(GeneratorArtwork, MenuTextHoldsInEveryProgram) {
  const platform::Image menu = Grafix("nfo.png");
  ASSERT_EQ(menu.width, 1024);
  ASSERT_EQ(menu.height, 768);
  struct Line {
    const char* text;
    bool shown;
  };
  for (const Line& l :
       {Line{"HOW TO PLAY", true}, Line{"LEFT CLICK", true},
        Line{"SELECT A UNIT", true}, Line{"RIGHT CLICK", true},
        Line{"MOVE IT OR ATTACK", true}, Line{"(NOT ON A SINGLE SCREEN)", true},
        Line{"OR THE SECOND PLAYER IN A TWO-PLAYER GAME.", true},
        // Untrue with two players, or where the window cannot move.
        Line{"RED: THE COMPUTER", false}, Line{"YOUR FORCES", false},
        Line{"ARROWS SCROLL", false}, Line{"M MAP", false}})
    EXPECT_EQ(ShowsText(menu, 0, 0, 1024, 768, l.text), l.shown) << l.text;
}

// The game turns chits and card pictures to the unit's facing, where an
// id would read "91" for "16" and a kind name would run sideways.
TEST_F(GeneratorArtwork, TurnedPicturesCarryNoLetters) {
  const platform::Image chits = Grafix("55x55chits.PNG");
  const platform::Image cards = Grafix("shields.PNG");
  ASSERT_EQ(chits.width, 550);
  ASSERT_EQ(cards.width, 2000);
  const char* const kinds[] = {"LEADER", "INFANTRY", "ARMOUR", "ARTILLERY",
                               "RECON",  "SUPPORT",  "ROCKET", "NEUTRAL"};
  for (int id = 1; id < 100; ++id) {
    const std::string number = std::to_string(id);
    EXPECT_FALSE(
        ShowsText(chits, 55 * (id % 10), 55 * (id / 10), 55, 55, number))
        << "chit " << id;
    EXPECT_FALSE(
        ShowsText(cards, 200 * (id % 10), 200 * (id / 10), 200, 200, number))
        << "card " << id;
    for (const char* kind : kinds)
      EXPECT_FALSE(
          ShowsText(cards, 200 * (id % 10), 200 * (id / 10), 200, 200, kind))
          << "card " << id << " " << kind;
  }
}

// Drawn at 20 pixels as the board draws ground, an objective shows its
// holder's colour in a whole ring, and none of the other side's.
TEST_F(GeneratorArtwork, ObjectiveRingsShowTheirHolderAtBoardSize) {
  platform::HeadlessPlatform p(kProgram.string());
  p.OpenGraphicsWindow(20, 20, 0, 60, 0);
  const int ground = p.LoadGridImage(".\\grafix\\55x55ground.PNG", 55, 55, 0,
                                     100, platform::kSharp);
  ASSERT_NE(ground, 0);
  auto blue = [](uint32_t c) {
    const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
    return b > r + 60 && b > g + 30;
  };
  auto red = [](uint32_t c) {
    const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
    return r > g + 80 && r > b + 80;
  };
  for (int frame : {12, 13}) {
    p.ClearFrame();
    p.DrawImageFrameStretched(ground, 0, 0, 20, 20, frame);
    int own = 0, other = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        const uint32_t c = p.canvas().Pixel(x, y);
        own += frame == 12 ? blue(c) : red(c);
        other += frame == 12 ? red(c) : blue(c);
      }
    EXPECT_GE(own, 80) << "frame " << frame;  // a fifth of the cell
    EXPECT_EQ(other, 0) << "frame " << frame;
  }
}

// The card as the game draws it, every square lit: the number boxes leave
// every row of squares showing, and each number sits on its plate with
// plate all round the digits' ink.
TEST_F(GeneratorArtwork, UnitCardShowsEveryGaugeRowAndClearsTheDigits) {
  platform::HeadlessPlatform p(kProgram.string());
  p.OpenGraphicsWindow(1024, 768, 0, 60, 0);
  auto g = std::make_unique<GameState>();
  LoadFirstImageBatch(*g, p);
  const int c = 5, r = 5;
  g->viewMap(c, r, slot::unitId) = 3;
  g->viewMap(c, r, slot::selectedMark) = 1;
  g->viewMap(c, r, slot::facing) = 270;
  for (int s : {slot::strength, slot::armour, slot::orders, slot::morale,
                slot::antiArmour})
    g->viewValues(c, r, s) = 181;
  g->viewValues(c, r, slot::attacksLeft) = 161;
  g->viewValues(c, r, slot::movesLeft) = 61;
  const int px = 160, py = 730;
  p.SetPointer(px, py);
  p.ClearFrame();
  DrawUnitCards(*g, p);
  const platform::Canvas& f = p.canvas();
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("column " + std::to_string(i));
    const int x = px + 6 + 50 * i;
    // The bottom row of squares (222 above the pointer) looks like the row
    // above it for at least eight of its ten rows.
    for (int k = 0; k < 3; ++k)
      for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 10; ++dx)
          ASSERT_EQ(f.Pixel(x + 12 * k + dx, py - 222 + dy),
                    f.Pixel(x + 12 * k + dx, py - 234 + dy))
              << "square " << k << " at " << dx << "," << dy;
    // The digits' ink covers rows 213 to 204 above the pointer from the
    // column's edge on; the plate reaches a row above and pixels to the left.
    const uint32_t plate = f.Pixel(x - 2, py - 208);
    EXPECT_NE(plate, f.Pixel(x - 5, py - 208));  // the plate shows
    for (int y = py - 214; y <= py - 201; ++y)
      for (int dx : {-3, -1})
        EXPECT_EQ(f.Pixel(x + dx, y), plate) << dx << " at row " << py - y;
    for (int dx = -3; dx < 40; ++dx)
      EXPECT_EQ(f.Pixel(x + dx, py - 214), plate) << dx;
    int ink = 0;
    for (int y = py - 213; y <= py - 204; ++y)
      for (int dx = 0; dx < 24; ++dx) ink += f.Pixel(x + dx, y) != plate;
    EXPECT_GT(ink, 20);  // "181" or "161" or "61" is drawn on it
  }
}

// What a side needs in the first window (the single-screen program plays
// only there): units that can move and fire, and an objective.
struct WindowCensus {
  int movers[2] = {0, 0};
  int objectives[2] = {0, 0};
  bool contact = false;
};

bool CanMoveAndFire(const GameState& g, int x, int y) {
  const auto& v = g.worldValues;
  return v(x, y, slot::strength) >= 1 && v(x, y, slot::morale) >= 1 &&
         v(x, y, slot::movesLeft) > 0 && v(x, y, slot::attacksLeft) >= 1 &&
         v(x, y, slot::orders) >= 7 && v(x, y, slot::range) >= 20;
}

TEST_F(GeneratorScenarios, EachIsPlayableInItsFirstWindow) {
  platform::HeadlessPlatform p(kProgram.string());
  auto g = std::make_unique<GameState>();
  int large = 0;
  for (int choice : kChoices) {
    SCOPED_TRACE(ScenarioFolder(choice));
    ASSERT_EQ(
        ReadBattlefieldFile(*g, p, ScenarioFolder(choice) + "savedata.dat"),
        BattlefieldRead::kRead);
    const auto& m = g->worldMap;
    const auto& v = g->worldValues;
    int leaders[2] = {0, 0};
    bool beyond = false;
    WindowCensus w;
    std::vector<std::pair<int, int>> blue, red, emptyBlueFlags;
    for (int x = 0; x < kWorldCols; ++x)
      for (int y = 0; y < kWorldRows; ++y) {
        const int id = m(x, y, slot::unitId);
        const bool inWindow = x < kWindowCols && y < kWindowRows;
        const int ground = m(x, y, slot::ground);
        if (inWindow && (ground == 12 || ground == 13)) {
          ++w.objectives[ground - 12];
          if (ground == 12 && id == 0) emptyBlueFlags.push_back({x, y});
        }
        if (id == 0) continue;
        EXPECT_EQ(v(x, y, slot::unitIdCopy), id) << x << "," << y;
        const int facing = m(x, y, slot::facing);
        EXPECT_TRUE(facing == 0 || facing == 90 || facing == 180 ||
                    facing == 270)
            << x << "," << y;
        EXPECT_GE(v(x, y, slot::strength), 1) << x << "," << y;
        if (id == 1) ++leaders[0];
        if (id == 99) ++leaders[1];
        const int side = id < 50 ? 0 : 1;
        if (!inWindow) {
          beyond = true;
          continue;
        }
        // The computer never looks at view column 0 or row 0.
        EXPECT_TRUE(x >= 1 && y >= 1 && x <= 46 && y <= 31) << x << "," << y;
        if (CanMoveAndFire(*g, x, y) && id != 1 && id != 99) ++w.movers[side];
        (side == 0 ? blue : red).push_back({x, y});
      }
    EXPECT_EQ(leaders[0], 1);
    EXPECT_EQ(leaders[1], 1);
    EXPECT_GE(w.movers[0], 3);
    EXPECT_GE(w.movers[1], 3);
    EXPECT_GE(w.objectives[0], 1);
    EXPECT_GE(w.objectives[1], 1);
    // Contact: the computer's units head for enemies within 5 columns and
    // rows and for empty blue objectives within 15.
    for (auto [rx, ry] : red) {
      for (auto [bx, by] : blue)
        if (std::abs(rx - bx) <= 5 && std::abs(ry - by) <= 5) w.contact = true;
      for (auto [ox, oy] : emptyBlueFlags)
        if (std::abs(rx - ox) <= 15 && std::abs(ry - oy) <= 15)
          w.contact = true;
    }
    EXPECT_TRUE(w.contact);
    large += beyond;
  }
  EXPECT_GE(large * 3, static_cast<int>(kChoices.size()));
}

}  // namespace
}  // namespace game
