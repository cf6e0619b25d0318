// A mouse button as the handlers read it: a press reaches every handler of
// at least one whole frame, wherever in the frame it arrives, unless a
// release wait takes it first; and a tap is read where it was made.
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

TEST(ButtonLatch, APressReachesEveryQueryOfAWholeFrame) {
  platform_test::ExpectEveryScriptReadsAsWritten(
      [] { return std::make_unique<LatchMouse>(); });
}

// The other button's tap, or the program moving the pointer, decide what
// the pointer reads too.
TEST(ButtonLatch, TheTapsPlaceBelongsToTheButtonThatTapped) {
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
}

}  // namespace
