// What both back ends share. Drawing lives in drawing.cpp, pictures in
// pictures.cpp, files in files.cpp and random numbers in random.cpp.
#include "platform/platform.h"

#include <csignal>

namespace platform {

Platform::Platform() : random_(&builtinRandom_) {
  // Drawing works before any window (rule tests draw without one).
  canvas_.Resize(1024, 768);
  // Past a file-size limit a write fails, as on a full disk, instead of
  // the signal ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
}

Platform::~Platform() = default;

}  // namespace platform
