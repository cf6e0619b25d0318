// Random sources. The game draws through Platform::RandomInRange.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(uint32_t seed) = 0;
  // Inclusive; reversed bounds give a defined result.
  virtual int RandomInRange(int a, int b) = 0;
};

// minstd_rand (multiplier 48271); one generator step per draw, mapped as
// a + x * n / (2^31 - 1) in 64-bit arithmetic, n = b - a + 1.
// The mapping of one engine output x (1 .. 2^31 - 2) into [a, b]; reversed
// bounds are swapped.
int MapDraw(uint32_t x, int a, int b);

class MinStdRandom : public RandomSource {
 public:
  void Seed(uint32_t seed) override;
  int RandomInRange(int a, int b) override;

 private:
  std::minstd_rand engine_;
};

}  // namespace platform
