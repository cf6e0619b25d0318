/*
 * Writes generated files under one root folder. Every writer goes through Prepare, which joins
 * root and relative path, makes the parent folders and counts the file. Png hardens a copy first,
 * Text and Copy end in Bytes, and Copy reads its source from the same root, so that file must
 * already be written.
 */
#include "tools/generate/output.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/canvas.h"

namespace gen {

namespace fs = std::filesystem;

// Counts the file before it is written, so a write that then throws is still counted.
std::string Output::Prepare(const std::string& rel) {
  const fs::path p = fs::path(root_) / rel;
  fs::create_directories(p.parent_path());
  ++files_;
  return p.string();
}

void Output::Png(const std::string& rel, const Raster& picture) {
  // Hardens a copy, so the caller's raster keeps its partial alpha.
  Raster hard = picture;
  hard.Harden();
  const std::string path = Prepare(rel);
  if (!platform::WritePngFile(path, hard.w(), hard.h(), hard.px()))
    throw std::runtime_error("cannot write " + path);
}

void Output::Bytes(const std::string& rel, const std::vector<uint8_t>& bytes) {
  const std::string path = Prepare(rel);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot create " + path);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is checked as well, since buffered bytes can fail to reach the file there.
  if (std::fclose(f) != 0 || !ok)
    throw std::runtime_error("cannot write " + path);
}

void Output::Text(const std::string& rel, const std::string& text) {
  Bytes(rel, std::vector<uint8_t>(text.begin(), text.end()));
}

void Output::Copy(const std::string& fromRel, const std::string& toRel) {
  const fs::path from = fs::path(root_) / fromRel;
  std::ifstream in(from, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + from.string());
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  Bytes(toRel, bytes);
}

void Output::Remove(const std::string& rel) {
  std::error_code ec;
  // The error_code form makes a missing file or a failed removal silent; removals are not counted.
  fs::remove(fs::path(root_) / rel, ec);
}

}  // namespace gen
