// SDL2 back end: shows the finished canvas and feeds input; all drawing
// happens on the shared software canvas.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/button_latch.h"
#include "platform/display_check.h"
#include "platform/letterbox.h"
#include "platform/platform.h"

namespace platform {

namespace {

// SDL key to Windows virtual-key code; 0 for keys the game never polls.
int VirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + static_cast<int>(k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + static_cast<int>(k - SDLK_0);
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    default: return 0;
  }
}

int GameButton(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_LEFT) return 1;
  if (sdlButton == SDL_BUTTON_RIGHT) return 2;
  return 0;
}

class SdlPlatform : public Platform {
 public:
  ~SdlPlatform() override {
    DestroyWindow();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
  }

  void OpenGraphicsWindow(int width, int height, int depth, int /*hertz*/,
                          int /*flags*/) override {
    DestroyWindow();
    // A window's own surface is then the plain X framebuffer, not one
    // kept by an OpenGL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that brings the window to the front counts like any other;
    // SDL would drop one that comes within a few milliseconds of the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) StartVideo();
    if (width <= 0 || height <= 0) {
      width = 1024;
      height = 768;
    }
    const bool full = depth != 0;
    if (full) {
      // Made at the screen's place and size, so the window covers the
      // screen even where no window manager makes it full screen.
      SDL_Rect screen{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                      height};
      SDL_GetDisplayBounds(0, &screen);
      window_ = SDL_CreateWindow(caption_.c_str(), screen.x, screen.y, screen.w,
                                 screen.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      window_ = SDL_CreateWindow(caption_.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, width, height, 0);
    }
    canvas_.Resize(width, height);
    frameW_ = width;
    frameH_ = height;
    // A window shows the frame 1:1 through its own surface, and full screen
    // scales it into its own surface in software: a software OpenGL driver
    // (a machine without a graphics driver, a VM, a remote desktop) spends
    // a whole core presenting through a renderer. Only a window without a
    // surface is left to a renderer.
    if (window_ && !full) surfaceShown_ = WrapCanvas();
    if (window_ && full) scaledShown_ = FitSurface();
    if (window_ && !surfaceShown_ && !scaledShown_) OpenRenderer(width, height);
    if (!window_ || (!surfaceShown_ && !scaledShown_ && !texture_)) {
      std::fprintf(stderr, "Cannot open the %dx%d screen: %s\n", width, height,
                   SDL_GetError());
      std::exit(1);
    }
    frameEpoch_ = 0;
    Pump(true);
  }

  void CloseGraphicsWindow() override { DestroyWindow(); }

  void SetWindowCaption(std::string_view caption) override {
    caption_ = caption;
    if (window_) SDL_SetWindowTitle(window_, caption_.c_str());
  }

  void HideSystemPointer() override {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
  }

  void SetPointerPosition(int x, int y) override {
    mouse_.Warp(x, y);
    if (!window_) return;
    int wx = x, wy = y;
    if (scaledShown_) {
      const PixelPoint at = FrameToScreen(scaler_.box(), x, y);
      wx = at.x;
      wy = at.y;
    } else if (renderer_)
      SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x),
                                static_cast<float>(y), &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
    // Drop the motion the warp itself reports: the position is set.
    Pump(true);
    mouse_.Warp(x, y);
  }

  void PresentFrame(int /*mode*/) override {
    Pump(true);
    mouse_.EndFrame();
    if (surfaceShown_) {
      // The window's surface goes stale when the window changes size.
      SDL_Surface* shown = SDL_GetWindowSurface(window_);
      if (shown && WrapCanvas())
        SDL_BlitSurface(canvasSurface_, nullptr, shown, nullptr);
      Pace();
      SDL_UpdateWindowSurface(window_);
      return;
    }
    if (scaledShown_) {
      PresentScaled();
      return;
    }
    if (!renderer_) return;
    SDL_UpdateTexture(texture_, nullptr, canvas_.pixels().data(),
                      canvas_.stride() * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    Pace();
    SDL_RenderPresent(renderer_);
  }

  int ConsumeKeyPresses(int key) override {
    Pump(false);
    if (key < 0 || key >= 256) return 0;
    return std::exchange(keyCounts_[key], 0);
  }

  int ConsumeKeyRepeats(int key) override {
    Pump(false);
    if (key < 0 || key >= 256) return 0;
    return std::exchange(keyRepeats_[key], 0);
  }

  void ClearKeyboardState() override {
    Pump(false);
    for (int& c : keyCounts_) c = 0;
    for (int& c : keyRepeats_) c = 0;
  }

  void ClearMouseState() override {
    Pump(false);
    mouse_.Clear();
  }

  int PointerX() override {
    Pump(false);
    return mouse_.x();
  }

  int PointerY() override {
    Pump(false);
    return mouse_.y();
  }

  int MouseButtonHeld(int button) override {
    Pump(false);
    return mouse_.Query(button) ? 1 : 0;
  }

  void WaitForButtonRelease(int button) override {
    if (button != 1 && button != 2) return;
    Pump(true);
    while (mouse_.Held(button) && window_) {
      SDL_Delay(1);
      Pump(true);
    }
    mouse_.Consume(button);
  }

  uint32_t MillisecondClock() override { return SDL_GetTicks(); }

  [[noreturn]] void EndProgram() override {
    std::fflush(nullptr);
    DestroyWindow();
    SDL_Quit();
    std::exit(0);
  }

 private:
  // What came before the wait counts; what the player pressed in the
  // frozen window is dropped once it is over, so the panel shows how the
  // save went. A release still counts: a button let go of is not held.
  void LockWaitBegins() override { Pump(true); }
  void LockWaitEnded() override { DropQueuedPresses(); }

  // Without a display there is no window to play in: say so and end,
  // rather than run on unseen.
  static void StartVideo() {
    const DisplayEnvironment env = DisplayEnvironmentOfProcess();
    std::string why = NoWindowReason(env, nullptr);
    if (why.empty()) {
      if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Cannot start the display: %s\n", SDL_GetError());
        std::exit(1);
      }
      why = NoWindowReason(env, SDL_GetCurrentVideoDriver());
      if (!why.empty()) SDL_Quit();
    }
    if (!why.empty()) {
      std::fprintf(stderr, "%s\n", why.c_str());
      std::exit(1);
    }
  }

