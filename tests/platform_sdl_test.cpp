// The SDL back end itself, on SDL's offscreen video driver, which needs no
// display: input is pushed into SDL's own event queue, as the window
// system's would arrive.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform_test_util.h"
#include "tests/mouse_scripts.h"

namespace {

using platform::Platform;
using platform_test::ScopedVariable;
namespace vk = platform::vk;

// Why the offscreen driver cannot give the back end a window here; empty
// when it can.
std::string OffscreenWindowProblem() {
  // As the back end asks, so no OpenGL driver is loaded for the surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    return std::string("SDL's offscreen video driver does not start: ") +
           SDL_GetError();
  std::string why;
  SDL_Window* w = SDL_CreateWindow("", 0, 0, 1024, 768, 0);
  if (!w)
    why = std::string("SDL's offscreen driver opens no window: ") +
          SDL_GetError();
  else if (!SDL_GetWindowSurface(w))
    why =
        std::string("SDL's offscreen window has no surface: ") + SDL_GetError();
  if (w) SDL_DestroyWindow(w);
  SDL_Quit();
  return why;
}

bool Push(SDL_Event e) { return SDL_PushEvent(&e) == 1; }

bool PushButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return Push(e);
}

bool PushMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return Push(e);
}

bool PushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  return Push(e);
}

// The back end reads its queue at most once a millisecond: the next read
// comes in a millisecond of its own.
void NextMillisecond() {
  const Uint64 now = SDL_GetTicks64();
  while (SDL_GetTicks64() == now)
    std::this_thread::sleep_for(std::chrono::microseconds(100));
}

class SdlBackEnd : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = OffscreenWindowProblem(); !why.empty())
      GTEST_SKIP() << why;
    // The back end makes its own folder the current one.
    const std::filesystem::path cwd = std::filesystem::current_path();
    p = platform::CreateSdlPlatform();
    std::filesystem::current_path(cwd);
    p->OpenGraphicsWindow(1024, 768, 0, 60, 0);
  }

  ScopedVariable driver{"SDL_VIDEODRIVER", "offscreen"};
  // The user's own choice would stand; the test wants the program's.
  ScopedVariable clickThrough{"SDL_MOUSE_FOCUS_CLICKTHROUGH", nullptr};
  std::unique_ptr<Platform> p;
};

class SdlMouse : public platform_test::ScriptedMouse {
 public:
  explicit SdlMouse(Platform& platform) : p(platform) {}
  void Down(int button) override {
    PushButton(SDL_MOUSEBUTTONDOWN, SdlButton(button), x, y);
  }
  void Up(int button) override {
    PushButton(SDL_MOUSEBUTTONUP, SdlButton(button), x, y);
  }
  void MoveTo(int toX, int toY) override {
    x = toX;
    y = toY;
    PushMotion(x, y);
  }
  bool Query(int button) override {
    NextMillisecond();
    return p.MouseButtonHeld(button) != 0;
  }
  int X() override {
    NextMillisecond();
    return p.PointerX();
  }
  int Y() override { return p.PointerY(); }
  void Present() override { p.PresentFrame(); }
  void Wait(int button) override { p.WaitForButtonRelease(button); }
  void Clear() override {
    NextMillisecond();
    p.ClearMouseState();
  }

 private:
  static Uint8 SdlButton(int button) {
    return button == 1 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
  }
  Platform& p;
  int x = 0, y = 0;
};

TEST_F(SdlBackEnd, ReadsButtonsAndPointerAsTheLatchDoes) {
  platform_test::ExpectEveryScriptReadsAsWritten([&] {
    // Nothing of one script is left for the next.
    p->PresentFrame();
    p->ClearMouseState();
    return std::make_unique<SdlMouse>(*p);
  });
}

// The click that brings the window to the front counts like any other.
TEST_F(SdlBackEnd, TheClickThatFocusesTheWindowCounts) {
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
}

