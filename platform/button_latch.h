// The mouse buttons and the pointer as the game's handlers read them.
//
// A frame is the handlers' looks (queries) between two presents. Each
// button reads on its own, whatever the other does:
// - a press still held is the button's state: from the first look at its
//   button that may read it, every query of that button reads held, in
//   that frame and every later one, until the hand lets go of it or a
//   release wait takes it. Both held read both;
// - a tap, a press let go of before any look read it, reads held for one
//   frame, at the place it was let go of. Taps queue in the order made,
//   and a frame takes at most one of them, the frame's tap: two taps, of
//   one button or both, act in two frames, each at its own place.
//
// What a query reads (Query), from the presses and the frame's state:
// - a press made after its button's first look in a frame is the next
//   frame's (but see the release wait below), so a tap never reaches a
//   later handler before an earlier one;
// - a press that an earlier frame read reads on while held, and a press
//   that this frame read, to the end of the frame, even once let go of;
// - otherwise a query reads its button's oldest press, unless the other
//   button has an earlier tap that no frame has read (even one for the
//   next frame): taps and presses act in the order made;
// - once the frame has taken its tap, the other button reads only a
//   press held since before the tap was made (it was held there then).
// A press read while held, once let go of, is gone after its frame: it
// never becomes a tap.
//
// A tap is for the frames that look at its button: a frame that ends
// without having looked at a button forgets that button's taps that no
// frame has read, so a click on a screen that never reads its button (the
// screen-mode question, the quit question, the right button in the menu)
// does nothing, there or later. A press still held is not forgotten.
//
// The pointer (x(), y()):
// - from the query that takes the frame's tap to the end of the frame, the
//   tap's place, for every handler;
// - otherwise, once a press the frame read is let go of, where it was let
//   go of (through its release wait), until the frame takes a press it had
//   not read before or ends;
// - otherwise the live pointer: a held press reads the live pointer.
// The program moving the pointer (Warp) and Clear end that place; only a
// later release in the frame sets another.
//
// A release wait (Consume) takes the oldest press of its button:
// - if the frame read it while held, the presses made before or after the
//   wait that were the next frame's are this frame's, so LOAD pressed
//   while SAVE waits loads in the same pass;
// - if it was the frame's tap, that button reads up for the rest of the
//   frame.
//
// Clear forgets every tap, the frame's too (the frame takes no other); a
// press still held reads on until it is let go of, and is no tap after
// that.
//
// A second press of a button without a release between (a lost release)
// ends the first as though let go of where the second is made, when this
// frame reads it, and drops it otherwise.
//
// Taps wait only while they come faster than the frames that look at
// their button take them, one a frame; at most kMaxPresses presses wait,
// and one more forgets the oldest tap that the frame is not reading.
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
  // A handler's look at a button: 1 when the frame reads it held.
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
  void Clear();
  // The program put the pointer there.
  void Warp(int x, int y);

  static constexpr int kMaxPresses = 16;

 private:
  struct ButtonPress {
    int button;
    long long order;  // when it was made
    bool down = true;
    int x = 0, y = 0;  // where it was let go of
    // Made after its button's first look in this frame: the next frame's.
    bool late = false;
    // Read while held: the button's state, never a tap.
    bool read = false;
    // Read by this frame.
    bool inFrame = false;
  };

  static bool Valid(int button) { return button == 1 || button == 2; }
  static int Other(int button) { return 3 - button; }
  void Add(int button, bool late);
  void Remove(int i);
  // The oldest press of the button that is `wanted`, or -1.
  int First(int button, bool (*wanted)(const ButtonPress&)) const;
  // The oldest press of the button, or -1; the one still held, or -1.
  int Oldest(int button) const;
  int Down(int button) const;
  // An earlier tap of the button than `order` that no frame has read.
  bool UnreadTapBefore(int button, long long order) const;
  void Pin(const ButtonPress& p);

  std::vector<ButtonPress> presses_;  // oldest first
  long long made_ = 0;                // presses made so far
  bool down_[3] = {};
  int x_ = 0, y_ = 0;  // live
  // The frame.
  bool looked_[3] = {};
  long long tap_ = -1;   // the order of the frame's tap, or -1
  bool readOn_ = false;  // a release wait took a press read while held
  bool pinned_ = false;
  int pinX_ = 0, pinY_ = 0;
};

}  // namespace platform
