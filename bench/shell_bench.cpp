// Start-up to the first menu frame, the text file readers at their bound,
// and a SAVE and a LOAD of a whole battlefield, on the headless platform.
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

// The menu and option readers at the bound of a text file: one line as
// long as the limit, of characters the font draws or of ones it skips, or
// the limit in short lines (of which they read the first few).
void WriteTextAtTheLimit(const std::string& path, int64_t kind) {
  std::string bytes(platform::kMaxTextFileBytes, kind == 0 ? 'm' : '\x80');
  if (kind == 2)
    for (size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = i % 16 == 15 ? '\n' : 'm';
  fs::create_directories(fs::path(path).parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

const char* TextKind(int64_t kind) {
  return kind == 0   ? "one drawn line"
         : kind == 1 ? "one skipped line"
                     : "short lines";
}

void BM_ReadMenuFileAtTheLimit(benchmark::State& state) {
  TempFolder dir;
  WriteTextAtTheLimit(dir.root() + "/modules/menu.txt", state.range(0));
  platform::HeadlessPlatform p(dir.root());
  auto g = std::make_unique<game::GameState>();
  state.SetLabel(TextKind(state.range(0)));
  for (auto _ : state) game::ReadMenuFile(*g, p);
  if (g->menuLabels[0].empty()) state.SkipWithError("no label read");
}
BENCHMARK(BM_ReadMenuFileAtTheLimit)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

void BM_ReadOptionFileAtTheLimit(benchmark::State& state) {
  TempFolder dir;
  WriteTextAtTheLimit(dir.root() + "/modules/module1/userstuff/shield.txt",
                      state.range(0));
  platform::HeadlessPlatform p(dir.root());
  auto g = std::make_unique<game::GameState>();
  g->menuChoice = 1;
  state.SetLabel(TextKind(state.range(0)));
  for (auto _ : state) game::ReadOptionFile(*g, p);
}
BENCHMARK(BM_ReadOptionFileAtTheLimit)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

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
