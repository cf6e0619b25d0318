// The scenario menu: labels from the menu file, row regions, previews and
// keys; the start of a scenario with its files.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform_test_util.h"
#include "tests/shell_fixture.h"

namespace game::shell_test {
namespace {

using platform::HeadlessPlatform;
namespace vk = platform::vk;
using Labels = std::array<std::string, 10>;

struct LabelCase {
  const char* name;
  std::optional<std::string> file;  // nullopt: no menu file at all
  Labels labels;
};

class MenuLabels : public ::testing::TestWithParam<LabelCase> {};

// Each case gets a fresh ProgramFolder, so a file from one case never leaks into another; without
// a file the folder has no modules/menu.txt.
TEST_P(MenuLabels, FollowTheLineRules) {
  const LabelCase& c = GetParam();
  ProgramFolder dir;
  if (c.file) dir.Write("modules/menu.txt", *c.file);
  HeadlessPlatform p(dir.root());
  auto g = NewGame();
  ReadMenuFile(*g, p);
  EXPECT_EQ(g->menuLabels, c.labels);
}

// Both a missing and an empty menu file leave every one of the ten labels as the text "0".
const Labels kAllZero = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};

// Lines fill the ten labels in order, and the last line read repeats into every label left. For
// example, "One\nTwo\nThree\n" gives One, Two, then Three eight times. A carriage return is
// dropped wherever it stands, a zero byte ends a line like a newline does, an empty line is a
// label of its own, and lines past the tenth are ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, MenuLabels,
    ::testing::Values(
        LabelCase{"Missing", std::nullopt, kAllZero},
        LabelCase{"Empty", "", kAllZero},
        LabelCase{"ThreeLinesRepeatTheLast",
                  "One\nTwo\nThree\n",
                  {"One", "Two", "Three", "Three", "Three", "Three", "Three",
                   "Three", "Three", "Three"}},
        LabelCase{"NoFinalNewline",
                  "A\nB",
                  {"A", "B", "B", "B", "B", "B", "B", "B", "B", "B"}},
        LabelCase{"CarriageReturnsDroppedAnywhere",
                  "Wo\rods\r\nHill\r\n",
                  {"Woods", "Hill", "Hill", "Hill", "Hill", "Hill", "Hill",
                   "Hill", "Hill", "Hill"}},
        LabelCase{"ZeroByteEndsALine",
                  std::string("Ford\0Bridge", 11),
                  {"Ford", "Bridge", "Bridge", "Bridge", "Bridge", "Bridge",
                   "Bridge", "Bridge", "Bridge", "Bridge"}},
        LabelCase{"EmptyLineIsALabel",
                  "\nX\n",
                  {"", "X", "X", "X", "X", "X", "X", "X", "X", "X"}},
        LabelCase{"ElevenLinesAndMore",
                  "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n",
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The menu with no pictures: only its regions and keys act.
struct MenuRig {
  // The folder holds no pictures and no menu file, so a menu frame can only react to clicks,
  // pointer moves and keys.
  ProgramFolder dir;
  HeadlessPlatform p{dir.root()};
  std::unique_ptr<GameState> g = NewGame();
  MenuRig() { p.SetBudget(50, 1000000); }
};

// Pointer position and the menuChoice expected after one menu frame; 0 means the click hits no
// row.
struct RowCase {
  int x, y, choice;  // choice 0: no row
};

// Three columns start at 1, 11 and 21, spanning x 41..239, 241..439 and 441..639. Row k lies
// strictly between y = 95 + 15(k-1) and 110 + 15(k-1). For example, (300,172) is in column two,
// and 172 lies between 170 and 185, so it is row 6 and the choice is 16. Choice 100 sits under row
// 9 of the first column only (y 231..244), so y=235 in the other columns chooses nothing.
TEST(Menu, RowRegionsWithStrictBorders) {
  const std::vector<RowCase> cases = {{41, 96, 1},
                                      {239, 109, 1},
                                      {100, 111, 2},
                                      {100, 229, 9},
                                      {41, 231, 100},
                                      {239, 244, 100},
                                      {241, 96, 11},
                                      {439, 229, 19},
                                      {441, 96, 21},
                                      {639, 229, 29},
                                      {300, 172, 16},
                                      // borders and places without a row
                                      {40, 100, 0},
                                      {240, 100, 0},
                                      {440, 100, 0},
                                      {640, 100, 0},
                                      {100, 95, 0},
                                      {100, 110, 0},
                                      {100, 230, 0},
                                      {100, 245, 0},
                                      {300, 235, 0},
                                      {500, 235, 0},
                                      {700, 100, 0}};
  // A fresh rig for each point keeps an earlier case's choice or queued click from deciding the
  // next one.
  for (const RowCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    MenuRig rig;
    rig.p.ClickAt(0, c.x, c.y);
    // True only when the left click landed inside a row, and menuChoice then holds that row's
    // number.
    const bool chosen = RunScenarioMenuFrame(*rig.g, rig.p);
    EXPECT_EQ(chosen, c.choice != 0);
    EXPECT_EQ(rig.g->menuChoice, c.choice);
    // A chosen row's frame is not presented.
    EXPECT_EQ(rig.p.FramesPresented(), chosen ? 0 : 1);
  }
}

// Choices 1, 100 and 29 take info.png from module 1's folder, from userstuff/ and from
// modulec9/userstuff/. A solid colour per file shows which preview is drawn.
TEST(Menu, PreviewOnlyWhileThePointerIsInItsRow) {
  MenuRig rig;
  constexpr uint32_t kRed = 0xFFCC2020u, kGreen = 0xFF20CC20u,
                     kBlue = 0xFF2020CCu;
  rig.dir.WritePng(std::string(kModule1) + "info.png", 8, 8, kRed);
  rig.dir.WritePng("userstuff/info.png", 8, 8, kGreen);
  rig.dir.WritePng("modules/modulec9/userstuff/info.png", 8, 8, kBlue);
  ReadMenuFile(*rig.g, rig.p);
  const std::vector<std::pair<RowCase, uint32_t>> frames = {
      {{100, 100, 1}, kRed},
      {{240, 100, 0}, 0xFF000000u},
      {{100, 235, 100}, kGreen},
      {{600, 225, 29}, kBlue},
      {{700, 225, 0}, 0xFF000000u}};
  // Pointer moves are queued at frames 0 to 4 ahead of time, so the loop below sees exactly one
  // new position per frame.
  for (size_t f = 0; f < frames.size(); ++f)
    rig.p.MovePointerAt(static_cast<int>(f), frames[f].first.x,
                        frames[f].first.y);
  for (size_t f = 0; f < frames.size(); ++f) {
    SCOPED_TRACE(f);
    // Hovering never chooses a row, so every frame returns false and is presented.
    ASSERT_FALSE(RunScenarioMenuFrame(*rig.g, rig.p));
    // Pixel (24,264) lies in the preview area. It shows the hovered row's picture, and it is
    // opaque black whenever the pointer is on a border or outside every row.
    EXPECT_EQ(rig.p.LastFrame().Pixel(24, 264), frames[f].second);
  }
}

// View position 10,4 is set only to see that a menu frame puts it back to 0,0.
TEST(Menu, EscEndsTheProgramAndOtherKeysNeverReachTheGame) {
  MenuRig rig;
  rig.g->viewCol = 10;
  rig.g->viewRow = 4;
  rig.p.PressKeyAt(0, vk::kDown);
  rig.p.PressKeyAt(0, vk::kE);
  ASSERT_FALSE(RunScenarioMenuFrame(*rig.g, rig.p));
  // The menu frame consumes Down and E itself, so nothing is left for the game loop to act on
  // later.
  EXPECT_EQ(rig.p.ConsumeKeyPresses(vk::kDown), 0);
  EXPECT_EQ(rig.p.ConsumeKeyPresses(vk::kE), 0);
  EXPECT_EQ(rig.g->viewCol, 0);
  EXPECT_EQ(rig.g->viewRow, 0);
  // Esc in the next frame ends the program with ProgramEnded, not with a return value.
  rig.p.PressKeyAt(1, vk::kEsc);
  EXPECT_THROW(RunScenarioMenuFrame(*rig.g, rig.p), platform::ProgramEnded);
}

// The menu reads the left button only: right clicks on a row, then a left
// click on it, start the scenario with nothing aimed at on the map.
TEST(Menu, RightClicksLeaveNothingForTheMap) {
  MenuRig rig;
  GameState& g = *rig.g;
  // Button 2 is clicked three frames in a row on row 100 (y 237). The menu ignores these clicks,
  // and only the left click at frame 3 chooses.
  for (int frame = 0; frame < 3; ++frame) rig.p.ClickAt(frame, 100, 237, 2);
  rig.p.ClickAt(3, 100, 237);
  RunScenarioMenu(g, rig.p);
  ASSERT_EQ(g.menuChoice, 100);
  StartScenario(g, rig.p);
  // Four passes give any stale right-button state time to aim at a map cell. None may appear, and
  // the title banner still shows.
  for (int pass = 0; pass < 4; ++pass) RunMainLoopPass(g, rig.p);
  EXPECT_EQ(g.showTitleBanner, 1);
  EXPECT_FALSE(AnyTargetMark(g));
}

// Choices 1–9, 11–19 and 21–29 map to module1–9, moduleb1–b9 and modulec1–c9 under modules. Choice
// 100 maps to the top-level userstuff folder. All are relative paths with backslashes.
TEST(ScenarioFolder, EveryChoiceHasItsFolder) {
  EXPECT_EQ(ScenarioFolder(1), ".\\modules\\module1\\userstuff\\");
  EXPECT_EQ(ScenarioFolder(9), ".\\modules\\module9\\userstuff\\");
  EXPECT_EQ(ScenarioFolder(11), ".\\modules\\moduleb1\\userstuff\\");
  EXPECT_EQ(ScenarioFolder(19), ".\\modules\\moduleb9\\userstuff\\");
  EXPECT_EQ(ScenarioFolder(21), ".\\modules\\modulec1\\userstuff\\");
  EXPECT_EQ(ScenarioFolder(29), ".\\modules\\modulec9\\userstuff\\");
  EXPECT_EQ(ScenarioFolder(100), ".\\userstuff\\");
}

// ---- scenario start

struct ScenarioRig {
  ProgramFolder dir;
  HeadlessPlatform p{dir.root()};
  std::unique_ptr<GameState> g = NewGame();
  // Choice 1 makes StartScenario read its files from module 1's folder.
  ScenarioRig() { g->menuChoice = 1; }
  // The source game's battlefield bytes become savedata.dat, the file StartScenario loads as the
  // world.
  void WriteScenario(const GameState& source) const {
    dir.Write(std::string(kModule1) + "savedata.dat", BattlefieldBytes(source));
  }
};

// The game state is dirtied first so the test can show which fields StartScenario resets, which it
// loads from savedata.dat and which it leaves alone.
TEST(StartScenario, ReadsTheWorldResetsTheGameAndShowsStoredMarks) {
  ScenarioRig rig;
  auto file = NewGame();
  FillPattern(*file, 3);
  file->side = 1;
  file->worldMap(3, 4, slot::selectedMark) = 1;
  file->worldMap(5, 6, slot::targetMark) = 2;
  rig.WriteScenario(*file);

  GameState& g = *rig.g;
  g.side = 1;
  g.turnNumber = 7;
  g.viewCol = 20;
  g.viewRow = 10;
  g.editMode = 1;
  g.computerTurnActive = 1;
  g.shieldsOff = g.opFireOff = g.facingOff = 1;
  g.saveTimer = 3;
  // kept from the game before
  g.showHeroes = 1;
  g.empTimer1 = 50;
  g.lastEnemyUnits = 12;
  g.copyFromCol = 9;
  StartScenario(g, rig.p);

  EXPECT_EQ(g.worldMap.raw(), file->worldMap.raw());
  EXPECT_EQ(g.worldValues.raw(), file->worldValues.raw());
  EXPECT_EQ(g.side, 0);  // whatever the file holds
  EXPECT_EQ(g.turnNumber, 0);
  EXPECT_EQ(g.viewCol, 0);
  EXPECT_EQ(g.viewRow, 0);
  EXPECT_EQ(g.editMode, 0);
  EXPECT_EQ(g.computerTurnActive, 0);
  EXPECT_EQ(g.shieldsOff + g.opFireOff + g.facingOff, 0);
  // The save timer restarts at 2000 on every scenario start.
  EXPECT_EQ(g.saveTimer, 2000);
  EXPECT_EQ(g.showHeroes, 1);
  EXPECT_EQ(g.empTimer1, 50);
  EXPECT_EQ(g.lastEnemyUnits, 12);
  EXPECT_EQ(g.copyFromCol, 9);
  // The first window is the plain copy, marks included.
  EXPECT_EQ(g.viewMap(3, 4, slot::selectedMark), 1);
  EXPECT_EQ(g.viewMap(5, 6, slot::targetMark), 2);
  EXPECT_EQ(g.viewMap(47, 32, slot::unitId),
            file->worldMap(47, 32, slot::unitId));
  EXPECT_EQ(g.viewValues(10, 20, slot::strength),
            file->worldValues(10, 20, slot::strength));
  // The margin: four shields of 4, no marks.
  for (auto [c, r] : {std::pair{48, 0}, {50, 35}, {0, 33}}) {
    EXPECT_EQ(g.viewMap(c, r, slot::shieldTop), 4);
    EXPECT_EQ(g.viewMap(c, r, slot::selectedMark), 0);
  }
  EXPECT_EQ(g.msgLine1, "COMPUTER WAITS");
  EXPECT_EQ(g.msgLine2, "==============");
  EXPECT_EQ(g.msgLine3, "SHIELDS ON");
  EXPECT_EQ(g.msgLine4, "OPFIRE ON");
  EXPECT_EQ(g.msgLine5, "FACING ON");
}

// Expected values of the four option flags after StartScenario reads shield.txt, or nullopt for no
// file.
struct OptionCase {
  const char* name;
  std::optional<std::string> file;
  int shieldsOff, showDials, opFireOff, facingOff;
};

class OptionFile : public ::testing::TestWithParam<OptionCase> {};

// Line one drives shieldsOff and showDials, line two opFireOff and line three facingOff. A line
// turns its option off only when its last character, once carriage returns are gone, is a capital
// F. For example, "OFF\r" on line three ends in F and turns facing off, while "OFF " and "F\t" do
// not. A fourth line changes nothing.
TEST_P(OptionFile, LastCapitalFOfEachLineTurnsItsOptionOff) {
  const OptionCase& c = GetParam();
  ScenarioRig rig;
  if (c.file) rig.dir.Write(std::string(kModule1) + "shield.txt", *c.file);
  StartScenario(*rig.g, rig.p);
  const GameState& g = *rig.g;
  EXPECT_EQ(g.shieldsOff, c.shieldsOff);
  EXPECT_EQ(g.showDials, c.showDials);
  EXPECT_EQ(g.opFireOff, c.opFireOff);
  EXPECT_EQ(g.facingOff, c.facingOff);
  EXPECT_EQ(g.msgLine3, c.shieldsOff ? "SHIELDS OFF" : "SHIELDS ON");
  EXPECT_EQ(g.msgLine4, c.opFireOff ? "OPFIRE OFF" : "OPFIRE ON");
  EXPECT_EQ(g.msgLine5, c.facingOff ? "FACING OFF" : "FACING ON");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OptionFile,
    ::testing::Values(
        OptionCase{"Missing", std::nullopt, 0, 0, 0, 0},
        OptionCase{"AllOn", "SHIELDS ON\nOPFIRE ON\nFACING ON\n", 0, 0, 0, 0},
        OptionCase{"AllOff", "SHIELDS OFF\nOPFIRE OFF\nFACING OFF\n", 1, 1, 1,
                   1},
        OptionCase{"TrailingBlankOrSmallF", "OFF \nf\nF\t\n", 0, 0, 0, 0},
        OptionCase{"CrLfAndAFourthLine", "A\r\nB\r\nOFF\r\nF\r\n", 0, 0, 0, 1},
        OptionCase{"ShortFile", "\nF", 0, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// How savedata.dat is spoiled for the case, and the first message line StartScenario must show.
struct BadMapCase {
  const char* name;
  int kind;  // 0 missing, 1 one byte short, 2 a folder in its place
  const char* line1;
};

class ScenarioFile : public ::testing::TestWithParam<BadMapCase> {};

// A missing savedata.dat counts as no map and shows the normal COMPUTER WAITS. A short file or a
// folder in its place shows MAP NOT LOADED. In every case the previous world stays and the options
// are still read.
TEST_P(ScenarioFile, UnusableFileKeepsTheWorld) {
  const BadMapCase& c = GetParam();
  ScenarioRig rig;
  const std::string path = std::string(kModule1) + "savedata.dat";
  auto file = NewGame();
  FillPattern(*file, 11);
  if (c.kind == 1) {
    std::string bytes = BattlefieldBytes(*file);
    // Removing the last byte makes the file one byte shorter than the battlefield format, so
    // reading it must fail as a whole.
    bytes.pop_back();
    rig.dir.Write(path, bytes);
  } else if (c.kind == 2) {
    // A folder at the file's path exists but cannot be read as a file.
    fs::create_directories(rig.dir.Host(path));
  }
  FillPattern(*rig.g, 5);  // the previous game's world
  const auto before = rig.g->worldMap.raw();
  StartScenario(*rig.g, rig.p);
  EXPECT_EQ(rig.g->worldMap.raw(), before);
  EXPECT_EQ(rig.g->msgLine1, c.line1);
  EXPECT_EQ(rig.g->msgLine3, "SHIELDS ON");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScenarioFile,
    ::testing::Values(BadMapCase{"Missing", 0, "COMPUTER WAITS"},
                      BadMapCase{"Short", 1, "MAP NOT LOADED"},
                      BadMapCase{"Unreadable", 2, "MAP NOT LOADED"}),
    [](const auto& info) { return std::string(info.param.name); });

// A game folder (".\\modules\\module1\\userstuff\\") as a path in a
// ProgramFolder.
std::string HostFolder(std::string folder) {
  for (char& c : folder)
    if (c == '\\') c = '/';
  return folder.substr(2);
}

TEST(StartScenario, PicturesFarLargerThanTheScreenAllLoadAndShow) {
  // Each keeps what the screen can show of it: the previews and backdrop
  // the screen from where they are drawn, the grids their cells up to
  // their counts. Whole, the menu's 29 pictures alone would hold seven
  // times the budget.
  ScenarioRig rig;
  ProgramFolder& dir = rig.dir;
  // The colours carry no alpha, so pixel checks below OR in 0xFF000000 for an opaque pixel.
  constexpr uint32_t kGrey = 0x606060, kRed = 0xCC2020, kGreen = 0x20CC20;
  // One file of each size and colour, copied where it is used.
  auto put = [&](const std::string& rel, uint32_t w, uint32_t h,
                 uint32_t colour) {
    // Each size and colour pair is encoded once and then copied, so the 28 huge previews cost one
    // PNG encoding, not 28.
    const std::string made =
        dir.Host(std::to_string(w) + "x" + std::to_string(colour) + ".png");
    if (!std::filesystem::exists(made)) {
      ASSERT_TRUE(platform_test::WriteSolidPng(made, w, h, colour));
    }
    std::filesystem::create_directories(
        std::filesystem::path(dir.Host(rel)).parent_path());
    std::filesystem::copy_file(made, dir.Host(rel));
  };
  put("grafix/nfo.png", 8192, 2048, kGrey);
  // The 27 module choices each get a red preview in their own folder, and choice 100's preview is
  // the green one below.
  for (int choice : {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15,
                     16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29})
    put(HostFolder(ScenarioFolder(choice)) + "info.png", 8192, 2048, kRed);
  put("userstuff/info.png", 8192, 2048, kGreen);
  for (const char* name : {"board.PNG", "55x55chits.PNG", "55x55chits2.PNG",
                           "hextiles.PNG", "55x55ground.PNG"})
    put(std::string(kModule1) + name, 4096, 4096, kGrey);

  GameState& g = *rig.g;
  rig.p.OpenGraphicsWindow(1024, 768, 0, 60, 0);
  rig.p.SetBudget(50, 1000000);
  ::testing::internal::CaptureStderr();
  ReadMenuFile(g, rig.p);
  for (int h : g.imgScenarioPreview) EXPECT_NE(h, 0);
  EXPECT_NE(g.imgMenuBackdrop, 0);
  // Previews are drawn from (20,260), so on a 1024×768 window only 1004×508 of each can show. The
  // 27 module previews plus userstuff make 28 of those, and the backdrop adds one full screen.
  EXPECT_EQ(rig.p.PicturePixelsHeld(), 28u * 1004 * 508 + 1024 * 768);
  // Each shows to the screen's corner, over the backdrop.
  const std::vector<std::pair<RowCase, uint32_t>> frames = {
      {{100, 100, 1}, kRed}, {{100, 235, 100}, kGreen}, {{700, 225, 0}, kGrey}};
  for (size_t f = 0; f < frames.size(); ++f)
    rig.p.MovePointerAt(static_cast<int>(f), frames[f].first.x,
                        frames[f].first.y);
  for (size_t f = 0; f < frames.size(); ++f) {
    SCOPED_TRACE(f);
    // Each frame starts with no choice, so only the hover decides what is drawn.
    g.menuChoice = 0;
    ASSERT_FALSE(RunScenarioMenuFrame(g, rig.p));
    const platform::Canvas& c = rig.p.LastFrame();
    EXPECT_EQ(c.Pixel(20, 260), 0xFF000000u | frames[f].second);
    EXPECT_EQ(c.Pixel(1023, 767), 0xFF000000u | frames[f].second);
    // (19,259) is just outside the preview's corner and must show the grey backdrop.
    EXPECT_EQ(c.Pixel(19, 259), 0xFF000000u | kGrey);
  }

  // Pixels held by the menu's pictures, so the scenario's own pictures can be measured as the
  // difference.
  const uint64_t menu = rig.p.PicturePixelsHeld();
  g.menuChoice = 1;
  StartScenario(g, rig.p);
  for (int h :
       {g.imgBoard, g.imgChits, g.imgChitsSmall, g.imgHexTiles, g.imgGround})
    EXPECT_NE(h, 0);
  EXPECT_EQ(rig.p.ImageOf(g.imgChits)->frames.size(), 100u);
  EXPECT_EQ(rig.p.ImageOf(g.imgHexTiles)->frames.size(), 96u);
  // The board, then 74, 204, 51 and 74 cells to a row.
  EXPECT_EQ(rig.p.PicturePixelsHeld() - menu,
            1024u * 768 + 4070 * 110 + 2000 * 20 + 4080 * 128 + 4070 * 110);
  // Loading the oversized pictures must print nothing to stderr.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(StartScenario, LetsGoOfThePicturesItReplaces) {
  ScenarioRig rig;
  const std::string folder = kModule1;
  // The cell counts follow from the sizes: 550×550 of 55-pixel cells gives 10×10 = 100 chits, and
  // 960×512 gives 12×8 = 96 hex tiles.
  rig.dir.WritePng(folder + "board.PNG", 4, 4, 0xFF102030u);
  rig.dir.WritePng(folder + "55x55chits.PNG", 550, 550, 0xFF102030u);
  rig.dir.WritePng(folder + "55x55chits2.PNG", 200, 200, 0xFF102030u);
  rig.dir.WritePng(folder + "hextiles.PNG", 960, 512, 0xFF102030u);
  rig.dir.WritePng(folder + "55x55ground.PNG", 550, 550, 0xFF102030u);
  GameState& g = *rig.g;
  StartScenario(g, rig.p);
  const std::array<int, 5> first = {g.imgBoard, g.imgChits, g.imgChitsSmall,
                                    g.imgHexTiles, g.imgGround};
  for (int h : first) ASSERT_NE(rig.p.ImageOf(h), nullptr);
  EXPECT_EQ(rig.p.ImageOf(g.imgChits)->frames.size(), 100u);
  EXPECT_EQ(rig.p.ImageOf(g.imgHexTiles)->frames.size(), 96u);
  EXPECT_FALSE(rig.p.ImageOf(g.imgBoard)->smooth);

  // A second start loads all five pictures again. Every handle from the first start must then
  // resolve to nothing, and every new handle must resolve to an image.
  StartScenario(g, rig.p);
  const std::array<int, 5> second = {g.imgBoard, g.imgChits, g.imgChitsSmall,
                                     g.imgHexTiles, g.imgGround};
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(rig.p.ImageOf(first[i]), nullptr) << i;
    EXPECT_NE(rig.p.ImageOf(second[i]), nullptr) << i;
  }
}

}  // namespace
}  // namespace game::shell_test
