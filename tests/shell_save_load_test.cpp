// SAVE and LOAD: the file byte for byte, the game after a load, and a
// failed save or an unusable saved game that must cost the player nothing.
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "editions/editions.h"
#include "platform/test_random.h"
#include "tests/border_points.h"
#include "tests/platform_test_util.h"
#include "tests/shell_fixture.h"

namespace game::shell_test {
namespace {

using platform::HeadlessPlatform;
namespace vk = platform::vk;

const std::string kSavePath = std::string(kModule1) + "save.dat";

struct SaveRig {
  ProgramFolder dir;
  HeadlessPlatform p{dir.root()};
  std::unique_ptr<GameState> g;
  explicit SaveRig(const Edition& edition = MainEdition())
      : g(std::make_unique<GameState>(edition)) {
    p.SetBudget(10, 10000000);
    auto file = NewGame();
    FillPattern(*file, 1);
    dir.Write(std::string(kModule1) + "savedata.dat", BattlefieldBytes(*file));
    g->menuChoice = 1;
    StartScenario(*g, p);
  }
  void Click(int x, int y) {
    p.SetPointer(x, y);
    p.ReleaseOnNextWait(1);
  }
  void PressSave() {
    Click(1000, 720);
    HandleSaveButton(*g, p);
  }
  void PressLoad() {
    Click(1000, 750);
    HandleLoadButton(*g, p);
  }
  void PressEndTurn() {
    Click(950, 750);
    HandleEndTurnButton(*g, p);
  }
};

// SAVE, LOAD and END TURN take a left press strictly inside their
// regions: one pixel in from each border acts, the border does not.
TEST(SaveLoad, ButtonsActOnlyStrictlyInsideTheirRegions) {
  enum Which { kSave, kLoad, kEndTurn };
  const struct {
    const char* name;
    Which which;
    int x1, y1, x2, y2;
  } buttons[] = {{"save", kSave, 977, 705, 1022, 735},
                 {"load", kLoad, 977, 736, 1022, 765},
                 {"end turn", kEndTurn, 929, 736, 974, 765}};
  for (const auto& b : buttons) {
    SaveRig rig;
    GameState& g = *rig.g;
    for (const auto& t : test::BorderPoints(b.x1, b.y1, b.x2, b.y2)) {
      SCOPED_TRACE(::testing::Message()
                   << b.name << " at " << t.x << "," << t.y);
      g.saveTimer = 100;
      g.msgLine1.clear();
      g.side = 0;
      const int turn = g.turnNumber;
      rig.Click(t.x, t.y);
      switch (b.which) {
        case kSave: HandleSaveButton(g, rig.p); break;
        case kLoad: HandleLoadButton(g, rig.p); break;
        case kEndTurn: HandleEndTurnButton(g, rig.p); break;
      }
      EXPECT_EQ(rig.p.MouseButtonHeld(1), t.inside ? 0 : 1);
      rig.p.HoldButton(1, false);
      const bool acted = b.which == kSave   ? g.saveTimer == 0
                         : b.which == kLoad ? g.msgLine1 == "GAME SAVE"
                                            : g.turnNumber == turn + 1;
      EXPECT_EQ(acted, t.inside);
    }
  }
}

TEST(SaveLoad, SaveWritesTheWorldWithTheViewAndLoadBringsItBack) {
  SaveRig rig;
  GameState& g = *rig.g;
  // Play moved the window and changed the view; a unit is selected.
  g.viewCol = 20;
  g.viewRow = 10;
  LoadWindow(g);
  g.viewMap(0, 0, slot::unitId) = 42;
  g.viewValues(47, 32, slot::strength) = -7;
  g.viewMap(1, 2, slot::selectedMark) = 1;
  g.worldMap(150, 105, slot::targetMark) = 2;
  g.worldMap(151, 106, slot::spare32) = 123456789;
  g.side = 1;
  g.saveTimer = 100;
  rig.PressSave();

  EXPECT_EQ(g.saveTimer, 0);
  EXPECT_EQ(g.msgLine1, "GAME SAVE");
  EXPECT_EQ(g.msgLine2, "SAVEING");
  EXPECT_FALSE(rig.dir.Exists(kSavePath + ".tmp"));
  const std::string bytes = rig.dir.Read(kSavePath);
  ASSERT_EQ(bytes.size(), 4293700u);
  EXPECT_EQ(GetInt32(bytes, BattlefieldOffset(0, 20, 10, slot::unitId)), 42);
  EXPECT_EQ(GetInt32(bytes, BattlefieldOffset(1, 67, 42, slot::strength)), -7);
  EXPECT_EQ(GetInt32(bytes, BattlefieldOffset(0, 151, 106, slot::spare32)),
            123456789);
  EXPECT_EQ(GetInt32(bytes, 4293696), 1);
  EXPECT_EQ(bytes, BattlefieldBytes(g));
  const auto savedMap = g.worldMap.raw();
  const auto savedValues = g.worldValues.raw();

  // Then the game goes on and the player loads.
  FillPattern(g, 99);
  g.viewCol = 30;
  g.turnNumber = 4;
  g.orderMode = 2;
  g.editMode = 1;
  g.shieldsOff = 1;
  g.opFireOff = 1;
  g.facingOff = 1;
  g.computerTurnActive = 1;
  rig.PressLoad();

  EXPECT_EQ(g.msgLine2, "LOADING");
  EXPECT_EQ(g.side, 0);
  EXPECT_EQ(g.turnNumber, 0);
  EXPECT_EQ(g.orderMode, 0);
  EXPECT_EQ(g.editMode, 0);
  EXPECT_EQ(g.viewCol, 0);
  EXPECT_EQ(g.viewRow, 0);
  EXPECT_EQ(g.shieldsOff + g.opFireOff + g.facingOff + g.computerTurnActive, 4);
  EXPECT_EQ(g.worldMap(21, 12, slot::selectedMark), 0);
  EXPECT_EQ(g.worldMap(150, 105, slot::targetMark), 0);
  // Apart from the cleared marks, the world is the one saved.
  auto expectedMap = savedMap;
  expectedMap[BattlefieldOffset(0, 21, 12, slot::selectedMark) / 4] = 0;
  expectedMap[BattlefieldOffset(0, 150, 105, slot::targetMark) / 4] = 0;
  EXPECT_EQ(g.worldMap.raw(), expectedMap);
  EXPECT_EQ(g.worldValues.raw(), savedValues);
  EXPECT_EQ(g.viewMap(20, 10, slot::unitId), 42);
  EXPECT_EQ(g.viewMap(21, 12, slot::selectedMark), 0);
}

// Marks in the saved file on the world's last column and row and inside the
// window the load shows: none is left on the world or in the view.
TEST(SaveLoad, LoadClearsEveryMarkOfTheWorldAndTheWindow) {
  SaveRig rig;
  GameState& g = *rig.g;
  auto file = NewGame();
  for (auto [x, y] :
       {std::pair{151, 50}, {70, 106}, {151, 106}, {0, 0}, {5, 5}, {47, 32}}) {
    file->worldMap(x, y, slot::selectedMark) = 1;
    file->worldMap(x, y, slot::targetMark) = 2;
  }
  rig.dir.Write(kSavePath, BattlefieldBytes(*file));
  rig.PressLoad();
  ASSERT_EQ(g.msgLine2, "LOADING");
  for (int k : {slot::selectedMark, slot::targetMark}) {
    SCOPED_TRACE(k);
    for (int x = 0; x < kWorldCols; ++x)
      for (int y = 0; y < kWorldRows; ++y)
        ASSERT_EQ(g.worldMap(x, y, k), 0) << "world " << x << "," << y;
    for (int c = 0; c < kWindowCols; ++c)
      for (int r = 0; r < kWindowRows; ++r)
        ASSERT_EQ(g.viewMap(c, r, k), 0) << "view " << c << "," << r;
  }
}

TEST(SaveLoad, SavingAgainReplacesTheSavedGame) {
  SaveRig rig;
  rig.PressSave();
  rig.g->viewMap(3, 3, slot::unitId) = 77;
  rig.PressSave();
  EXPECT_EQ(GetInt32(rig.dir.Read(kSavePath),
                     BattlefieldOffset(0, 3, 3, slot::unitId)),
            77);
}

TEST(SaveLoad, FailedSaveKeepsTheGameSavedBefore) {
  for (bool diskFull : {false, true}) {
    SCOPED_TRACE(diskFull ? "writing fails" : "cannot create");
    SaveRig rig;
    rig.PressSave();
    const std::string before = rig.dir.Read(kSavePath);
    const std::string partial = rig.dir.Host(kSavePath + ".tmp");
    if (diskFull)
      rig.p.FailNextFileStep(platform::FileStep::kSync);
    else
      fs::create_directory(partial);
    rig.g->viewMap(0, 0, slot::unitId) = 5;
    rig.PressSave();
    EXPECT_EQ(rig.g->msgLine1, "GAME SAVE");
    EXPECT_EQ(rig.g->msgLine2, "SAVE FAILED");
    EXPECT_EQ(rig.dir.Read(kSavePath), before);
    EXPECT_EQ(rig.g->saveTimer, 0);
    // The view still went back into the world.
    EXPECT_EQ(rig.g->worldMap(0, 0, slot::unitId), 5);
  }
}

TEST(SaveLoad, UnusableSavedGameLeavesTheGameAsItIs) {
  struct Case {
    const char* name;
    int kind;  // 0 missing, 1 one byte short, 2 a folder in its place
    const char* line2;
  };
  for (const Case& c :
       {Case{"missing", 0, "NO SAVED GAME"}, Case{"short", 1, "LOAD FAILED"},
        Case{"unreadable", 2, "LOAD FAILED"}}) {
    SCOPED_TRACE(c.name);
    SaveRig rig;
    GameState& g = *rig.g;
    if (c.kind == 1) {
      auto other = NewGame();
      FillPattern(*other, 40);
      std::string bytes = BattlefieldBytes(*other);
      bytes.resize(bytes.size() - 1);
      rig.dir.Write(kSavePath, bytes);
    } else if (c.kind == 2) {
      fs::create_directories(rig.dir.Host(kSavePath));
    }
    g.viewCol = 10;
    LoadWindow(g);
    g.viewMap(2, 2, slot::selectedMark) = 1;
    g.turnNumber = 3;
    g.side = 1;
    g.orderMode = 1;
    const auto worldMap = g.worldMap.raw(), worldValues = g.worldValues.raw();
    const auto viewMap = g.viewMap.raw(), viewValues = g.viewValues.raw();
    rig.PressLoad();
    EXPECT_EQ(g.msgLine1, "GAME SAVE");
    EXPECT_EQ(g.msgLine2, c.line2);
    EXPECT_EQ(g.worldMap.raw(), worldMap);
    EXPECT_EQ(g.worldValues.raw(), worldValues);
    EXPECT_EQ(g.viewMap.raw(), viewMap);
    EXPECT_EQ(g.viewValues.raw(), viewValues);
    EXPECT_EQ(g.viewCol, 10);
    EXPECT_EQ(g.turnNumber, 3);
    EXPECT_EQ(g.side, 1);
    EXPECT_EQ(g.orderMode, 1);
  }
}

// Runs `body` in a child process and returns its exit status: 0 when it
// went as it should, kUnsupported when the machine cannot set the test up,
// -1 when a signal ended it.
constexpr int kUnsupported = 77;
int InChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) std::_Exit(body());
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a failed save must leave: the message, no partial file, the old
// saved game as it was, and the game playing on with the view in the world.
int FailedAsItShould(SaveRig& rig, const std::string& before) {
  rig.g->viewMap(0, 0, slot::unitId) = 5;
  rig.PressSave();
  if (rig.g->msgLine2 != "SAVE FAILED") return 1;
  if (rig.dir.Exists(kSavePath + ".tmp")) return 2;
  if (rig.dir.Read(kSavePath) != before) return 3;
  if (rig.g->worldMap(0, 0, slot::unitId) != 5) return 4;
  return 0;
}

// Whatever a crash or a user left at the partial name is removed, the
// entry itself: the save goes on and what a link pointed to is untouched.
TEST(SaveLoad, SaveNeverWritesThroughALinkAtItsPartialName) {
  using platform_test::Special;
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> make;
  };
  const Case cases[] = {
      {"link",
       [](const std::string& at) {
         fs::create_symlink(fs::path(at).parent_path() / "elsewhere.dat", at);
         return true;
       }},
      {"dangling link",
       [](const std::string& at) {
         fs::create_symlink(fs::path(at).parent_path() / "nothing.dat", at);
         return true;
       }},
      {"pipe",
       [](const std::string& at) {
         return platform_test::MakeSpecial(at, Special::kFifo);
       }},
      {"socket",
       [](const std::string& at) {
         return platform_test::MakeSpecial(at, Special::kSocket);
       }},
      {"stale file",
       [](const std::string& at) {
         std::ofstream(at, std::ios::binary) << "stale";
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveRig rig;
    rig.PressSave();
    const std::string elsewhere = std::string(kModule1) + "elsewhere.dat";
    rig.dir.Write(elsewhere, "keep");
    ASSERT_TRUE(c.make(rig.dir.Host(kSavePath + ".tmp")));
    rig.g->viewMap(0, 0, slot::unitId) = 5;
    rig.PressSave();
    EXPECT_EQ(rig.g->msgLine2, "SAVEING");
    EXPECT_EQ(rig.dir.Read(elsewhere), "keep");
    EXPECT_FALSE(rig.dir.Exists(std::string(kModule1) + "nothing.dat"));
    EXPECT_FALSE(fs::is_symlink(rig.dir.Host(kSavePath)));
    EXPECT_FALSE(
        fs::exists(fs::symlink_status(rig.dir.Host(kSavePath + ".tmp"))));
    EXPECT_TRUE(rig.dir.Read(kSavePath) == BattlefieldBytes(*rig.g));
  }
}

TEST(SaveLoad, SaveSyncsBeforeItRenamesAndTheFolderAfter) {
  using Step = platform::FileStep;
  struct Case {
    const char* name;
    std::optional<Step::Kind> fails;
    std::vector<Step::Kind> steps;
    bool replaced;  // the new file took the old one's place
  };
  const Step::Kind kLock = Step::kLock, kCreate = Step::kCreate,
                   kSync = Step::kSync, kRename = Step::kRename,
                   kFolder = Step::kFolderSync;
  // clang-format off
  const Case cases[] = {
      {"all well", std::nullopt, {kLock, kCreate, kSync, kRename, kFolder}, true},
      {"lock", kLock, {kLock}, false},
      {"create", kCreate, {kLock, kCreate}, false},
      {"sync", kSync, {kLock, kCreate, kSync}, false},
      {"rename", kRename, {kLock, kCreate, kSync, kRename}, false},
      {"folder sync", kFolder, {kLock, kCreate, kSync, kRename, kFolder}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveRig rig;
    rig.PressSave();
    const std::string before = rig.dir.Read(kSavePath);
    const size_t logged = rig.p.FileSteps().size();
    if (c.fails) rig.p.FailNextFileStep(*c.fails);
    rig.g->viewMap(0, 0, slot::unitId) = 5;
    rig.PressSave();

    const std::vector<Step> log(rig.p.FileSteps().begin() + logged,
                                rig.p.FileSteps().end());
    std::vector<Step::Kind> kinds;
    for (const Step& s : log) kinds.push_back(s.kind);
    EXPECT_EQ(kinds, c.steps);
    for (size_t i = 0; i < log.size(); ++i)
      EXPECT_EQ(log[i].ok, !(c.fails && i + 1 == log.size())) << i;
    const std::string partial = rig.dir.Host(kSavePath + ".tmp");
    // The folder of the saved game is locked, for the whole save.
    EXPECT_EQ(log[0].path, rig.dir.Host(kSavePath));
    if (log.size() > 1) {
      EXPECT_EQ(log[1].path, partial);
    }
    if (log.size() > 2) {
      // Every byte was written before the sync.
      EXPECT_EQ(log[2].path, partial);
      EXPECT_EQ(log[2].bytes, 4293700u);
    }
    if (log.size() > 3) {
      EXPECT_EQ(log[3].path, partial);
      EXPECT_EQ(log[3].to, rig.dir.Host(kSavePath));
    }
    if (log.size() > 4) {
      EXPECT_EQ(log[4].path, rig.dir.Host(kSavePath));
    }
    EXPECT_EQ(rig.g->msgLine2, c.fails ? "SAVE FAILED" : "SAVEING");
    EXPECT_FALSE(rig.dir.Exists(kSavePath + ".tmp"));
    EXPECT_EQ(rig.dir.Read(kSavePath) == before, !c.replaced);
  }
}

// Another copy of the program, on the same program folder as `rig`, with a
// game of its own.
struct OtherCopy {
  HeadlessPlatform p;
  std::unique_ptr<GameState> g = std::make_unique<GameState>(MainEdition());
  explicit OtherCopy(const SaveRig& rig) : p(rig.dir.root()) {
    p.SetBudget(10, 10000000);
    g->menuChoice = 1;
    StartScenario(*g, p);
    FillPattern(*g, 2);
  }
  void PressSave() {
    p.SetPointer(1000, 720);
    p.ReleaseOnNextWait(1);
    HandleSaveButton(*g, p);
  }
};

// Whether each file step logged so far went well.
std::vector<bool> StepsOk(const HeadlessPlatform& p) {
  std::vector<bool> ok;
  for (const platform::FileStep& step : p.FileSteps()) ok.push_back(step.ok);
  return ok;
}

// The other copy presses SAVE while this one's save stands after its
// `step`: it waits its turn (or gives up), and never takes this one's
// partial file for its own nor removes it.
TEST(SaveLoad, TwoCopiesSavingIntoOneFolderTakeTurns) {
  using Step = platform::FileStep;
  {
    SCOPED_TRACE("the other cannot wait long enough");
    SaveRig rig;
    OtherCopy other(rig);
    other.p.SetFolderLockWait(0);
    const std::string partial = rig.dir.Host(kSavePath + ".tmp");
    bool pressed = false, partialKept = false;
    rig.p.SetFileStepHook([&](const Step& step) {
      if (step.kind != Step::kCreate || std::exchange(pressed, true)) return;
      other.PressSave();
      partialKept = fs::exists(partial) && fs::is_empty(partial);
    });
    rig.PressSave();
    EXPECT_EQ(other.g->msgLine2, "SAVE FAILED");
    EXPECT_EQ(StepsOk(other.p), std::vector<bool>{false}) << "the lock only";
    EXPECT_TRUE(partialKept);
    EXPECT_EQ(rig.g->msgLine2, "SAVEING");
    EXPECT_TRUE(rig.dir.Read(kSavePath) == BattlefieldBytes(*rig.g));

    // Once the first is done, the other's SAVE goes through.
    other.PressSave();
    EXPECT_EQ(other.g->msgLine2, "SAVEING");
    EXPECT_TRUE(rig.dir.Read(kSavePath) == BattlefieldBytes(*other.g));
  }
  {
    SCOPED_TRACE("the other waits");
    SaveRig rig;
    OtherCopy other(rig);
    // Only a lock held too long may fail the other's save here.
    other.p.SetFolderLockWait(60000);
    std::mutex m;
    std::condition_variable changed;
    bool firstLocked = false, otherWaiting = false, otherWaited = false;
    other.p.SetLockWaitHook([&](HeadlessPlatform&) {
      const std::lock_guard<std::mutex> hold(m);
      otherWaiting = true;
      changed.notify_all();
    });
    // The other presses SAVE once this one holds the lock...
    std::thread pressing([&] {
      {
        std::unique_lock<std::mutex> hold(m);
        changed.wait(hold, [&] { return firstLocked; });
      }
      other.PressSave();
    });
    rig.p.SetFileStepHook([&](const Step& step) {
      std::unique_lock<std::mutex> hold(m);
      if (step.kind == Step::kLock) {
        firstLocked = true;
        changed.notify_all();
      }
      // ... and is waiting for it just before the rename: the partial file
      // is whole, and the other's save would take it for its own if
      // nothing kept them apart. Without a lock it never waits.
      if (step.kind == Step::kSync)
        otherWaited = changed.wait_for(hold, std::chrono::seconds(10),
                                       [&] { return otherWaiting; });
    });
    rig.PressSave();
    {
      const std::lock_guard<std::mutex> hold(m);
      firstLocked = true;  // whatever happened, the thread is not left
      changed.notify_all();
    }
    pressing.join();
    EXPECT_TRUE(otherWaited) << "the other copy never waited for the lock";
    EXPECT_EQ(rig.g->msgLine2, "SAVEING");
    EXPECT_EQ(other.g->msgLine2, "SAVEING");
    EXPECT_EQ(StepsOk(other.p), std::vector<bool>(5, true));
    EXPECT_FALSE(rig.dir.Exists(kSavePath + ".tmp"));
    EXPECT_TRUE(rig.dir.Read(kSavePath) == BattlefieldBytes(*other.g));
  }
}

// SAVE waits while another copy holds the folder: END TURN clicked and an
// arrow pressed meanwhile, in the frozen window, must not act once the
// wait is over, or the player never sees that the save failed. A button
// let go of meanwhile is up.
TEST(SaveLoad, InputMadeWhileSaveWaitsIsDroppedAndTheFailureShows) {
  SaveRig rig;
  HeadlessPlatform& p = rig.p;
  GameState& g = *rig.g;
  p.SetBudget(40, 10000000);
  p.SetFolderLockWait(20);
  const auto other = platform::LockFolderOf(rig.dir.Host(kSavePath), 0);
  ASSERT_TRUE(other && other->held());
  const int start = p.FramesPresented();
  p.ClickAt(start, 1000, 720);  // SAVE
  p.PressButtonAt(start, 2);
  int waitedAt = -1;
  p.SetLockWaitHook([&](HeadlessPlatform& hp) {
    waitedAt = hp.FramesPresented();
    hp.ClickAt(waitedAt, 950, 750);  // END TURN
    hp.PressKeyAt(waitedAt, vk::kDown);
    hp.ReleaseButtonAt(waitedAt, 2);
  });
  std::vector<std::string> shown;
  p.SetFrameHook([&](HeadlessPlatform& hp, int frame) {
    // The pass of the SAVE drew its panel before the save.
    if (waitedAt < 0 || frame == waitedAt + 1) return;
    shown.push_back(hp.LastFrameHasText("SAVE FAILED") ? "SAVE FAILED"
                                                       : g.msgLine2);
    if (frame == waitedAt + 3) hp.PressKey(vk::kEsc);
    if (frame == waitedAt + 4) hp.PressKey(vk::kY);
  });
  try {
    RunMainLoop(g, p);
  } catch (const platform::ProgramEnded&) {
    ADD_FAILURE() << "Esc, Y ended the program: the computer's turn ran";
  }
  ASSERT_EQ(waitedAt, start);
  EXPECT_EQ(g.side, 0) << "the computer's turn began";
  EXPECT_EQ(g.turnNumber, 0);
  EXPECT_EQ(g.viewRow, 0) << "the arrow scrolled";
  EXPECT_EQ(shown, std::vector<std::string>(4, "SAVE FAILED"));
  EXPECT_EQ(StepsOk(p), std::vector<bool>{false}) << "the lock only";
  EXPECT_EQ(p.MouseButtonHeld(2), 0);
}

// A save folder that cannot be opened at all fails the save at once:
// nothing waits, so no input made meanwhile is dropped.
TEST(SaveLoad, AFolderThatCannotBeOpenedFailsAtOnceWithoutAWait) {
  SaveRig rig;
  fs::remove_all(rig.dir.Host(kModule1));
  bool waited = false;
  rig.p.SetLockWaitHook([&](HeadlessPlatform&) { waited = true; });
  rig.PressSave();
  EXPECT_FALSE(waited);
  EXPECT_EQ(rig.g->msgLine2, "SAVE FAILED");
  EXPECT_EQ(StepsOk(rig.p), std::vector<bool>{false}) << "the lock only";
}

// A copy that dies in the middle of its save leaves its partial file and
// the old saved game; the next save in the folder does not wait for the
// dead copy, and removes the partial file.
TEST(SaveLoad, ACrashedSaveLeavesOnePartialFileThatTheNextSaveRemoves) {
  using Step = platform::FileStep;
  SaveRig rig;
  rig.PressSave();
  const std::string before = rig.dir.Read(kSavePath);
  for (Step::Kind diesAfter : {Step::kSync, Step::kCreate}) {
    const int status = InChild([&] {
      rig.p.SetFileStepHook([&](const Step& step) {
        if (step.kind == diesAfter) ::raise(SIGKILL);
      });
      rig.g->viewMap(0, 0, slot::unitId) = 9;
      rig.PressSave();
      return 0;
    });
    ASSERT_EQ(status, -1) << "the copy was to die mid-save";
  }
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(rig.dir.Host(kModule1)))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"save.dat", "save.dat.tmp",
                                             "savedata.dat"}));
  EXPECT_TRUE(rig.dir.Read(kSavePath) == before);

  rig.p.SetFolderLockWait(0);
  rig.g->viewMap(0, 0, slot::unitId) = 5;
  rig.PressSave();
  EXPECT_EQ(rig.g->msgLine2, "SAVEING");
  EXPECT_FALSE(rig.dir.Exists(kSavePath + ".tmp"));
  EXPECT_TRUE(rig.dir.Read(kSavePath) == BattlefieldBytes(*rig.g));
}

