/*
 * Checks the hex tables and window copy that the shell works on. HexTable is a flat
 * column-row-slot array whose accessor reads zero and drops writes outside its bounds, and whose
 * range fills and copies must match that accessor slot by slot. LoadWindow copies a window of the
 * world tables into the view at viewCol and viewRow, SaveWindow writes it back, and the view's
 * margin stays outside that copy. ResetGameState is checked for what it resets and what it keeps.
 */
#include "shell/game_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

// Every world slot gets a nonzero value, positive in the map and negative in the values, so a slot
// copied to the wrong place or table, or zeroed, shows as a mismatch.
std::unique_ptr<GameState> PatternedWorld() {
  auto g = std::make_unique<GameState>();
  auto& wm = g->worldMap.raw();
  auto& wv = g->worldValues.raw();
  for (size_t i = 0; i < wm.size(); ++i) {
    wm[i] = static_cast<int32_t>(i % 9973) + 1;
    wv[i] = -static_cast<int32_t>(i % 7919) - 1;
  }
  return g;
}

TEST(HexTable, OutsideReadsZeroAndDropsWrites) {
  GameState g;
  g.viewMap(0, 0, 0) = 7;
  // The cases sit just past each bound; a column of 1 << 30 would overflow an int flat index, so
  // the bound must be checked before any index is formed.
  for (auto [c, r, k] : {std::tuple{-1, 0, 0},
                         {0, -1, 0},
                         {0, 0, -1},
                         {51, 0, 0},
                         {0, 36, 0},
                         {0, 0, 32},
                         {1 << 30, 5, 5}}) {
    g.viewMap(c, r, k) = 99;
    g.viewMap(c, r, k) += 5;
    EXPECT_EQ(g.viewMap(c, r, k), 0) << c << "," << r << "," << k;
  }
  EXPECT_EQ(g.viewMap(0, 0, 0), 7);
  // The stray writes and compound adds were all dropped, so only the one 7 remains.
  for (int32_t v : g.viewMap.raw()) EXPECT_TRUE(v == 0 || v == 7);
}

// Range fills and copies do what their slots one by one through the
// accessor do, off the tables and past their slots included.
TEST(HexTable, SlotRangesActAsTheirSlotsOneByOne) {
  auto patterned = [](int cols, int rows, int slots, int32_t base) {
    HexTable t(cols, rows, slots);
    for (size_t i = 0; i < t.raw().size(); ++i)
      t.raw()[i] = base + static_cast<int32_t>(i);
    return t;
  };
  const HexTable from = patterned(4, 3, 5, 1000);
  struct Copy {
    int c, r, fc, fr, n;
  };
  // Some copies start off either table, and counts of 7 and 9 run past the source's 5 slots; for
  // example {2, 1, 1, 1, 7} copies slots 0 to 4 and then writes zero to slots 5 and 6, since reads
  // past the source's slots give zero.
  for (const Copy& k :
       {Copy{1, 2, 3, 0, 5}, Copy{0, 0, 3, 2, 3}, Copy{1, 1, 4, 0, 5},
        Copy{1, 1, 0, -1, 2}, Copy{-1, 0, 0, 0, 5}, Copy{2, 1, 1, 1, 7},
        Copy{2, 1, 1, 1, 9}, Copy{3, 2, 0, 0, 0}}) {
    HexTable fast = patterned(5, 4, 7, -1), slow = fast;
    fast.CopySlots(k.c, k.r, from, k.fc, k.fr, k.n);
    for (int s = 0; s < k.n; ++s) slow(k.c, k.r, s) = from(k.fc, k.fr, s);
    EXPECT_EQ(fast.raw(), slow.raw())
        << k.c << "," << k.r << " from " << k.fc << "," << k.fr << " n " << k.n;
  }
  struct Fill {
    int c, r, k0, k1;
  };
  // A fill from -3 to 2 sets only slots 0 and 1, empty ranges such as 4 to 4 or 6 to 2 change
  // nothing, and 5 to 9 stops at slot 6.
  for (const Fill& f : {Fill{1, 2, 2, 5}, Fill{0, 0, -3, 2}, Fill{4, 3, 5, 9},
                        Fill{5, 0, 0, 7}, Fill{2, -1, 0, 7}, Fill{1, 1, 4, 4},
                        Fill{1, 1, 6, 2}, Fill{1, 1, 5, 9}}) {
    HexTable fast = patterned(5, 4, 7, 1), slow = fast;
    fast.FillSlots(f.c, f.r, f.k0, f.k1, -9);
    for (int s = f.k0; s < f.k1; ++s) slow(f.c, f.r, s) = -9;
    EXPECT_EQ(fast.raw(), slow.raw())
        << f.c << "," << f.r << " slots " << f.k0 << ".." << f.k1;
  }
}

