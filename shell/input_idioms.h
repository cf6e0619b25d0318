// The two input idioms every handler of a pass follows: a key acts once
// per press, a button acts once per press, on its release. Only the arrow
// keys also act on a held key's auto-repeats, so a held arrow scrolls on.
#pragma once

#include "platform/platform.h"

namespace game {

// True once for any number of presses pending since the last look; all
// of them are consumed.
inline bool KeyPressedOnce(platform::Platform& p, int key) {
  if (p.ConsumeKeyPresses(key) <= 0) return false;
  while (p.ConsumeKeyPresses(key) > 0) {
  }
  return true;
}

// As KeyPressedOnce, with a held key's auto-repeats counting as presses
// too; both counts are consumed.
inline bool KeyPressedOrRepeatedOnce(platform::Platform& p, int key) {
  const bool pressed = KeyPressedOnce(p, key);
  bool repeated = false;
  while (p.ConsumeKeyRepeats(key) > 0) repeated = true;
  return pressed || repeated;
}

// Strict bounds on both sides.
inline bool PointerInside(platform::Platform& p, int x1, int y1, int x2,
                          int y2) {
  const int x = p.PointerX(), y = p.PointerY();
  return x1 < x && x < x2 && y1 < y && y < y2;
}

// The button held inside the region: waits, drawing nothing, until it is
// released (wherever the pointer is then) and reports the press.
inline bool ClickedInside(platform::Platform& p, int button, int x1, int y1,
                          int x2, int y2) {
  if (!p.MouseButtonHeld(button) || !PointerInside(p, x1, y1, x2, y2))
    return false;
  p.WaitForButtonRelease(button);
  return true;
}

}  // namespace game
