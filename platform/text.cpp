/*
 * Small string and number helpers: integer text, joining two texts, the last n characters, a
 * three-way compare, and a clamped double-to-int cut.
 */
#include "platform/text.h"

#include <cmath>
#include <limits>

namespace platform {

std::string IntToText(long long value) { return std::to_string(value); }

std::string ConcatText(std::string_view a, std::string_view b) {
  std::string s;
  s.reserve(a.size() + b.size());
  s.append(a);
  s.append(b);
  return s;
}

std::string RightmostChars(std::string_view text, int n) {
  if (n <= 0) return {};
  // When n covers the whole text, the text is returned unchanged instead of taking a substring.
  if (static_cast<size_t>(n) >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - static_cast<size_t>(n)));
}

int CompareTexts(std::string_view a, std::string_view b) {
  const int c = a.compare(b);
  // Reduces compare's sign to exactly -1, 0 or 1.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  // The bounds above keep the cast in range, e.g. -2.7 gives -2.
  return static_cast<int>(value);  // the conversion cuts toward zero
}

}  // namespace platform
