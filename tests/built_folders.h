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

// The first of `program`'s folder, its grafix/ and its modules/ that is not
// there, or an empty path when the build generated the artwork into it. A
// test on the generated files skips only when they were never made; a file
// missing from a generated folder still fails it.
inline std::filesystem::path MissingArtworkFolder(const char* program) {
  const std::filesystem::path dir = BuiltFolder(program);
  for (const std::filesystem::path& p : {dir, dir / "grafix", dir / "modules"})
    if (!std::filesystem::is_directory(p)) return p;
  return {};
}

}  // namespace game::test
