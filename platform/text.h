// Text helpers the game names.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string IntToText(long long value);
std::string ConcatText(std::string_view a, std::string_view b);
std::string RightmostChars(std::string_view text, int n);
int CompareTexts(std::string_view a, std::string_view b);  // 0 when equal
int TruncateToInt(double value);  // toward zero, clamped to int

}  // namespace platform
