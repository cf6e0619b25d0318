// Loaded into the game with LD_PRELOAD by measure-idle.sh: writes the
// monotonic time in nanoseconds (8 bytes) to $FRAME_CLOCK_LOG each time a
// frame is handed to the display, then hands it on. $FRAME_CLOCK_LOG.how
// gets one line for each way a frame was shown, and the name of any
// renderer SDL picked, so the figures say what they measured.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int OpenLog(const char* suffix) {
  const char* path = std::getenv("FRAME_CLOCK_LOG");
  if (!path) return -1;
  const std::string name = std::string(path) + suffix;
  return ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

void Note(const std::string& line) {
  static int fd = OpenLog(".how");
  if (fd < 0) return;
  const std::string text = line + "\n";
  if (::write(fd, text.data(), text.size()) < 0) return;
}

void Stamp() {
  static int fd = OpenLog("");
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
  static bool noted = (Note("shown by SDL_UpdateWindowSurface"), true);
  (void)noted;
  Stamp();
  return next(window);
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window,
                                            const SDL_Rect* rects,
                                            int numrects) {
  static auto next = Next<int (*)(SDL_Window*, const SDL_Rect*, int)>(
      "SDL_UpdateWindowSurfaceRects");
  static bool noted = (Note("shown by SDL_UpdateWindowSurfaceRects"), true);
  (void)noted;
  Stamp();
  return next(window, rects, numrects);
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  static bool noted = (Note("shown by SDL_RenderPresent"), true);
  (void)noted;
  Stamp();
  next(renderer);
}

extern "C" SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index,
                                            Uint32 flags) {
  static auto next =
      Next<SDL_Renderer* (*)(SDL_Window*, int, Uint32)>("SDL_CreateRenderer");
  SDL_Renderer* made = next(window, index, flags);
  SDL_RendererInfo info{};
  if (made && SDL_GetRendererInfo(made, &info) == 0) {
    std::string line = std::string("renderer ") + info.name;
    // The OpenGL driver behind it: llvmpipe is Mesa's software one.
    using GetString = const unsigned char* (*)(unsigned);
    if (std::strcmp(info.name, "opengl") == 0) {
      if (auto get = reinterpret_cast<GetString>(
              SDL_GL_GetProcAddress("glGetString"))) {
        if (const unsigned char* gl = get(0x1F01))  // GL_RENDERER
          line += std::string(" on ") + reinterpret_cast<const char*>(gl);
      }
    }
    Note(line);
  }
  return made;
}
