// The outline of the selected unit's reach, while its toggle is on.
#include <algorithm>
#include <cstdint>

#include "board/board.h"

namespace game {

void DrawRangeBox(GameState& g, Platform& p) {
  if (g.showRangeBox == 0) return;
  // 64-bit: a range from a file may be any value; the ends are clamped.
  const int64_t c = g.selCol, r = g.selRow;
  const int64_t range = g.viewValues(g.selCol, g.selRow, slot::range);
  const int64_t left = 20 * c + 35 - range, right = 20 * c + 35 + range;
  // Five pixels lower in odd columns, although those hexes sit ten lower.
  const bool odd = (g.selCol & 1) != 0;
  const int64_t top = 20 * r + (odd ? 40 : 35) - range;
  const int64_t bottom = 20 * r + (odd ? 35 : 30) + range;
  const auto line = [&p](int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    // End points are clamped to the map area, not the lines clipped.
    const auto cx = [](int64_t x) {
      return static_cast<int>(std::clamp<int64_t>(x, 1, 1023));
    };
    const auto cy = [](int64_t y) {
      return static_cast<int>(std::clamp<int64_t>(y, 1, 690));
    };
    p.DrawLineSegment(cx(x1), cy(y1), cx(x2), cy(y2), 1);
  };
  line(left, top, right, top);
  line(right, top, right, bottom);
  line(left, top, left, bottom);
  line(left, bottom, right, bottom);
}

}  // namespace game
