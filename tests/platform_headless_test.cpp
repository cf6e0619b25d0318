// Input, frames, clock and budget of the headless back end.
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless.h"
#include "platform_test_util.h"
#include "tests/mouse_scripts.h"

namespace {

using platform::HeadlessBudgetExceeded;
using platform::HeadlessPlatform;
namespace vk = platform::vk;

TEST(PlatformInput, KeyPressesAreCountedAndConsumedByReading) {
  HeadlessPlatform p;
  p.PressKey(vk::kEsc, 3);
  p.PressKey(vk::kY);
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kEsc), 3);
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kEsc), 0);
  p.PressKey(vk::kEsc);
  p.ClearKeyboardState();
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kEsc), 0);
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kY), 0);
  EXPECT_EQ(p.ConsumeKeyPresses(-1), 0);
  EXPECT_EQ(p.ConsumeKeyPresses(1000), 0);

  p.PressKeyAt(2, vk::kN, 2);
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kN), 0);
  p.PresentFrame();
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kN), 0);
  p.PresentFrame();
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kN), 2);
}

// A held key's auto-repeats come apart from its first presses, so a
// handler can choose to act on them.
TEST(PlatformInput, KeyRepeatsAreCountedApartFromPresses) {
  HeadlessPlatform p;
  p.PressKey(vk::kRight);
  p.RepeatKey(vk::kRight, 3);
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kRight), 1);
  EXPECT_EQ(p.ConsumeKeyRepeats(vk::kRight), 3);
  EXPECT_EQ(p.ConsumeKeyRepeats(vk::kRight), 0);
  EXPECT_EQ(p.ConsumeKeyRepeats(-1), 0);
  EXPECT_EQ(p.ConsumeKeyRepeats(1000), 0);

  p.RepeatKeyAt(1, vk::kUp, 2);
  EXPECT_EQ(p.ConsumeKeyRepeats(vk::kUp), 0);
  p.PresentFrame();
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kUp), 0);
  EXPECT_EQ(p.ConsumeKeyRepeats(vk::kUp), 2);
  p.RepeatKey(vk::kUp);
  p.RepeatKey(vk::kDown);
  p.ClearKeyboardState();
  EXPECT_EQ(p.ConsumeKeyRepeats(vk::kUp), 0);
  EXPECT_EQ(p.ConsumeKeyRepeats(vk::kDown), 0);
}

// A press released before any poll counts as held for the rest of the
// frame that first polls it, for every handler of that frame.
TEST(PlatformInput, APressReleasedBeforeAnyPollIsHeldForTheFrameThatSeesIt) {
  HeadlessPlatform p;
  p.PressButtonAt(1, 1);
  p.ReleaseButtonAt(1, 1);
  p.PresentFrame();
  EXPECT_EQ(p.MouseButtonHeld(1), 1);
  EXPECT_EQ(p.MouseButtonHeld(1), 1);
  EXPECT_EQ(p.MouseButtonHeld(2), 0);
  p.PresentFrame();
  EXPECT_EQ(p.MouseButtonHeld(1), 0);

  // A frame that polls no button forgets it.
  p.PressButtonAt(3, 1);
  p.ReleaseButtonAt(3, 1);
  p.PresentFrame();
  p.PresentFrame();
  EXPECT_EQ(p.MouseButtonHeld(1), 0);

  // The release wait of the handler that acts ends it at once.
  p.PressButtonAt(5, 1);
  p.ReleaseButtonAt(5, 1);
  p.PresentFrame();
  EXPECT_EQ(p.MouseButtonHeld(1), 1);
  p.WaitForButtonRelease(1);
  EXPECT_EQ(p.MouseButtonHeld(1), 0);

  p.PressButtonAt(6, 2);
  p.ReleaseButtonAt(6, 2);
  p.PresentFrame();
  p.ClearMouseState();  // drops the pending click
  EXPECT_EQ(p.MouseButtonHeld(2), 0);
}

TEST(PlatformInput, ScriptedClickHoldsUntilTheReleaseWait) {
  HeadlessPlatform p;
  p.ClickAt(1, 300, 200);
  EXPECT_EQ(p.MouseButtonHeld(1), 0);
  p.PresentFrame();
  EXPECT_EQ(p.PointerX(), 300);
  EXPECT_EQ(p.PointerY(), 200);
  EXPECT_EQ(p.MouseButtonHeld(1), 1);
  EXPECT_EQ(p.MouseButtonHeld(1), 1);  // still held
  p.WaitForButtonRelease(1);
  EXPECT_EQ(p.MouseButtonHeld(1), 0);

  // Without a wait the button goes up at the end of its frame.
  p.ClickAt(2, 10, 10, 2);
  p.PresentFrame();
  EXPECT_EQ(p.MouseButtonHeld(2), 1);
  p.PresentFrame();
  EXPECT_EQ(p.MouseButtonHeld(2), 0);

  // A scripted release later on ends a wait at once: no frame passes.
  p.PressButtonAt(3, 1);
  p.ReleaseButtonAt(50, 1);
  p.PresentFrame();
  p.WaitForButtonRelease(1);
  EXPECT_EQ(p.MouseButtonHeld(1), 0);
  EXPECT_EQ(p.FramesPresented(), 4);
}

TEST(PlatformInput, AReleaseWaitNothingEndsThrowsInsteadOfHanging) {
  HeadlessPlatform p;
  p.HoldButton(1, true);
  EXPECT_THROW(p.WaitForButtonRelease(1), HeadlessBudgetExceeded);
  p.HoldButton(1, false);
  EXPECT_NO_THROW(p.WaitForButtonRelease(1));
  p.ReleaseOnNextWait(2);
  EXPECT_EQ(p.MouseButtonHeld(2), 1);
  EXPECT_NO_THROW(p.WaitForButtonRelease(2));
  EXPECT_EQ(p.MouseButtonHeld(2), 0);
}

