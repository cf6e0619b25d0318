// A mouse button as the game's handlers read it. A press is kept (reads as
// held) until every handler of one whole frame has had its look, wherever
// in a frame it arrived: a tap pressed and released between two queries of
// a frame, or before the frame is presented, still reaches the handlers
// that looked before it came.
#pragma once

namespace platform {

class ButtonLatch {
 public:
  // The button went down / up.
  void Press();
  void Release();
  // A handler's look: held, or a press not yet seen by a whole frame.
  bool Query();
  // The frame is presented. A press that was there at the frame's first
  // query has been seen by the whole frame and is let go; one that came
  // later, or a frame that never queried the button, keeps it.
  void EndFrame();
  // A wait for the release took the press (so did a clear of the mouse
  // state): it acts no more.
  void Consume();

  bool held() const { return held_; }
  // A press already let go of that still reads as held: a tap.
  bool tapped() const { return latched_ && !held_; }

 private:
  bool held_ = false;
  bool latched_ = false;
  bool queriedThisFrame_ = false;
  // The latched press was there at this frame's first query.
  bool seenByWholeFrame_ = false;
};

// Both buttons and the pointer as the handlers read them. A tap may be read
// a frame after it was made, when the hand has moved on: a handler that
// finds one reads the pointer where it was let go of, through its region
// test, its release wait and its action, and so does the rest of that
// frame. A button still held reads the live pointer, so the action of a
// held press follows its release wherever the pointer is then.
class MouseLatch {
 public:
  // Buttons 1 (left) and 2 (right); any other only moves the pointer.
  void Move(int x, int y);
  void Press(int button, int x, int y);
  void Release(int button, int x, int y);
  // The same where the pointer is.
  void Press(int button) { Press(button, x_, y_); }
  void Release(int button) { Release(button, x_, y_); }
  bool Query(int button);
  int x() const { return pinned_ ? pinX_ : x_; }
  int y() const { return pinned_ ? pinY_ : y_; }
  bool Held(int button) const;
  void EndFrame();
  // A release wait took the press.
  void Consume(int button);
  // No tap counts any more, nor its place.
  void Clear();
  // The program put the pointer there.
  void Warp(int x, int y);

 private:
  static bool Valid(int button) { return button == 1 || button == 2; }
  ButtonLatch buttons_[3];
  int x_ = 0, y_ = 0;  // live
  int tapX_[3] = {}, tapY_[3] = {};
  bool pinned_ = false;
  int pinX_ = 0, pinY_ = 0;
};

}  // namespace platform
