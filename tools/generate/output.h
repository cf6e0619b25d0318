// Where the generator writes: the tree of one program folder, which the
// build mirrors into each program's own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/generate/raster.h"

namespace gen {

class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }

  // Paths are relative to the program folder, "/" separated; folders are
  // made as needed. Every failure throws, so a broken build is loud.
  void Png(const std::string& rel, const Raster& picture);
  void Bytes(const std::string& rel, const std::vector<uint8_t>& bytes);
  void Text(const std::string& rel, const std::string& text);
  // Byte copy of a file already written (the shared scenario pictures).
  void Copy(const std::string& fromRel, const std::string& toRel);
  void Remove(const std::string& rel);

  int filesWritten() const { return files_; }

 private:
  std::string Prepare(const std::string& rel);
  std::string root_;
  int files_ = 0;
};

}  // namespace gen
