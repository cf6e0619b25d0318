#include "platform/test_random.h"

#include <stdexcept>
#include <string>

namespace platform {

namespace {
// Formats a call the way the error messages quote it, e.g. Range(1, 6) gives "RandomInRange(1,
// 6)".
std::string Range(int a, int b) {
  return "RandomInRange(" + std::to_string(a) + ", " + std::to_string(b) + ")";
}
}  // namespace

ScriptedRandom::ScriptedRandom(std::initializer_list<Draw> draws)
    : script_(draws) {}

ScriptedRandom& ScriptedRandom::Expect(int lo, int hi, int value) {
  script_.push_back({lo, hi, value});
  return *this;
}

ScriptedRandom& ScriptedRandom::ExpectRepeated(int lo, int hi, int value,
                                               size_t times) {
  script_.insert(script_.end(), times, Draw{lo, hi, value});
  return *this;
}

int ScriptedRandom::RandomInRange(int a, int b) {
  // The checks run in order: past the end, wrong range, then value out of range. next_ only
  // advances once all three pass, so a throwing call leaves the position where it was.
  if (next_ >= script_.size()) {
    throw std::logic_error("ScriptedRandom: unexpected draw " + Range(a, b) +
                           " after all " + std::to_string(script_.size()) +
                           " scripted draws");
  }
  const Draw& d = script_[next_];
  // Bounds must match in the call's own order, so a script entry for (1, 6) rejects a call of (6,
  // 1).
  if (d.lo != a || d.hi != b) {
    throw std::logic_error("ScriptedRandom: draw #" +
                           std::to_string(next_ + 1) + " is " + Range(a, b) +
                           ", the script expects " + Range(d.lo, d.hi));
  }
  // Puts the bounds in order so a reversed call still has a valid span: (6, 1) accepts 1 to 6.
  const int lo = a < b ? a : b, hi = a < b ? b : a;
  if (d.value < lo || d.value > hi) {
    throw std::logic_error("ScriptedRandom: scripted value " +
                           std::to_string(d.value) + " of draw #" +
                           std::to_string(next_ + 1) + " lies outside " +
                           Range(a, b));
  }
  ++next_;
  return d.value;
}

void ScriptedRandom::ExpectDone() const {
  // Remaining() is zero exactly when next_ has reached the end, so script_[next_] below is in
  // bounds.
  if (Remaining() == 0) return;
  const Draw& d = script_[next_];
  throw std::logic_error("ScriptedRandom: " + std::to_string(Remaining()) +
                         " scripted draw(s) not made, the next being " +
                         Range(d.lo, d.hi) + " -> " + std::to_string(d.value));
}

CountingRandom CountingRandom::Fixed(int value) {
  CountingRandom r;
  r.mode_ = Mode::kFixed;
  r.fixed_ = value;
  return r;
}

CountingRandom CountingRandom::Wrapping(uint32_t seed) {
  CountingRandom r;
  r.mode_ = Mode::kWrapped;
  r.wrapped_.Seed(seed);
  return r;
}

void CountingRandom::Seed(uint32_t seed) { wrapped_.Seed(seed); }

int CountingRandom::RandomInRange(int a, int b) {
  // Counting happens before the mode is chosen, so every call is counted. perRange_ keys keep the
  // call's order, so (1, 6) and (6, 1) count apart.
  ++count_;
  ++perRange_[{a, b}];
  if (keepLog_) log_.emplace_back(a, b);
  const int lo = a < b ? a : b, hi = a < b ? b : a;
  switch (mode_) {
    // Clamps into the ordered span: Fixed(9) drawing (1, 6) returns 6, and Fixed(-3) returns 1.
    case Mode::kFixed: return fixed_ < lo ? lo : (fixed_ > hi ? hi : fixed_);
    case Mode::kWrapped: return wrapped_.RandomInRange(a, b);
    case Mode::kLow: break;
  }
  // kLow, the default mode, returns the smaller bound.
  return lo;
}

long long CountingRandom::CountOf(int lo, int hi) const {
  const auto it = perRange_.find({lo, hi});
  return it == perRange_.end() ? 0 : it->second;
}

void CountingRandom::Reset() {
  // Only the counts and log are cleared; the mode, the fixed value, keepLog_ and the wrapped
  // generator's state stay.
  count_ = 0;
  perRange_.clear();
  log_.clear();
}

}  // namespace platform
