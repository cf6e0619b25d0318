// The folders the build gives the three programs, bin/<program>/, each
// with its own grafix/, modules/ and userstuff/ and so its own saved games.
#pragma once

#include <filesystem>

namespace game::test {

inline constexpr const char* kMainProgram = "skirmish";
inline constexpr const char* kSoloProgram = "skirmish_solo";
inline constexpr const char* kCompactProgram = "skirmish_compact";

inline std::filesystem::path BuiltFolder(const char* program) {
  return std::filesystem::path(SKIRMISH_BIN_DIR) / program;
}

}  // namespace game::test