// Input scripted for the frame now arrives between two polls, as a test
// hook's does: the twin reads it as the SDL back end does.
class HeadlessMouse : public platform_test::ScriptedMouse {
 public:
  void Down(int button) override {
    p.PressButtonAt(p.FramesPresented(), button);
  }
  void Up(int button) override {
    p.ReleaseButtonAt(p.FramesPresented(), button);
  }
  void MoveTo(int x, int y) override {
    p.MovePointerAt(p.FramesPresented(), x, y);
  }
  bool Query(int button) override { return p.MouseButtonHeld(button) != 0; }
  int X() override { return p.PointerX(); }
  int Y() override { return p.PointerY(); }
  void Present() override { p.PresentFrame(); }
  void Wait(int button) override { p.WaitForButtonRelease(button); }
  void Clear() override { p.ClearMouseState(); }
  HeadlessPlatform p;
};

TEST(PlatformInput, InputMidFrameIsReadAsTheLatchReadsIt) {
  platform_test::ExpectEveryScriptReadsAsWritten(
      [] { return std::make_unique<HeadlessMouse>(); });
}

TEST(PlatformHeadless, BudgetsStopRunawayLoops) {
  HeadlessPlatform p;
  p.SetBudget(5, 1000);
  for (int k = 0; k < 5; ++k) p.PresentFrame();
  EXPECT_THROW(p.PresentFrame(), HeadlessBudgetExceeded);

  HeadlessPlatform q;
  q.SetBudget(100, 50);
  auto waitForEsc = [&] {
    while (q.ConsumeKeyPresses(vk::kEsc) == 0) {
    }
  };
  EXPECT_THROW(waitForEsc(), HeadlessBudgetExceeded);

  // The per-frame limit counts from the last present only.
  HeadlessPlatform r;
  r.SetPollsPerFrameLimit(3);
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 3; ++i) r.PointerX();
    r.PresentFrame();
  }
  r.PointerX();
  r.PointerX();
  r.PointerX();
  EXPECT_THROW(r.PointerX(), HeadlessBudgetExceeded);
}

TEST(PlatformHeadless, FramesTextsHookAndClock) {
  HeadlessPlatform p;
  p.OpenGraphicsWindow(800, 600, 0, 60, 0);
  EXPECT_EQ(p.canvas().width(), 800);
  EXPECT_FALSE(p.fullScreen());
  p.OpenGraphicsWindow(1024, 768, 32, 60, 0);
  EXPECT_TRUE(p.fullScreen());
  EXPECT_EQ(p.canvas().height(), 768);

  std::vector<int> hooked;
  p.SetFrameHook([&](HeadlessPlatform& hp, int n) {
    hooked.push_back(n);
    if (hp.LastFrameHasText("MENU")) hp.PressKey(vk::kEsc);
  });
  p.DrawTextAt("FULL SCREEN Y/N", 340, 300);
  p.PresentFrame();
  EXPECT_EQ(p.TextsLastFrame(), std::vector<std::string>{"FULL SCREEN Y/N"});
  EXPECT_EQ(p.PlacedTextsLastFrame(),
            (std::vector<platform::PlacedText>{{"FULL SCREEN Y/N", 340, 300}}));
  EXPECT_TRUE(p.TextsThisFrame().empty());
  EXPECT_TRUE(p.PlacedTextsThisFrame().empty());
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kEsc), 0);
  // The canvas persists: nothing is cleared by presenting.
  EXPECT_EQ(p.canvas().Pixel(340 + 3, 300 + 5), p.LastFrame().Pixel(343, 305));
  p.DrawTextAt("SCENARIO MENU", 0, 0);
  p.PresentFrame();
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kEsc), 1);
  EXPECT_EQ(hooked, (std::vector<int>{1, 2}));

  HeadlessPlatform c;
  EXPECT_EQ(c.MillisecondClock(), 0u);
  uint32_t last = 0;
  for (int k = 1; k <= 60; ++k) {
    c.PresentFrame();
    const uint32_t now = c.MillisecondClock();
    EXPECT_TRUE(now - last == 16 || now - last == 17) << k;
    last = now;
  }
  EXPECT_EQ(last, 1000u);
  EXPECT_THROW(c.EndProgram(), platform::ProgramEnded);
}

TEST(PlatformHeadless, KeptFramesAndSavedPng) {
  platform_test::TempDir dir;
  HeadlessPlatform p(dir.path());
  p.canvas().Resize(4, 3);
  p.KeepAllFrames(true);
  p.canvas().SetPixel(1, 1, 0xFF123456);
  p.PresentFrame();
  p.ClearFrame();
  p.PresentFrame();
  ASSERT_EQ(p.Frames().size(), 2u);
  EXPECT_EQ(p.Frames()[0].Pixel(1, 1), 0xFF123456u);
  EXPECT_EQ(p.Frames()[1].Pixel(1, 1), 0xFF000000u);
  p.canvas().SetPixel(2, 1, 0xFF00FF00);
  p.PresentFrame();
  ASSERT_TRUE(p.SaveCanvasPng(dir / "shot.png"));
  const int img = p.LoadWholeImage("shot.png", platform::kSharp);
  ASSERT_GT(img, 0);
  EXPECT_EQ(p.ImageOf(img)->pixels[1 * 4 + 2], 0xFF00FF00u);
}

}  // namespace
