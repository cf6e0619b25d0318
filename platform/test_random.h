// Random sources for tests: a script of expected draws, and a counter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace platform {

// Hands out the scripted values in order. A draw with another range than
// the next expected one, a draw past the end of the script or a scripted
// value outside its range throws std::logic_error naming the draw.
class ScriptedRandom : public RandomSource {
 public:
  struct Draw {
    int lo, hi, value;
  };
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<Draw> draws);

  ScriptedRandom& Expect(int lo, int hi, int value);
  // The same range and value, `times` draws in a row.
  ScriptedRandom& ExpectRepeated(int lo, int hi, int value, size_t times);

  void Seed(uint32_t seed) override { seeds_.push_back(seed); }
  int RandomInRange(int a, int b) override;

  size_t Remaining() const { return script_.size() - next_; }
  size_t Consumed() const { return next_; }
  // Throws std::logic_error when scripted draws were not made.
  void ExpectDone() const;
  const std::vector<uint32_t>& Seeds() const { return seeds_; }

 private:
  std::vector<Draw> script_;
  size_t next_ = 0;
  std::vector<uint32_t> seeds_;
};

// Counts draws (in all and per range) and returns a fixed value (clamped
// into the range), the low bound, or the draws of a wrapped generator.
class CountingRandom : public RandomSource {
 public:
  CountingRandom() = default;  // returns the low bound
  static CountingRandom Fixed(int value);
  static CountingRandom Wrapping(uint32_t seed);

  void Seed(uint32_t seed) override;
  int RandomInRange(int a, int b) override;

  long long Count() const { return count_; }
  long long CountOf(int lo, int hi) const;
  const std::map<std::pair<int, int>, long long>& PerRange() const {
    return perRange_;
  }
  // Every drawn range in order, while keeping is on (off by default).
  void KeepLog(bool keep) { keepLog_ = keep; }
  const std::vector<std::pair<int, int>>& Log() const { return log_; }
  void Reset();

 private:
  enum class Mode { kLow, kFixed, kWrapped } mode_ = Mode::kLow;
  int fixed_ = 0;
  MinStdRandom wrapped_;
  long long count_ = 0;
  std::map<std::pair<int, int>, long long> perRange_;
  bool keepLog_ = false;
  std::vector<std::pair<int, int>> log_;
};

}  // namespace platform
