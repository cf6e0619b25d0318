// The generated program folder against what the loaders expect: every
// file by its exact name, the grid pictures' cells, the battlefield files
// and what each scenario needs to be played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless.h"
#include "shell/game_state.h"
#include "shell/shell.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = SKIRMISH_PROGRAM_DIR;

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

TEST(GeneratorOutput, GrafixHoldsEveryPictureByItsExactName) {
  std::vector<std::string> want = {
      "numbox.png",      "okgo.png",        "okno.png",      "endturn.png",
      "lists.png",       "rocket.png",      "mapbut.png",    "arrow.png",
      "12c.png",         "bak.png",         "endturn2.png",  "back.png",
      "messageback.png", "messageback2.png", "shields.PNG",  "spip.png",
      "loed.png",        "shu.png",         "emp1.png",      "map.png",
      "pointer.png",     "he.png",          "a.png",         "m.png",
      "s.png",           "ral.png",         "str.png",       "mc.png",
      "ran.png",         "fflags.png",      "staw.png",      "reminder.png",
      "reminder2.png",   "mark.png",        "don2.png",      "vp.png",
      "temp2.png",       "temp1.png",       "temm2.png",     "temm1.png",
      "nolos.png",       "mbasehex.PNG",    "mbasehex2.PNG", "yesnodone.PNG",
      "select.PNG",      "groundicon.PNG",  "tiles.PNG",     "drop.PNG",
      "bacdrop.PNG",     "doze.PNG",        "save.PNG",      "load.PNG",
      "done.PNG",        "swords.PNG",      "swordsmess.PNG",
      "swordsmess2.PNG", "board.PNG",       "55x55chits.PNG",
      "55x55chits2.PNG", "hextiles.PNG",    "55x55ground.PNG", "sp.png",
      "nfo.png"};
  for (int d = 0; d < 10; ++d) want.push_back("numb" + std::to_string(d) + ".png");
  for (int k = 1; k <= 8; ++k) want.push_back("12c" + std::to_string(k) + ".png");
  for (int k = 1; k <= 4; ++k) want.push_back("spip" + std::to_string(k) + ".png");
  for (int k = 1; k <= 9; ++k) want.push_back("leon" + std::to_string(k) + ".png");
  for (int k = 2; k <= 6; ++k) want.push_back("mark" + std::to_string(k) + ".png");
  ASSERT_EQ(want.size(), 99u);

  const auto names = NamesIn(kProgram / "grafix");
  for (const std::string& n : want) {
    EXPECT_TRUE(names.count(n)) << n;
    platform::Image img;
    ASSERT_TRUE(platform::DecodePngFile((kProgram / "grafix" / n).string(), img))
        << n;
    // Black is the mask colour: a shown pixel must never be pure black.
    size_t black = 0;
    for (uint32_t px : img.pixels)
      if ((px >> 24) >= 128 && (px & 0xFFFFFF) == 0) ++black;
    EXPECT_EQ(black, 0u) << n;
  }
}

// The grid pictures, in grafix and in every scenario folder.
TEST(GeneratorOutput, GridPicturesHaveTheirCellsEverywhere) {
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
  ASSERT_TRUE(platform::DecodePngFile((kProgram / "grafix/hextiles.PNG").string(), tiles));
  EXPECT_EQ(tiles.width, 960);  // twelve cells to a row, as the palette draws
  EXPECT_EQ(tiles.height, 512);
  ASSERT_TRUE(platform::DecodePngFile((kProgram / "grafix/shields.PNG").string(), cards));
  EXPECT_GE((cards.width / 200) * (cards.height / 200), 100);
  EXPECT_EQ(cards.width % 200, 0);
}

TEST(GeneratorOutput, ScenarioFoldersMenuAndOptionFiles) {
  const char* files[] = {"board.PNG",      "55x55chits.PNG", "55x55chits2.PNG",
                         "hextiles.PNG",   "55x55ground.PNG", "info.png",
                         "savedata.dat",   "shield.txt"};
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

TEST(GeneratorScenarios, EachIsPlayableInItsFirstWindow) {
  platform::HeadlessPlatform p(kProgram.string());
  auto g = std::make_unique<GameState>();
  int large = 0;
  for (int choice : kChoices) {
    SCOPED_TRACE(ScenarioFolder(choice));
    ASSERT_EQ(ReadBattlefieldFile(*g, p, ScenarioFolder(choice) + "savedata.dat"),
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
        if (std::abs(rx - ox) <= 15 && std::abs(ry - oy) <= 15) w.contact = true;
    }
    EXPECT_TRUE(w.contact);
    large += beyond;
  }
  EXPECT_GE(large * 3, static_cast<int>(kChoices.size()));
}

}  // namespace
}  // namespace game