TEST(HexTable, LayoutIsColumnRowSlot) {
  GameState g;
  g.worldMap(2, 3, 4) = 1;
  // World tables hold 107 rows of 33 slots, so (2, 3, 4) sits at (2 * 107 + 3) * 33 + 4 = 7165.
  EXPECT_EQ(g.worldMap.raw()[2 * 107 * 33 + 3 * 33 + 4], 1);
}

TEST(Window, SaveThenLoadKeepsViewAndWorldOnlySlots) {
  auto g = PatternedWorld();
  const auto worldMapBefore = g->worldMap.raw();
  const auto worldValuesBefore = g->worldValues.raw();
  // From (98, 66) the 48-by-33 window ends at world (145, 98), still inside the world, so the last
  // view hex checked below is a real one.
  g->viewCol = 98;
  g->viewRow = 66;
  LoadWindow(*g);
  const auto viewMapLoaded = g->viewMap.raw();
  const auto viewValuesLoaded = g->viewValues.raw();
  for (int i = 0; i < 3; ++i) {
    SaveWindow(*g);
    LoadWindow(*g);
  }
  EXPECT_EQ(g->viewMap.raw(), viewMapLoaded);
  EXPECT_EQ(g->viewValues.raw(), viewValuesLoaded);
  EXPECT_EQ(g->worldMap.raw(), worldMapBefore);
  EXPECT_EQ(g->worldValues.raw(), worldValuesBefore);
  // The view window shows world (viewCol + c, viewRow + r).
  EXPECT_EQ(g->viewMap(5, 7, 31), g->worldMap(103, 73, 31));
  EXPECT_EQ(g->viewValues(47, 32, 30), g->worldValues(145, 98, 30));
}

TEST(Window, SaveWritesOnlyTheWindowAndViewSlots) {
  auto g = PatternedWorld();
  const auto before = g->worldMap.raw();
  const auto valuesBefore = g->worldValues.raw();
  g->viewCol = 10;
  g->viewRow = 4;
  g->viewMap.Fill(-5);
  g->viewValues.Fill(-6);
  SaveWindow(*g);
  for (int x = 0; x < kWorldCols; ++x)
    for (int y = 0; y < kWorldRows; ++y)
      for (int k = 0; k < kWorldSlots; ++k) {
        // Only the 48-by-33 window from (10, 4) is written, and only map slots below 32 and value
        // slots below 31; higher world slots keep their pattern.
        const bool inWindow = x >= 10 && x < 58 && y >= 4 && y < 37;
        const size_t i = (size_t(x) * kWorldRows + y) * kWorldSlots + k;
        const int32_t wantMap = inWindow && k < 32 ? -5 : before[i];
        const int32_t wantValues = inWindow && k < 31 ? -6 : valuesBefore[i];
        ASSERT_EQ(g->worldMap(x, y, k), wantMap) << x << "," << y << "," << k;
        ASSERT_EQ(g->worldValues(x, y, k), wantValues);
      }
}

