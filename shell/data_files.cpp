// The battlefield file, the option file and the scenario folders.
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/shell.h"

namespace game {

namespace {

constexpr size_t kTableInts =
    static_cast<size_t>(kWorldCols) * kWorldRows * kWorldSlots;

int32_t DecodeInt32(const uint8_t* b) {
  return static_cast<int32_t>(
      static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
      static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

void EncodeInt32(int32_t v, uint8_t* b) {
  const auto u = static_cast<uint32_t>(v);
  b[0] = static_cast<uint8_t>(u);
  b[1] = static_cast<uint8_t>(u >> 8);
  b[2] = static_cast<uint8_t>(u >> 16);
  b[3] = static_cast<uint8_t>(u >> 24);
}

}  // namespace

std::string ScenarioFolder(int choice) {
  if (choice >= 1 && choice <= 9)
    return ".\\modules\\module" + std::to_string(choice) + "\\userstuff\\";
  if (choice >= 11 && choice <= 19)
    return ".\\modules\\moduleb" + std::to_string(choice - 10) +
           "\\userstuff\\";
  if (choice >= 21 && choice <= 29)
    return ".\\modules\\modulec" + std::to_string(choice - 20) +
           "\\userstuff\\";
  if (choice == 100) return ".\\userstuff\\";
  return "";  // no scenario chosen: the program folder itself
}

// The file layout is the tables' own (column, row, slot, slot innermost),
// so both tables go through in one sweep each.
bool ReadBattlefield(GameState& g, const uint8_t* bytes, size_t size) {
  if (size < static_cast<size_t>(kBattlefieldBytes)) return false;
  const uint8_t* b = bytes;
  for (HexTable* t : {&g.worldMap, &g.worldValues}) {
    std::vector<int32_t>& raw = t->raw();
    // The file's integers are little-endian, as this machine's may be.
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(raw.data(), b, raw.size() * 4);
      b += raw.size() * 4;
    } else {
      for (int32_t& v : raw) {
        v = DecodeInt32(b);
        b += 4;
      }
    }
  }
  g.side = DecodeInt32(b);
  return true;
}

void WriteBattlefield(const GameState& g, platform::WriteStream& s) {
  std::vector<uint8_t> buf(static_cast<size_t>(kBattlefieldBytes));
  uint8_t* b = buf.data();
  for (const HexTable* t : {&g.worldMap, &g.worldValues}) {
    for (int32_t v : t->raw()) {
      EncodeInt32(v, b);
      b += 4;
    }
  }
  EncodeInt32(g.edition.saveKeepsSideLetter ? g.activeSideAB : g.side, b);
  static_assert(kTableInts * 2 * 4 + 4 == kBattlefieldBytes);
  s.WriteBytes(buf.data(), buf.size());
}

BattlefieldRead ReadBattlefieldFile(GameState& g, Platform& p,
                                    const std::string& path) {
  // A longer file is read only as far as the battlefield goes.
  const std::vector<uint8_t>* bytes =
      p.ReadFileBytes(path, static_cast<size_t>(kBattlefieldBytes));
  if (!bytes) {
    // A file or folder that cannot be read is a bad one; a pipe, socket or
    // device is no saved game at all.
    std::error_code ec;
    const auto type = std::filesystem::status(p.ResolvePath(path), ec).type();
    return type == std::filesystem::file_type::regular ||
                   type == std::filesystem::file_type::directory
               ? BattlefieldRead::kBad
               : BattlefieldRead::kMissing;
  }
  return ReadBattlefield(g, bytes->data(), bytes->size())
             ? BattlefieldRead::kRead
             : BattlefieldRead::kBad;
}

void ReadOptionFile(GameState& g, Platform& p) {
  auto s = p.OpenStreamForReading(ScenarioFolder(g.menuChoice) + "shield.txt");
  if (!s) return;
  for (int line = 1; line <= 3; ++line) {
    const std::string text = s->StreamReadLine();
    if (platform::CompareTexts(platform::RightmostChars(text, 1), "F") != 0)
      continue;
    if (line == 1) {
      g.shieldsOff = 1;
      g.showDials = 1;
    } else if (line == 2) {
      g.opFireOff = 1;
    } else {
      g.facingOff = 1;
    }
  }
  s->StreamClose();
}

}  // namespace game
