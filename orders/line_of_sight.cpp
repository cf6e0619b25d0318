// Line of sight: the pixel line between the sighting points of two view
// hexes, blocked by terrain on any window hex it crosses between them.
#include <cstdlib>
#include <utility>

#include "orders/orders.h"

namespace game {

namespace {

int SightX(int c) { return 20 * c + 34; }
int SightY(int c, int r) { return 20 * r + 29 + (c % 2 != 0 ? 10 : 0); }

// The window hex whose region (strict bounds) holds pixel (x, y), if any.
bool HexOfPixel(int x, int y, int& c, int& r) {
  const int u = x - 24;  // 20c + 23 < x < 20c + 43
  if (u < 0 || u % 20 == 19) return false;
  c = u / 20;
  if (c >= kWindowCols) return false;
  const int v = y - (c % 2 != 0 ? 31 : 21);  // 20r + top < y < 20r + top + 20
  if (v < 0 || v % 20 == 19) return false;
  r = v / 20;
  return r < kWindowRows;
}

bool BlocksSight(const GameState& g, int c, int r) {
  return tile::BlocksSight(g.viewMap(c, r, slot::hexTile)) ||
         g.viewMap(c, r, slot::ground) == ground::kNoSight;
}

}  // namespace

void LineOfSightBlocked(GameState& g, int c1, int r1, int c2, int r2) {
  g.losBlocked = 0;
  if (c1 == c2 && r1 == r2) return;
  int x1 = SightX(c1), y1 = SightY(c1, r1);
  int x2 = SightX(c2), y2 = SightY(c2, r2);
  const bool alongY = std::abs(y1 - y2) > std::abs(x1 - x2);
  // Major coordinate M, minor m; the walk runs from the smaller M.
  int M1 = alongY ? y1 : x1, m1 = alongY ? x1 : y1;
  int M2 = alongY ? y2 : x2, m2 = alongY ? x2 : y2;
  if (M1 > M2) {
    std::swap(M1, M2);
    std::swap(m1, m2);
  }
  const int span = M2 - M1;  // never 0 for two different hexes
  if (span == 0) return;
  for (int M = M1; M <= M2; ++M) {
    const int m = m1 + ((M - M1) * (m2 - m1)) / span;
    const int x = alongY ? m : M, y = alongY ? M : m;
    int c = 0, r = 0;
    if (!HexOfPixel(x, y, c, r)) continue;
    if ((c == c1 && r == r1) || (c == c2 && r == r2)) continue;
    if (BlocksSight(g, c, r)) {
      g.losBlocked = 1;
      return;  // the result cannot change once blocked
    }
  }
}

}  // namespace game
