// The computer's whole turn inside one pass of the main loop: the sweep of
// the world window by window, the facing rule, the rocket reload and the
// hand-back to the player.
#include <algorithm>

#include "opponent/opponent.h"
#include "shell/shell.h"

namespace game {
namespace {

constexpr int kSweepSteps = 15901;

bool IsPassWindow(int col, int row) {
  const bool colHit =
      col == 0 || col == 24 || col == 48 || col == 72 || col == 98;
  const bool rowHit =
      row == 0 || row == 17 || row == 33 || row == 50 || row == 65;
  return colHit && rowHit;
}

bool IsPlayerUnit(int id) { return id >= 1 && id <= 48; }

void PlayWindow(GameState& g, Platform& p) {
  LoadWindow(g);
  ComputerTurnPass(g, p);
  g.battleReportShown = 0;
  SaveWindow(g);
}

// The plate and clock, drawn over whatever the last present left.
void WaitingFrame(GameState& g, Platform& p) {
  p.DrawImageFrame(g.imgMessageBack2, 730, 698, 0);
  const int clock = std::clamp(g.thinkFrame, 0, 8);
  p.DrawImageFrame(g.imgThink[static_cast<size_t>(clock)], 730, 698, 0);
  SetMessage(g, "COMPUTER WAITS", "==============", "LOOKING AT BOARD",
             "NO ACTION TO DO", "");
  p.PresentFrame(-1);
}

void Sweep(GameState& g, Platform& p) {
  for (int step = 0; step < kSweepSteps; ++step) {
    g.aiPassDone = 0;
    if (IsPassWindow(g.viewCol, g.viewRow)) PlayWindow(g, p);
    g.viewRow += 1;
    if (g.viewRow > 66) g.viewRow = 0;
    g.viewCol += 2;
    if (g.viewCol > 98) g.viewCol = 0;
    if (g.aiPassDone > 0) WaitingFrame(g, p);
  }
}

// Turns the computer unit at world (x, y) towards the player unit met last
// in the smallest searched square that holds one.
void FaceNearestPlayer(GameState& g, int x, int y, int direction) {
  struct Square {
    int half, colLo, colHi, rowLo, rowHi;
  };
  static constexpr Square kSquares[] = {
      {9, 11, 140, 11, 94}, {7, 9, 141, 9, 97},  {5, 7, 143, 7, 99},
      {3, 5, 145, 5, 101},  {2, 4, 145, 4, 102}, {1, 2, 148, 2, 103}};
  for (const Square& s : kSquares) {
    if (x < s.colLo || x > s.colHi || y < s.rowLo || y > s.rowHi) continue;
    const int h = s.half;
    auto visit = [&](int tx, int ty) {
      if (!IsPlayerUnit(g.worldMap(tx, ty, slot::unitId))) return;
      int& facing = g.worldMap(x, y, slot::facing);
      if (tx < x)
        facing = 180;
      else if (tx > x)
        facing = 0;
      else if (ty < y)
        facing = 270;
      else if (ty > y)
        facing = 90;
    };
    if (direction == 1) {
      for (int tx = x - h; tx <= x + h; ++tx)
        for (int ty = y - h; ty <= y + h; ++ty) visit(tx, ty);
    } else {
      for (int tx = x + h; tx >= x - h; --tx)
        for (int ty = y + h; ty >= y - h; --ty) visit(tx, ty);
    }
  }
}

void FacingAndRockets(GameState& g, Platform& p) {
  for (int x = 0; x <= 150; ++x) {
    for (int y = 0; y < kWorldRows; ++y) {
      p.RandomInRange(1, 4);
      if (g.facingOff == 0 && g.worldMap(x, y, slot::unitId) > 49) {
        p.RandomInRange(1, 4);
        FaceNearestPlayer(g, x, y, p.RandomInRange(1, 2));
      }
      if (p.RandomInRange(1, 2) == 1) {
        if (IsPlayerUnit(g.worldValues(x, y, slot::unitIdCopy)))
          g.worldValues(x, y, slot::rocketsCopy) = 1;
        if (IsPlayerUnit(g.worldMap(x, y, slot::unitId)))
          g.worldMap(x, y, slot::rockets) = 1;
      }
    }
  }
}

}  // namespace

void RunComputerTurn(GameState& g, Platform& p) {
  if (g.side != 1 || g.computerTurnActive != 0) return;

  g.computerTurnActive = 1;
  g.battleReportShown = 0;
  g.savedShowDials = g.showDials;
  g.showDials = 1;
  p.SetPointerPosition(700, 700);
  g.savedViewCol = g.viewCol;
  g.savedViewRow = g.viewRow;
  SaveWindow(g);
  g.viewCol = 0;
  g.viewRow = 0;

  if (g.edition.computerSweepsWorld) {
    Sweep(g, p);
  } else {
    g.aiPassDone = 0;
    PlayWindow(g, p);
    if (g.aiPassDone > 0) WaitingFrame(g, p);
  }

  FacingAndRockets(g, p);

  g.viewCol = g.savedViewCol;
  g.viewRow = g.savedViewRow;
  // The window copy draws two unused numbers per hex and slot.
  for (int i = 0; i < kWindowCols * kWindowRows * kViewMapSlots; ++i) {
    p.RandomInRange(1, 4);
    p.RandomInRange(1, 4);
  }
  LoadWindowMarksCleared(g);

  SetMessage(g, "TURN ENDED....", "==============", "YOU NOW PLAY",
             "YOUR TURN", "");
  // Nothing the computer clicked may act as the player's order in the
  // hand-back frame.
  g.orderMode = 0;
  g.awaitingTarget = 0;
  g.attackOrdered = 0;
  g.ghostWalkActive = 0;
  g.computerTurnActive = 0;
  g.battleReportShown = 1;
  g.side = 0;
  g.showDials = g.savedShowDials;
}

}  // namespace game
