// The three programs' folders as the build makes them: the same artwork in
// each, a saved game seen only by the program that saved it, and a rebuild
// or an upgrade from the old shared folder that loses no saved game.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/built_folders.h"
#include "tests/shell_fixture.h"

namespace game::shell_test {
namespace {

using platform::HeadlessPlatform;
namespace vk = platform::vk;

const char* const kPrograms[] = {test::kMainProgram, test::kSoloProgram,
                                 test::kCompactProgram};
constexpr int kEndTurnX = 950, kEndTurnY = 750;
constexpr int kSaveX = 1000, kSaveY = 720, kLoadX = 1000, kLoadY = 750;

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  auto read = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  return fs::exists(b) && read(a) == read(b);
}

std::string ReadHost(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The build's mirror step: the generated tree `from` into a folder of its
// own for each program under `bin`.
std::string MirrorCommand(const fs::path& from, const fs::path& bin) {
  return std::string("'") + SKIRMISH_CMAKE + "' '-DFROM=" + from.string() +
         "' '-DBIN=" + bin.string() +
         "' '-DPROGRAMS=skirmish skirmish_solo skirmish_compact' -P '" +
         SKIRMISH_MIRROR_SCRIPT + "'";
}

void Mirror(const fs::path& from, const fs::path& bin) {
  const std::string command = MirrorCommand(from, bin);
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The mirror step on a disk that fills up: no file it writes may grow past
// `kb` KB, so a copy of a larger one fails part way and the step stops.
void MirrorOnAFullDisk(const fs::path& from, const fs::path& bin, int kb) {
  const std::string command = "trap '' XFSZ; ulimit -f " + std::to_string(kb) +
                              "; " + MirrorCommand(from, bin) + " 2>/dev/null";
  ASSERT_NE(std::system(command.c_str()), 0) << "no copy failed: " << command;
}

// What `folder` holds besides the files in `wanted` and the folders on
// their way.
std::vector<std::string> Strays(const fs::path& folder,
                                const std::vector<std::string>& wanted) {
  std::vector<std::string> strays;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string rel = fs::relative(e.path(), folder).string();
    bool known = false;
    for (const std::string& w : wanted)
      known =
          known || w == rel || (e.is_directory() && w.rfind(rel + "/", 0) == 0);
    if (!known) strays.push_back(rel);
  }
  return strays;
}

TEST(ProgramFolders, TheBuildGivesEachProgramItsOwnFolderWithTheArtwork) {
  const fs::path artwork = SKIRMISH_ARTWORK_DIR;
  if (!fs::exists(artwork / "grafix" / "pointer.png"))
    GTEST_SKIP() << "no generated artwork in " << artwork;
  for (const char* program : kPrograms)
    if (!fs::exists(test::BuiltFolder(program) / program))
      GTEST_SKIP() << "no built program at "
                   << test::BuiltFolder(program) / program;
  std::vector<fs::path> generated;
  for (const auto& e : fs::recursive_directory_iterator(artwork))
    if (e.is_regular_file()) generated.push_back(fs::relative(e, artwork));
  ASSERT_GT(generated.size(), 300u);
  for (const char* program : kPrograms) {
    const fs::path dir = test::BuiltFolder(program);
    EXPECT_TRUE(fs::is_regular_file(dir / program)) << dir / program;
    for (const fs::path& rel : generated)
      EXPECT_TRUE(SameFile(artwork / rel, dir / rel)) << dir / rel;
  }
  // No folder that holds saved games is shared, by a link or otherwise.
  const int choices[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11,
                         12, 13, 14, 15, 16, 17, 18, 19, 21, 22,
                         23, 24, 25, 26, 27, 28, 29, 100};
  for (int choice : choices) {
    std::vector<fs::path> folders;
    for (const char* program : kPrograms) {
      const HeadlessPlatform p(test::BuiltFolder(program).string());
      folders.push_back(p.ResolvePath(ScenarioFolder(choice)));
      ASSERT_TRUE(fs::is_directory(folders.back())) << folders.back();
    }
    for (size_t a = 0; a < folders.size(); ++a)
      for (size_t b = a + 1; b < folders.size(); ++b)
        EXPECT_FALSE(fs::equivalent(folders[a], folders[b]))
            << folders[a] << " is " << folders[b];
  }
}

struct Played {
  std::vector<std::string> messages;  // the second message line per click
  int sideLetter = -1;                // at the end
};

// Plays scenario 1 in `folder`: each click of `clicks` ten frames after the
// one before, then Esc, Y and Esc in the menu.
Played PlayModule1(const fs::path& folder, const Edition& edition,
                   const std::vector<std::pair<int, int>>& clicks) {
  HeadlessPlatform p(folder.string());
  p.SetBudget(600, 400000000LL);
  auto g = std::make_unique<GameState>(edition);
  Played out;
  int frames = 0;
  bool left = false;
  p.SetFrameHook([&](HeadlessPlatform& h, int frame) {
    const GameState& st = *g;
    if (h.windowWidth() == 800) {
      h.PressKey(vk::kN);
    } else if (st.menuChoice == 0) {
      if (left)
        h.PressKey(vk::kEsc);
      else
        h.ClickAt(frame, 100, 100);
    } else if (st.escAnswer == 2) {
      h.PressKey(vk::kY);
      left = true;
    } else if (st.escAnswer == 1 && !left) {
      const size_t step = static_cast<size_t>(++frames / 10);
      if (frames % 10 == 0 && step > 1) out.messages.push_back(st.msgLine2);
      if (frames % 10 != 0) return;
      if (step <= clicks.size()) {
        h.ClickAt(frame, clicks[step - 1].first, clicks[step - 1].second);
      } else {
        out.sideLetter = st.activeSideAB;
        h.PressKey(vk::kEsc);
      }
    }
  });
  EXPECT_THROW(RunGame(*g, p), platform::ProgramEnded);
  EXPECT_TRUE(left);
  return out;
}

// Links (or copies) the files one game of scenario 1 reads.
void MakeSmallArtwork(const fs::path& artwork, const fs::path& to) {
  auto put = [&](const fs::path& rel) {
    fs::create_directories((to / rel).parent_path());
    std::error_code ec;
    fs::create_hard_link(artwork / rel, to / rel, ec);
    if (ec) fs::copy_file(artwork / rel, to / rel);
  };
  for (const char* dir : {"grafix", kModule1})
    for (const auto& e : fs::directory_iterator(artwork / dir))
      put(fs::relative(e, artwork));
  put("modules/menu.txt");
}

TEST(ProgramFolders, ASaveIsSeenOnlyByTheProgramThatMadeItAndOutlivesARebuild) {
  const fs::path artwork = SKIRMISH_ARTWORK_DIR;
  if (!fs::exists(artwork / kModule1 / "savedata.dat"))
    GTEST_SKIP() << "no generated artwork in " << artwork;
  ProgramFolder root;
  const fs::path from = root.Host("artwork"), bin = root.Host("bin");
  MakeSmallArtwork(artwork, from);
  Mirror(from, bin);
  const fs::path soloSave = bin / test::kSoloProgram / kModule1 / "save.dat";
  const fs::path mainSave = bin / test::kMainProgram / kModule1 / "save.dat";

  // A two-player game saved on side B's turn.
  Played solo = PlayModule1(bin / test::kSoloProgram, SoloEdition(),
                            {{kEndTurnX, kEndTurnY}, {kSaveX, kSaveY}});
  ASSERT_EQ(solo.messages.size(), 2u);
  EXPECT_EQ(solo.messages[1], "SAVEING");
  EXPECT_EQ(solo.sideLetter, 1);
  const std::string soloGame = ReadHost(soloSave);
  ASSERT_EQ(soloGame.size(), static_cast<size_t>(kBattlefieldBytes));

  // Neither other program sees it, and a SAVE in one replaces nothing of it.
  const Played main = PlayModule1(bin / test::kMainProgram, MainEdition(),
                                  {{kLoadX, kLoadY}, {kSaveX, kSaveY}});
  EXPECT_EQ(main.messages,
            (std::vector<std::string>{"NO SAVED GAME", "SAVEING"}));
  const Played compact = PlayModule1(bin / test::kCompactProgram,
                                     CompactEdition(), {{kLoadX, kLoadY}});
  EXPECT_EQ(compact.messages, (std::vector<std::string>{"NO SAVED GAME"}));
  EXPECT_TRUE(ReadHost(soloSave) == soloGame) << "the two-player game changed";
  const std::string mainGame = ReadHost(mainSave);
  EXPECT_TRUE(mainGame != soloGame) << "skirmish saved the two-player game";

  // A rebuild mirrors the artwork again and leaves both games; the solo
  // one loads on side B's turn.
  Mirror(from, bin);
  EXPECT_TRUE(ReadHost(soloSave) == soloGame) << "the rebuild changed it";
  EXPECT_TRUE(ReadHost(mainSave) == mainGame) << "the rebuild changed it";
  solo =
      PlayModule1(bin / test::kSoloProgram, SoloEdition(), {{kLoadX, kLoadY}});
  EXPECT_EQ(solo.messages, (std::vector<std::string>{"LOADING"}));
  EXPECT_EQ(solo.sideLetter, 1);
  for (const char* program : kPrograms)
    EXPECT_TRUE(SameFile(from / "grafix" / "pointer.png",
                         bin / program / "grafix" / "pointer.png"));
}

TEST(ProgramFolders, AnUpgradeCopiesTheSharedFolderSavesOnceAndKeepsThem) {
  ProgramFolder root;
  const fs::path bin = root.Host("bin");
  root.Write("artwork/grafix/pointer.png", "pointer");
  root.Write("artwork/modules/menu.txt", "menu\n");
  root.Write(std::string("artwork/") + kModule1 + "savedata.dat", "scenario");
  // The shared folder of older builds, with three saved games.
  const std::string old[] = {std::string(kModule1) + "save.dat",
                             "modules/modulec9/userstuff/save.dat",
                             "userstuff/save.dat"};
  for (const std::string& rel : old) root.Write("bin/" + rel, "game " + rel);
  Mirror(root.Host("artwork"), bin);
  for (const std::string& rel : old) {
    EXPECT_EQ(ReadHost(bin / rel), "game " + rel);
    EXPECT_EQ(ReadHost(bin / test::kMainProgram / rel), "game " + rel);
    EXPECT_FALSE(fs::exists(bin / test::kSoloProgram / rel)) << rel;
    EXPECT_FALSE(fs::exists(bin / test::kCompactProgram / rel)) << rel;
  }
  EXPECT_EQ(ReadHost(bin / test::kSoloProgram / "modules/menu.txt"), "menu\n");

  // Once: a game the player removed later does not come back, and what the
  // game writes beside its saves stays where it is.
  fs::remove(bin / test::kMainProgram / old[0]);
  root.Write(std::string("bin/skirmish_solo/") + kModule1 + "save.dat.tmp",
             "partial");
  Mirror(root.Host("artwork"), bin);
  EXPECT_FALSE(fs::exists(bin / test::kMainProgram / old[0]));
  EXPECT_EQ(ReadHost(bin / old[0]), "game " + old[0]);
  EXPECT_EQ(ReadHost(bin / test::kSoloProgram / kModule1 / "save.dat.tmp"),
            "partial");
}

constexpr const char* kModule1Save = "modules/module1/userstuff/save.dat";
constexpr const char* kModuleC9Save = "modules/modulec9/userstuff/save.dat";
constexpr const char* kTrainingSave = "userstuff/save.dat";

// What a save place in skirmish's folder holds after an upgrade.
enum class Holds { kNothing, kOldGame, kOwnGame };

struct Upgrade {
  const char* what;
  const char* own;  // the save skirmish's folder holds before, if any
  const char* big;  // the old save larger than the full disk's room, if any
  Holds module1, modulec9, training;
};

void PrintTo(const Upgrade& c, std::ostream* os) { *os << c.what; }

// Whether `path` holds `bytes`; a long file is shown by its size.
::testing::AssertionResult HoldsBytes(const fs::path& path,
                                      const std::string& bytes) {
  auto shown = [](const std::string& b) {
    return b.size() > 40 ? std::to_string(b.size()) + " bytes" : '"' + b + '"';
  };
  if (!fs::exists(path)) return ::testing::AssertionFailure() << "no " << path;
  const std::string held = ReadHost(path);
  if (held == bytes) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << path << " holds " << shown(held) << ", not " << shown(bytes);
}

class ProgramFoldersUpgrade : public ::testing::TestWithParam<Upgrade> {};

// The shared folder's three saves, and skirmish's own where a case has one;
// a first run stopped by a full disk where a case has one, then two runs
// of the mirror step, as two builds make them.
TEST_P(ProgramFoldersUpgrade, EachSaveArrivesWholeOnceAndNothingIsLeftBeside) {
  const Upgrade& c = GetParam();
  ProgramFolder root;
  const fs::path from = root.Host("artwork"), bin = root.Host("bin");
  const std::vector<std::string> artwork = {
      "grafix/pointer.png", "modules/menu.txt",
      std::string(kModule1) + "savedata.dat"};
  for (const std::string& rel : artwork) root.Write("artwork/" + rel, rel);
  const std::string old[] = {kModule1Save, kModuleC9Save, kTrainingSave};
  auto oldGame = [&](const std::string& rel) {
    return c.big && rel == c.big ? std::string(64 * 1024, 'g') : "game " + rel;
  };
  for (const std::string& rel : old) root.Write("bin/" + rel, oldGame(rel));
  const fs::path mine = bin / test::kMainProgram;
  if (c.own)
    root.Write(std::string("bin/") + test::kMainProgram + "/" + c.own,
               "own game");

  if (c.big) {
    MirrorOnAFullDisk(from, bin, 16);
    // A save is there whole or not at all.
    for (const std::string& rel : old) {
      if (fs::exists(mine / rel)) {
        EXPECT_TRUE(HoldsBytes(mine / rel, oldGame(rel))) << "cut short";
      }
    }
  }
  Mirror(from, bin);
  Mirror(from, bin);

  const Holds holds[] = {c.module1, c.modulec9, c.training};
  std::vector<std::string> kept = artwork;
  for (size_t i = 0; i < std::size(old); ++i) {
    const std::string& rel = old[i];
    EXPECT_TRUE(HoldsBytes(bin / rel, oldGame(rel))) << "the old one changed";
    EXPECT_FALSE(fs::exists(bin / test::kSoloProgram / rel)) << rel;
    EXPECT_FALSE(fs::exists(bin / test::kCompactProgram / rel)) << rel;
    if (holds[i] == Holds::kNothing) {
      EXPECT_FALSE(fs::exists(mine / rel)) << rel;
      continue;
    }
    kept.push_back(rel);
    EXPECT_TRUE(HoldsBytes(
        mine / rel, holds[i] == Holds::kOwnGame ? "own game" : oldGame(rel)));
  }
  EXPECT_EQ(Strays(mine, kept), std::vector<std::string>{});
  for (const char* program : {test::kSoloProgram, test::kCompactProgram})
    EXPECT_EQ(Strays(bin / program, artwork), std::vector<std::string>{});
}

using enum Holds;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFoldersUpgrade,
    ::testing::Values(
        //      what                             own            big
        //      module1   modulec9  training
        Upgrade{"FirstBuildOfTheLayout",         nullptr,       nullptr,
                kOldGame, kOldGame, kOldGame},
        Upgrade{"TrainingGroundSavedThere",      kTrainingSave, nullptr,
                kOldGame, kOldGame, kOwnGame},
        Upgrade{"LaterBuildBesideAScenarioSave", kModule1Save,  nullptr,
                kOwnGame, kNothing, kNothing},
        Upgrade{"DiskFullAtTheFirstCopy",        nullptr,       kModule1Save,
                kOldGame, kOldGame, kOldGame},
        Upgrade{"DiskFullAtTheLastCopy",         nullptr,       kTrainingSave,
                kOldGame, kOldGame, kOldGame}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

}  // namespace
}  // namespace game::shell_test
