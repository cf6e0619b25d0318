// The bytes as text, read three ways: by the line reader, as the menu file
// with one menu frame drawn, and as a scenario's option file.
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
    if (HoldsLineEnd(s.StreamReadLine())) fuzz::Fail("a line holds its end");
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
  std::string menuPath, optionPath;

  Rig() {
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(fuzz::ScratchFolder()) / "modules");
    const std::string folder = game::ScenarioFolder(kScenario);
    fs::create_directories(p.ResolvePath(folder));
    optionPath = p.ResolvePath(folder + "shield.txt");
    menuPath = p.ResolvePath(".\\modules\\menu.txt");
    p.OpenGraphicsWindow(1024, 768, 0, 60, 0);
    p.SetBudget(1 << 30, 1LL << 62);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Rig rig;
  game::GameState& g = *rig.g;
  ReadLines(data, size);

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
