// Loaded into the game with LD_PRELOAD by measure-idle.sh: writes the
// monotonic time in nanoseconds (8 bytes) to $FRAME_CLOCK_LOG each time a
// frame is handed to the display, then hands it on.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

void Stamp() {
  static int fd = [] {
    const char* path = std::getenv("FRAME_CLOCK_LOG");
    return path ? ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
                : -1;
  }();
  if (fd < 0) return;
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  const uint64_t ns = static_cast<uint64_t>(t.tv_sec) * 1000000000u +
                      static_cast<uint64_t>(t.tv_nsec);
  if (::write(fd, &ns, sizeof ns) != sizeof ns) return;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto next = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  Stamp();
  return next(window);
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  Stamp();
  next(renderer);
}
