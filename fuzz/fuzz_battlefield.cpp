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
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
// Frames whose pixels are drawn: the first of each input (the loaded
// window) and one in so many after it. The others are played alike, their
// draws checked and their texts logged, but pixels cost most of a frame
// and a draw's pixel loop depends only on its picture, frame, size and
// place, which the drawn frames go through too.
constexpr int kPixelsEvery = 16;

// The saved game on disk and its bytes. A file made of the scenario is
// written as the integers that differ from the file before, not as a
// whole battlefield each time.
class SaveFile {
 public:
  SaveFile(const std::string& path, std::vector<uint8_t> scenario)
      : path_(path), scenario_(std::move(scenario)) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) fuzz::Fail("cannot write " + path);
  }
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;
  ~SaveFile() { ::close(fd_); }

  const std::vector<uint8_t>& bytes() const { return bytes_; }

  // What a LOAD reads of the file, as a digest: every short file reads
  // alike (as nothing), a battlefield made of the scenario as its
  // integers that differ from it. 0 for a whole battlefield of the
  // fuzzer's own, which is not worked out.
  uint64_t Digest() const {
    if (bytes_.size() < scenario_.size()) return 1;
    if (!fromScenario_) return 0;
    uint64_t h = 2;
    for (uint32_t index : changed_) {
      uint32_t now, was;
      std::memcpy(&now, &bytes_[4 * static_cast<size_t>(index)], 4);
      std::memcpy(&was, &scenario_[4 * static_cast<size_t>(index)], 4);
      if (now != was) h = Mix(h ^ Mix(uint64_t{index} << 32 | now));
    }
    return h > 1 ? h : h + 2;
  }

  void SetWhole(const uint8_t* data, size_t size) {
    bytes_.assign(data, data + size);
    fromScenario_ = false;
    changed_.clear();
    Truncate(size);
    WriteAt(0, size);
  }

  // patches: (number of an integer, modulo their count; its new value).
  void SetPatched(const uint8_t* patches, size_t size) {
    BackToScenario();
    const uint32_t ints = static_cast<uint32_t>(scenario_.size() / 4);
    for (size_t at = 0; at + 8 <= size; at += 8) {
      uint32_t index;
      std::memcpy(&index, patches + at, 4);
      index %= ints;
      std::memcpy(&bytes_[4 * static_cast<size_t>(index)], patches + at + 4, 4);
      changed_.push_back(index);
    }
    std::sort(changed_.begin(), changed_.end());
    changed_.erase(std::unique(changed_.begin(), changed_.end()),
                   changed_.end());
    for (uint32_t index : changed_) WriteAt(4 * static_cast<size_t>(index), 4);
  }

  void SetAppended(const uint8_t* data, size_t size) {
    BackToScenario();
    bytes_.insert(bytes_.end(), data, data + size);
    WriteAt(scenario_.size(), size);
  }

 private:
  void BackToScenario() {
    if (!fromScenario_) {
      bytes_ = scenario_;
      fromScenario_ = true;
      changed_.clear();
      Truncate(bytes_.size());
      WriteAt(0, bytes_.size());
      return;
    }
    for (uint32_t index : changed_) {
      const size_t at = 4 * static_cast<size_t>(index);
      std::memcpy(&bytes_[at], &scenario_[at], 4);
      WriteAt(at, 4);
    }
    changed_.clear();
    if (bytes_.size() > scenario_.size()) {
      bytes_.resize(scenario_.size());
      Truncate(bytes_.size());
    }
  }

  static uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
  }

  void Truncate(size_t size) {
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
      fuzz::Fail("cannot truncate " + path_);
  }

  // The bytes [at, at + n) of bytes_ onto the disk.
  void WriteAt(size_t at, size_t n) {
    while (n > 0) {
      const ssize_t w =
          ::pwrite(fd_, bytes_.data() + at, n, static_cast<off_t>(at));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) fuzz::Fail("cannot write " + path_);
      at += static_cast<size_t>(w);
      n -= static_cast<size_t>(w);
    }
  }

  std::string path_;
  std::vector<uint8_t> scenario_;
  std::vector<uint8_t> bytes_;
  bool fromScenario_ = false;      // bytes_ is scenario_ but at changed_
  std::vector<uint32_t> changed_;  // and past its end
  int fd_ = -1;
};