TEST(SaveLoad, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
  SaveRig rig;
  rig.PressSave();
  const std::string before = rig.dir.Read(kSavePath);
  EXPECT_EQ(InChild([&] {
              const rlimit oneMiB{1 << 20, 1 << 20};
              ::setrlimit(RLIMIT_FSIZE, &oneMiB);
              return FailedAsItShould(rig, before);
            }),
            0);
}

TEST(SaveLoad, AFullDiskOrAReadOnlyFolderFailsTheSaveAndKeepsTheOldOne) {
  // The save folder becomes a small file system of its own, in a mount
  // namespace of the child alone: room for one saved game, not two.
  const int status = InChild([] {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return kUnsupported;
    SaveRig rig;
    const std::string folder = rig.dir.Host(kModule1);
    if (::mount("skirmish", folder.c_str(), "tmpfs", 0, "size=6m") != 0)
      return kUnsupported;
    rig.PressSave();
    if (rig.g->msgLine2 != "SAVEING") return 10;
    const std::string before = rig.dir.Read(kSavePath);
    if (const int full = FailedAsItShould(rig, before)) return 20 + full;
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY,
                nullptr) != 0)
      return kUnsupported;
    if (const int readOnly = FailedAsItShould(rig, before))
      return 30 + readOnly;
    return 0;
  });
  if (status == kUnsupported)
    GTEST_SKIP() << "no mount namespace to be had here";
  EXPECT_EQ(status, 0) << "1x: first save, 2x: full disk, 3x: read-only";
}

