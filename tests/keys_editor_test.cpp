// The editor's tile keys 1 to 6 and the unit-copy keys Z, X and C.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/test_random.h"
#include "shell/shell.h"

namespace game {
namespace {

namespace vk = platform::vk;

// Each test gets a fresh GameState and a headless platform. Press queues one key and runs the
// editor handler, then the unit-copy handler, on it, as one frame would.
class EditorKeys : public ::testing::Test {
 protected:
  void SetUp() override { p.SetBudget(0, 10000000); }
  void Press(int key) {
    p.PressKey(key);
    HandleEditorKeys(*g, p);
    HandleUnitCopyKeys(*g, p);
  }
  // Counts the window's hexes (kViewCols by kViewRows) whose hexTile slot holds tile. A count of
  // kViewCols * kViewRows for tile 0 means nothing in the window was drawn.
  int TilesOf(int tile) const {
    int n = 0;
    for (int c = 0; c < kViewCols; ++c)
      for (int r = 0; r < kViewRows; ++r)
        n += g->viewMap(c, r, slot::hexTile) == tile;
    return n;
  }

  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  platform::HeadlessPlatform p;
};

TEST_F(EditorKeys, TileKeysOutsideEditModeAreDropped) {
  platform::ScriptedRandom none;
  p.SetRandomSource(&none);
  // All six tile keys are queued while editMode is still 0, so the first call sees them and must
  // drop them rather than keep them for later.
  for (int key = vk::k1; key <= vk::k6; ++key) p.PressKey(key);
  HandleEditorKeys(*g, p);
  g->editMode = 1;
  HandleEditorKeys(*g, p);  // switching on later replays nothing
  EXPECT_EQ(TilesOf(0), kViewCols * kViewRows);
  EXPECT_EQ(g->worldMap(0, 0, slot::hexTile), 0);
}

TEST_F(EditorKeys, FillKeyLaysPlainTileAndClearsMarks) {
  g->editMode = 1;
  g->viewCol = 20;
  // Marks go on world row 106 at columns 0, 150 and 151, and on view hex (47,32). Of the three
  // world hexes only column 150 is cleared. The tile 9 at view column 48 shows where the fill
  // stops writing.
  for (int x : {0, 150, 151})
    for (int k : {slot::selectedMark, slot::targetMark})
      g->worldMap(x, 106, k) = 1;
  g->worldValues(150, 106, slot::targetMarkCopy) = 1;
  g->viewMap(47, 32, slot::targetMark) = 2;
  g->viewValues(47, 32, slot::selectedMarkCopy) = 1;
  g->viewMap(48, 32, slot::hexTile) = 9;

  Press(vk::k1);

  EXPECT_EQ(g->worldMap(150, 106, slot::hexTile), 3);
  EXPECT_EQ(g->worldValues(0, 0, slot::hexTileCopy), 3);
  EXPECT_EQ(g->worldMap(151, 106, slot::hexTile), 0);
  EXPECT_EQ(g->worldMap(151, 106, slot::selectedMark), 1);
  EXPECT_EQ(g->worldMap(150, 106, slot::selectedMark), 0);
  EXPECT_EQ(g->worldValues(150, 106, slot::targetMarkCopy), 0);
  EXPECT_EQ(g->worldMap(0, 106, slot::targetMark), 1);  // not this one
  EXPECT_EQ(g->viewMap(47, 32, slot::hexTile), 3);
  EXPECT_EQ(g->viewValues(47, 32, slot::hexTileCopy), 3);
  EXPECT_EQ(g->viewMap(47, 32, slot::targetMark), 0);
  EXPECT_EQ(g->viewValues(47, 32, slot::selectedMarkCopy), 0);
  EXPECT_EQ(g->viewMap(48, 32, slot::hexTile), 9);  // the margin
}

// Every entry is drawn at every hex of the area; only the window is
// written. With every draw a hit the last entry of the list wins.
TEST_F(EditorKeys, ScatterKeysDrawOverTheirAreas) {
  // hexes is how many hexes the key draws for, and written is how many of them lie in the window.
  // entries is draws per hex, and lastRange and lastTile are the last entry's draw bound and tile.
  struct Case {
    int key, selCol, selRow, hexes, entries, lastRange, lastTile, written;
  };
  // Keys 3 and 4 draw from the selected hex to the window's last column and row: from (47,32) that
  // is one hex, from (0,0) all 48 by 33, and for key 4 from (40,30) it is 8 by 3. Keys 5 and 6
  // draw a 10 by 10 block; from (45,30) all 100 hexes are drawn, but only the 9 in columns 45 to
  // 47 and rows 30 to 32 are written.
  const Case cases[] = {
      {vk::k3, 47, 32, 1, 5, 38, 71, 1},
      {vk::k3, 0, 0, 48 * 33, 5, 38, 71, 48 * 33},
      {vk::k4, 40, 30, 8 * 3, 5, 88, 71, 24},
      {vk::k5, 45, 30, 100, 5, 88, 71, 9},
      {vk::k6, 0, 0, 100, 1, 58, 92, 100},
  };
  for (const Case& t : cases) {
    g = std::make_unique<GameState>();
    g->editMode = 1;
    g->selCol = t.selCol;
    g->selRow = t.selRow;
    auto hits = platform::CountingRandom::Fixed(1);
    p.SetRandomSource(&hits);
    Press(t.key);
    // For key 4, 24 hexes times 5 entries gives 120 draws.
    EXPECT_EQ(hits.Count(), t.hexes * t.entries) << t.key;
    EXPECT_EQ(hits.CountOf(1, t.lastRange), t.hexes) << t.key;
    EXPECT_EQ(TilesOf(t.lastTile), t.written) << t.key;
    EXPECT_EQ(g->worldMap(t.selCol, t.selRow, slot::hexTile), 0);  // view only
  }
  // Clears the source so the platform no longer points at the loop's hits, which no longer exists.
  p.SetRandomSource(nullptr);
}

// All six keys in one frame act 1, 3, 4, 5, 6, 2: the fill first, then
// the scatters, whose draws follow each other in that order.
TEST_F(EditorKeys, KeysOfOneFrameActInTheirOrder) {
  g->editMode = 1;
  g->selCol = 40;
  g->selRow = 25;
  using Ranges = std::vector<std::pair<int, int>>;
  // Each pair is one draw's range, in the order of a hex's entries. sparse is key 3's list, dense
  // is the list of keys 4, 5 and 2, and bushes is key 6's single entry.
  const Ranges sparse = {{1, 18}, {1, 18}, {1, 18}, {1, 18}, {1, 38}};
  const Ranges dense = {{1, 58}, {1, 58}, {1, 58}, {1, 58}, {1, 88}};
  const Ranges bushes = {{1, 58}};
  Ranges want;
  // The expected log holds each key's whole list once per hex. From (40,25), keys 3 and 4 cover 8
  // by 8 hexes, keys 5 and 6 a 10 by 10 block, and key 2, last, the whole 151 by 106 world.
  for (auto [entries, hexes] : {std::pair{&sparse, 8 * 8},
                                {&dense, 8 * 8},
                                {&dense, 10 * 10},
                                {&bushes, 10 * 10},
                                {&dense, 151 * 106}})
    for (int i = 0; i < hexes; ++i)
      want.insert(want.end(), entries->begin(), entries->end());
  platform::CountingRandom hits;  // every draw 1: every entry hits
  // Records each draw's range so the exact sequence can be compared.
  hits.KeepLog(true);
  p.SetRandomSource(&hits);
  // Queued in reverse of the order they act, so the order checked comes from the handler and not
  // from the queue.
  for (int key : {vk::k2, vk::k6, vk::k5, vk::k4, vk::k3, vk::k1})
    p.PressKey(key);
  HandleEditorKeys(*g, p);
  EXPECT_EQ(hits.Log(), want);
  // The world scatter came after the fill and reached the view.
  EXPECT_EQ(g->viewMap(10, 10, slot::hexTile), 71);
  p.SetRandomSource(nullptr);
}

TEST_F(EditorKeys, ScatterEntriesDrawInOrderAndLaterHitsWin) {
  g->editMode = 1;
  g->selCol = 47;
  g->selRow = 32;
  g->viewMap(47, 32, slot::hexTile) = 9;
  struct Case {
    int a, b, c, d, e, want;
  };
  // A draw of 1 is a hit and 2 a miss. With the first two entries hit, the second's tile, 80,
  // stays; with the third and fourth hit, the fourth's tile, 78, stays. With none hit, the old
  // tile 9 stays and its copy slot is left at 0.
  for (const Case& t : {Case{2, 2, 2, 2, 2, 9}, Case{1, 2, 2, 2, 1, 71},
                        Case{1, 1, 2, 2, 2, 80}, Case{2, 2, 1, 1, 2, 78}}) {
    platform::ScriptedRandom draws{
        {1, 18, t.a}, {1, 18, t.b}, {1, 18, t.c}, {1, 18, t.d}, {1, 38, t.e}};
    p.SetRandomSource(&draws);
    Press(vk::k3);
    draws.ExpectDone();
    EXPECT_EQ(g->viewMap(47, 32, slot::hexTile), t.want);
    EXPECT_EQ(g->viewValues(47, 32, slot::hexTileCopy),
              t.want == 9 ? 0 : t.want);
  }
  p.SetRandomSource(nullptr);
}

TEST_F(EditorKeys, WorldScatterSparesLastColumnAndRowThenReloads) {
  g->editMode = 1;
  g->viewCol = 10;
  g->viewRow = 0;
  g->worldMap(5, 5, slot::selectedMark) = 1;  // corner window, off the view
  g->worldMap(50, 5, slot::targetMark) = 2;   // in the view
  g->viewMap(0, 0, slot::unitId) = 7;         // unsaved view state goes
  g->ghostWalkActive = 1;
  auto hits = platform::CountingRandom::Fixed(1);
  p.SetRandomSource(&hits);

  Press(vk::k2);

  // 80030 draws: 151 by 106 world hexes is 16006, times five entries.
  EXPECT_EQ(hits.Count(), 80030);
  EXPECT_EQ(hits.CountOf(1, 88), 151 * 106);
  // The last world hex written is (150,105); column 151 and row 106 keep their zeros.
  EXPECT_EQ(g->worldMap(150, 105, slot::hexTile), 71);
  EXPECT_EQ(g->worldValues(150, 105, slot::hexTileCopy), 71);
  EXPECT_EQ(g->worldMap(151, 50, slot::hexTile), 0);
  EXPECT_EQ(g->worldMap(50, 106, slot::hexTile), 0);
  EXPECT_EQ(g->worldMap(5, 5, slot::selectedMark), 0);
  EXPECT_EQ(g->worldMap(50, 5, slot::targetMark), 2);
  // World (50,5) shows at view (40,5) with viewCol 10, yet its target mark is not there after the
  // reload, and the unit id set only in the view is gone.
  EXPECT_EQ(g->viewMap(40, 5, slot::targetMark), 0);
  EXPECT_EQ(g->viewMap(0, 0, slot::hexTile), 71);
  EXPECT_EQ(g->viewMap(0, 0, slot::unitId), 0);
  EXPECT_EQ(g->ghostWalkActive, 0);
  p.SetRandomSource(nullptr);
}

// A source unit with a distinct value in every slot, and a target hex that
// already holds a unit of its own.
class CopyKeys : public EditorKeys {
 protected:
  // The source sits at view (3,3) and the target at (10,10). Board slots hold 100+k and 300+k, and
  // value slots 200+k and 400+k, so each checked number tells which hex and slot it came from. Z
  // is pressed with the source selected, then the selection moves to the target for the keys under
  // test.
  void SetUp() override {
    EditorKeys::SetUp();
    p.SetRandomSource(&none);  // the copy keys draw nothing
    g->viewCol = 30;
    g->viewRow = 20;
    for (int k = 0; k < kViewMapSlots; ++k) {
      g->viewMap(kSrc, kSrc, k) = 100 + k;
      g->viewMap(kTgt, kTgt, k) = 300 + k;
    }
    for (int k = 0; k < kViewValueSlots; ++k) {
      g->viewValues(kSrc, kSrc, k) = 200 + k;
      g->viewValues(kTgt, kTgt, k) = 400 + k;
    }
    SetIds(kSrc, 5, 5);
    g->selCol = g->selRow = kSrc;
    Press(vk::kZ);
    g->selCol = g->selRow = kTgt;
  }
  void SetIds(int at, int id, int idCopy) {
    g->viewMap(at, at, slot::unitId) = id;
    g->viewValues(at, at, slot::unitIdCopy) = idCopy;
  }
  static constexpr int kSrc = 3, kTgt = 10;
  platform::ScriptedRandom none;
};

TEST_F(CopyKeys, XCopiesTheUnitAndKeepsTheHexsOwnSlots) {
  Press(vk::kX);
  const HexTable& m = g->viewMap;
  const HexTable& v = g->viewValues;
  for (int k : {slot::unitId, slot::spare0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
    EXPECT_EQ(m(kTgt, kTgt, k), m(kSrc, kSrc, k)) << "board slot " << k;
  for (int k : {slot::unitIdCopy, slot::morale, slot::maxMoves, slot::orders,
                slot::maxAttacks, slot::strength, slot::armour, slot::range,
                slot::antiArmour})
    EXPECT_EQ(v(kTgt, kTgt, k), v(kSrc, kSrc, k)) << "value slot " << k;
  // The moves and attacks left are refilled from the source's maxima, not copied.
  EXPECT_EQ(v(kTgt, kTgt, slot::movesLeft), 200 + slot::maxMoves);
  EXPECT_EQ(v(kTgt, kTgt, slot::attacksLeft), 200 + slot::maxAttacks);
  // Each slot from shieldsHeld to hitsReceived is zeroed on the target in both tables.
  for (int k = slot::shieldsHeld; k <= slot::hitsReceived; ++k) {
    EXPECT_EQ(m(kTgt, kTgt, k), 0);
    EXPECT_EQ(v(kTgt, kTgt, k), 0);
    EXPECT_EQ(m(kSrc, kSrc, k), 100 + k);  // the source keeps its record
  }
  for (int k : {slot::spare1, slot::ground, slot::shieldBottom,
                slot::shieldRight, slot::facing, slot::rockets, slot::hexTile,
                slot::selectedMark, slot::targetMark, slot::aiMoved})
    EXPECT_EQ(m(kTgt, kTgt, k), 300 + k) << "board slot " << k;
  for (int k : {slot::shieldTopCopy, slot::rocketsCopy, slot::hexTileCopy})
    EXPECT_EQ(v(kTgt, kTgt, k), 400 + k) << "value slot " << k;
  // The source's shields are the ones refilled.
  for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k) {
    EXPECT_EQ(m(kSrc, kSrc, k), 4);
    EXPECT_EQ(v(kSrc, kSrc, k), 4);
  }
  // With viewCol 30 and viewRow 20, the copy also reaches world hex (40,30).
  EXPECT_EQ(g->worldMap(30 + kTgt, 20 + kTgt, slot::unitId), 5);
  EXPECT_EQ(g->worldValues(30 + kTgt, 20 + kTgt, slot::strength),
            200 + slot::strength);
}

TEST_F(CopyKeys, XFromAnEmptyHexStillSavesTheWindow) {
  // With unit id 0 at the source, X and C leave the target as it was and do not refill the
  // source's shields, yet world hex (40,30) still gets the view's value 304.
  SetIds(kSrc, 0, 5);
  for (int key : {vk::kX, vk::kC}) {
    Press(key);
    EXPECT_EQ(g->viewMap(kTgt, kTgt, slot::unitId), 300 + slot::unitId);
    EXPECT_EQ(g->viewMap(kTgt, kTgt, slot::strengthCopy), 300 + 4);
    EXPECT_EQ(g->viewMap(kSrc, kSrc, slot::shieldTop), 100 + slot::shieldTop);
    EXPECT_EQ(g->worldMap(30 + kTgt, 20 + kTgt, slot::strengthCopy), 304);
  }
}

// C turns each id slot over only where it is above 0.
TEST_F(CopyKeys, CMirrorsTheCopysIds) {
  // Each positive id becomes 100 minus itself: 5 to 95, 49 to 51, 50 stays 50, 60 to 40. The copy
  // ids 0 and -3 stay as they are.
  for (auto [id, idCopy, wantId, wantCopy] : {std::tuple{5, 5, 95, 95},
                                              {1, 1, 99, 99},
                                              {49, 49, 51, 51},
                                              {50, 50, 50, 50},
                                              {5, 0, 95, 0},
                                              {60, -3, 40, -3}}) {
    SetIds(kSrc, id, idCopy);
    Press(vk::kC);
    EXPECT_EQ(g->viewMap(kTgt, kTgt, slot::unitId), wantId) << id;
    EXPECT_EQ(g->viewValues(kTgt, kTgt, slot::unitIdCopy), wantCopy) << id;
    EXPECT_EQ(g->worldMap(30 + kTgt, 20 + kTgt, slot::unitId), wantId);
    EXPECT_EQ(g->viewMap(kSrc, kSrc, slot::unitId), id);  // source unchanged
  }
}

// With the source also the target, C still refills moves, zeroes the kill record, sets the shields
// to 4 and turns id 5 into 95.
TEST_F(CopyKeys, CopyOntoItselfRefillsAndTurnsOver) {
  g->selCol = g->selRow = kSrc;
  Press(vk::kC);
  const HexTable& v = g->viewValues;
  EXPECT_EQ(g->viewMap(kSrc, kSrc, slot::unitId), 95);
  EXPECT_EQ(v(kSrc, kSrc, slot::strength), 200 + slot::strength);
  EXPECT_EQ(v(kSrc, kSrc, slot::movesLeft), 200 + slot::maxMoves);
  EXPECT_EQ(g->viewMap(kSrc, kSrc, slot::totalKills), 0);
  EXPECT_EQ(g->viewMap(kSrc, kSrc, slot::shieldLeft), 4);
}

}  // namespace
}  // namespace game
