// Whatever stands at the paths the game reads: a pipe, socket or device
// reads as a missing file and never blocks; a huge file or a long line
// costs no more than the game uses of it.
#include <string>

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

}  // namespace
}  // namespace game::shell_test
