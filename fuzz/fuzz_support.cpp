/*
 * Gives the fuzz targets a private scratch folder, made once per process by mkdtemp and removed by
 * an atexit handler, links files of the built program folder into it by game path, and reads and
 * writes whole files. Every failure goes through Fail, which prints and aborts, so the fuzzer
 * keeps the input that caused it.
 */
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/built_folders.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

std::string MakeScratch() {
  std::string tmpl =
      (fs::temp_directory_path() / "skirmish-fuzz-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX in place, which is why it is handed the string's own
  // writable buffer.
  if (!::mkdtemp(tmpl.data())) Fail("no scratch folder in " + tmpl);
  return tmpl;
}

}  // namespace

const std::string& ScratchFolder() {
  static const std::string folder = MakeScratch();
  // The handler is registered once, by the first call, after the folder exists; the error_code
  // overload keeps remove_all from throwing during exit.
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(folder, ec);
    });
    return true;
  }();
  (void)removedAtExit;
  return folder;
}

std::string GeneratedFolder() {
  const fs::path built = game::test::BuiltFolder(game::test::kMainProgram);
  if (!fs::exists(built / "grafix" / "pointer.png"))
    Fail("no generated program folder in " + built.string());
  return built.string();
}

void LinkGenerated(std::string rel) {
  // Backslashes become slashes so that a game path such as ".\\grafix" splits into parts, and
  // relative_path drops any root so both ends stay under their folders.
  std::replace(rel.begin(), rel.end(), '\\', '/');
  const fs::path from =
      fs::path(GeneratedFolder()) / fs::path(rel).relative_path();
  const fs::path to = fs::path(ScratchFolder()) / fs::path(rel).relative_path();
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  // A link already present at the target also sets ec, so each path can be linked once per
  // process.
  fs::create_symlink(from, to, ec);
  if (ec) Fail("cannot link " + from.string() + ": " + ec.message());
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data),
            static_cast<std::streamsize>(size));
  if (!out.flush()) Fail("cannot write " + path);
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // An empty file gives an empty vector; a file that does not open leaves the stream failed, which
  // reaches Fail.
  std::vector<uint8_t> bytes(in ? static_cast<size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()),
          static_cast<std::streamsize>(bytes.size()));
  if (!in) Fail("cannot read " + path);
  return bytes;
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
