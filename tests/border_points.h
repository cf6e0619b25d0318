// The points that pin a click region x1 < x < x2, y1 < y < y2 on both sides
// of each border: the border itself, which must not act, and the pixel
// just inside, which must; each across the region's middle.
#pragma once

#include <array>

namespace game::test {

struct BorderPoint {
  int x, y;
  bool inside;
};

inline std::array<BorderPoint, 8> BorderPoints(int x1, int y1, int x2, int y2) {
  const int xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
  return {{{x1, ym, false},
           {x1 + 1, ym, true},
           {x2 - 1, ym, true},
           {x2, ym, false},
           {xm, y1, false},
           {xm, y1 + 1, true},
           {xm, y2 - 1, true},
           {xm, y2, false}}};
}

}  // namespace game::test
