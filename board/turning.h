// Drawing a square picture turned by a facing: the platform turns about
// the drawn corner, so each quarter turn starts from its own corner.
#pragma once

namespace game {

// Moves (x, y) to the corner a square of `size` pixels turned by `facing`
// is drawn from; false (corner unchanged) for a facing off the quarters.
inline bool TurnedSquareCorner(int facing, int size, int& x, int& y) {
  switch (facing) {
    case 0: return true;
    case 90: x += size; return true;
    case 180:
      x += size;
      y += size;
      return true;
    case 270: y += size; return true;
    default: return false;
  }
}

}  // namespace game
