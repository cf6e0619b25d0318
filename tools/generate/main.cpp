// Writes a program folder's artwork and scenarios: grafix/, modules/ and the
// working scenario in userstuff/. The build mirrors them into each program's
// own folder. Usage: skirmish_generate <folder>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/generate/interface.h"
#include "tools/generate/output.h"
#include "tools/generate/preview.h"
#include "tools/generate/scenarios.h"
#include "tools/generate/terrain.h"
#include "tools/generate/units.h"
#include "tools/generate/world.h"

namespace {

// The five pictures every scenario folder loads, as start-up loads them
// from grafix/.
const char* const kScenarioPictures[5] = {"board.PNG", "55x55chits.PNG",
                                          "55x55chits2.PNG", "hextiles.PNG",
                                          "55x55ground.PNG"};

void Generate(gen::Output& out) {
  gen::WriteInterfacePictures(out);
  const gen::Raster tiles = gen::HexTileSheet();
  const gen::Raster smallChits = gen::ChitSheet(20);
  out.Png("grafix/board.PNG", gen::BoardPicture());
  out.Png("grafix/55x55chits.PNG", gen::ChitSheet(55));
  out.Png("grafix/55x55chits2.PNG", smallChits);
  out.Png("grafix/hextiles.PNG", tiles);
  out.Png("grafix/55x55ground.PNG", gen::GroundSheet());
  out.Png("grafix/shields.PNG", gen::CardSheet());

  const auto& all = gen::AllScenarios();
  std::vector<std::string> columnNames;
  std::string menu;
  for (size_t i = 0; i < all.size(); ++i) {
    const gen::Scenario& s = all[i];
    gen::World world;
    gen::Painter painter(world, static_cast<uint32_t>(1000 + 17 * i));
    gen::Forces forces(world, static_cast<uint32_t>(5000 + 31 * i));
    s.build(painter, forces);
    const std::string dir = s.folder + "/";
    out.Bytes(dir + "savedata.dat", world.FileBytes());
    out.Text(dir + "shield.txt", gen::OptionFile(s));
    out.Png(dir + "info.png", gen::Preview(s, world, tiles, smallChits));
    for (const char* name : kScenarioPictures)
      out.Copy(std::string("grafix/") + name, dir + name);
    // Menu lines 1-9 label module1..9, line 10 the working scenario; the
    // other two columns are named on the menu backdrop.
    if (i < 9 || s.folder == "userstuff")
      menu += s.name + "\n";
    else
      columnNames.push_back(s.name);
  }
  out.Text("modules/menu.txt", menu);
  out.Png("grafix/nfo.png", gen::MenuBackdrop(columnNames));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  try {
    gen::Output out(argv[1]);
    Generate(out);
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count();
    std::printf("skirmish_generate: %d files in %.2f s\n", out.filesWritten(),
                secs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skirmish_generate: %s\n", e.what());
    return 1;
  }
  return 0;
}
