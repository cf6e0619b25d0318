// The mouse as the handlers read it: each button as the hand holds it, and
// taps one a frame, in the order made, each at its own place.
#include <gtest/gtest.h>

#include <memory>

#include "platform/button_latch.h"
#include "tests/mouse_scripts.h"

namespace {

using platform::MouseLatch;

class LatchMouse : public platform_test::ScriptedMouse {
 public:
  void Down(int button) override { latch.Press(button); }
  void Up(int button) override { latch.Release(button); }
  void MoveTo(int x, int y) override { latch.Move(x, y); }
  bool Query(int button) override { return latch.Query(button); }
  int X() override { return latch.x(); }
  int Y() override { return latch.y(); }
  void Present() override { latch.EndFrame(); }
  void Wait(int button) override { latch.Consume(button); }
  void Clear() override { latch.Clear(); }
  MouseLatch latch;
};

TEST(MouseLatch, ReadsEveryScriptAsWritten) {
  platform_test::ExpectEveryScriptReadsAsWritten(
      [] { return std::make_unique<LatchMouse>(); });
}

// The other button's tap, or the program moving the pointer, decide what
// the pointer reads too. A warp ends the tap's place for the rest of the
// frame, though the frame still reads the tap.
TEST(MouseLatch, TheTapsPlaceBelongsToTheButtonThatTapped) {
  MouseLatch m;
  m.Press(2, 30, 40);
  m.Release(2, 30, 40);
  m.Move(70, 80);
  EXPECT_FALSE(m.Query(1));
  EXPECT_EQ(m.x(), 70) << "the left button has no tap";
  EXPECT_TRUE(m.Query(2));
  EXPECT_EQ(m.x(), 30);
  EXPECT_EQ(m.y(), 40);
  m.Warp(700, 700);
  EXPECT_EQ(m.x(), 700) << "the program put the pointer there";
  EXPECT_EQ(m.y(), 700);
  EXPECT_TRUE(m.Query(2)) << "the frame reads its tap on";
  EXPECT_EQ(m.x(), 700) << "and the pointer where the program put it";
  m.EndFrame();
  EXPECT_FALSE(m.Query(2));
}

// Taps that no frame reads wait for one; past the bound the stalest goes,
// never the tap the frame reads nor a press still held.
TEST(MouseLatch, AtMostTheBoundOfTapsWaitAndTheOldestGoesFirst) {
  MouseLatch m;
  m.Press(2, 0, 0);
  m.Press(1, 0, 0);
  m.Release(1, 0, 0);
  ASSERT_TRUE(m.Query(1));
  // With the held press and the frame's tap, one more than may wait.
  const int taps = MouseLatch::kMaxPresses - 1;
  for (int i = 1; i <= taps; ++i) {
    m.Press(1, i, 0);
    m.Release(1, i, 0);
  }
  EXPECT_TRUE(m.Query(1)) << "the frame reads its tap on";
  EXPECT_EQ(m.x(), 0);
  EXPECT_TRUE(m.Query(2)) << "the right button is still held";
  m.EndFrame();
  for (int i = 2; i <= taps; ++i) {
    ASSERT_TRUE(m.Query(1)) << i;
    EXPECT_EQ(m.x(), i);
    m.EndFrame();
  }
  EXPECT_FALSE(m.Query(1));
  EXPECT_TRUE(m.Query(2));
}

}  // namespace
