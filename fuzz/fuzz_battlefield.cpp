// The bytes as a saved game, then what a player does with it: LOAD, a
// frame, a select and a target click with the frames that carry out the
// order, END TURN and the computer's pass over the window.
//
// The first byte picks the form of the file, the rest fills it:
//   0  the whole file is the rest (mostly a short one);
//   1  a generated scenario with values patched: each 8 bytes are the
//      number of an integer of the file (modulo their count) and its new
//      value, both little-endian;
//   2  a generated scenario with the rest appended (a file too long).
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "opponent/opponent.h"
#include "platform/headless.h"
#include "shell/game_state.h"
#include "shell/shell.h"

namespace {

using game::GameState;
using platform::HeadlessPlatform;

constexpr int kScenario = 1;
// Generous for the frames below; more means a loop that never ends.
constexpr int kFramesPerInput = 20000;
constexpr long long kPollsPerFrame = 10'000'000;

struct Rig {
  std::unique_ptr<HeadlessPlatform> p;
  std::unique_ptr<GameState> start;  // the scenario as started, pictures loaded
  std::unique_ptr<GameState> g;
  std::vector<uint8_t> scenarioFile;
  std::string savePath;

  Rig() {
    const std::string folder = game::ScenarioFolder(kScenario);
    fuzz::LinkGenerated("grafix");
    for (const char* name :
         {"board.PNG", "55x55chits.PNG", "55x55chits2.PNG", "hextiles.PNG",
          "55x55ground.PNG", "savedata.dat", "shield.txt"})
      fuzz::LinkGenerated(folder + name);
    p = std::make_unique<HeadlessPlatform>(fuzz::ScratchFolder());
    savePath = p->ResolvePath(folder + "save.dat");
    scenarioFile = fuzz::ReadFile(p->ResolvePath(folder + "savedata.dat"));
    if (scenarioFile.size() != static_cast<size_t>(game::kBattlefieldBytes))
      fuzz::Fail("the generated scenario is not a whole battlefield");
    start = std::make_unique<GameState>();
    g = std::make_unique<GameState>();
    p->PressKey(platform::vk::kN);
    game::StartUp(*start, *p);
    start->menuChoice = kScenario;
    game::StartScenario(*start, *p);
    // Past the pause after a computer attack: Enter, let go (a key held
    // down would keep it waiting).
    p->SetFrameHook([](HeadlessPlatform& h, int frame) {
      if (frame % 2 == 0) h.PressKey(platform::vk::kEnter);
    });
    p->SetPollsPerFrameLimit(kPollsPerFrame);
  }

  // Returns the file written.
  std::vector<uint8_t> WriteSave(const uint8_t* data, size_t size) {
    const int form = size > 0 ? data[0] % 3 : 0;
    if (size > 0) {
      ++data;
      --size;
    }
    std::vector<uint8_t> file(data, data + size);
    if (form == 0) {
      fuzz::WriteFile(savePath, file.data(), file.size());
      return file;
    }
    file = scenarioFile;
    if (form == 1) {
      const uint32_t ints = static_cast<uint32_t>(file.size() / 4);
      for (size_t at = 0; at + 8 <= size; at += 8) {
        uint32_t index;
        std::memcpy(&index, data + at, 4);
        std::memcpy(&file[4 * static_cast<size_t>(index % ints)], data + at + 4,
                    4);
      }
    } else {
      file.insert(file.end(), data, data + size);
    }
    fuzz::WriteFile(savePath, file.data(), file.size());
    return file;
  }

  // A whole file is read as it stands, but for the marks a LOAD clears; a
  // short one changes nothing.
  void CheckLoad(const std::vector<uint8_t>& file) const {
    const auto& map = g->worldMap.raw();
    const auto& values = g->worldValues.raw();
    if (file.size() < static_cast<size_t>(game::kBattlefieldBytes)) {
      if (map != start->worldMap.raw() || values != start->worldValues.raw())
        fuzz::Fail("a short file changed the tables");
      return;
    }
    for (size_t i = 0; i < map.size() + values.size(); ++i) {
      int32_t v;
      std::memcpy(&v, &file[4 * i], 4);
      const size_t k = i % game::kWorldSlots;
      const bool mark = i < map.size() && (k == game::slot::selectedMark ||
                                           k == game::slot::targetMark);
      if ((i < map.size() ? map[i] : values[i - map.size()]) != (mark ? 0 : v))
        fuzz::Fail("the tables differ from the file at integer " +
                   std::to_string(i));
    }
  }

  // Clicks the way the main loop reads them: pressed, and let go of at
  // the wait that follows.
  void ClickAndPass(int x, int y, int button) {
    p->SetPointer(x, y);
    p->ReleaseOnNextWait(button);
    game::RunMainLoopPass(*g, *p);
  }

  void Play(const std::vector<uint8_t>& file) {
    GameState& s = *g;
    p->SetPointer(1000, 750);  // LOAD
    p->ReleaseOnNextWait(1);
    game::HandleLoadButton(s, *p);
    CheckLoad(file);
    game::RunMainLoopPass(s, *p);
    // A unit of the player's, and an enemy to attack or else the hex
    // beside it to move to.
    struct Hex {
      int c, r;
    };
    std::optional<Hex> own, enemy;
    for (int c = 0; c < game::kWindowCols; ++c)
      for (int r = 0; r < game::kWindowRows; ++r) {
        const int side = game::SideOfId(s.viewMap(c, r, game::slot::unitId));
        if (side == 0 && !own) own = Hex{c, r};
        if (side == 1 && !enemy) enemy = Hex{c, r};
      }
    const Hex sel = own.value_or(Hex{5, 5});
    const Hex tgt = enemy.value_or(
        Hex{sel.c + (sel.c + 1 < game::kWindowCols ? 1 : -1), sel.r});
    auto x = [](Hex h) { return 20 * h.c + 35; };
    auto y = [](Hex h) { return 20 * h.r + 30 + (h.c % 2 != 0 ? 10 : 0); };
    ClickAndPass(x(sel), y(sel), 1);
    ClickAndPass(x(tgt), y(tgt), 2);
    for (int i = 0; i < 3; ++i) game::RunMainLoopPass(s, *p);
    ClickAndPass(950, 750, 1);  // END TURN
    if (s.side == 1 && s.computerTurnActive == 0) {
      game::ComputerTurnPass(s, *p);
      game::SaveWindow(s);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Rig rig;
  *rig.g = *rig.start;
  HeadlessPlatform& p = *rig.p;
  p.ClearKeyboardState();
  p.ClearMouseState();
  p.HoldButton(1, false);
  p.HoldButton(2, false);
  p.SeedRandomGenerator(1);
  p.SetBudget(p.FramesPresented() + kFramesPerInput, 1LL << 62);
  const std::vector<uint8_t> file = rig.WriteSave(data, size);
  try {
    rig.Play(file);
  } catch (const platform::HeadlessBudgetExceeded& e) {
    fuzz::Fail(e.what());
  } catch (const platform::ProgramEnded&) {
    fuzz::Fail("the program ended, though nobody asked it to");
  }
  return 0;
}
