// The two-player and single-screen programs as a whole, on a copy of the
// generated program folder: the question, the menu, a game with END TURN,
// Esc and Y back to the menu, and Esc to leave.
#include <array>
#include <string>

#include "tests/built_folders.h"
#include "tests/shell_fixture.h"

namespace game::shell_test {
namespace {

using platform::HeadlessPlatform;
namespace vk = platform::vk;

// A copy of the program's built folder with scenario 1, or nothing when
// the build has not generated it.
bool CopyGeneratedFolder(const char* program, const ProgramFolder& dir) {
  // Checks for one picture, the menu and scenario 1's savedata.dat; if any of them is missing, the
  // test skips rather than fails.
  const fs::path built = test::BuiltFolder(program);
  if (!fs::exists(built / "grafix" / "12c.png") ||
      !fs::exists(built / "modules" / "menu.txt") ||
      !fs::exists(built / kModule1 / "savedata.dat"))
    return false;
  const auto opts =
      fs::copy_options::recursive | fs::copy_options::overwrite_existing;
  fs::copy(built / "grafix", dir.Host("grafix"), opts);
  fs::copy(built / "modules" / "menu.txt", dir.Host("modules/menu.txt"), opts);
  fs::copy(built / kModule1, dir.Host(kModule1), opts);
  // Deletes any save.dat copied in with the module, so the test folder holds only what the other
  // copies brought in.
  fs::remove(dir.Host(std::string(kModule1) + "save.dat"));
  return true;
}

constexpr int kEndTurnX = 950, kEndTurnY = 750;

TEST(SoloProgram, EndTurnHandsTheBoardToSideBWithoutAComputerTurn) {
  ProgramFolder dir;
  if (!CopyGeneratedFolder(test::kSoloProgram, dir))
    GTEST_SKIP() << "no generated program folder";
  HeadlessPlatform p(dir.root());
  p.SetBudget(300, 400000000LL);
  auto g = std::make_unique<GameState>(SoloEdition());
  bool soloLine = false, empLine = false, sideBShown = false;
  bool computerTurn = false, escPressed = false;
  int games = 0, gameFrames = 0, letterOfSecondGame = -1;
  p.SetFrameHook([&](HeadlessPlatform& h, int frame) {
    GameState& st = *g;
    // A window 800 pixels wide is treated as the opening question; the hook records its text lines
    // and answers N.
    if (h.windowWidth() == 800) {
      soloLine |= h.LastFrameHasText("   THIS VERSION IS A SOLO GAME");
      empLine |= h.LastFrameHasText("YOU CAN USE EMP BOMB IN THIS VERSION");
      h.PressKey(vk::kN);
    } else if (st.menuChoice == 0) {
      if (games < 2)
        h.ClickAt(frame, 100, 100);  // scenario 1
      else
        h.PressKey(vk::kEsc);
    } else if (st.escAnswer == 2) {
      h.PressKey(vk::kY);
      ++games;
      gameFrames = 0;
      escPressed = false;
    } else if (st.escAnswer == 1) {
      ++gameFrames;
      // Any frame with a side other than 0, or with a computer turn active, marks a computer turn,
      // which this program must never show.
      if (st.side != 0 || st.computerTurnActive != 0) computerTurn = true;
      if (games == 0) {
        // END TURN is clicked on the third frame of the first game; Esc waits until SIDE B is both
        // in msgLine4 and drawn on screen.
        if (gameFrames == 3) h.ClickAt(frame, kEndTurnX, kEndTurnY);
        if (st.msgLine4 == "SIDE B" && h.LastFrameHasText("SIDE") &&
            h.LastFrameHasText("B"))
          sideBShown = true;
        if (gameFrames >= 3 && sideBShown && !escPressed) {
          h.PressKey(vk::kEsc);
          escPressed = true;
        }
      } else if (!escPressed) {
        // The second game only records which side is active, then leaves straight away.
        letterOfSecondGame = st.activeSideAB;
        h.PressKey(vk::kEsc);
        escPressed = true;
      }
    }
  });
  EXPECT_THROW(RunGame(*g, p), platform::ProgramEnded);
  EXPECT_TRUE(soloLine);
  EXPECT_FALSE(empLine);
  EXPECT_EQ(games, 2);
  EXPECT_TRUE(sideBShown);
  EXPECT_FALSE(computerTurn);
  EXPECT_EQ(g->turnNumber, 0);
  EXPECT_EQ(letterOfSecondGame, 0) << "a new scenario starts with side A";
  // The computer's waiting pictures are never loaded, though they exist.
  for (int handle : g->imgThink) EXPECT_EQ(handle, 0);
  EXPECT_EQ(g->imgMessageBack2, 0);
  EXPECT_NE(g->imgMessageBack, 0);
}

TEST(CompactProgram, PlaysTheFirstWindowThroughTheComputersTurn) {
  ProgramFolder dir;
  if (!CopyGeneratedFolder(test::kCompactProgram, dir))
    GTEST_SKIP() << "no generated program folder";
  HeadlessPlatform p(dir.root());
  // A jump map would run its own frames until the budget ends the run.
  p.SetBudget(30000, 4000000000LL);
  auto g = std::make_unique<GameState>(CompactEdition());
  bool compactLine = false, computerTurn = false, handedBack = false;
  bool originMoved = false, escPressed = false;
  int games = 0, gameFrames = 0;
  p.SetFrameHook([&](HeadlessPlatform& h, int frame) {
    GameState& st = *g;
    if (h.windowWidth() == 800) {
      compactLine |=
          h.LastFrameHasText("THIS VERSION HAS SINGLE SCREEN MAPS! ");
      h.PressKey(vk::kN);
    } else if (st.menuChoice == 0) {
      if (games < 1)
        h.ClickAt(frame, 100, 100);
      else
        h.PressKey(vk::kEsc);
    } else if (st.escAnswer == 2) {
      h.PressKey(vk::kY);
      ++games;
    } else if (st.escAnswer == 1) {
      ++gameFrames;
      if (st.computerTurnActive == 1) {
        computerTurn = true;
        // During the computer turn the hook returns early, pressing Enter every 40 frames so that
        // shots do not hold up the turn.
        if (frame % 40 == 0) h.PressKey(vk::kEnter);  // no pause after shots
        return;
      }
      if (st.viewCol != 0 || st.viewRow != 0) originMoved = true;
      if (gameFrames == 2)
        for (int key : {vk::kRight, vk::kDown, vk::kM}) h.PressKey(key);
      if (gameFrames == 4) h.ClickAt(frame, kEndTurnX, kEndTurnY);
      // The turn counts as handed back only after a computer turn has been seen, side is 0 again
      // and YOUR TURN is showing.
      if (computerTurn && st.side == 0 && st.msgLine4 == "YOUR TURN")
        handedBack = true;
      if (handedBack && !escPressed) {
        h.PressKey(vk::kEsc);
        escPressed = true;
      }
    }
  });
  EXPECT_THROW(RunGame(*g, p), platform::ProgramEnded);
  EXPECT_TRUE(compactLine);
  EXPECT_EQ(games, 1);
  EXPECT_TRUE(computerTurn);
  EXPECT_TRUE(handedBack);
  EXPECT_FALSE(originMoved);
  EXPECT_EQ(g->thinkFrame, 1);
}

}  // namespace
}  // namespace game::shell_test
