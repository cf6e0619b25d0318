// One frame of the play screen: the two rules every drawn frame applies,
// then the backdrop, the side panel and the message panel around the map
// window.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "board/board.h"
#include "editions/editions.h"
#include "platform/text.h"

namespace game {

namespace {

// Readout: a label joined directly to a decimal value.
void DrawLabelled(Platform& p, const char* label, long long value, int x,
                  int y) {
  // Joins the label and the decimal text with no space, e.g. "X=" and 12 give "X=12", drawn at the
  // caller's position.
  std::string text = label;
  text += platform::IntToText(value);
  p.DrawTextAt(text, x, y);
}

}  // namespace

// Each step draws over the ones before it, so the backdrop goes first and the report last; the
// sweep and hand-over run before any drawing, so this frame already shows dead units removed and
// objectives re-owned.
void DrawBattleScreen(GameState& g, Platform& p) {
  SweepDeadUnits(g);
  HandOverObjectives(g);
  DrawBackdrop(g, p);
  DrawPanelControls(g, p);
  DrawUnitBoxes(g, p);
  DrawHexLayer(g, p);
  DrawGroundLayer(g, p);
  DrawUnitLayer(g, p);
  DrawMessagePanel(g, p);
  DrawListMarks(g, p);
  DrawUnitCards(g, p);
  // The side letter depends on the edition; the range outline appears only while its toggle is
  // exactly 1.
  if (g.edition.picturesBySideLetter) DrawSideLetter(g, p);
  if (g.showRangeBox == 1) DrawRangeBox(g, p);
  DrawBattleReport(g, p);
}

// A view hex whose strength value is below 1 loses its unit: ids, copies, records and rockets drop
// to 0 and each shield side is set to 4. Each range's end is passed as its last slot plus one.
void SweepDeadUnits(GameState& g) {
  for (int c = 0; c < kViewCols; ++c) {
    for (int r = 0; r < kViewRows; ++r) {
      if (g.viewValues(c, r, slot::strength) >= 1) continue;
      // Ground, tiles, marks and aiMoved stay with the hex.
      static_assert(slot::spare0 == 0 && slot::spare1 == 1 &&
                    slot::unitId == 2 && slot::unitIdCopy == 2);
      // The asserted layout makes this first fill cover slots 0 through 2, so a change to the slot
      // numbering fails to compile rather than clearing other slots.
      g.viewMap.FillSlots(c, r, slot::spare0, slot::unitId + 1, 0);
      g.viewMap.FillSlots(c, r, slot::strengthCopy, slot::ordersCopy + 1, 0);
      // Shield sides get 4, not 0, so a unit later placed on this hex starts from 4 on each side.
      g.viewMap.FillSlots(c, r, slot::shieldBottom, slot::shieldRight + 1, 4);
      g.viewMap.FillSlots(c, r, slot::shieldsHeld, slot::rockets + 1, 0);
      g.viewValues.FillSlots(c, r, slot::spare0, slot::unitIdCopy + 1, 0);
      g.viewValues.FillSlots(c, r, slot::strength, slot::spare29 + 1, 0);
    }
  }
}

// Re-owns objective ground by the value in unitIdCopy: an id in the first open range turns
// kObjective0 into kObjective1, and an id in the second turns kObjective1 into kObjective0. The
// second test sees the first test's result, so the order matters.
void HandOverObjectives(GameState& g) {
  for (int c = 0; c < kViewCols; ++c) {
    for (int r = 0; r < kViewRows; ++r) {
      // Leaders, the rocket chit and id 50 never take an objective.
      const int u = g.viewValues(c, r, slot::unitIdCopy);
      int32_t& ground = g.viewMap(c, r, slot::ground);
      if (ground == ground::kObjective0 && u > unit::kNeutral &&
          u < unit::kLeader1)
        ground = ground::kObjective1;
      if (ground == ground::kObjective1 && u > unit::kLeader0 &&
          u < unit::kRocketChit)
        ground = ground::kObjective0;
    }
  }
}

// Weighted record: 3 per kill, 2 per scored hit, minus 2 per failed attack and 3 per hit received,
// plus 2 per shield held while shields are on. Example: 2 kills, 3 hits, 1 failure, 1 hit received
// and 2 shields give 6+6-2-3+4 = 11.
int HeroScoreAt(const HexTable& map, int c, int r, int shieldsOff) {
  int64_t score = 3LL * map(c, r, slot::totalKills) +
                  2LL * map(c, r, slot::scoredHits) -
                  2LL * map(c, r, slot::failedAttacks) -
                  3LL * map(c, r, slot::hitsReceived);
  if (shieldsOff == 0) score += 2LL * map(c, r, slot::shieldsHeld);
  return static_cast<int>(std::clamp<int64_t>(
      score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int HeroScore(const GameState& g, int c, int r) {
  return HeroScoreAt(g.viewMap, c, r, g.shieldsOff);
}

// The board picture fills the frame from (0, 0); the two cover plates hide the panel only while
// neither dials nor shields-off are set.
void DrawBackdrop(GameState& g, Platform& p) {
  p.DrawImageFrame(g.imgBoard, 0, 0, 0);
  p.DrawImageFrame(g.imgMessageBack, 740, 698, 0);
  if (g.showDials == 0 && g.shieldsOff == 0) {
    p.DrawImageFrame(g.imgPanelCover, 200, 702, 0);
    p.DrawImageFrame(g.imgPanelCover, 509, 702, 0);
  }
  if (g.showHexGrid != 1) return;
  // Each grid picture spans two hex columns; the extra pictures close the
  // odd column of the last row and the last column.
  for (int row = 1; row <= 33; ++row) {
    for (int q = 1; q <= 24; ++q) {
      // Pictures sit 40 pixels apart from x = 22 and 20 pixels apart from y = 20, so the 24th
      // starts at x = 942 and row 33 at y = 660.
      const int x = 22 + 40 * (q - 1), y = 20 * row;
      p.DrawImageFrame(g.imgBaseHex, x, y, 0);
      if (row == 33 && q < 24)
        p.DrawImageFrame(g.imgBaseHex, x + 20, y + 10, 0);
      // Every row's last column, not only row 33, gets the second grid picture 20 right and 10
      // down.
      if (q == 24) p.DrawImageFrame(g.imgBaseHex2, x + 20, y + 10, 0);
    }
  }
}

// selRockets is refreshed from the selected hex first, so the stored count matches the hex shown
// this frame.
void DrawPanelControls(GameState& g, Platform& p) {
  g.selRockets = g.viewMap(g.selCol, g.selRow, slot::rockets);
  // X and Y show the window's view origin and R the rockets; the rocket picture appears only for a
  // positive count.
  DrawLabelled(p, "X=", g.viewCol, 988, 525);
  DrawLabelled(p, "Y=", g.viewRow, 988, 545);
  DrawLabelled(p, "R=", g.selRockets, 988, 565);
  if (g.selRockets > 0) p.DrawImageFrame(g.imgRocket, 988, 585, 0);
  p.DrawImageFrame(g.imgMapButton, 988, 615, 0);

  if (g.showTitleBanner == 1) p.DrawTextAt(g.edition.titleBanner, 23, 0);

  // Edit mode replaces the hex readout with the three palette buttons and the erase button.
  if (g.editMode == 1) {
    p.DrawImageFrame(g.imgChitPaletteButton, 22, 705, 0);
    p.DrawImageFrame(g.imgGroundPaletteButton, 70, 705, 0);
    p.DrawImageFrame(g.imgTilePaletteButton, 22, 737, 0);
    p.DrawImageFrame(g.imgEraseButton, 70, 737, 0);
  } else {
    // Hex information of the selected hex, not of the hex under the pointer.
    const int t = g.viewMap(g.selCol, g.selRow, slot::hexTile);
    const int gr = g.viewMap(g.selCol, g.selRow, slot::ground);
    if (t > 0) p.DrawImageFrame(g.imgHexTiles, 20, 697, t);
    if (gr > ground::kWall) p.DrawImageFrame(g.imgGround, 32, 701, gr);
    if (const char* cls = tile::TemLabel(t)) {
      p.DrawTextAt("TEM", 105, 702);
      p.DrawTextAt(cls, 105, 713);
    } else if (tile::BlocksSight(t)) {
      p.DrawTextAt("NO", 105, 702);
      p.DrawTextAt("LOS", 105, 713);
    }
    if (gr == ground::kNoSight) {
      p.DrawTextAt("NO", 105, 702);
      p.DrawTextAt("LOS", 105, 713);
    }
    p.DrawTextAt("MC", 105, 730);
    // Every ground but 2, 3 and 4 costs one point a step, a stray value
    // from a file included.
    if (gr == ground::kRough) {
      p.DrawTextAt("2", 105, 742);
    } else if (gr == ground::kVeryRough) {
      p.DrawTextAt("3", 105, 742);
    } else if (gr == ground::kRoad) {
      p.DrawTextAt("0", 105, 742);
      p.DrawTextAt("Rd", 105, 754);
    } else {
      p.DrawTextAt("1", 105, 742);
    }
  }

  p.DrawImageFrame(g.imgSaveButton, 977, 705, 0);
  p.DrawImageFrame(g.imgLoadButton, 977, 736, 0);
  p.DrawImageFrame(g.imgBackButton, 929, 705, 0);

  // Toggle n sits at y = 20 + 50n, from 20 to 470; flags[n] holds its state, in the same order.
  const int toggles[10] = {g.imgToggleOrders,   g.imgToggleMoves,
                           g.imgToggleAttacks,  g.imgToggleMorale,
                           g.imgToggleStrength, g.imgToggleGround,
                           g.imgToggleRange,    g.imgToggleFlags,
                           g.imgToggleDials,    g.imgToggleHeroes};
  const int flags[10] = {g.listLowOrders, g.listNoMoves,     g.listNoAttacks,
                         g.listLowMorale, g.listLowStrength, g.showAllGround,
                         g.showRangeBox,  g.showFlags,       g.showDials,
                         g.showHeroes};
  for (int n = 0; n < 10; ++n)
    p.DrawImageFrame(toggles[n], 993, 20 + 50 * n, 0);

  // The end-turn picture follows the side; any side other than 0 or 1 draws none.
  if (g.side == 0) p.DrawImageFrame(g.imgEndTurn, 929, 736, 0);
  if (g.side == 1) p.DrawImageFrame(g.imgEndTurn2, 929, 736, 0);

  // A timer below 59 puts the done picture over its own button, at the same position.
  if (g.saveTimer < 59) p.DrawImageFrame(g.imgDone, 977, 705, 0);
  if (g.loadTimer < 59) p.DrawImageFrame(g.imgDone, 977, 736, 0);
  if (g.endTurnTimer < 59) p.DrawImageFrame(g.imgDone, 929, 736, 0);

  // The lit overlay is drawn after all the buttons so it sits on top of its toggle; only a flag of
  // exactly 1 lights it.
  for (int n = 0; n < 10; ++n)
    if (flags[n] == 1) p.DrawImageFrame(g.imgToggleOn, 993, 20 + 50 * n, 0);
}

// Five message lines, 12 pixels apart from y = 702, all at x = 750.
void DrawMessagePanel(GameState& g, Platform& p) {
  p.DrawTextAt(g.msgLine1, 750, 702);
  p.DrawTextAt(g.msgLine2, 750, 714);
  p.DrawTextAt(g.msgLine3, 750, 726);
  p.DrawTextAt(g.msgLine4, 750, 738);
  p.DrawTextAt(g.msgLine5, 750, 750);
}

}  // namespace game
