// Whatever stands at the paths the game reads: a pipe, socket or device
// reads as a missing file and never blocks; a huge file or a long line
// costs no more than the game uses of it, and a long line reads as a short
// one that draws the same label and ends in the same character.
#include <array>
#include <string>
#include <vector>

#include "tests/platform_test_util.h"
#include "tests/shell_fixture.h"

namespace game::shell_test {
namespace {

using platform::HeadlessPlatform;
using platform_test::Special;

const std::string kScenario = std::string(kModule1) + "savedata.dat";
const std::string kSaved = std::string(kModule1) + "save.dat";

void PressLoad(GameState& g, HeadlessPlatform& p) {
  p.SetPointer(1000, 750);
  p.ReleaseOnNextWait(1);
  HandleLoadButton(g, p);
}

TEST(HostileFiles, PipesSocketsAndDevicesReadAsMissingFiles) {
  platform_test::HangGuard guard(60);
  for (Special kind : platform_test::kSpecials) {
    SCOPED_TRACE(platform_test::SpecialName(kind));
    ProgramFolder dir;
    for (const std::string& path :
         {std::string("modules/menu.txt"), std::string("grafix/nfo.png"),
          std::string(kModule1) + "info.png",
          std::string(kModule1) + "board.PNG",
          std::string(kModule1) + "shield.txt", kScenario, kSaved})
      ASSERT_TRUE(platform_test::MakeSpecial(dir.Host(path), kind)) << path;
    HeadlessPlatform p(dir.root());
    p.SetBudget(10, 10000000);
    auto g = NewGame();

    ReadMenuFile(*g, p);
    EXPECT_EQ(g->menuLabels[0], "0");
    EXPECT_EQ(g->menuLabels[9], "0");
    EXPECT_EQ(g->imgMenuBackdrop, 0);
    EXPECT_EQ(g->imgScenarioPreview[0], 0);

    g->menuChoice = 1;
    FillPattern(*g, 3);  // the previous game's world stays
    const auto world = g->worldMap.raw();
    StartScenario(*g, p);
    EXPECT_EQ(g->imgBoard, 0);
    EXPECT_EQ(g->worldMap.raw(), world);
    EXPECT_EQ(g->msgLine1, "COMPUTER WAITS");
    EXPECT_EQ(g->msgLine3, "SHIELDS ON");

    PressLoad(*g, p);
    EXPECT_EQ(g->msgLine2, "NO SAVED GAME");
    EXPECT_EQ(g->worldMap.raw(), world);
  }
}

TEST(HostileFiles, HugeFilesAreReadNoFurtherThanTheGameUses) {
  ProgramFolder dir;
  // Battlefields claiming 30 GiB, none of it on the disk: what lies past
  // the battlefield's 4,293,700 bytes is a tail nobody reads.
  auto scenario = NewGame();
  FillPattern(*scenario, 21);
  auto saved = NewGame();
  FillPattern(*saved, 22);
  ASSERT_TRUE(platform_test::MakeSparse(
      dir.Host(kScenario), BattlefieldBytes(*scenario), 30LL << 30));
  ASSERT_TRUE(platform_test::MakeSparse(dir.Host(kSaved),
                                        BattlefieldBytes(*saved), 30LL << 30));
  // One 50 MiB line: each label keeps its first characters.
  dir.Write("modules/menu.txt", std::string(50 << 20, 'm'));
  HeadlessPlatform p(dir.root());
  p.SetBudget(10, 10000000);
  auto g = NewGame();

  ReadMenuFile(*g, p);
  for (const std::string& label : g->menuLabels)
    EXPECT_EQ(label, std::string(platform::kMaxLineChars, 'm'));

  g->menuChoice = 1;
  StartScenario(*g, p);
  EXPECT_EQ(g->msgLine1, "COMPUTER WAITS");
  EXPECT_EQ(g->worldValues.raw(), scenario->worldValues.raw());

  PressLoad(*g, p);
  EXPECT_EQ(g->msgLine2, "LOADING");
  EXPECT_EQ(g->worldValues.raw(), saved->worldValues.raw());
}

struct LongLine {
  const char* name;
  std::string line;
  std::string shortForm;  // at most 1024 characters, read as it stands
  int off;                // whether its last character is "F"
};

// The menu labels and the option file's three options that `line` gives
// as every line of both files, and the menu frame those labels draw.
struct ReadAs {
  std::array<std::string, 10> labels;
  std::vector<uint32_t> frame;
  std::array<int, 4> options;  // shields, dials, reactive fire, facing
};

ReadAs ReadLineAsMenuAndOptions(const std::string& line) {
  ProgramFolder dir;
  dir.Write("modules/menu.txt", line + "\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  dir.Write(std::string(kModule1) + "shield.txt",
            line + "\n" + line + "\n" + line + "\n");
  HeadlessPlatform p(dir.root());
  p.OpenGraphicsWindow(1024, 768, 0, 60, 0);
  p.SetBudget(10, 10000000);
  p.SetPointer(700, 700);  // in no row
  auto g = NewGame();
  ReadMenuFile(*g, p);
  EXPECT_FALSE(RunScenarioMenuFrame(*g, p));
  g->menuChoice = 1;
  ReadOptionFile(*g, p);
  return {g->menuLabels,
          p.LastFrame().pixels(),
          {g->shieldsOff, g->showDials, g->opFireOff, g->facingOff}};
}

TEST(HostileFiles, ALongLineReadsAsItsShortForm) {
  const std::string blanks(1100, ' '), high(1100, '\x80');
  const std::vector<LongLine> cases = {
      {"blanks then SHIELDS OFF", blanks + "SHIELDS OFF",
       std::string(1023, ' ') + "F", 1},
      {"bytes the font skips, then ALPHA", high + "ALPHA", "ALPHA", 0},
      {"control bytes inside the text",
       "SHIELDS" + std::string(3000, '\x01') + " OFF", "SHIELDS OFF", 1},
      {"one character too many", std::string(1024, 'b') + "F",
       std::string(1023, 'b') + "F", 1},
      {"a last character the font skips", std::string(2000, 'a') + "F\xE9",
       std::string(1023, 'a') + "\xE9", 0},
      {"carriage returns take no place", std::string(1100, '\r') + "OFF", "OFF",
       1},
      {"70,000 characters", std::string(70000, 'm'), std::string(1024, 'm'), 0},
  };
  for (const LongLine& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadAs got = ReadLineAsMenuAndOptions(c.line);
    const ReadAs want = ReadLineAsMenuAndOptions(c.shortForm);
    EXPECT_EQ(want.labels[0], c.shortForm);
    for (int n = 2; n <= 10; ++n)
      EXPECT_EQ(got.labels[n - 1], std::to_string(n));
    EXPECT_TRUE(got.frame == want.frame) << "the labels draw differently";
    EXPECT_EQ(got.options, want.options);
    EXPECT_EQ(got.options, (std::array{c.off, c.off, c.off, c.off}));
  }
}

}  // namespace
}  // namespace game::shell_test