// Gives up the capabilities that let root read and search any folder, so
// that a folder's mode holds for this process too. Without them (not root)
// nothing changes.
bool DropFolderPermissionOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    for (__u32* set : {&data[CAP_TO_INDEX(cap)].effective,
                       &data[CAP_TO_INDEX(cap)].permitted,
                       &data[CAP_TO_INDEX(cap)].inheritable})
      *set &= ~CAP_TO_MASK(cap);
  }
  return ::syscall(SYS_capset, &header, data) == 0;
}

// A folder the program may write into but not read (mode 0300) can be
// neither locked nor synced: it saves as on a file system without locks.
TEST(SaveLoad, AFolderThatMayNotBeReadSavesAllTheSame) {
  SaveRig rig;
  const std::string folder = rig.dir.Host(kModule1);
  const int status = InChild([&] {
    if (!DropFolderPermissionOverride()) return kUnsupported;
    if (::chmod(folder.c_str(), 0300) != 0) return 1;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) return kUnsupported;  // the mode does not hold here
    const auto lock = platform::LockFolderOf(folder + "save.dat", 0);
    if (!lock || lock->held()) return 2;
    rig.PressSave();
    if (rig.g->msgLine2 != "SAVEING") return 3;
    if (StepsOk(rig.p) != std::vector<bool>(5, true)) return 4;
    if (rig.dir.Read(kSavePath) != BattlefieldBytes(*rig.g)) return 5;
    if (rig.dir.Exists(kSavePath + ".tmp")) return 6;
    return 0;
  });
  fs::permissions(folder, fs::perms::owner_all);
  if (status == kUnsupported)
    GTEST_SKIP() << "a folder's mode does not hold for this process";
  EXPECT_EQ(status, 0) << "2: the lock, 3: the message, 4: the steps, 5: the "
                          "saved game, 6: the partial file";
}

