// A fixed yardstick for the other figures: absolute times on a shared
// machine vary from run to run, ratios to a plain copy of one frame's
// bytes (1024 x 768 x 4) much less.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void BM_Memcpy3MB(benchmark::State& state) {
  const size_t bytes = 1024 * 768 * 4;
  std::vector<uint8_t> from(bytes, 1), to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_Memcpy3MB)->Unit(benchmark::kMicrosecond);

}  // namespace
