// Whether a real window can open: without a display SDL falls back to a
// driver that shows nothing (offscreen, dummy, ...), and the program would
// run on unseen for ever. A driver the user chose is always honoured.
#pragma once

#include <string>

namespace platform {

// The variables that decide it; null for one not set (or set empty).
struct DisplayEnvironment {
  const char* videoDriver = nullptr;     // SDL_VIDEODRIVER
  const char* display = nullptr;         // DISPLAY
  const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
};

DisplayEnvironment DisplayEnvironmentOfProcess();

// One line naming why no real window can open and what to do about it, or
// empty when one can. `driver` is the video driver SDL started with, or
// null before it has started.
std::string NoWindowReason(const DisplayEnvironment& env, const char* driver);

}  // namespace platform