// Side A's unit 5 and side B's unit 95, on a scenario of the two-player
// program; B is to move when the game is saved.
TEST(SaveLoad, TwoPlayerGameSavedOnSideBsTurnReloadsAsSideB) {
  SaveRig rig(SoloEdition());
  platform::CountingRandom draws = platform::CountingRandom::Fixed(2);
  rig.p.SetRandomSource(&draws);
  for (auto [c, id] : {std::pair{4, 5}, {6, 95}}) {
    rig.g->worldMap(c, 4, slot::unitId) = id;
    rig.g->worldValues(c, 4, slot::unitIdCopy) = id;
    rig.g->worldValues(c, 4, slot::strength) = 50;
  }
  LoadWindow(*rig.g);
  rig.PressEndTurn();
  ASSERT_EQ(rig.g->activeSideAB, 1);
  ASSERT_EQ(rig.g->worldMap(6, 4, slot::unitId), 5);
  rig.PressSave();
  const std::string bytes = rig.dir.Read(kSavePath);
  ASSERT_EQ(bytes.size(), 4293700u);
  EXPECT_EQ(GetInt32(bytes, 4293696), 1);

  // As after a restart: a new game state starts the scenario with side A,
  // then loads.
  rig.g = std::make_unique<GameState>(SoloEdition());
  GameState& g = *rig.g;
  g.menuChoice = 1;
  StartScenario(g, rig.p);
  ASSERT_EQ(g.activeSideAB, 0);
  rig.PressLoad();
  EXPECT_EQ(g.activeSideAB, 1);
  EXPECT_EQ(g.side, 0);
  EXPECT_EQ(g.viewMap(6, 4, slot::unitId), 5);
  EXPECT_EQ(UnitPictureCell(g, 5), 95) << "B's unit keeps B's picture";
  EXPECT_EQ(UnitPictureCell(g, 95), 5) << "A's unit keeps A's picture";
  DrawSideLetter(g, rig.p);
  const auto& texts = rig.p.TextsThisFrame();
  EXPECT_EQ(texts.back(), "B");

  rig.PressEndTurn();
  EXPECT_EQ(g.activeSideAB, 0);
  EXPECT_EQ(g.msgLine4, "SIDE A");
  EXPECT_EQ(g.worldMap(4, 4, slot::unitId), 5);
  EXPECT_EQ(g.worldMap(6, 4, slot::unitId), 95);
  rig.p.SetRandomSource(nullptr);
}

