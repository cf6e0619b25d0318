// The whole program on the headless platform: the question, the menu, a
// scenario with SAVE and LOAD, Esc and Y back to the menu, a second game,
// and Esc in the menu to leave.
#include <string>

#include "tests/built_folders.h"
#include "tests/shell_fixture.h"

namespace game::shell_test {
namespace {

using platform::HeadlessPlatform;
namespace vk = platform::vk;

struct Session {
  int games = 0;
  int playFrames = 0;
  bool saved = false, loaded = false;
  bool menuLabelShown = false;
};

// Plays `gamesToPlay` games of module 1 and leaves; reacts to what the
// program shows, so no frame numbers are assumed.
Session PlayThrough(const std::string& folder, int gamesToPlay) {
  HeadlessPlatform p(folder);
  p.SetBudget(400, 200000000LL);
  auto g = NewGame();
  Session s;
  p.SetFrameHook([&](HeadlessPlatform& hp, int frame) {
    GameState& st = *g;
    if (hp.windowWidth() == 800) {
      hp.PressKey(vk::kN);
    } else if (st.menuChoice == 0) {
      if (hp.LastFrameHasText(st.menuLabels[0])) s.menuLabelShown = true;
      if (s.games < gamesToPlay)
        hp.ClickAt(frame, 100, 100);  // first row: module 1
      else
        hp.PressKey(vk::kEsc);
    } else if (st.escAnswer == 2) {
      hp.PressKey(vk::kY);
      ++s.games;
    } else if (st.escAnswer == 1) {  // playing (0: the question's last frame)
      ++s.playFrames;
      if (st.msgLine2 == "SAVEING") s.saved = true;
      if (st.msgLine2 == "LOADING") s.loaded = true;
      if (s.playFrames % 8 == 2) hp.ClickAt(frame, 1000, 720);  // SAVE
      if (s.playFrames % 8 == 4) hp.ClickAt(frame, 1000, 750);  // LOAD
      if (s.playFrames % 8 == 7) hp.PressKey(vk::kEsc);
    }
  });
  EXPECT_THROW(RunGame(*g, p), platform::ProgramEnded);
  EXPECT_EQ(g->menuChoice, 0);
  EXPECT_FALSE(p.fullScreen());
  return s;
}

TEST(Program, MenuGameSaveLoadQuitAndLeave) {
  ProgramFolder dir;
  dir.Write("modules/menu.txt", "First Battle\nSecond\n");
  auto world = NewGame();
  FillPattern(*world, 2);
  dir.Write(std::string(kModule1) + "savedata.dat", BattlefieldBytes(*world));
  const Session s = PlayThrough(dir.root(), 2);
  EXPECT_EQ(s.games, 2);
  EXPECT_TRUE(s.menuLabelShown);
  EXPECT_TRUE(s.saved);
  EXPECT_TRUE(s.loaded);
  EXPECT_EQ(dir.Read(std::string(kModule1) + "save.dat").size(), 4293700u);
}

// The same on a copy of the generated program folder, when it is built.
TEST(Program, PlaysTheGeneratedScenarios) {
  const fs::path built = test::BuiltFolder(test::kMainProgram);
  if (!fs::exists(built / "grafix" / "pointer.png") ||
      !fs::exists(built / "modules" / "menu.txt") ||
      !fs::exists(built / kModule1 / "savedata.dat"))
    GTEST_SKIP() << "no generated artwork in " << built;
  ProgramFolder dir;
  const auto opts =
      fs::copy_options::recursive | fs::copy_options::overwrite_existing;
  fs::copy(built / "grafix", dir.Host("grafix"), opts);
  fs::copy(built / "modules" / "menu.txt", dir.Host("modules/menu.txt"), opts);
  fs::copy(built / kModule1, dir.Host(kModule1), opts);
  fs::remove(dir.Host(std::string(kModule1) + "save.dat"));
  const Session s = PlayThrough(dir.root(), 1);
  EXPECT_EQ(s.games, 1);
  EXPECT_TRUE(s.saved);
  EXPECT_TRUE(s.loaded);
}

}  // namespace
}  // namespace game::shell_test
