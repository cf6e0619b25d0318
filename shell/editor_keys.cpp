// The editor's tile keys 1 to 6 and the unit-copy keys Z, X and C.
#include <initializer_list>
#include <utility>

#include "shell/input_idioms.h"
#include "shell/shell.h"

namespace game {

namespace vk = platform::vk;

namespace {

using Scatter = std::initializer_list<std::pair<int, int>>;  // (range, tile)

// An entry hits when a draw from 1 to range gives 1, so range 18 hits about one hex in 18 and
// range 58 about one in 58.
constexpr Scatter kSparse = {{18, tile::kRocksScatter},
                             {18, tile::kBush},
                             {18, tile::kFlowers},
                             {18, tile::kStones},
                             {38, tile::kBoulder}};
constexpr Scatter kDense = {{58, tile::kRocksScatter},
                            {58, tile::kBush},
                            {58, tile::kFlowers},
                            {58, tile::kStones},
                            {88, tile::kBoulder}};
constexpr Scatter kBushes = {{58, tile::kStumps}};

// The tile goes into both tables so the map and its copy slot in the values table stay equal.
void SetTile(HexTable& map, HexTable& values, int c, int r, int tile) {
  map(c, r, slot::hexTile) = tile;
  values(c, r, slot::hexTileCopy) = tile;
}

void ClearMarks(HexTable& map, HexTable& values, int c, int r) {
  map(c, r, slot::selectedMark) = 0;
  map(c, r, slot::targetMark) = 0;
  values(c, r, slot::selectedMarkCopy) = 0;
  values(c, r, slot::targetMarkCopy) = 0;
}

// Every entry is drawn at every hex, hit or not, so the count of draws
// depends on the area alone; a later hit overwrites an earlier one.
void ScatterHex(HexTable& map, HexTable& values, Platform& p, int c, int r,
                Scatter entries, bool writable) {
  for (const auto& [range, tile] : entries) {
    // The draw sits left of && so it is made even when the hex is not writable.
    if (p.RandomInRange(1, range) == 1 && writable)
      SetTile(map, values, c, r, tile);
  }
}

bool InWindow(int c, int r) {
  return c >= 0 && c < kWindowCols && r >= 0 && r < kWindowRows;
}

void ScatterView(GameState& g, Platform& p, int lastCol, int lastRow,
                 Scatter entries) {
  // Covers the selected hex through the given last column and row. For keys 5 and 6 that can pass
  // the window edge: with selCol at kWindowCols - 3, ten columns draw but only three are written.
  for (int c = g.selCol; c <= lastCol; ++c)
    for (int r = g.selRow; r <= lastRow; ++r)
      ScatterHex(g.viewMap, g.viewValues, p, c, r, entries, InWindow(c, r));
}

void FillPlainTiles(GameState& g) {
  // Columns 0 to 150 of the world. When the edition clears marks, only the map's selectedMark and
  // the values' targetMarkCopy are reset.
  for (int c = 0; c <= 150; ++c) {
    for (int r = 0; r < kWorldRows; ++r) {
      SetTile(g.worldMap, g.worldValues, c, r, tile::kPlain);
      if (!g.edition.fillClearsWorldMarks) continue;
      g.worldMap(c, r, slot::selectedMark) = 0;
      g.worldValues(c, r, slot::targetMarkCopy) = 0;
    }
  }
  for (int c = 0; c < kWindowCols; ++c) {
    for (int r = 0; r < kWindowRows; ++r) {
      // 3 is the same frame as tile::kPlain.
      SetTile(g.viewMap, g.viewValues, c, r, 3);
      ClearMarks(g.viewMap, g.viewValues, c, r);
    }
  }
}

void ScatterWorld(GameState& g, Platform& p) {
  // Every world hex in columns 0 to 150 and rows 0 to 105 takes the dense draws. Marks are then
  // cleared only on the window-sized block at the world origin before the window is reloaded.
  for (int c = 0; c <= 150; ++c)
    for (int r = 0; r <= 105; ++r)
      ScatterHex(g.worldMap, g.worldValues, p, c, r, kDense, true);
  for (int c = 0; c < kWindowCols; ++c)
    for (int r = 0; r < kWindowRows; ++r)
      ClearMarks(g.worldMap, g.worldValues, c, r);
  LoadWindowMarksCleared(g);
}

// Steps 1 to 4 of X and C; false when the remembered hex holds no unit.
bool CopyUnit(GameState& g) {
  HexTable& m = g.viewMap;
  HexTable& v = g.viewValues;
  const int sc = g.copyFromCol, sr = g.copyFromRow;
  const int tc = g.selCol, tr = g.selRow;
  // With no unit at the remembered hex, nothing at either hex is written.
  if (m(sc, sr, slot::unitId) <= 0) return false;

  m(tc, tr, slot::unitId) = m(sc, sr, slot::unitId);
  m(tc, tr, slot::spare0) = m(sc, sr, slot::spare0);
  // Copies every map slot from strengthCopy through ordersCopy, so this depends on the slot
  // numbering between them.
  for (int k = slot::strengthCopy; k <= slot::ordersCopy; ++k)
    m(tc, tr, k) = m(sc, sr, k);

  for (int k : {slot::unitIdCopy, slot::morale, slot::maxMoves, slot::orders,
                slot::maxAttacks})
    v(tc, tr, k) = v(sc, sr, k);
  // The copy starts with its moves and attacks full, taken from the limits just copied.
  v(tc, tr, slot::movesLeft) = v(tc, tr, slot::maxMoves);
  v(tc, tr, slot::attacksLeft) = v(tc, tr, slot::maxAttacks);
  for (int k : {slot::strength, slot::armour, slot::range, slot::antiArmour})
    v(tc, tr, k) = v(sc, sr, k);

  // The target's slots from shieldsHeld through hitsReceived start at zero in both tables.
  for (int k = slot::shieldsHeld; k <= slot::hitsReceived; ++k) {
    v(tc, tr, k) = 0;
    m(tc, tr, k) = 0;
  }
  for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k) {
    // These writes go to the source hex, not the copy: its four shield slots become 4.
    v(sc, sr, k) = 4;
    m(sc, sr, k) = 4;
  }
  return true;
}

void MirrorId(int& id) {
  // Swaps the side: id 1 becomes 99 and 49 becomes 51. Zero or negative ids stay as they are.
  if (id > 0) id = unit::kMirror - id;
}

}  // namespace

