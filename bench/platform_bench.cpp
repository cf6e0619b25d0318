// A frame composed like the play screen, the headless present and the
// full-screen scale.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/letterbox.h"
#include "tests/platform_test_util.h"

namespace {

struct Scene {
  std::string dir;
  platform::HeadlessPlatform p;
  int board = 0, grid = 0, tiles = 0, chits = 0;

  static std::string MakeDir() {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "skirmish-bench-XXXXXX")
            .string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    const char* made = ::mkdtemp(buf.data());
    return made ? made : ".";
  }

  Scene() : dir(MakeDir()), p(dir) {
    p.OpenGraphicsWindow(1024, 768, 0, 60, 0);
    // Opaque board.
    std::vector<uint32_t> px(1024 * 768);
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x)
        px[y * 1024 + x] = 0xFF203020u + ((x ^ y) & 0x0F);
    board = Load("board.PNG", 1024, 768, px, 0, 0, 0);
    // Hex grid overlay: thin lines on a transparent picture.
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x)
        px[y * 1024 + x] = (x % 20 == 3 || y % 20 == 0) ? 0xFF808080u : 0u;
    grid = Load("mbasehex.PNG", 1024, 768, px, 0, 0, 0);
    // 96 hex tiles of 80x64, corners transparent.
    std::vector<uint32_t> tp(960 * 512);
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 960; ++x) {
        const int cx = x % 80, cy = y % 64;
        const int d = cy < 32 ? 32 - cy : cy - 31;
        const bool inside = cx >= d / 2 && cx < 80 - d / 2;
        tp[y * 960 + x] = inside ? 0xFF406000u + (x / 80) * 8 + (y / 64) : 0u;
      }
    tiles = Load("hextiles.PNG", 960, 512, tp, 80, 64, 96);
    // 100 chits of 20x20 with a transparent rim.
    std::vector<uint32_t> cp(200 * 200);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const int cx = x % 20, cy = y % 20;
        const bool rim = cx < 2 || cx > 17 || cy < 2 || cy > 17;
        cp[y * 200 + x] = rim ? 0u : 0xFF802020u + cx * 4;
      }
    chits = Load("55x55chits2.PNG", 200, 200, cp, 20, 20, 100);
  }
  ~Scene() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  int Load(const std::string& name, int w, int h,
           const std::vector<uint32_t>& px, int cw, int ch, int count) {
    platform::WritePngFile(dir + "/" + name, w, h, px);
    return cw ? p.LoadGridImage(name, cw, ch, 0, count, platform::kSharp)
              : p.LoadWholeImage(name, platform::kSharp);
  }

  void Compose() {
    p.ClearFrame();
    p.DrawImageFrame(board, 0, 0, 0);
    p.DrawImageFrame(grid, 0, 0, 0);
    for (int c = 0; c < 48; ++c)
      for (int r = 0; r < 33; ++r) {
        const int y = 20 * r + 20 + (c % 2) * 10;
        p.DrawImageFrameStretched(tiles, 20 * c + 23, y, 25, 21,
                                  (c * 7 + r) % 96);
      }
    static const int kTurn[4][2] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    for (int c = 0; c < 48; ++c)
      for (int r = 0; r < 33; ++r) {
        const int y = 20 * r + 20 + (c % 2) * 10;
        const int q = (c + r) % 4;
        p.SetDrawRotation(90 * q);
        p.DrawImageFrameStretched(chits, 20 * c + 25 + kTurn[q][0],
                                  y + kTurn[q][1], 20, 20, (c + 3 * r) % 100);
      }
    p.SetDrawRotation(0);
    for (int k = 0; k < 30; ++k)
      p.DrawTextAt("UNIT MOVED..........", 10 + (k % 3) * 300, 100 + k * 20);
  }
};

void BM_ComposePlayFrame(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.Compose();
    benchmark::DoNotOptimize(s.p.canvas().pixels().data());
  }
}
BENCHMARK(BM_ComposePlayFrame)->Unit(benchmark::kMillisecond);

void BM_HeadlessPresent(benchmark::State& state) {
  Scene s;
  s.Compose();
  s.p.SetBudget(1 << 30, 1LL << 60);
  for (auto _ : state) {
    s.p.PresentFrame();
    benchmark::DoNotOptimize(s.p.LastFrame().pixels().data());
  }
}
BENCHMARK(BM_HeadlessPresent)->Unit(benchmark::kMillisecond);

// The play frame scaled to a screen of width x height; with `moving` every
// row changes from frame to frame (a scrolling map, the computer's turn),
// without it none does (an idle screen).
void BM_FullScreenScale(benchmark::State& state) {
  Scene s;
  s.Compose();
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  const bool moving = state.range(2) != 0;
  platform::FrameScaler scaler;
  scaler.Fit(1024, 768, w, h);
  std::vector<uint32_t> screen(static_cast<size_t>(w) * h);
  platform::Canvas& c = s.p.canvas();
  scaler.Scale(c.pixels().data(), c.stride(), screen.data(), w);
  uint32_t tick = 0;
  for (auto _ : state) {
    if (moving) {
      ++tick;
      for (int y = 0; y < c.height(); ++y) c.Row(y)[y % c.width()] = tick;
    }
    benchmark::DoNotOptimize(
        scaler.Scale(c.pixels().data(), c.stride(), screen.data(), w).size());
  }
}
BENCHMARK(BM_FullScreenScale)
    ->Args({800, 600, 1})
    ->Args({1280, 1024, 1})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 0})
    ->Unit(benchmark::kMicrosecond);

// A folder of pictures made for one benchmark.
struct PictureFolder {
  std::string dir = Scene::MakeDir();
  ~PictureFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// A 64 x 64 picture whose compressed stream goes on for a gigabyte past
// its rows, in a file of about a megabyte: decoding stops after the rows.
void BM_DecodeLongStream(benchmark::State& state) {
  PictureFolder folder;
  if (!platform_test::WriteSolidPng(folder.dir + "/long.png", 64, 64, 0x336699,
                                    uint64_t{1} << 30)) {
    state.SkipWithError("no picture written");
    return;
  }
  platform::HeadlessPlatform p(folder.dir);
  for (auto _ : state) {
    const int image = p.LoadWholeImage("long.png", platform::kSharp);
    if (image == 0) state.SkipWithError("not loaded");
    p.FreeImage(image);
  }
}
BENCHMARK(BM_DecodeLongStream)->Unit(benchmark::kMillisecond);

// A menu preview of 8192 x 2048, kept to the 1004 x 508 the menu shows of
// it (1) or whole (0).
void BM_LoadPreview(benchmark::State& state) {
  PictureFolder folder;
  if (!platform_test::WriteSolidPng(folder.dir + "/info.png", 8192, 2048,
                                    0x336699)) {
    state.SkipWithError("no picture written");
    return;
  }
  const bool kept = state.range(0) != 0;
  platform::HeadlessPlatform p(folder.dir);
  for (auto _ : state) {
    const int image = p.LoadWholeImage("info.png", platform::kSmooth,
                                       kept ? 1004 : 0, kept ? 508 : 0);
    if (image == 0) state.SkipWithError("not loaded");
    p.FreeImage(image);
  }
}
BENCHMARK(BM_LoadPreview)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
