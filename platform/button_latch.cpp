#include "platform/button_latch.h"

namespace platform {

MouseLatch::MouseLatch() { presses_.reserve(kMaxPresses); }

void MouseLatch::Move(int x, int y) {
  x_ = x;
  y_ = y;
}

void MouseLatch::Add(int button, bool late) {
  if (down_[button]) {
    // Its release was lost: the new press goes on in its stead, unless the
    // frame reads it already.
    const int i = Down(button);
    if (i >= 0 && i == reading_)
      Release(button, x_, y_);
    else if (i >= 0)
      Remove(i);
  }
  down_[button] = true;
  if (static_cast<int>(presses_.size()) == kMaxPresses) {
    // Full only when the frames have long stopped reading: the oldest tap
    // is the stalest.
    for (int i = 0; i < kMaxPresses; ++i) {
      if (i != reading_ && !presses_[i].down) {
        Remove(i);
        break;
      }
    }
  }
  ButtonPress p;
  p.button = button;
  p.late = late;
  presses_.push_back(p);
}

void MouseLatch::Remove(int i) {
  presses_.erase(presses_.begin() + i);
  if (reading_ == i)
    reading_ = -1;
  else if (reading_ > i)
    --reading_;
}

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

void MouseLatch::Press(int button, int x, int y) {
  Move(x, y);
  if (!Valid(button)) return;
  Add(button, looked_[button] && taken_ != Taken::kHeld);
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
  if (i == reading_)
    Pin(p);
  else if (p.read)
    Remove(i);
}

void MouseLatch::Pin(const ButtonPress& p) {
  pinned_ = true;
  pinX_ = p.x;
  pinY_ = p.y;
}

int MouseLatch::Pick(int button) const {
  const int mine = First(button, [](const ButtonPress& p) { return !p.late; });
  if (mine < 0) return -1;
  if (presses_[mine].read) return mine;
  for (int i = 0; i < static_cast<int>(presses_.size()); ++i) {
    const ButtonPress& o = presses_[i];
    if (o.button == button || o.yielded) continue;
    if (o.read || (!o.down && i < mine)) return -1;
  }
  return mine;
}

bool MouseLatch::Query(int button) {
  if (!Valid(button)) return false;
  looked_[button] = true;
  if (reading_ < 0 && taken_ != Taken::kTap) {
    reading_ = Pick(button);
    if (reading_ >= 0) {
      readingTap_ = !presses_[reading_].down;
      pinned_ = false;  // a held press reads the live pointer
      if (readingTap_) Pin(presses_[reading_]);
    }
  }
  return reading_ >= 0 && presses_[reading_].button == button;
}

void MouseLatch::EndFrame() {
  if (reading_ >= 0) {
    if (presses_[reading_].down)
      presses_[reading_].read = true;
    else
      Remove(reading_);
  }
  for (ButtonPress& p : presses_) {
    if (!looked_[p.button] && looked_[Other(p.button)]) p.yielded = true;
    p.late = false;
  }
  looked_[1] = looked_[2] = false;
  reading_ = -1;
  taken_ = Taken::kNothing;
  pinned_ = false;
}

void MouseLatch::Consume(int button) {
  if (!Valid(button)) return;
  const int i = Oldest(button);
  if (i < 0) return;
  const bool frames = i == reading_;
  Remove(i);
  if (!frames) return;
  taken_ = readingTap_ ? Taken::kTap : Taken::kHeld;
  // The frame reads on: what is made from now on is this frame's.
  if (taken_ == Taken::kHeld)
    for (ButtonPress& p : presses_) p.late = false;
}

void MouseLatch::Clear() {
  for (int i = static_cast<int>(presses_.size()) - 1; i >= 0; --i) {
    if (presses_[i].down)
      presses_[i].read = true;
    else
      Remove(i);
  }
  reading_ = -1;
  pinned_ = false;
}

void MouseLatch::Warp(int x, int y) {
  Move(x, y);
  pinned_ = false;
}

}  // namespace platform
