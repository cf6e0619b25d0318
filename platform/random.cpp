#include "platform/random.h"

#include <utility>

#include "platform/platform.h"

namespace platform {

void MinStdRandom::Seed(uint32_t seed) {
  // A seed of 0 (or a multiple of the modulus) is taken as 1 by the engine.
  engine_.seed(seed);
}

int MapDraw(uint32_t x, int a, int b) {
  if (a > b) std::swap(a, b);
  const int64_t n = static_cast<int64_t>(b) - a + 1;
  // x lies in 1 .. 2^31 - 2, so the quotient lies in 0 .. n - 1; x * n
  // stays below 2^63 even for the widest range.
  return static_cast<int>(a + static_cast<int64_t>(x) * n / 2147483647LL);
}

int MinStdRandom::RandomInRange(int a, int b) {
  return MapDraw(static_cast<uint32_t>(engine_()), a, b);
}

// The platform's one shared source.
void Platform::SeedRandomGenerator(uint32_t seed) { random_->Seed(seed); }

int Platform::RandomInRange(int a, int b) {
  return random_->RandomInRange(a, b);
}

void Platform::SetRandomSource(RandomSource* source) {
  random_ = source ? source : &builtinRandom_;
}

RandomSource& Platform::Random() { return *random_; }

}  // namespace platform
