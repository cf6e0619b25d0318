// A mouse button as the game's handlers read it. Within one frame every
// handler sees the same button, so a press goes to the first handler, in
// their order, that wants it:
// - a press there at the frame's first look at the button is kept (reads
//   as held) until the frame ends, even once let go of, so a quick tap
//   reaches every handler of that frame;
// - a press that comes after that first look reads as up for the rest of
//   the frame, and as held from the next frame's first look on. So a tap
//   is never lost, and never reaches a later handler before an earlier
//   one.
// A wait for the release reads the button as it is. Once it has taken the
// press, the handlers that looked before it have had theirs: a press that
// comes later in the frame reads as held at once, and in the next frame
// too, so a button pressed during a wait acts in the same pass.
#pragma once

namespace platform {

class ButtonLatch {
 public:
  // The button went down / up. A press `atOnce` is read by the next query
  // whatever the frame has read before.
  void Press(bool atOnce = false);
  void Release();
  // A handler's look: held, or a press not yet seen by a whole frame.
  bool Query();
  // The frame is presented. A press that was there at the frame's first
  // query has been seen by the whole frame and is let go; one that came
  // later, or a frame that never queried the button, keeps it.
  void EndFrame();
  // A wait for the release took the press (so did a clear of the mouse
  // state): it acts no more. With reopen, a press that comes later in the
  // frame reads as held at once.
  void Consume(bool reopen);
  // Reads as up for the rest of the frame; its press, if any, is kept for
  // the next frame.
  void Defer();

  bool held() const { return held_; }
  // A press already let go of that this frame can still read: a tap.
  bool tapped() const { return tapLatched() && !deferred_; }
  // A tap, this frame's or the next's.
  bool tapLatched() const { return latched_ && !held_; }
  // What a query would read now, once the frame has looked.
  bool reads() const { return queriedThisFrame_ && !deferred_ && pressed(); }
  // A press not yet seen by a whole frame.
  bool latched() const { return latched_; }
  // The frame has queried the button.
  bool looked() const { return queriedThisFrame_; }

 private:
  bool pressed() const { return held_ || latched_; }
  bool held_ = false;
  bool latched_ = false;
  bool queriedThisFrame_ = false;
  // The latched press was there at this frame's first query.
  bool seenByWholeFrame_ = false;
  // Up until the frame ends, whatever the button does.
  bool deferred_ = false;
  // A wait took this frame's press: new presses read as they come.
  bool reopened_ = false;
};

// Both buttons and the pointer as the handlers read them. A tap may be read
// a frame after it was made, when the hand has moved on: the handler that
// finds one reads the pointer where it was let go of, through its region
// test, its release wait and its action, and so does the rest of that
// frame. So a frame reads one tap at most:
// - once one button's tap is read, the other button reads as up for the
//   rest of the frame and keeps its press or tap for the next;
// - a tap waits for the next frame while the other button holds an
//   earlier tap (even one for the next frame), or a press that this frame
//   has read and still reads;
// - a tap whose button a whole frame did not look at, while it looked at
//   the other, waits no longer than that: it then gives way to the other
//   button's, so a loop that reads one button only is never stalled.
// So taps of both buttons act in the order they were made, each at its
// own place. Two taps of one button before its first look in a frame are
// one press, at the later one's place. A button still held reads the live
// pointer, so the action of a held press follows its release wherever the
// pointer is then.
class MouseLatch {
 public:
  // Buttons 1 (left) and 2 (right); any other only moves the pointer.
  void Move(int x, int y);
  void Press(int button, int x, int y);
  void Release(int button, int x, int y);
  // The same where the pointer is.
  void Press(int button) { Press(button, x_, y_); }
  void Release(int button) { Release(button, x_, y_); }
  // A press the next query reads, whatever the frame has read before: for
  // a caller that polls without presenting frames.
  void PressAtOnce(int button);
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
  static int Other(int button) { return 3 - button; }
  void Latch(int button, bool atOnce);
  // True when `button`'s tap is to wait for the other button.
  bool OtherGoesFirst(int button) const;
  ButtonLatch buttons_[3];
  int x_ = 0, y_ = 0;  // live
  int tapX_[3] = {}, tapY_[3] = {};
  // When each button's latched press began, counted over both buttons.
  unsigned long long pressedAt_[3] = {};
  unsigned long long presses_ = 0;
  // The button's tap has given way to the other button's.
  bool gaveWay_[3] = {};
  int frameTap_ = 0;  // the button whose tap this frame read
  bool pinned_ = false;
  int pinX_ = 0, pinY_ = 0;
};

}  // namespace platform