void HandleEditorKeys(GameState& g, Platform& p) {
  // Outside edit mode the presses are still taken, so they never replay.
  const bool edit = g.editMode == 1;
  if (KeyPressedOnce(p, g.edition.wholeMapFillKey) && edit) FillPlainTiles(g);
  // With scatter keys off, keys 2 to 6 are not read at all this pass.
  if (!g.edition.scatterKeys) return;
  if (KeyPressedOnce(p, vk::k3) && edit)
    ScatterView(g, p, kWindowCols - 1, kWindowRows - 1, kSparse);
  if (KeyPressedOnce(p, vk::k4) && edit)
    ScatterView(g, p, kWindowCols - 1, kWindowRows - 1, kDense);
  if (KeyPressedOnce(p, vk::k5) && edit)
    ScatterView(g, p, g.selCol + 9, g.selRow + 9, kDense);
  if (KeyPressedOnce(p, vk::k6) && edit)
    ScatterView(g, p, g.selCol + 9, g.selRow + 9, kBushes);
  if (KeyPressedOnce(p, vk::k2) && edit) ScatterWorld(g, p);
}

void HandleUnitCopyKeys(GameState& g, Platform& p) {
  if (KeyPressedOnce(p, vk::kZ)) {
    g.copyFromCol = g.selCol;
    g.copyFromRow = g.selRow;
  }
  if (KeyPressedOnce(p, vk::kX)) {
    // CopyUnit's result is not checked here, so the window is saved even when nothing was copied.
    CopyUnit(g);
    SaveWindow(g);
  }
  if (KeyPressedOnce(p, vk::kC)) {
    // With nothing to copy nothing is turned over either.
    if (CopyUnit(g)) {
      // Both the map's id and the values' id copy are turned over so they keep agreeing.
      MirrorId(g.viewMap(g.selCol, g.selRow, slot::unitId));
      MirrorId(g.viewValues(g.selCol, g.selRow, slot::unitIdCopy));
    }
    SaveWindow(g);
  }
}

}  // namespace game
