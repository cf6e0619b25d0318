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

 private:
  bool held_ = false;
  bool latched_ = false;
  bool queriedThisFrame_ = false;
  // The latched press was there at this frame's first query.
  bool seenByWholeFrame_ = false;
};

}  // namespace platform
