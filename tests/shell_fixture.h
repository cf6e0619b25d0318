// A throw-away program folder for the shell's tests, and the battlefield
// file layout written out independently of the game's own encoder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless.h"
#include "shell/game_state.h"
#include "shell/shell.h"

namespace game::shell_test {

namespace fs = std::filesystem;

inline constexpr const char* kModule1 = "modules/module1/userstuff/";

// Every test gets its own folder, so nothing lands in the build folder.
class ProgramFolder {
 public:
  ProgramFolder() {
    std::string tmpl =
        (fs::temp_directory_path() / "skirmish-shell-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (char* made = ::mkdtemp(buf.data())) root_ = made;
    for (const char* dir : {"grafix", kModule1, "userstuff"})
      fs::create_directories(root_ / dir);
  }
  ~ProgramFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  std::string root() const { return root_.string(); }
  std::string Host(const std::string& rel) const {
    return (root_ / rel).string();
  }

  void Write(const std::string& rel, const std::string& bytes) const {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(Host(rel), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& rel) const {
    std::ifstream in(Host(rel), std::ios::binary);
    return {std::istreambuf_iterator<char>(in),
            std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& rel) const { return fs::exists(root_ / rel); }

  // A picture of one opaque colour.
  void WritePng(const std::string& rel, int w, int h, uint32_t argb) const {
    fs::create_directories((root_ / rel).parent_path());
    const std::vector<uint32_t> px(static_cast<size_t>(w) * h, argb);
    ASSERT_TRUE(platform::WritePngFile(Host(rel), w, h, px)) << rel;
  }

 private:
  fs::path root_;
};

// Byte offset of (block, column, row, slot) in a battlefield file.
inline size_t BattlefieldOffset(int block, int x, int y, int k) {
  return 4 * (536712 * static_cast<size_t>(block) + 3531 * x + 33 * y + k);
}

inline void PutInt32(std::string& bytes, size_t at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(u >> (8 * i));
}

inline int32_t GetInt32(const std::string& bytes, size_t at) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i)
    u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return static_cast<int32_t>(u);
}

// The file the world tables and `side` make, hex by hex.
inline std::string BattlefieldBytes(const GameState& g) {
  std::string bytes(static_cast<size_t>(kBattlefieldBytes), '\0');
  for (int b = 0; b < 2; ++b) {
    const HexTable& t = b == 0 ? g.worldMap : g.worldValues;
    for (int x = 0; x < kWorldCols; ++x)
      for (int y = 0; y < kWorldRows; ++y)
        for (int k = 0; k < kWorldSlots; ++k)
          PutInt32(bytes, BattlefieldOffset(b, x, y, k), t(x, y, k));
  }
  PutInt32(bytes, 4293696, g.side);
  return bytes;
}

// Distinct values everywhere, negative ones included, no marks.
inline void FillPattern(GameState& g, int seed) {
  for (int x = 0; x < kWorldCols; ++x)
    for (int y = 0; y < kWorldRows; ++y)
      for (int k = 0; k < kWorldSlots; ++k) {
        const bool mark = k == slot::selectedMark || k == slot::targetMark;
        g.worldMap(x, y, k) = mark ? 0 : seed + x * 10007 + y * 101 + k;
        g.worldValues(x, y, k) = mark ? 0 : -(seed + x * 7919 + y * 37 + k);
      }
}

// A target mark on some hex of the window.
inline bool AnyTargetMark(const GameState& g) {
  for (int c = 0; c < kWindowCols; ++c)
    for (int r = 0; r < kWindowRows; ++r)
      if (g.viewMap(c, r, slot::targetMark) != 0) return true;
  return false;
}

inline std::unique_ptr<GameState> NewGame() {
  return std::make_unique<GameState>();
}

}  // namespace game::shell_test
