// The bytes as text, read four ways: by the line reader over memory and
// from a file, as the menu file with one menu frame drawn, and as a
// scenario's option file.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/headless.h"
#include "shell/game_state.h"
#include "shell/shell.h"

namespace {

constexpr int kScenario = 1;

bool HoldsLineEnd(const std::string& line) {
  return line.find_first_of(std::string("\n\r\0", 3)) != std::string::npos;
}

void ReadLines(const uint8_t* data, size_t size) {
  platform::ReadStream s(std::vector<uint8_t>(data, data + size));
  size_t lines = 0;
  while (!s.StreamAtEnd()) {
    const std::string line = s.StreamReadLine();
    if (HoldsLineEnd(line)) fuzz::Fail("a line holds its end");
    if (line.size() > platform::kMaxLineChars) fuzz::Fail("a line too long");
    if (++lines > size) fuzz::Fail("the line reader does not move on");
  }
  if (s.position() != size) fuzz::Fail("the line reader passed the end");
  if (!s.StreamReadLine().empty() || s.StreamReadInt32() != 0)
    fuzz::Fail("reading past the end gave something");
}

struct Rig {
  // No pictures: the menu loads none, and each would stay for the run.
  platform::HeadlessPlatform p{fuzz::ScratchFolder()};
  std::unique_ptr<game::GameState> g = std::make_unique<game::GameState>();
  std::string menuPath, optionPath, linesPath;

  Rig() {
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(fuzz::ScratchFolder()) / "modules");
    const std::string folder = game::ScenarioFolder(kScenario);
    fs::create_directories(p.ResolvePath(folder));
    optionPath = p.ResolvePath(folder + "shield.txt");
    menuPath = p.ResolvePath(".\\modules\\menu.txt");
    linesPath = p.ResolvePath("lines.txt");
    p.OpenGraphicsWindow(1024, 768, 0, 60, 0);
    p.SetBudget(1 << 30, 1LL << 62);
  }
};

// The same bytes from a file, after a first line that puts them across an
// edge of the stream's buffer, read line for line alike.
void ReadLinesFromFile(Rig& rig, const uint8_t* data, size_t size) {
  constexpr size_t kEdge = platform::kTextBufferBytes;
  std::vector<uint8_t> bytes(kEdge - 1 - std::min(size / 2, kEdge - 1), 'a');
  bytes.push_back('\n');
  bytes.insert(bytes.end(), data, data + size);
  fuzz::WriteFile(rig.linesPath, bytes.data(), bytes.size());
  auto file = rig.p.OpenStreamForReading("lines.txt");
  if (!file) fuzz::Fail("the lines file did not open");
  file->StreamReadLine();
  platform::ReadStream memory(std::vector<uint8_t>(data, data + size));
  while (!memory.StreamAtEnd()) {
    if (file->StreamAtEnd() ||
        file->StreamReadLine() != memory.StreamReadLine())
      fuzz::Fail("a file reads other lines than its bytes in memory");
  }
  if (!file->StreamAtEnd()) fuzz::Fail("a file reads more lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Rig rig;
  game::GameState& g = *rig.g;
  ReadLines(data, size);
  ReadLinesFromFile(rig, data, size);

  fuzz::WriteFile(rig.menuPath, data, size);
  game::ReadMenuFile(g, rig.p);
  for (const std::string& label : g.menuLabels)
    if (HoldsLineEnd(label)) fuzz::Fail("a menu label holds a line end");
  rig.p.SetPointer(100, 100);  // on the first row
  if (game::RunScenarioMenuFrame(g, rig.p))
    fuzz::Fail("a row chosen without a click");

  fuzz::WriteFile(rig.optionPath, data, size);
  g.menuChoice = kScenario;
  g.shieldsOff = g.opFireOff = g.facingOff = g.showDials = 0;
  game::ReadOptionFile(g, rig.p);
  g.menuChoice = 0;
  for (int option : {g.shieldsOff, g.opFireOff, g.facingOff, g.showDials})
    if (option != 0 && option != 1) fuzz::Fail("an option neither on nor off");
  return 0;
}