// Digests of the saved games played through. From the same file the
// play is the same run, draw for draw and check for check, so an input
// whose file was played before is only loaded and checked. The table is
// made once: an allocation left behind by an input makes libFuzzer run it
// again to look for a leak.
class PlayedFiles {
 public:
  // False for a digest played before, but for the last one: libFuzzer's
  // second run of an input, looking for a leak, plays it again.
  bool ShouldPlay(uint64_t digest) {
    if (digest == 0 || digest == last_) return true;
    size_t i = digest & (slots_.size() - 1);
    for (; slots_[i] != 0; i = (i + 1) & (slots_.size() - 1))
      if (slots_[i] == digest) return false;
    if (++used_ > slots_.size() / 2) {  // full: start afresh
      std::fill(slots_.begin(), slots_.end(), 0);
      used_ = 1;
      i = digest & (slots_.size() - 1);
    }
    slots_[i] = digest;
    last_ = digest;
    return true;
  }

 private:
  std::vector<uint64_t> slots_ = std::vector<uint64_t>(size_t{1} << 20, 0);
  size_t used_ = 0;
  uint64_t last_ = 0;
};

struct Rig {
  std::unique_ptr<HeadlessPlatform> p;
  std::unique_ptr<GameState> start;  // the scenario as started, pictures loaded
  std::unique_ptr<GameState> g;
  std::unique_ptr<SaveFile> save;
  PlayedFiles played;
  int firstFrame = 0;  // frames presented before this input

  Rig() {
    const std::string folder = game::ScenarioFolder(kScenario);
    fuzz::LinkGenerated("grafix");
    for (const char* name :
         {"board.PNG", "55x55chits.PNG", "55x55chits2.PNG", "hextiles.PNG",
          "55x55ground.PNG", "savedata.dat", "shield.txt"})
      fuzz::LinkGenerated(folder + name);
    p = std::make_unique<HeadlessPlatform>(fuzz::ScratchFolder());
    std::vector<uint8_t> scenarioFile =
        fuzz::ReadFile(p->ResolvePath(folder + "savedata.dat"));
    if (scenarioFile.size() != static_cast<size_t>(game::kBattlefieldBytes))
      fuzz::Fail("the generated scenario is not a whole battlefield");
    start = std::make_unique<GameState>();
    g = std::make_unique<GameState>();
    p->PressKey(platform::vk::kN);
    game::StartUp(*start, *p);
    start->menuChoice = kScenario;
    game::StartScenario(*start, *p);
    save = std::make_unique<SaveFile>(p->ResolvePath(folder + "save.dat"),
                                      std::move(scenarioFile));
    // Past the pause after a computer attack: Enter, let go (a key held
    // down would keep it waiting). Counted from the input's first frame,
    // so that an input plays alike whatever ran before it.
    p->SetFrameHook([this](HeadlessPlatform& h, int frame) {
      const int k = frame - firstFrame;
      if (k % 2 == 0) h.PressKey(platform::vk::kEnter);
      h.SetPixelsDrawn(k % kPixelsEvery == 0);
    });
    p->SetPollsPerFrameLimit(kPollsPerFrame);
  }

  // Returns the file written.
  const std::vector<uint8_t>& WriteSave(const uint8_t* data, size_t size) {
    const int form = size > 0 ? data[0] % 3 : 0;
    if (size > 0) {
      ++data;
      --size;
    }
    if (form == 0)
      save->SetWhole(data, size);
    else if (form == 1)
      save->SetPatched(data, size);
    else
      save->SetAppended(data, size);
    return save->bytes();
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
    // Hex by hex around the two marks, which lie side by side; the
    // integer that differs is looked for only once something does.
    static_assert(game::slot::targetMark == game::slot::selectedMark + 1);
    constexpr size_t kMark = game::slot::selectedMark,
                     kSlots = game::kWorldSlots;
    auto same = [&](const int32_t* t, size_t i, size_t n) {
      return std::memcmp(t, &file[4 * i], 4 * n) == 0;
    };
    bool ok = same(values.data(), map.size(), values.size());
    for (size_t h = 0; ok && h < map.size(); h += kSlots) {
      const int32_t* t = map.data() + h;
      ok = same(t, h, kMark) && t[kMark] == 0 && t[kMark + 1] == 0 &&
           same(t + kMark + 2, h + kMark + 2, kSlots - kMark - 2);
    }
    if (ok) return;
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
    if (!played.ShouldPlay(save->Digest())) return;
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
  rig.firstFrame = p.FramesPresented();
  p.SetPixelsDrawn(true);
  p.SetBudget(rig.firstFrame + kFramesPerInput, 1LL << 62);
  const std::vector<uint8_t>& file = rig.WriteSave(data, size);
  try {
    rig.Play(file);
  } catch (const platform::HeadlessBudgetExceeded& e) {
    fuzz::Fail(e.what());
  } catch (const platform::ProgramEnded&) {
    fuzz::Fail("the program ended, though nobody asked it to");
  }
  return 0;
}
