/*
 * Moves the 48×33 played window between the world tables and the view tables at origin (viewCol,
 * viewRow), and resets the view and the per-game variables. LoadWindow and its mark-clearing
 * variant reload the view and end any trial walk. SaveWindow writes the view back. ResetGameState
 * and InitViewMargins prepare a scenario's state, and SetMessage fills the five-line message
 * panel.
 */
#include "shell/game_state.h"

#include <utility>

namespace game {

// Delegates so that both constructors build the tables and fields the same way, here with
// MainEdition's settings.
GameState::GameState() : GameState(MainEdition()) {}
GameState::GameState(const Edition& ed) : edition(ed) {}

namespace {

// Copies the played window between world and view. Board slot 32 and
// value slots 31 and 32 live in the world only.
template <bool ToView>
void CopyWindow(GameState& g) {
  for (int c = 0; c < kWindowCols; ++c) {
    for (int r = 0; r < kWindowRows; ++r) {
      // A window hanging past the world edge is allowed: with viewCol 150 and c 3, x is 153,
      // outside the 152 world columns, so CopySlots loads zeros into the view and drops those
      // cells on save.
      const int x = g.viewCol + c, y = g.viewRow + r;
      if (ToView) {
        g.viewMap.CopySlots(c, r, g.worldMap, x, y, kViewMapSlots);
        g.viewValues.CopySlots(c, r, g.worldValues, x, y, kViewValueSlots);
      } else {
        g.worldMap.CopySlots(x, y, g.viewMap, c, r, kViewMapSlots);
        g.worldValues.CopySlots(x, y, g.viewValues, c, r, kViewValueSlots);
      }
    }
  }
}

}  // namespace

// A reloaded view leaves the trial tables behind: the walk through them
// is abandoned, or it would commit its unit into the new window.
void LoadWindow(GameState& g) {
  CopyWindow<true>(g);
  g.ghostWalkActive = 0;
}

void LoadWindowMarksCleared(GameState& g) {
  CopyWindow<true>(g);
  g.ghostWalkActive = 0;
  // Only the played window is cleared; margin columns 48..50 and rows 33..35 keep their marks.
  for (int c = 0; c < kWindowCols; ++c) {
    for (int r = 0; r < kWindowRows; ++r) {
      g.viewMap(c, r, slot::selectedMark) = 0;
      g.viewMap(c, r, slot::targetMark) = 0;
      g.viewValues(c, r, slot::selectedMarkCopy) = 0;
      g.viewValues(c, r, slot::targetMarkCopy) = 0;
    }
  }
}

void SaveWindow(GameState& g) { CopyWindow<false>(g); }

void InitViewMargins(GameState& g) {
  // Covers the whole 51×36 view, margins included, unlike the window copies.
  for (int c = 0; c < kViewCols; ++c) {
    for (int r = 0; r < kViewRows; ++r) {
      g.viewMap(c, r, slot::selectedMark) = 0;
      g.viewMap(c, r, slot::targetMark) = 0;
      // Slots shieldBottom to shieldRight (14..17) are each set to 4.
      for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k)
        g.viewMap(c, r, k) = 4;
    }
  }
}

// clang-format off
void ResetGameState(GameState& g) {
  // Fields missing from both lists, such as tallies, options, viewCol/viewRow and image handles,
  // keep their values; callers set those separately.
  for (int* v :
       {&g.side, &g.turnNumber, &g.battleReportShown, &g.screenModeAnswer,
        &g.selCol, &g.selRow, &g.tgtCol, &g.tgtRow, &g.orderMode,
        &g.awaitingTarget, &g.attackOrdered, &g.markCol, &g.markRow,
        &g.markerX, &g.markerY, &g.tgtMarkerX, &g.tgtMarkerY, &g.attackerCol,
        &g.attackerRow, &g.ghostWalkActive, &g.ghostFromCol, &g.ghostFromRow,
        &g.targetAdjacent, &g.losBlocked, &g.inRange, &g.temZone,
        &g.showFireLine, &g.fireLineX1, &g.fireLineY1, &g.fireLineX2,
        &g.fireLineY2, &g.swordsX, &g.swordsY, &g.clickSelCol, &g.clickSelRow,
        &g.clickTgtCol, &g.clickTgtRow, &g.clickMode, &g.aiStepDirection,
        &g.opFireCol, &g.opFireRow, &g.opFireState, &g.pauseKey, &g.showFlags,
        &g.showDials, &g.showTerrainLabels, &g.showRangeBox,
        &g.showAllGround, &g.listLowOrders, &g.listNoMoves,
        &g.listNoAttacks, &g.listLowMorale, &g.listLowStrength, &g.editMode,
        &g.chitPaletteOpen, &g.groundPaletteOpen, &g.tilePaletteOpen,
        &g.chitCarried, &g.groundCarried, &g.tileCarried, &g.pickedChit,
        &g.pickedGround, &g.pickedTile, &g.eraseMode, &g.selRockets,
        &g.facingScratch1, &g.facingScratch2})
    *v = 0;
  for (int* v : {&g.attackArmed, &g.showSelection, &g.showTitleBanner,
                 &g.ghostStepTaken, &g.pauseAfterComputerFire,
                 &g.noEnemyNear, &g.escAnswer, &g.showHexGrid})
    *v = 1;
  // These match the member initialisers, so a reset game starts like a freshly built one.
  g.attackRange = 1500;
  g.saveTimer = g.loadTimer = g.endTurnTimer = 2000;
  SetMessage(g, "", "", "", "", "");
}
// clang-format on

void SetMessage(GameState& g, std::string l1, std::string l2, std::string l3,
                std::string l4, std::string l5) {
  // The parameters are taken by value and moved in, so callers passing temporaries make no extra
  // string copies.
  g.msgLine1 = std::move(l1);
  g.msgLine2 = std::move(l2);
  g.msgLine3 = std::move(l3);
  g.msgLine4 = std::move(l4);
  g.msgLine5 = std::move(l5);
}

}  // namespace game
