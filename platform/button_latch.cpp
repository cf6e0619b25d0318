#include "platform/button_latch.h"

namespace platform {

MouseLatch::MouseLatch() { presses_.reserve(kMaxPresses); }

void MouseLatch::Move(int x, int y) {
  x_ = x;
  y_ = y;
}

void MouseLatch::Add(int button, bool late) {
  if (down_[button]) {
    // Its release was lost.
    const int i = Down(button);
    if (i >= 0 && presses_[i].inFrame)
      Release(button, x_, y_);
    else if (i >= 0)
      Remove(i);
  }
  down_[button] = true;
  if (static_cast<int>(presses_.size()) == kMaxPresses) {
    // Full only when the frames have long stopped reading: the oldest tap
    // is the stalest.
    for (int i = 0; i < kMaxPresses; ++i) {
      if (!presses_[i].down && !presses_[i].inFrame) {
        Remove(i);
        break;
      }
    }
  }
  ButtonPress p;
  p.button = button;
  p.order = made_++;
  p.late = late;
  presses_.push_back(p);
}

void MouseLatch::Remove(int i) { presses_.erase(presses_.begin() + i); }

int MouseLatch::First(int button, bool (*wanted)(const ButtonPress&)) const {
  for (int i = 0; i < static_cast<int>(presses_.size()); ++i)
    if (presses_[i].button == button && wanted(presses_[i])) return i;
  return -1;
}

int MouseLatch::Down(int button) const {
  return First(button, [](const ButtonPress& p) { return p.down; });
}

int MouseLatch::Oldest(int button) const {
  return First(button, [](const ButtonPress&) { return true; });
}

bool MouseLatch::UnreadTapBefore(int button, long long order) const {
  for (const ButtonPress& p : presses_)
    if (p.button == button && p.order < order && !p.down && !p.inFrame)
      return true;
  return false;
}

void MouseLatch::Press(int button, int x, int y) {
  Move(x, y);
  if (!Valid(button)) return;
  Add(button, looked_[button] && !readOn_);
}

void MouseLatch::PressAtOnce(int button) {
  if (!Valid(button)) return;
  EndFrame();
  Add(button, /*late=*/false);
}

void MouseLatch::Release(int button, int x, int y) {
  Move(x, y);
  if (!Valid(button)) return;
  down_[button] = false;
  const int i = Down(button);
  if (i < 0) return;  // taken by a wait, or forgotten, while held
  ButtonPress& p = presses_[i];
  p.down = false;
  p.x = x;
  p.y = y;
  if (p.inFrame) {
    if (tap_ < 0) Pin(p);
  } else if (p.read) {
    Remove(i);
  }
}

void MouseLatch::Pin(const ButtonPress& p) {
  pinned_ = true;
  pinX_ = p.x;
  pinY_ = p.y;
}

bool MouseLatch::Query(int button) {
  if (!Valid(button)) return false;
  looked_[button] = true;
  const int i = First(button, [](const ButtonPress& p) { return !p.late; });
  if (i < 0) return false;
  ButtonPress& p = presses_[i];
  if (p.inFrame || p.read) {
    p.inFrame = true;
    return true;
  }
  if (tap_ >= 0) {
    // The frame's tap is taken: only a press held since before it.
    if (!p.down || p.order > tap_) return false;
  } else if (UnreadTapBefore(Other(button), p.order)) {
    return false;
  }
  p.inFrame = true;
  if (p.down) {
    p.read = true;
    if (tap_ < 0) pinned_ = false;  // a held press reads the live pointer
  } else {
    tap_ = p.order;
    Pin(p);
  }
  return true;
}

void MouseLatch::EndFrame() {
  for (int i = static_cast<int>(presses_.size()) - 1; i >= 0; --i) {
    ButtonPress& p = presses_[i];
    // Read and let go of, or a tap for a screen that never read its button.
    if (!p.down && (p.inFrame || !looked_[p.button])) {
      Remove(i);
      continue;
    }
    p.inFrame = false;
    p.late = false;
  }
  looked_[1] = looked_[2] = false;
  tap_ = -1;
  readOn_ = false;
  pinned_ = false;
}

void MouseLatch::Consume(int button) {
  if (!Valid(button)) return;
  const int i = Oldest(button);
  if (i < 0) return;
  const bool readHeld = presses_[i].inFrame && presses_[i].order != tap_;
  Remove(i);
  if (!readHeld) return;
  // The frame reads on: what was the next frame's, and what is made from
  // now on, is this frame's.
  readOn_ = true;
  for (ButtonPress& p : presses_) p.late = false;
}

void MouseLatch::Clear() {
  for (int i = static_cast<int>(presses_.size()) - 1; i >= 0; --i) {
    ButtonPress& p = presses_[i];
    if (!p.down) {
      Remove(i);
      continue;
    }
    p.read = true;
    p.inFrame = false;
  }
  pinned_ = false;
}

void MouseLatch::Warp(int x, int y) {
  Move(x, y);
  pinned_ = false;
}

}  // namespace platform