// SAVE waits for another copy's lock: a key and a press made in the frozen
// window are dropped once it is over; a release and a move still count,
// and so does what came before the wait. The hand acts once the wait has
// read the key made before it, the wait's first step; the wait outlasts
// however long the hand's thread takes to be scheduled.
TEST_F(SdlBackEnd, PressesAndKeysMadeDuringALockWaitAreDropped) {
  platform_test::TempDir dir;
  const std::string save = dir / "save.dat";
  std::optional<platform::FolderLock> other = platform::LockFolderOf(save, 0);
  ASSERT_TRUE(other && other->held());
  p->SetFolderLockWait(10 * 60 * 1000);

  ASSERT_TRUE(PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 150, 250));
  NextMillisecond();
  ASSERT_EQ(p->MouseButtonHeld(2), 1);
  ASSERT_TRUE(PushKey(SDLK_SPACE));
  std::atomic<bool> over{false}, pushed{false};
  std::thread hand([&] {
    while (SDL_HasEvent(SDL_KEYDOWN)) {
      if (over) return;  // the wait ended without reading it
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    pushed = PushKey(SDLK_e) &&
             PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 260) &&
             PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 170, 270) &&
             PushMotion(180, 280);
    other.reset();
  });
  const std::optional<platform::FolderLock> lock = p->LockFolder(save);
  over = true;
  hand.join();
  ASSERT_TRUE(pushed) << "the wait never read what came before it";
  ASSERT_TRUE(lock && lock->held());

  NextMillisecond();
  EXPECT_EQ(p->ConsumeKeyPresses(vk::kSpace), 1) << "pressed before the wait";
  EXPECT_EQ(p->ConsumeKeyPresses(vk::kE), 0) << "pressed during the wait";
  p->PresentFrame();
  EXPECT_EQ(p->MouseButtonHeld(2), 0) << "the right release is kept";
  EXPECT_EQ(p->MouseButtonHeld(1), 0) << "the left press is dropped";
  EXPECT_EQ(p->PointerX(), 180) << "the move is kept";
  EXPECT_EQ(p->PointerY(), 280);
}

// Where nothing waits, neither step of a wait runs: a lock had at once, or
// a folder that cannot be opened, leaves the input made before it queued
// for the game's next look, neither read early nor dropped; and no key
// typed meanwhile is lost, however many arrive over many such locks.
TEST_F(SdlBackEnd, ALockWithoutAWaitDropsNothing) {
  platform_test::TempDir dir;
  for (const std::string& save : {dir / "save.dat", dir / "gone/save.dat"}) {
    SCOPED_TRACE(save);
    const bool opens = save == dir / "save.dat";
    ASSERT_TRUE(PushKey(SDLK_e));
    ASSERT_TRUE(PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 150, 250));
    EXPECT_EQ(p->LockFolder(save).has_value(), opens);
    EXPECT_TRUE(SDL_HasEvent(SDL_KEYDOWN)) << "the key is still queued";
    EXPECT_TRUE(SDL_HasEvent(SDL_MOUSEBUTTONDOWN)) << "so is the press";
    NextMillisecond();
    EXPECT_EQ(p->ConsumeKeyPresses(vk::kE), 1);
    EXPECT_EQ(p->MouseButtonHeld(1), 1);
    ASSERT_TRUE(PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 150, 250));
    p->WaitForButtonRelease(1);
    p->PresentFrame();

    constexpr int kKeys = 5000;
    std::atomic<bool> done{false};
    std::thread typing([&] {
      for (int i = 0; i < kKeys; ++i)
        while (!PushKey(SDLK_e)) std::this_thread::yield();
      done = true;
    });
    int locks = 0, wrong = 0;
    while (!done) {
      if (p->LockFolder(save).has_value() != opens) ++wrong;
      ++locks;
    }
    typing.join();
    EXPECT_EQ(wrong, 0) << "locks had, or not";
    NextMillisecond();
    EXPECT_EQ(p->ConsumeKeyPresses(vk::kE), kKeys)
        << "over " << locks << " locks";
  }
}

}  // namespace
