#include "platform/button_latch.h"

namespace platform {

void ButtonLatch::Press(bool atOnce) {
  // After the frame's first look a new press is the next frame's, unless
  // this frame reads a press of the button already (it joins that one) or
  // a wait took this frame's press.
  if (atOnce)
    deferred_ = false;
  else if (queriedThisFrame_ && !reopened_ && !(latched_ && !deferred_))
    deferred_ = true;
  held_ = latched_ = true;
  // Queries already made this frame did not see it.
  seenByWholeFrame_ = false;
}

void ButtonLatch::Release() { held_ = false; }

bool ButtonLatch::Query() {
  if (!queriedThisFrame_) {
    queriedThisFrame_ = true;
    seenByWholeFrame_ = latched_;
  }
  return !deferred_ && pressed();
}

void ButtonLatch::EndFrame() {
  if (seenByWholeFrame_) latched_ = false;
  seenByWholeFrame_ = queriedThisFrame_ = deferred_ = reopened_ = false;
}

void ButtonLatch::Consume(bool reopen) {
  latched_ = seenByWholeFrame_ = false;
  if (reopen) {
    deferred_ = false;
    reopened_ = true;
  }
}

void ButtonLatch::Defer() {
  deferred_ = true;
  seenByWholeFrame_ = false;
}

void MouseLatch::Move(int x, int y) {
  x_ = x;
  y_ = y;
}

void MouseLatch::Press(int button, int x, int y) {
  Move(x, y);
  Latch(button, /*atOnce=*/false);
}

void MouseLatch::PressAtOnce(int button) { Latch(button, /*atOnce=*/true); }

void MouseLatch::Latch(int button, bool atOnce) {
  if (!Valid(button)) return;
  if (!buttons_[button].latched()) {
    pressedAt_[button] = ++presses_;
    gaveWay_[button] = false;
  }
  buttons_[button].Press(atOnce);
}

void MouseLatch::Release(int button, int x, int y) {
  Move(x, y);
  if (!Valid(button)) return;
  buttons_[button].Release();
  tapX_[button] = x;
  tapY_[button] = y;
}

bool MouseLatch::OtherGoesFirst(int button) const {
  const int other = Other(button);
  const ButtonLatch& o = buttons_[other];
  // Its press, read this frame, would act at the tap's place.
  if (o.reads()) return true;
  return o.tapLatched() && !gaveWay_[other] &&
         pressedAt_[other] < pressedAt_[button];
}

bool MouseLatch::Query(int button) {
  if (!Valid(button)) return false;
  ButtonLatch& b = buttons_[button];
  if (!b.Query()) return false;
  if (frameTap_ == button) return true;
  const bool tap = b.tapped();
  if (frameTap_ != 0 || (tap && OtherGoesFirst(button))) {
    b.Defer();
    return false;
  }
  if (tap) {
    frameTap_ = button;
    pinned_ = true;
    pinX_ = tapX_[button];
    pinY_ = tapY_[button];
  }
  return true;
}

bool MouseLatch::Held(int button) const {
  return Valid(button) && buttons_[button].held();
}

void MouseLatch::EndFrame() {
  for (int b = 1; b <= 2; ++b)
    if (buttons_[b].tapLatched() && !buttons_[b].looked() &&
        buttons_[Other(b)].looked())
      gaveWay_[b] = true;
  buttons_[1].EndFrame();
  buttons_[2].EndFrame();
  frameTap_ = 0;
  pinned_ = false;
}

void MouseLatch::Consume(int button) {
  // After a tap's wait the frame reads no other press: one tap a frame.
  if (Valid(button)) buttons_[button].Consume(/*reopen=*/frameTap_ == 0);
}

void MouseLatch::Clear() {
  // What comes later in the frame is still the next frame's.
  buttons_[1].Consume(/*reopen=*/false);
  buttons_[2].Consume(/*reopen=*/false);
  frameTap_ = 0;
  pinned_ = false;
}

void MouseLatch::Warp(int x, int y) {
  Move(x, y);
  pinned_ = false;
}

}  // namespace platform