  // The canvas as a surface, in the window surface's own pixel layout when
  // that differs from the canvas's only in the unused alpha, so the blit
  // is a plain copy of rows. Made again if the canvas has moved.
  bool WrapCanvas() {
    const SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return false;
    uint32_t* pixels = canvas_.pixels().data();
    if (canvasSurface_ && canvasSurface_->pixels == pixels &&
        canvasSurface_->w == canvas_.width() &&
        canvasSurface_->h == canvas_.height())
      return true;
    if (canvasSurface_) SDL_FreeSurface(canvasSurface_);
    const Uint32 format = shown->format->format == SDL_PIXELFORMAT_RGB888
                              ? SDL_PIXELFORMAT_RGB888
                              : SDL_PIXELFORMAT_ARGB8888;
    canvasSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, canvas_.width(), canvas_.height(), 32, canvas_.stride() * 4,
        format);
    if (!canvasSurface_) return false;
    SDL_SetSurfaceBlendMode(canvasSurface_, SDL_BLENDMODE_NONE);
    return true;
  }

  // The window's surface, with the scaler fitted to it. Made again, and
  // drawn whole, when the window has changed size.
  bool FitSurface() {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return false;
    if (shown == scaledTo_) return true;
    if (converter_) SDL_FreeSurface(converter_);
    converter_ = nullptr;
    scaledTo_ = nullptr;
    // Scaled straight into a surface of 32-bit pixels laid out as the
    // canvas's; any other is converted from one that is.
    const bool direct = (shown->format->format == SDL_PIXELFORMAT_RGB888 ||
                         shown->format->format == SDL_PIXELFORMAT_ARGB8888) &&
                        shown->pitch % 4 == 0;
    if (!direct) {
      converter_ = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
      if (!converter_) return false;
      SDL_SetSurfaceBlendMode(converter_, SDL_BLENDMODE_NONE);
    }
    scaler_.Fit(frameW_, frameH_, shown->w, shown->h);
    scaledTo_ = shown;
    return true;
  }

  // Only the rows that changed are scaled and handed to the display.
  void PresentScaled() {
    const bool ready = FitSurface();
    rects_.clear();
    if (ready) {
      SDL_Surface* into = converter_ ? converter_ : scaledTo_;
      const bool locked = SDL_MUSTLOCK(into) && SDL_LockSurface(into) == 0;
      if (locked || !SDL_MUSTLOCK(into)) {
        for (const FrameScaler::Band& b : scaler_.Scale(
                 canvas_.pixels().data(), canvas_.stride(),
                 static_cast<uint32_t*>(into->pixels), into->pitch / 4))
          rects_.push_back({0, b.y, scaledTo_->w, b.count});
      }
      if (locked) SDL_UnlockSurface(into);
      if (converter_) {
        for (SDL_Rect r : rects_)
          SDL_BlitSurface(converter_, &r, scaledTo_, &r);
      }
    }
    Pace();
    if (ready)
      SDL_UpdateWindowSurfaceRects(window_, rects_.data(),
                                   static_cast<int>(rects_.size()));
  }

  void OpenRenderer(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_)
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return;
    // The frame keeps its aspect in full screen; SDL maps the pointer back
    // into frame pixels.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_STREAMING, width, height);
  }

  void DestroyWindow() {
    if (canvasSurface_) SDL_FreeSurface(canvasSurface_);
    if (converter_) SDL_FreeSurface(converter_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    canvasSurface_ = nullptr;
    surfaceShown_ = false;
    converter_ = nullptr;
    scaledTo_ = nullptr;
    scaledShown_ = false;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

  // Dense polling (a computer pass asks for Esc millions of times) costs a
  // clock read; the event queue is read at most once a millisecond.
  void Pump(bool force) {
    if (!window_) return;
    const Uint64 now = SDL_GetTicks64();
    if (!force && now == lastPump_) return;
    lastPump_ = now;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
  }

  // Button presses and key-downs still queued are dropped; the rest
  // (releases, pointer moves, a closed window) waits for the next pump.
  void DropQueuedPresses() {
    if (!window_) return;
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_KEYDOWN);
    SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: EndProgram(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) EndProgram();
        // What the display lost, or a new surface, is drawn whole; the
        // pointer is mapped by the new size from now on.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) scaler_.Redraw();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && scaledShown_) {
          scaledTo_ = nullptr;  // SDL makes it anew, maybe at the same place
          FitSurface();
        }
        break;
      case SDL_KEYDOWN: {
        // Auto-repeats, at the desktop's rate, are counted apart from
        // first presses.
        const int vk = VirtualKey(e.key.keysym.sym);
        int* counts = e.key.repeat ? keyRepeats_ : keyCounts_;
        if (vk > 0 && counts[vk] < INT_MAX) ++counts[vk];
        break;
      }
      case SDL_MOUSEMOTION: {
        const PixelPoint at = FramePoint(e.motion.x, e.motion.y);
        mouse_.Move(at.x, at.y);
        break;
      }
      case SDL_MOUSEBUTTONDOWN: {
        const PixelPoint at = FramePoint(e.button.x, e.button.y);
        mouse_.Press(GameButton(e.button.button), at.x, at.y);
        break;
      }
      case SDL_MOUSEBUTTONUP: {
        const PixelPoint at = FramePoint(e.button.x, e.button.y);
        mouse_.Release(GameButton(e.button.button), at.x, at.y);
        break;
      }
      default: break;
    }
  }

  // A window point in frame pixels.
  PixelPoint FramePoint(int x, int y) const {
    PixelPoint at{x, y};
    if (scaledShown_) at = ScreenToFrame(scaler_.box(), x, y);
    return ClampToFrame(at, frameW_, frameH_);
  }

  static uint64_t NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint64_t>(t.tv_sec) * 1000000000u +
           static_cast<uint64_t>(t.tv_nsec);
  }

  // 60 frames a second by the clock, whatever the display's refresh: frame
  // n of a rhythm is due n/60 s after its start, slept for to the
  // nanosecond rather than waited for in a loop.
  void Pace() {
    constexpr uint64_t kSecond = 1000000000u;
    const uint64_t now = NowNs();
    ++frameIndex_;
    uint64_t due = frameEpoch_ + frameIndex_ * kSecond / 60;
    if (frameEpoch_ == 0 || now > due + kSecond / 60) {
      // First frame, or far behind: start the rhythm afresh.
      frameEpoch_ = now;
      frameIndex_ = 0;
      return;
    }
    const timespec at{static_cast<time_t>(due / kSecond),
                      static_cast<long>(due % kSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) ==
           EINTR) {
    }
  }

  SDL_Window* window_ = nullptr;
  bool surfaceShown_ = false;
  SDL_Surface* canvasSurface_ = nullptr;  // over the canvas's pixels
  bool scaledShown_ = false;
  FrameScaler scaler_;
  SDL_Surface* scaledTo_ = nullptr;   // the window's surface scaled into
  SDL_Surface* converter_ = nullptr;  // scaled into first, if not direct
  std::vector<SDL_Rect> rects_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int frameW_ = 1024, frameH_ = 768;
  Uint64 lastPump_ = ~Uint64{0};
  uint64_t frameEpoch_ = 0, frameIndex_ = 0;  // the rhythm, in ns
  MouseLatch mouse_;
  int keyCounts_[256] = {};
  int keyRepeats_[256] = {};
  std::string caption_;
};

std::terminate_handler previousTerminate = nullptr;

// Out of memory outside the picture loader: a clear line and a plain exit
// rather than an abort and a core dump. Anything else ends as it would.
[[noreturn]] void EndOnOutOfMemory() {
  if (const std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      std::fputs("Out of memory: the game cannot go on.\n", stderr);
      std::_Exit(1);
    } catch (...) {
    }
  }
  if (previousTerminate) previousTerminate();
  std::abort();
}

std::string ProgramFolderOfExecutable() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform() {
  // Once a process: a second platform must not chain the handler to itself.
  static const bool installed = [] {
    previousTerminate = std::set_terminate(EndOnOutOfMemory);
    return true;
  }();
  (void)installed;
  auto p = std::make_unique<SdlPlatform>();
  const std::string folder = ProgramFolderOfExecutable();
  if (::chdir(folder.c_str()) == 0) p->SetProgramFolder(folder);
  return p;
}

}  // namespace platform
