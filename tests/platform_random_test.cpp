// The shared generator and the test sources.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "platform/headless.h"
#include "platform/test_random.h"

namespace {

// Outputs of x' = 48271 x mod (2^31 - 1), worked out apart from the code:
// from x0 = 1: 48271, 182605794, 1291394886, 1914720637, 2078669041;
// from x0 = 42: 2027382, 1226992407, 551494037, 961371815.
TEST(PlatformRandom, RangesMapKnownGeneratorOutputs) {
  // Each case builds a fresh platform inside the loop, so its draws start from its own seed's
  // first output and never carry on from the case before.
  struct Case {
    uint32_t seed;
    int a, b;
    std::vector<int> want;
  };
  // The expected values fit a + floor(x * n / (2^31 - 1)), with n = b - a + 1. For seed 1 in 1..6,
  // 1291394886 * 6 / 2147483647 is about 3.6, which gives 4. For INT_MIN..INT_MAX, n is 2^32, and
  // 48271 gives INT_MIN + 96542.
  const Case cases[] = {
      {1, 1, 6, {1, 1, 4, 6, 6}},
      {0, 1, 6, {1, 1, 4, 6, 6}},  // seed 0 acts as 1
      {1, 6, 1, {1, 1, 4, 6, 6}},  // reversed bounds
      {42, -5, 5, {-5, 1, -3, -1}},
      {1, INT_MIN, INT_MAX, {-2147387106, -1782272060, 435306125}},
      {1, 7, 7, {7, 7, 7}},
  };
  for (const auto& c : cases) {
    platform::HeadlessPlatform p;
    p.SeedRandomGenerator(c.seed);
    for (size_t k = 0; k < c.want.size(); ++k)
      EXPECT_EQ(p.RandomInRange(c.a, c.b), c.want[k])
          << "seed " << c.seed << " draw " << k;
  }
}

TEST(PlatformRandom, EveryDrawIsOneStepWhateverItsRange) {
  platform::HeadlessPlatform p;
  p.SeedRandomGenerator(1);
  EXPECT_EQ(p.RandomInRange(1, 2), 1);                    // 48271
  EXPECT_EQ(p.RandomInRange(0, 99), 8);                   // 182605794
  // A range with only one value still uses up an output; if it did not, the next draw would map
  // 1291394886 instead of 1914720637.
  EXPECT_EQ(p.RandomInRange(INT_MAX, INT_MAX), INT_MAX);  // 1291394886
  EXPECT_EQ(p.RandomInRange(1, 1000000), 891612);         // 1914720637
}

TEST(PlatformRandom, DrawsSpanTheWholeRange) {
  platform::MinStdRandom r;
  r.Seed(12345);
  int seen[4] = {};
  for (int k = 0; k < 4000; ++k) {
    const int v = r.RandomInRange(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    ++seen[v - 1];
  }
  // Each count's standard deviation is about 27, so 120 leaves ample room yet still catches a
  // value never drawn or one drawn far too often.
  for (int n : seen) EXPECT_NEAR(n, 1000, 120);
}

TEST(PlatformRandom, ScriptedSourceFailsOnWrongMissingOrLeftoverDraws) {
  platform::HeadlessPlatform p;
  // Each triple is a draw's low bound, high bound and answer, and the draws must come in this
  // order.
  platform::ScriptedRandom script{{1, 3, 2}, {1, 2, 1}};
  p.SetRandomSource(&script);
  EXPECT_EQ(p.RandomInRange(1, 3), 2);
  EXPECT_EQ(script.Remaining(), 1u);
  EXPECT_THROW(script.ExpectDone(), std::logic_error);
  // The mismatched call leaves its entry in place: the next draw with the right bounds still gets
  // 1.
  EXPECT_THROW(p.RandomInRange(1, 4), std::logic_error);  // wrong range
  EXPECT_EQ(p.RandomInRange(1, 2), 1);
  EXPECT_NO_THROW(script.ExpectDone());
  try {
    p.RandomInRange(1, 2);
    ADD_FAILURE() << "a draw past the script must throw";
  } catch (const std::logic_error& e) {
    // The error names the unexpected call together with its bounds.
    EXPECT_NE(std::string(e.what()).find("RandomInRange(1, 2)"),
              std::string::npos);
  }
  platform::ScriptedRandom outOfRange{{1, 2, 3}};
  p.SetRandomSource(&outOfRange);
  // The scripted answer 3 lies outside 1..2, so the draw throws instead of returning it.
  EXPECT_THROW(p.RandomInRange(1, 2), std::logic_error);
  p.SetRandomSource(nullptr);  // back to the built-in generator
  p.SeedRandomGenerator(1);
  // Reseeded with 1, the generator's first output 48271 maps to 0 in 0..99.
  EXPECT_EQ(p.RandomInRange(0, 99), 0);
}

TEST(PlatformRandom, CountingSourceCountsPerRange) {
  platform::HeadlessPlatform p;
  auto low = platform::CountingRandom();
  auto fixed = platform::CountingRandom::Fixed(9);
  auto wrapped = platform::CountingRandom::Wrapping(1);
  p.SetRandomSource(&low);
  EXPECT_EQ(p.RandomInRange(3, 8), 3);
  EXPECT_EQ(p.RandomInRange(3, 8), 3);
  EXPECT_EQ(p.RandomInRange(1, 2), 1);
  // Count covers draws of every range, while CountOf matches only exact bounds, so 1..4 counts
  // none of the 1..2 draw.
  EXPECT_EQ(low.Count(), 3);
  EXPECT_EQ(low.CountOf(3, 8), 2);
  EXPECT_EQ(low.CountOf(1, 4), 0);
  p.SetRandomSource(&fixed);
  EXPECT_EQ(p.RandomInRange(1, 4), 4);  // clamped into the range
  EXPECT_EQ(p.RandomInRange(1, 20), 9);
  p.SetRandomSource(&wrapped);
  EXPECT_EQ(p.RandomInRange(1, 6), 1);
  EXPECT_EQ(p.RandomInRange(1, 6), 1);
  EXPECT_EQ(p.RandomInRange(1, 6), 4);
  // All three draws had bounds 1..6, so CountOf counts each of them.
  EXPECT_EQ(wrapped.CountOf(1, 6), 3);
  p.SetRandomSource(nullptr);
}

}  // namespace
