// Each program as a whole on the headless platform under seeded random
// input: every key the game reads, moves, clicks, right clicks and drags
// over the whole frame, the quit questions answered N with now and then a Y
// back to the menu, and the scenarios of the menu. Each run ends with a
// SAVE checked byte for byte against the tables and a LOAD checked against
// what was saved.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "tests/built_folders.h"
#include "tests/shell_fixture.h"

namespace game::shell_test {
namespace {

using platform::HeadlessPlatform;
namespace vk = platform::vk;

// Frames of random play before the closing SAVE and LOAD.
constexpr int kRandomFrames = 2000;
// The computer's turn replays its moves window by window, up to a couple
// of minutes at 60 frames a second on the large maps (about 5,000 frames
// on the generated ones).
constexpr int kComputerTurnFrameLimit = 10000;
// Enough for a computer turn begun at the last random frame, the way back
// to play, the SAVE, the LOAD and the way out.
constexpr int kClosingFrames = kComputerTurnFrameLimit + 1000;
// The busiest frames here poll some ten thousand times; opportunity fire
// over the widest box a file can ask for, about three million.
constexpr long long kPollsPerFrameLimit = 10'000'000;

// The keys the game reads, but for the quit question's Esc and Y, which
// the run presses on purpose.
constexpr int kKeys[] = {vk::kEnter, vk::kSpace, vk::kLeft, vk::kUp, vk::kRight,
                         vk::kDown,  vk::k1,     vk::k2,    vk::k3,  vk::k4,
                         vk::k5,     vk::k6,     vk::kC,    vk::kE,  vk::kF,
                         vk::kG,     vk::kM,     vk::kN,    vk::kQ,  vk::kR,
                         vk::kW,     vk::kX,     vk::kZ};

// The program's built folder, linked file by file, so that saved games
// land in the test's own folder. False when the build made none.
bool LinkGeneratedFolder(const char* program, const ProgramFolder& dir) {
  const fs::path built = test::BuiltFolder(program);
  if (!fs::exists(built / "grafix" / "pointer.png") ||
      !fs::exists(built / "modules" / "menu.txt"))
    return false;
  fs::remove(dir.Host("grafix"));
  fs::create_directory_symlink(built / "grafix", dir.Host("grafix"));
  for (const char* top : {"modules", "userstuff"}) {
    for (const auto& e : fs::recursive_directory_iterator(built / top)) {
      if (!e.is_regular_file() || e.path().filename() == "save.dat") continue;
      const fs::path to = dir.Host(fs::relative(e.path(), built).string());
      fs::create_directories(to.parent_path());
      fs::create_symlink(e.path(), to);
    }
  }
  return true;
}

// The battlefield as a LOAD leaves it: the saved tables without the marks
// of the world map, and side 0 to move.
std::string AsLoaded(std::string saved) {
  for (int x = 0; x < kWorldCols; ++x)
    for (int y = 0; y < kWorldRows; ++y)
      for (int k : {slot::selectedMark, slot::targetMark})
        PutInt32(saved, BattlefieldOffset(0, x, y, k), 0);
  PutInt32(saved, kBattlefieldBytes - 4, 0);
  return saved;
}

struct SoakResult {
  int frames = 0;
  int games = 0;
  int turnsEnded = 0;
  int computerTurns = 0;
  int longestComputerTurn = 0;
  int questions = 0, yes = 0;
  bool saved = false, loaded = false;
};

class Soak {
 public:
  Soak(const Edition& edition, uint32_t seed)
      : g_(std::make_unique<GameState>(edition)), rng_(seed) {}

  SoakResult Run(const std::string& folder) {
    HeadlessPlatform p(folder);
    p.SetBudget(kRandomFrames + kClosingFrames, 1LL << 62);
    p.SetPollsPerFrameLimit(kPollsPerFrameLimit);
    p.SetFrameHook(
        [this](HeadlessPlatform& h, int frame) { OnFrame(h, frame); });
    try {
      RunGame(*g_, p);
    } catch (const platform::ProgramEnded&) {
    } catch (const std::exception& e) {
      ADD_FAILURE() << "at frame " << p.FramesPresented() << ": " << e.what();
    }
    result_.frames = p.FramesPresented();
    return result_;
  }

