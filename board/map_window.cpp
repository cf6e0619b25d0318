// The map window: tiles, highlights, records and shield pips; ground
// overlays; units turned to their facing; the list, hero and flag marks.
#include <string>

#include "board/board.h"
#include "board/turning.h"
#include "editions/editions.h"
#include "platform/text.h"

namespace game {

namespace {

// Even view columns first, then odd ones, rows 0..32 in each; columns 48
// and 49 are margin the window load never fills.
template <typename F>
void ForEachBoardHex(F&& f) {
  for (int start = 0; start < 2; ++start)
    for (int c = start; c < 50; c += 2)
      for (int r = 0; r < kWindowRows; ++r) f(c, r);
}

// Odd columns are drawn ten pixels lower.
int HexY(int c, int r) { return 20 * r + 20 + ((c & 1) ? 10 : 0); }
int TileX(int c) { return 20 * c + 23; }
int CellX(int c) { return 20 * c + 25; }

void DrawTile(GameState& g, Platform& p, int c, int y, int frame) {
  p.DrawImageFrameStretched(g.imgHexTiles, TileX(c), y, 25, 21, frame);
}

void DrawRecordLine(Platform& p, const char* label, int value, int x, int y) {
  std::string text = label;
  text += platform::IntToText(value);
  p.DrawTextAt(text, x, y);
}

// Record lines of a unit box while the dial display is off.
void DrawRecord(GameState& g, Platform& p, int c, int r, int box) {
  const int x = box == 1 ? 290 : 598;
  if (g.shieldsOff == 0)
    DrawRecordLine(p, "Shields Held = ", g.viewMap(c, r, slot::shieldsHeld), x,
                   702);
  DrawRecordLine(p, "HitsRecieved = ", g.viewMap(c, r, slot::hitsReceived), x,
                 714);
  DrawRecordLine(p, "Scored Hits  = ", g.viewMap(c, r, slot::scoredHits), x,
                 726);
  DrawRecordLine(p, "Total Kills  = ", g.viewMap(c, r, slot::totalKills), x,
                 738);
  DrawRecordLine(p, "FailedAttacks= ", g.viewMap(c, r, slot::failedAttacks), x,
                 750);
  if (HeroScore(g, c, r) > 10) p.DrawTextAt("HERO", box == 1 ? 140 : 450, 696);
}

// A side holding n (1..4) shows n pips in the colour of n; any other value
// shows none.
void DrawShieldPips(GameState& g, Platform& p, int c, int r, int y) {
  const int pip[5] = {0, g.imgShieldPip1, g.imgShieldPip2, g.imgShieldPip3,
                      g.imgShieldPip4};
  const int x = 20 * c;
  auto count = [&](int k) {
    const int n = g.viewMap(c, r, k);
    return (n >= 1 && n <= 4) ? n : 0;
  };
  int n = count(slot::shieldBottom);
  for (int k = 0; k < n; ++k)
    p.DrawImageFrameStretched(pip[n], x + 26 + 5 * k, y + 21, 3, 2, 0);
  n = count(slot::shieldTop);
  for (int k = 0; k < n; ++k)
    p.DrawImageFrameStretched(pip[n], x + 26 + 5 * k, y - 2, 3, 2, 0);
  n = count(slot::shieldLeft);
  for (int k = 0; k < n; ++k)
    p.DrawImageFrameStretched(pip[n], x + 23, y + 1 + 5 * k, 2, 3, 0);
  n = count(slot::shieldRight);
  for (int k = 0; k < n; ++k)
    p.DrawImageFrameStretched(pip[n], x + 45, y + 1 + 5 * k, 2, 3, 0);
}

// Where a 20x20 picture turned clockwise about its top-left corner must
// start so that it covers the cell. False for a facing with no quarter turn.
bool Pivot(int facing, int c, int y, int& px, int& py) {
  px = CellX(c);
  py = y;
  return TurnedSquareCorner(facing, 20, px, py);
}

}  // namespace

void DrawHexLayer(GameState& g, Platform& p) {
  ForEachBoardHex([&](int c, int r) {
    const int y = HexY(c, r);
    const bool odd = (c & 1) != 0;
    const int tile = g.viewMap(c, r, slot::hexTile);
    const int tile2 = g.viewMap(c, r, slot::hexTile2);
    const int tile3 = g.viewMap(c, r, slot::hexTile3);
    const int sel = g.viewMap(c, r, slot::selectedMark);
    const int tgt = g.viewMap(c, r, slot::targetMark);
    const int id = g.viewMap(c, r, slot::unitId);
    // In odd columns the selection shows only while no attack is worked on.
    const bool selShown = !odd || g.showSelection == 1;

    if (tile > 0 && c < kWindowCols) DrawTile(g, p, c, y, tile);
    if (tile2 > 0) DrawTile(g, p, c, y, tile2);
    if (tile3 > 0) DrawTile(g, p, c, y, tile3);
    if (sel > 0 && selShown) DrawTile(g, p, c, y, sel);

    if (id > 0 && g.showDials == 0) {
      if (sel > 0) DrawRecord(g, p, c, r, 1);
      if (tgt > 0) DrawRecord(g, p, c, r, 2);
    }
    if (id > 0 && g.shieldsOff == 0) {
      if (sel > 0 && selShown) DrawShieldPips(g, p, c, r, y);
      if (tgt > 0 && selShown) DrawShieldPips(g, p, c, r, y);
    }

    if (tgt > 0) DrawTile(g, p, c, y, tgt);

    if (g.showTerrainLabels == 1) {
      const char* label =
          tile::BlocksSight(tile) ? "Los" : tile::TemLabel(tile);
      if (label) p.DrawTextAt(label, CellX(c), y);
    }
  });
}

void DrawGroundLayer(GameState& g, Platform& p) {
  ForEachBoardHex([&](int c, int r) {
    const int y = HexY(c, r);
    const int ground = g.viewMap(c, r, slot::ground);
    if (ground > ground::kLastRuleCode || (ground > 0 && g.showAllGround == 1))
      p.DrawImageFrameStretched(g.imgGround, CellX(c), y, 20, 20, ground);
    if (g.showTerrainLabels == 1) {
      if (ground == ground::kWall) p.DrawTextAt("Wal", CellX(c), y);
      if (ground == ground::kNoSight) p.DrawTextAt("Los", CellX(c), y);
    }
  });
}

void DrawUnitLayer(GameState& g, Platform& p) {
  ForEachBoardHex([&](int c, int r) {
    const int facing = g.viewMap(c, r, slot::facing);
    g.facingScratch1 = facing;
    const int id = g.viewMap(c, r, slot::unitId);
    if (id <= 0) return;
    int px, py;
    // A facing off the quarter turns draws neither chit nor arrow, as in
    // the unit boxes and cards.
    if (!Pivot(facing, c, HexY(c, r), px, py)) return;
    p.SetDrawRotation(facing);
    p.DrawImageFrameStretched(g.imgChitsSmall, px, py, 20, 20,
                              UnitPictureCell(g, id));
    p.SetDrawRotation(0);
    if (g.showFacingArrows == 1) {
      p.SetDrawRotation(facing);
      p.DrawImageFrameStretched(g.imgArrow, px, py, 20, 20, 0);
      p.SetDrawRotation(0);
    }
  });
}

void DrawListMarks(GameState& g, Platform& p) {
  auto mark = [&](int image, int c, int r) {
    p.DrawImageFrame(image, CellX(c), HexY(c, r), 0);
  };
  auto sideToMove = [&](int id) {
    return g.side == 0 ? unit::IsSide0(id)
                       : (g.side == 1 && id >= unit::kFirst1);
  };

  if (g.showHeroes == 1 && g.side == 0) {
    ForEachBoardHex([&](int c, int r) {
      const int id = g.viewMap(c, r, slot::unitId);
      if (id < 1 || HeroScore(g, c, r) <= 10) return;
      mark(id <= unit::kLast0 ? g.imgMark6 : g.imgMark1, c, r);
    });
  }
  if (g.showHeroes == 1 && g.side == 1) {
    ForEachBoardHex([&](int c, int r) {
      const int id = g.viewMap(c, r, slot::unitId);
      if (id >= unit::kFirst1 && id <= 149 && HeroScore(g, c, r) > 10)
        mark(g.imgMark1, c, r);
    });
  }

  struct ListRow {
    int flag;
    int valueSlot;
    int below;
    int image;
  };
  const ListRow rows[5] = {
      {g.listLowOrders, slot::orders, 10, g.imgMark1},
      {g.listNoMoves, slot::movesLeft, 1, g.imgMark2},
      {g.listNoAttacks, slot::attacksLeft, 1, g.imgMark3},
      {g.listLowMorale, slot::morale, 20, g.imgMark4},
      {g.listLowStrength, slot::strength, 20, g.imgMark5},
  };
  for (const ListRow& row : rows) {
    if (row.flag != 1) continue;
    ForEachBoardHex([&](int c, int r) {
      if (sideToMove(g.viewMap(c, r, slot::unitId)) &&
          g.viewValues(c, r, row.valueSlot) < row.below)
        mark(row.image, c, r);
    });
  }

  // Objectives are flagged only on the player's turn.
  if (g.showFlags == 1 && g.side == 0) {
    ForEachBoardHex([&](int c, int r) {
      if (g.viewMap(c, r, slot::ground) == ground::kObjective1)
        mark(g.imgMark1, c, r);
    });
    ForEachBoardHex([&](int c, int r) {
      if (g.viewMap(c, r, slot::ground) == ground::kObjective0)
        mark(g.imgMark6, c, r);
    });
  }
}

}  // namespace game
