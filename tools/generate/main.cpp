// Writes the program folder: grafix/, modules/ and userstuff/ beside the
// programs. Usage: skirmish_generate <program folder> [preview folder]
#include <chrono>
#include <cstdio>
#include <exception>

#include "tools/generate/output.h"
#include "tools/generate/terrain.h"
#include "tools/generate/units.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  try {
    gen::Output out(argv[1]);
    out.Png("grafix/55x55chits.PNG", gen::ChitSheet(55));
    out.Png("grafix/55x55chits2.PNG", gen::ChitSheet(20));
    out.Png("grafix/shields.PNG", gen::CardSheet());
    out.Png("grafix/hextiles.PNG", gen::HexTileSheet());
    out.Png("grafix/55x55ground.PNG", gen::GroundSheet());
    const double secs = std::chrono::duration<double>(
                            std::chrono::steady_clock::now() - start)
                            .count();
    std::printf("skirmish_generate: %d files in %.2f s\n", out.filesWritten(),
                secs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skirmish_generate: %s\n", e.what());
    return 1;
  }
  return 0;
}
