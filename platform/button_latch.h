// The mouse buttons and the pointer as the game's handlers read them.
//
// Every press joins one queue, in the order made, with the place it was let
// go of once it is. A frame (the handlers' looks between two presents)
// reads at most one press of that queue, the frame's press: a query of its
// button reads held, a query of the other button reads up, for every
// handler of the frame. So a quick tap reaches every handler of its frame,
// and two taps, of one button or both, are read in two frames, each at its
// own place.
//
// The frame's press is taken by the first query that finds one (Query,
// through Pick), from the presses and the frame's own state:
// - a press made after its button's first look in a frame is the next
//   frame's, so a tap never reaches a later handler before an earlier one;
// - a press that an earlier frame read, still held, goes on being read,
//   and holds the other button's presses back;
// - otherwise the query takes its button's oldest press, unless the other
//   button holds an earlier tap (even one for the next frame): taps act in
//   the order they were made. A held press of the other button that no
//   frame has read yet holds nothing back: it reads the live pointer, so it
//   loses nothing by waiting;
// - a press whose button a whole frame never looked at, while it looked at
//   the other, gives way: it holds the other button's presses back no
//   longer, so a loop that reads one button only (the dial pages) is never
//   stalled.
// A press is read by the frames from the first that reads it to the one in
// which it is let go of or taken by a release wait, and by no frame after.
//
// The pointer reads where the frame's press was let go of, once it is (a
// tap: from the query that takes it), through its release wait, for the
// rest of the frame, until the frame takes another press; and the live
// pointer while the frame's press is held, or the frame has taken none.
// The program moving the pointer (Warp) and Clear end the tap's place for
// the rest of the frame.
//
// A release wait (Consume) takes the oldest press of its button. If that
// was the frame's press:
// - a tap: the frame takes no other press;
// - a press held when the frame took it: the frame reads on as one that
//   has taken none, whatever was pressed before or after the wait, so LOAD
//   pressed while SAVE waits loads in the same pass.
//
// What waits in the queue: presses no frame has taken yet. Each frame that
// looks at their button takes one; Clear forgets them; a lock wait drops
// those made during it (platform.h). They pile up only while frames come
// slower than the hand, or look at the other button only; at most
// kMaxPresses wait, and one more forgets the oldest tap.
#pragma once

#include <vector>

namespace platform {

class MouseLatch {
 public:
  MouseLatch();
  // Buttons 1 (left) and 2 (right); any other only moves the pointer.
  void Move(int x, int y);
  void Press(int button, int x, int y);
  void Release(int button, int x, int y);
  // The same where the pointer is.
  void Press(int button) { Press(button, x_, y_); }
  void Release(int button) { Release(button, x_, y_); }
  // For a caller that polls without presenting frames: the frame so far
  // ends, as a present would end it, so the press reads as one made before
  // a frame's first look.
  void PressAtOnce(int button);
  // A handler's look at a button: 1 when it is the button of the frame's
  // press.
  bool Query(int button);
  int x() const { return pinned_ ? pinX_ : x_; }
  int y() const { return pinned_ ? pinY_ : y_; }
  // The button is down now, whatever the frames read: what a release wait
  // waits on.
  bool Held(int button) const { return Valid(button) && down_[button]; }
  // The frame is presented.
  void EndFrame();
  // A release wait on the button is over.
  void Consume(int button);
  // Every press is forgotten, but for one still held, which reads on until
  // it is let go of.
  void Clear();
  // The program put the pointer there.
  void Warp(int x, int y);

  static constexpr int kMaxPresses = 16;

 private:
  struct ButtonPress {
    int button;
    bool down = true;
    int x = 0, y = 0;  // where it was let go of
    // Made after its button's first look in this frame: the next frame's.
    bool late = false;
    // Read by an earlier frame: read on while held, and no more once let
    // go of.
    bool read = false;
    // It gave way: it holds the other button's presses back no longer.
    bool yielded = false;
  };
  // What a release wait took from this frame.
  enum class Taken { kNothing, kTap, kHeld };

  static bool Valid(int button) { return button == 1 || button == 2; }
  static int Other(int button) { return 3 - button; }
  // The button goes down: a press joins the queue.
  void Add(int button, bool late);
  void Remove(int i);
  // The oldest press of the button that is `wanted`, or -1.
  int First(int button, bool (*wanted)(const ButtonPress&)) const;
  // The oldest press of the button, or -1; the one still held, or -1.
  int Oldest(int button) const;
  int Down(int button) const;
  // The pointer reads where it was let go of.
  void Pin(const ButtonPress& p);
  // The press a query of `button` takes for a frame that reads none yet,
  // or -1.
  int Pick(int button) const;

  std::vector<ButtonPress> presses_;  // oldest first
  bool down_[3] = {};
  int x_ = 0, y_ = 0;  // live
  // The frame.
  bool looked_[3] = {};
  int reading_ = -1;         // the frame's press
  bool readingTap_ = false;  // let go of when the frame took it
  Taken taken_ = Taken::kNothing;
  bool pinned_ = false;
  int pinX_ = 0, pinY_ = 0;
};

}  // namespace platform
