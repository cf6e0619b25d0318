// Line of sight between two view hexes.
#include <set>
#include <utility>
#include <vector>

#include "orders_support.h"

namespace orders_test {
namespace {

using Hexes = std::set<std::pair<int, int>>;

class LineOfSightTest : public OrdersTest {
 protected:
  bool Blocked(int c1, int r1, int c2, int r2) {
    game::LineOfSightBlocked(g, c1, r1, c2, r2);
    return g.losBlocked == 1;
  }
  // The hexes the line looks at: those where one blocking tile blocks it.
  Hexes Seen(int c1, int r1, int c2, int r2) {
    Hexes seen;
    for (int c = 0; c < game::kWindowCols; ++c)
      for (int r = 0; r < game::kWindowRows; ++r) {
        Map(c, r, slot::hexTile) = 17;
        if (Blocked(c1, r1, c2, r2)) seen.insert({c, r});
        Map(c, r, slot::hexTile) = 0;
      }
    return seen;
  }
};

TEST_F(LineOfSightTest, LooksAtTheHexesThePixelLineCrosses) {
  struct Case {
    int c1, r1, c2, r2;
    Hexes seen;
    // clang-format off
  } cases[] = {
      // even to even along a row: the odd columns of the row above between
      {0, 5, 10, 5,
       {{1, 4}, {2, 5}, {3, 4}, {4, 5}, {5, 4}, {6, 5}, {7, 4}, {8, 5},
        {9, 4}}},
      {1, 5, 9, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}}},
      {4, 2, 4, 8, {{4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}}},
      {2, 2, 8, 5, {{3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 4}}},
      // a falling slope: the fraction goes toward the first point's x, so
      // the line keeps off (1, 1)
      {1, 3, 2, 0, {{1, 2}, {2, 1}, {2, 2}}},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message()
                 << k.c1 << "," << k.r1 << " to " << k.c2 << "," << k.r2);
    EXPECT_EQ(Seen(k.c1, k.r1, k.c2, k.r2), k.seen);
    EXPECT_EQ(Seen(k.c2, k.r2, k.c1, k.r1), k.seen) << "reversed";
  }
}

TEST_F(LineOfSightTest, NeighboursAndTheEndHexesNeverBlock) {
  // The six hexes around an even and an odd column's hex.
  const std::vector<std::pair<int, int>> around[2] = {
      {{0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}},
      {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
  for (int c : {10, 11})
    for (auto [dc, dr] : around[c % 2]) {
      EXPECT_EQ(Seen(c, 10, c + dc, 10 + dr), Hexes{}) << c << " " << dc << dr;
    }
  Map(4, 2, slot::hexTile) = 18;
  Map(4, 8, slot::ground) = 6;
  EXPECT_FALSE(Blocked(4, 2, 4, 8));
}

TEST_F(LineOfSightTest, WhatBlocks) {
  struct Case {
    int slot, value;
    bool blocks;
  } cases[] = {{slot::hexTile, 17, true},   {slot::hexTile, 21, true},
               {slot::ground, 6, true},     {slot::hexTile, 16, false},
               {slot::hexTile, 22, false},  {slot::ground, 5, false},
               {slot::hexTile2, 17, false}, {slot::hexTile3, 17, false},
               {slot::unitId, 60, false}};
  for (const Case& k : cases) {
    Map(4, 5, k.slot) = k.value;
    EXPECT_EQ(Blocked(4, 2, 4, 8), k.blocks) << k.slot << " " << k.value;
    Map(4, 5, k.slot) = 0;
  }
}

TEST_F(LineOfSightTest, AHexSeesItselfAndNothingOutsideTheWindowCounts) {
  g.losBlocked = 1;
  Map(4, 4, slot::hexTile) = 17;
  EXPECT_FALSE(Blocked(4, 4, 4, 4));
  // Blocking terrain in the margins is never looked at.
  for (int r = 0; r < game::kViewRows; ++r) Map(48, r, slot::hexTile) = 17;
  for (int c = 0; c < game::kViewCols; ++c) Map(c, 33, slot::ground) = 6;
  EXPECT_FALSE(Blocked(47, 0, 47, 32));
  EXPECT_FALSE(Blocked(0, 32, 47, 32));
}

}  // namespace
}  // namespace orders_test
