// One play-screen frame on a window full of units, tiles and ground, with
// the dead-unit sweep and the objective hand-over, on the headless canvas.
// Uses the generated artwork beside the programs when it is there, else
// pictures of the same sizes made here.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "tests/built_folders.h"

namespace {

namespace fs = std::filesystem;
using game::GameState;
namespace slot = game::slot;

// A picture with transparent corners in every cell, like the real tiles
// and overlays, so the masked paths are measured.
void WritePicture(const fs::path& path, int w, int h, int cellW, int cellH,
                  uint32_t colour) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = x % cellW, cy = y % cellH;
      const bool corner = (cx + cy < cellW / 5) ||
                          (cellW - 1 - cx + cy < cellW / 5) ||
                          (cx + cellH - 1 - cy < cellW / 5) ||
                          (cellW - 1 - cx + cellH - 1 - cy < cellW / 5);
      px[static_cast<size_t>(y) * w + x] =
          corner ? 0u
                 : colour +
                       static_cast<uint32_t>((x / cellW) * 7 + (y / cellH) * 3);
    }
  platform::WritePngFile(path.string(), w, h, px);
}

void WriteStandInArtwork(const fs::path& dir) {
  const fs::path gfx = dir / "grafix";
  fs::create_directories(gfx);
  auto whole = [&](const char* name, int w, int h, uint32_t colour) {
    WritePicture(gfx / name, w, h, w, h, colour);
  };
  whole("board.PNG", 1024, 768, 0xFF203020);
  whole("messageback.png", 185, 70, 0xFF101018);
  whole("shu.png", 80, 62, 0xFF404050);
  whole("mbasehex.PNG", 42, 22, 0xFF607060);
  whole("mbasehex2.PNG", 27, 22, 0xFF607060);
  whole("rocket.png", 33, 22, 0xFFC08040);
  whole("mapbut.png", 33, 22, 0xFF4080C0);
  whole("arrow.png", 20, 20, 0xFFF0F0F0);
  for (const char* n :
       {"save.PNG", "load.PNG", "done.PNG", "endturn.png", "endturn2.png"})
    whole(n, 45, 29, 0xFF505060);
  whole("back.png", 45, 30, 0xFF505060);
  for (const char* n :
       {"he.png", "a.png", "m.png", "s.png", "ral.png", "str.png", "mc.png",
        "ran.png", "fflags.png", "staw.png", "don2.png"})
    whole(n, 26, 45, 0xFF306030);
  for (const char* n : {"spip1.png", "spip2.png", "spip3.png", "spip4.png"})
    whole(n, 4, 4, 0xFFE0C020);
  for (const char* n : {"mark.png", "mark2.png", "mark3.png", "mark4.png",
                        "mark5.png", "mark6.png"})
    whole(n, 8, 8, 0xFFE04040);
  WritePicture(gfx / "55x55chits.PNG", 550, 550, 55, 55, 0xFF3050A0);
  WritePicture(gfx / "55x55chits2.PNG", 200, 200, 20, 20, 0xFF3050A0);
  WritePicture(gfx / "hextiles.PNG", 960, 512, 80, 64, 0xFF507030);
  WritePicture(gfx / "55x55ground.PNG", 550, 550, 55, 55, 0xFF806040);
}

struct Scene {
  std::string tempDir;
  std::unique_ptr<platform::HeadlessPlatform> p;
  std::unique_ptr<GameState> g;

  Scene() {
    std::string folder = game::test::BuiltFolder(game::test::kMainProgram);
    bool complete = true;
    for (const char* n : {"board.PNG", "55x55chits2.PNG", "hextiles.PNG",
                          "55x55ground.PNG", "mbasehex.PNG", "arrow.png"})
      complete = complete && fs::exists(fs::path(folder) / "grafix" / n);
    if (!complete) {
      char tmpl[] = "/tmp/board_bench_XXXXXX";
      if (mkdtemp(tmpl)) {
        tempDir = tmpl;
        WriteStandInArtwork(tempDir);
        folder = tempDir;
      }
    }
    p = std::make_unique<platform::HeadlessPlatform>(folder);
    p->OpenGraphicsWindow(1024, 768, 0, 60, 0);
    g = std::make_unique<GameState>();
    game::LoadFirstImageBatch(*g, *p);
    game::LoadSecondImageBatch(*g, *p);
    game::InitViewMargins(*g);

    // Every hex of the window: a tile, an overlay drawn at every setting,
    // and a unit of either side turned one of the four ways; some extra
    // tiles and a few objectives.
    for (int c = 0; c < game::kWindowCols; ++c)
      for (int r = 0; r < game::kWindowRows; ++r) {
        auto& m = g->viewMap;
        auto& v = g->viewValues;
        const int id =
            (c + r) % 2 ? 2 + (c * 7 + r) % 47 : 51 + (c + r * 3) % 47;
        m(c, r, slot::unitId) = id;
        v(c, r, slot::unitIdCopy) = id;
        v(c, r, slot::strength) = 40 + (c + r) % 30;
        v(c, r, slot::orders) = (c * r) % 30;
        v(c, r, slot::morale) = (c + 2 * r) % 40;
        m(c, r, slot::facing) = 90 * ((c + r) % 4);
        m(c, r, slot::hexTile) = 3 + (c * 5 + r) % 19;
        if ((c + r) % 3 == 0) m(c, r, slot::hexTile2) = 71;
        m(c, r, slot::ground) = (c % 8 == 0) ? 12 : 7 + (c + r) % 20;
        m(c, r, slot::totalKills) = (c * r) % 5;
      }
    g->viewMap(10, 10, slot::selectedMark) = 1;
    g->viewMap(11, 10, slot::targetMark) = 2;
    g->selCol = 10;
    g->selRow = 10;
    g->showFacingArrows = 1;
    g->showHeroes = 1;
    g->listLowOrders = 1;
    g->showFlags = 1;
    g->msgLine1 = "UNIT IS SELECTED.";
    g->msgLine2 = "=================";
  }
  ~Scene() {
    if (!tempDir.empty()) {
      std::error_code ec;
      fs::remove_all(tempDir, ec);
    }
  }
};

void BM_DrawBattleScreen(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    game::DrawBattleScreen(*s.g, *s.p);
    benchmark::DoNotOptimize(s.p->canvas().pixels().data());
  }
}
BENCHMARK(BM_DrawBattleScreen)->Unit(benchmark::kMicrosecond);

// The two rules alone, which every drawn frame runs over the view tables.
void BM_SweepAndHandOver(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    game::SweepDeadUnits(*s.g);
    game::HandOverObjectives(*s.g);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SweepAndHandOver)->Unit(benchmark::kMicrosecond);

// The frame's drawing steps one by one, to see where a frame's time goes.
template <void (*Step)(GameState&, platform::Platform&)>
void BM_Step(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    Step(*s.g, *s.p);
    benchmark::DoNotOptimize(s.p->canvas().pixels().data());
  }
}
BENCHMARK(BM_Step<game::DrawBackdrop>)
    ->Name("DrawBackdrop")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<game::DrawPanelControls>)
    ->Name("DrawPanelControls")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<game::DrawHexLayer>)
    ->Name("DrawHexLayer")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<game::DrawGroundLayer>)
    ->Name("DrawGroundLayer")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<game::DrawUnitLayer>)
    ->Name("DrawUnitLayer")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<game::DrawListMarks>)
    ->Name("DrawListMarks")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
