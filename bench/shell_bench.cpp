// Start-up to the first menu frame, and a SAVE and a LOAD of a whole
// battlefield, on the headless platform.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "shell/game_state.h"
#include "shell/shell.h"

namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "skirmish-bench-XXXXXX").string();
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
  const fs::path built = SKIRMISH_PROGRAM_DIR;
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

void BM_LoadBattlefield(benchmark::State& state) {
  SaveRig rig;
  rig.Press(1000, 720, game::HandleSaveButton);
  for (auto _ : state) rig.Press(1000, 750, game::HandleLoadButton);
  if (rig.g->msgLine2 != "LOADING") state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadBattlefield)->Unit(benchmark::kMillisecond);

}  // namespace
