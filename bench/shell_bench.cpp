// Start-up to the first menu frame, and a SAVE and a LOAD of a whole
// battlefield, on the headless platform.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "tests/built_folders.h"

namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl =
        (fs::temp_directory_path() / "skirmish-bench-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (char* made = ::mkdtemp(buf.data())) root_ = made;
    fs::create_directories(root_ / "modules" / "module1" / "userstuff");
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string root() const { return root_.string(); }

 private:
  fs::path root_;
};

// The generated program folder when it is there (start-up only reads it).
std::string StartUpFolder(const TempFolder& fallback) {
  const fs::path built = game::test::BuiltFolder(game::test::kMainProgram);
  if (fs::exists(built / "grafix" / "pointer.png")) return built.string();
  return fallback.root();
}

void BM_StartUpToFirstMenuFrame(benchmark::State& state) {
  TempFolder empty;
  const std::string folder = StartUpFolder(empty);
  state.SetLabel(folder == empty.root() ? "no artwork" : "generated artwork");
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<platform::HeadlessPlatform>(folder);
    auto g = std::make_unique<game::GameState>();
    p->PressKeyAt(0, platform::vk::kN);
    state.ResumeTiming();
    game::StartUp(*g, *p);
    game::ReadMenuFile(*g, *p);
    game::RunScenarioMenuFrame(*g, *p);
    benchmark::DoNotOptimize(g->imgMenuBackdrop);
  }
}
BENCHMARK(BM_StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond);

struct SaveRig {
  TempFolder dir;
  platform::HeadlessPlatform p{dir.root()};
  std::unique_ptr<game::GameState> g = std::make_unique<game::GameState>();
  SaveRig() {
    g->menuChoice = 1;
    auto& raw = g->worldMap.raw();
    for (size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<int32_t>(i);
  }
  void Press(int x, int y, void (*handler)(game::GameState&, game::Platform&)) {
    p.SetPointer(x, y);
    p.ReleaseOnNextWait(1);
    handler(*g, p);
  }
};

void BM_SaveBattlefield(benchmark::State& state) {
  SaveRig rig;
  for (auto _ : state) rig.Press(1000, 720, game::HandleSaveButton);
  if (rig.g->msgLine2 != "SAVEING") state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveBattlefield)->Unit(benchmark::kMillisecond);

// The floor SAVE is measured against: the same number of bytes written,
// synced and renamed over the old file, with nothing else.
void BM_PlainWriteSyncRename(benchmark::State& state) {
  TempFolder dir;
  const std::string partial = dir.root() + "/save.dat.tmp";
  const std::string path = dir.root() + "/save.dat";
  const std::vector<uint8_t> bytes(static_cast<size_t>(game::kBattlefieldBytes),
                                   7);
  for (auto _ : state) {
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 &&
              ::write(fd, bytes.data(), bytes.size()) ==
                  static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(partial.c_str(), path.c_str()) != 0) {
      state.SkipWithError("write, sync or rename failed");
      break;
    }
  }
}
BENCHMARK(BM_PlainWriteSyncRename)->Unit(benchmark::kMillisecond);

void BM_LoadBattlefield(benchmark::State& state) {
  SaveRig rig;
  rig.Press(1000, 720, game::HandleSaveButton);
  for (auto _ : state) rig.Press(1000, 750, game::HandleLoadButton);
  if (rig.g->msgLine2 != "LOADING") state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadBattlefield)->Unit(benchmark::kMillisecond);

}  // namespace
