// A whole computer turn on the generated scenario with the most units (the
// test fixture world when none was generated), headless without pacing:
// its time, the frames it presents and so its length at 60 frames a
// second, and the work outside drawing and presenting those frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "board/board.h"
#include "opponent/opponent.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "tests/built_folders.h"
#include "tests/opponent_world.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Times its presents; the frame hook runs inside them.
class TimedPlatform : public platform::HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void PresentFrame(int mode) override {
    const auto t0 = Clock::now();
    HeadlessPlatform::PresentFrame(mode);
    presentSeconds += Seconds(Clock::now() - t0);
  }
  double presentSeconds = 0;
};

void BM_WholeComputerTurn(benchmark::State& state) {
  auto start = std::make_unique<game::GameState>();
  {
    platform::HeadlessPlatform probe(
        game::test::BuiltFolder(game::test::kMainProgram));
    const bool generated = game::test::LoadGeneratedScenario(
        *start, probe, game::test::Pick::kMostUnits);
    if (!generated) game::test::BuildFixtureWorld(*start);
    state.SetLabel(generated ? "busiest generated scenario" : "fixture world");
  }
  game::ResetGameState(*start);
  game::InitViewMargins(*start);
  game::LoadWindow(*start);
  start->side = 1;

  double turn = 0, present = 0, drawSampled = 0, hook = 0;
  int frames = 0, samples = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<game::GameState>(*start);
    TimedPlatform p(game::test::BuiltFolder(game::test::kMainProgram));
    p.SeedRandomGenerator(20240611);
    p.SetBudget(1000000, 1LL << 40);
    drawSampled = hook = 0;
    samples = 0;
    // A player who ends each pause with Enter after a while; every 50th
    // frame the board drawing is timed once more on the state it shows.
    p.SetFrameHook([&](platform::HeadlessPlatform& h, int frame) {
      const auto t0 = Clock::now();
      if (frame % 40 == 0) h.PressKey(platform::vk::kEnter);
      if (frame % 50 == 0) {
        game::DrawBattleScreen(*g, h);
        drawSampled += Seconds(Clock::now() - t0);
        ++samples;
      }
      hook += Seconds(Clock::now() - t0);
    });
    state.ResumeTiming();

    const auto t0 = Clock::now();
    game::RunComputerTurn(*g, p);
    turn = Seconds(Clock::now() - t0) - hook;
    present = p.presentSeconds - hook;
    frames = p.FramesPresented();
    benchmark::DoNotOptimize(g->side);
  }
  const double draw = samples > 0 ? drawSampled / samples : 0;
  state.counters["frames"] = frames;
  state.counters["turn_at_60fps_s"] = frames / 60.0;
  state.counters["headless_turn_s"] = turn;
  state.counters["ms_per_frame"] = 1000.0 * turn / frames;
  state.counters["work_outside_frames_s"] = turn - present - frames * draw;
}
BENCHMARK(BM_WholeComputerTurn)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