 private:
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Roll(100) < percent; }

  void OnFrame(HeadlessPlatform& h, int frame) {
    const GameState& g = *g_;
    CountComputerTurn(g);
    if (g.turnNumber > lastTurn_) ++result_.turnsEnded;
    lastTurn_ = g.turnNumber;
    if (h.windowWidth() == 800) {  // the screen-mode question
      h.PressKey(Chance(20) ? vk::kY : vk::kN);
    } else if (g.menuChoice == 0) {
      Menu(h, frame);
    } else if (g.escAnswer == 2) {
      AnswerQuitQuestion(h, g);
    } else if (frame < kRandomFrames) {
      RandomPlay(h, frame);
    } else {
      Close(h, frame, g);
    }
  }

  void CountComputerTurn(const GameState& g) {
    if (g.computerTurnActive == 0) {
      turnFrames_ = 0;
      return;
    }
    if (turnFrames_++ == 0) ++result_.computerTurns;
    result_.longestComputerTurn =
        std::max(result_.longestComputerTurn, turnFrames_);
    if (turnFrames_ > kComputerTurnFrameLimit)
      throw platform::HeadlessBudgetExceeded("a computer turn did not end");
  }

  void Menu(HeadlessPlatform& h, int frame) {
    if (closing_ == Closing::kLeave) {
      h.PressKey(vk::kEsc);
      return;
    }
    if (frame < kRandomFrames && !Chance(10)) {
      h.SetPointer(Roll(1024), Roll(768));
      return;
    }
    // A row of one of the three columns, or the working scenario's row.
    const int col = frame < kRandomFrames ? Roll(3) : 0;
    const int row = 1 + Roll(col == 0 ? 10 : 9);
    h.ClickAt(frame, 140 + 200 * col, 87 + 15 * row);
    ++result_.games;
  }

  void AnswerQuitQuestion(HeadlessPlatform& h, const GameState& g) {
    // Yes ends the program in the computer's turn, and in opportunity fire,
    // which shows its attack with the fire line on. Only the main loop's
    // own question may be answered yes.
    const bool mainLoops =
        g.computerTurnActive == 0 &&
        !(g.edition.reactiveFireWatchesEsc && g.showFireLine == 1);
    const bool yes = closing_ == Closing::kQuit ||
                     (closing_ == Closing::kNone && mainLoops && Chance(25));
    h.PressKey(yes ? vk::kY : vk::kN);
    ++result_.questions;
    result_.yes += yes;
    if (closing_ == Closing::kQuit) closing_ = Closing::kLeave;
  }

  void RandomPlay(HeadlessPlatform& h, int frame) {
    if (Chance(15)) h.PressKey(kKeys[Roll(std::size(kKeys))]);
    // A key held down: its auto-repeats, which only the arrows act on.
    if (Chance(5)) h.RepeatKey(kKeys[Roll(std::size(kKeys))], 1 + Roll(4));
    if (Chance(1)) h.PressKey(vk::kEsc);
    if (frame < dragEnds_) return;
    if (Chance(30)) h.SetPointer(Roll(1024), Roll(768));
    if (Chance(8)) {
      const auto [x, y] = RandomSpot();
      h.ClickAt(frame, x, y, Chance(60) ? 1 : 2);
    } else if (Chance(1)) {
      const auto [x1, y1] = RandomSpot();
      const auto [x2, y2] = RandomSpot();
      const int button = Chance(60) ? 1 : 2, length = 1 + Roll(20);
      h.MovePointerAt(frame, x1, y1);
      h.PressButtonAt(frame, button);
      h.MovePointerAt(frame + length, x2, y2);
      h.ReleaseButtonAt(frame + length + 1, button);
      dragEnds_ = frame + length + 2;
    }
  }

