// What the fuzz targets share: a scratch folder of the process's own, the
// generated program folder, and a stop that every fuzzer reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// A fresh folder under the temporary directory, removed at a normal exit.
const std::string& ScratchFolder();

// Where the build generated the pictures and scenarios; ends the process
// when they are missing, since a target without them tests nothing.
std::string GeneratedFolder();

// Links a file or folder of the generated folder into the scratch folder,
// by its game path (".\\grafix" and the like).
void LinkGenerated(std::string path);

void WriteFile(const std::string& path, const uint8_t* data, size_t size);
std::vector<uint8_t> ReadFile(const std::string& path);

// A broken promise: printed, then abort(), which every fuzzer counts as a
// crash and keeps the input of.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzz
