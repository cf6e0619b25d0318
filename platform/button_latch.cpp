#include "platform/button_latch.h"

namespace platform {

void ButtonLatch::Press() {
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
  return held_ || latched_;
}

void ButtonLatch::EndFrame() {
  if (seenByWholeFrame_) latched_ = seenByWholeFrame_ = false;
  queriedThisFrame_ = false;
}

void ButtonLatch::Consume() { latched_ = seenByWholeFrame_ = false; }

void MouseLatch::Move(int x, int y) {
  x_ = x;
  y_ = y;
}

void MouseLatch::Press(int button, int x, int y) {
  Move(x, y);
  if (Valid(button)) buttons_[button].Press();
}

void MouseLatch::Release(int button, int x, int y) {
  Move(x, y);
  if (!Valid(button)) return;
  buttons_[button].Release();
  tapX_[button] = x;
  tapY_[button] = y;
}

bool MouseLatch::Query(int button) {
  if (!Valid(button)) return false;
  const bool read = buttons_[button].Query();
  if (buttons_[button].tapped() && !pinned_) {
    pinned_ = true;
    pinX_ = tapX_[button];
    pinY_ = tapY_[button];
  }
  return read;
}

bool MouseLatch::Held(int button) const {
  return Valid(button) && buttons_[button].held();
}

void MouseLatch::EndFrame() {
  buttons_[1].EndFrame();
  buttons_[2].EndFrame();
  pinned_ = false;
}

void MouseLatch::Consume(int button) {
  if (Valid(button)) buttons_[button].Consume();
}

void MouseLatch::Clear() {
  Consume(1);
  Consume(2);
  pinned_ = false;
}

void MouseLatch::Warp(int x, int y) {
  Move(x, y);
  pinned_ = false;
}

}  // namespace platform