TEST(Window, MarksClearedFormAndPlainForm) {
  GameState g;
  g.worldMap(3, 4, slot::selectedMark) = 1;
  g.worldMap(3, 4, slot::targetMark) = 2;
  g.worldValues(3, 4, slot::selectedMarkCopy) = 1;
  LoadWindow(g);
  EXPECT_EQ(g.viewMap(3, 4, slot::selectedMark), 1);
  EXPECT_EQ(g.viewMap(3, 4, slot::targetMark), 2);
  // The cleared form zeroes both marks and the mark copy in the view, while the world keeps its
  // own marks.
  LoadWindowMarksCleared(g);
  EXPECT_EQ(g.viewMap(3, 4, slot::selectedMark), 0);
  EXPECT_EQ(g.viewMap(3, 4, slot::targetMark), 0);
  EXPECT_EQ(g.viewValues(3, 4, slot::selectedMarkCopy), 0);
  EXPECT_EQ(g.worldMap(3, 4, slot::selectedMark), 1);
}

TEST(Window, MarginsGetShieldsAndNoMarks) {
  GameState g;
  g.viewMap.Fill(9);
  InitViewMargins(g);
  for (int c = 0; c < kViewCols; ++c)
    for (int r = 0; r < kViewRows; ++r) {
      EXPECT_EQ(g.viewMap(c, r, slot::selectedMark), 0);
      EXPECT_EQ(g.viewMap(c, r, slot::targetMark), 0);
      for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k)
        EXPECT_EQ(g.viewMap(c, r, k), 4);
      EXPECT_EQ(g.viewMap(c, r, slot::unitId), 9);
    }
  // The window copy leaves the margin alone.
  LoadWindow(g);
  // Column 48 and row 33 lie outside the window, so they keep the margin's values, while (0, 0)
  // takes the world's empty hex.
  EXPECT_EQ(g.viewMap(48, 0, slot::unitId), 9);
  EXPECT_EQ(g.viewMap(0, 33, slot::shieldTop), 4);
  EXPECT_EQ(g.viewMap(0, 0, slot::unitId), 0);
}

TEST(Reset, SetsResetValuesAndKeepsTheKeptOnes) {
  GameState g;
  // Each field starts off its reset value, so the checks below show which ones the reset restores
  // and which it leaves alone.
  g.side = 1;
  g.attackRange = 3;
  g.saveTimer = 5;
  g.escAnswer = 0;
  g.showHexGrid = 0;
  // From a string, not a literal: GCC 12 misreads the literal assignment
  // as an overlapping copy (-Wrestrict).
  g.msgLine3 = std::string("x");
  g.showHeroes = 1;
  g.showFacingArrows = 1;
  g.empTimer1 = 8;
  g.copyFromCol = 4;
  g.thinkFrame = 6;
  g.lastBaseScore = 77;
  g.shieldsOff = 1;
  g.computerTurnActive = 1;
  g.viewCol = 20;
  ResetGameState(g);
  EXPECT_EQ(g.side, 0);
  EXPECT_EQ(g.attackRange, 1500);
  EXPECT_EQ(g.saveTimer, 2000);
  EXPECT_EQ(g.escAnswer, 1);
  EXPECT_EQ(g.showHexGrid, 1);
  EXPECT_EQ(g.msgLine3, "");
  EXPECT_EQ(g.showHeroes, 1);
  EXPECT_EQ(g.showFacingArrows, 1);
  EXPECT_EQ(g.empTimer1, 8);
  EXPECT_EQ(g.copyFromCol, 4);
  EXPECT_EQ(g.thinkFrame, 6);
  EXPECT_EQ(g.lastBaseScore, 77);
  // The scenario start clears these itself; a load keeps them.
  EXPECT_EQ(g.shieldsOff, 1);
  EXPECT_EQ(g.computerTurnActive, 1);
  EXPECT_EQ(g.viewCol, 20);
}

}  // namespace
}  // namespace game