TEST(SaveLoad, OnlyTheTwoPlayerProgramKeepsTheSideLetterInTheLastInteger) {
  struct Case {
    const char* name;
    Edition edition;
    int side, letter;
    int lastInteger;
  };
  const Case saves[] = {
      {"main writes side", MainEdition(), 1, 0, 1},
      {"main ignores the letter", MainEdition(), 0, 1, 0},
      {"single-screen writes side", CompactEdition(), 1, 1, 1},
      {"two-player, side B", SoloEdition(), 0, 1, 1},
      {"two-player, side A", SoloEdition(), 0, 0, 0},
  };
  for (const Case& k : saves) {
    SCOPED_TRACE(k.name);
    SaveRig rig(k.edition);
    rig.g->side = k.side;
    rig.g->activeSideAB = k.letter;
    rig.PressSave();
    EXPECT_EQ(GetInt32(rig.dir.Read(kSavePath), 4293696), k.lastInteger);
  }

  // Loading: the letter before the load, the file's last integer, the
  // letter after it.
  struct Load {
    const char* name;
    Edition edition;
    int letterBefore, lastInteger, letterAfter;
  };
  const Load loads[] = {
      {"two-player, 1 is B", SoloEdition(), 0, 1, 1},
      {"two-player, 0 is A", SoloEdition(), 1, 0, 0},
      {"two-player, 7 is A", SoloEdition(), 1, 7, 0},
      {"two-player, -1 is A", SoloEdition(), 1, -1, 0},
      {"main leaves the letter", MainEdition(), 0, 1, 0},
      {"single-screen leaves the letter", CompactEdition(), 1, 0, 1},
  };
  for (const Load& k : loads) {
    SCOPED_TRACE(k.name);
    SaveRig rig(k.edition);
    std::string bytes = BattlefieldBytes(*NewGame());
    PutInt32(bytes, 4293696, k.lastInteger);
    rig.dir.Write(kSavePath, bytes);
    rig.g->activeSideAB = k.letterBefore;
    rig.PressLoad();
    EXPECT_EQ(rig.g->msgLine2, "LOADING");
    EXPECT_EQ(rig.g->activeSideAB, k.letterAfter);
    EXPECT_EQ(rig.g->side, 0);
  }
}

TEST(Battlefield, ReadsExactlyTheFormatAndIgnoresWhatFollows) {
  auto source = NewGame();
  FillPattern(*source, 8);
  source->side = 1;
  std::string bytes = BattlefieldBytes(*source) + "tail";
  auto read = [&](GameState& into) {
    return ReadBattlefield(into, reinterpret_cast<const uint8_t*>(bytes.data()),
                           bytes.size());
  };
  auto g = NewGame();
  ASSERT_TRUE(read(*g));
  EXPECT_EQ(g->worldMap.raw(), source->worldMap.raw());
  EXPECT_EQ(g->worldValues.raw(), source->worldValues.raw());
  EXPECT_EQ(g->side, 1);

  bytes.resize(4293699);
  auto untouched = NewGame();
  EXPECT_FALSE(read(*untouched));
  EXPECT_EQ(untouched->worldMap.raw(), NewGame()->worldMap.raw());
  EXPECT_EQ(untouched->side, 0);
}

}  // namespace
}  // namespace game::shell_test