  // Anywhere, on the hexes, on the panel, or on the toolbar's buttons
  // (rocket, map, SAVE, LOAD, END TURN and their neighbours).
  std::pair<int, int> RandomSpot() {
    switch (Roll(4)) {
      case 0: return {Roll(1024), Roll(768)};
      case 1: return {20 + Roll(970), 20 + Roll(670)};
      case 2: return {640 + Roll(384), 560 + Roll(208)};
      default: return {929 + Roll(94), 585 + Roll(181)};
    }
  }

  // Back to play, SAVE, LOAD, then Esc and Y to the menu and Esc to leave.
  void Close(HeadlessPlatform& h, int frame, const GameState& g) {
    if (g.computerTurnActive == 1) {
      if (frame % 5 == 0) h.PressKey(vk::kEnter);  // through the pauses
      return;
    }
    // Only a SAVE sets its timer to 0, and only a LOAD that read the file
    // its own; a pending move may overwrite their panel lines.
    if (closing_ == Closing::kNone && g.saveTimer == 0) {
      const std::string saved = BattlefieldBytes(g);
      EXPECT_TRUE(SavedFile(h) == saved)
          << "the saved file differs from the tables";
      expected_ = AsLoaded(saved);
      result_.saved = true;
      closing_ = Closing::kLoad;
    } else if (closing_ == Closing::kLoad && g.loadTimer == 0) {
      EXPECT_TRUE(BattlefieldBytes(g) == expected_)
          << "the loaded tables differ from what was saved";
      result_.loaded = true;
      closing_ = Closing::kQuit;
    }
    if (frame % 4 != 0) return;
    // A dial page or the jump map may still be open: Enter leaves the one,
    // a click the other.
    if (frame % 8 == 0) {
      h.PressKey(vk::kEnter);
    } else if (closing_ == Closing::kNone) {
      h.ClickAt(frame, 1000, 720);  // SAVE
    } else if (closing_ == Closing::kLoad) {
      h.ClickAt(frame, 1000, 750);  // LOAD
    } else if (closing_ == Closing::kQuit) {
      h.PressKey(vk::kEsc);
    }
  }

  std::string SavedFile(const HeadlessPlatform& h) const {
    const std::string path =
        h.ResolvePath(ScenarioFolder(g_->menuChoice) + "save.dat");
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in),
            std::istreambuf_iterator<char>()};
  }

  enum class Closing { kNone, kLoad, kQuit, kLeave };

  std::unique_ptr<GameState> g_;
  std::mt19937 rng_;
  SoakResult result_;
  Closing closing_ = Closing::kNone;
  std::string expected_;
  int dragEnds_ = 0;
  int turnFrames_ = 0;
  int lastTurn_ = 0;
};

void SoakProgram(const char* program, const Edition& edition, uint32_t seed) {
  ProgramFolder dir;
  if (!LinkGeneratedFolder(program, dir))
    GTEST_SKIP() << "no generated program folder";
  const SoakResult r = Soak(edition, seed).Run(dir.root());
  EXPECT_TRUE(r.saved);
  EXPECT_TRUE(r.loaded);
  std::printf(
      "soak: %d frames, %d games, %d turns ended, %d computer turns (longest "
      "%d frames), %d quit questions (%d yes)\n",
      r.frames, r.games, r.turnsEnded, r.computerTurns, r.longestComputerTurn,
      r.questions, r.yes);
}

TEST(Soak, MainProgram) { SoakProgram(test::kMainProgram, MainEdition(), 1); }
TEST(Soak, TwoPlayerProgram) {
  SoakProgram(test::kSoloProgram, SoloEdition(), 2);
}
TEST(Soak, SingleScreenProgram) {
  SoakProgram(test::kCompactProgram, CompactEdition(), 3);
}

}  // namespace
}  // namespace game::shell_test
