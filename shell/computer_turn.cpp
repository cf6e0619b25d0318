// The computer's whole turn inside one pass of the main loop: the sweep of
// the world window by window, the facing rule, the rocket reload and the
// hand-back to the player.
#include <algorithm>

#include "opponent/opponent.h"
#include "shell/shell.h"

namespace game {
namespace {

constexpr int kSweepSteps = 15901;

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

  FaceAndReloadWorld(g, p);

  g.viewCol = g.savedViewCol;
  g.viewRow = g.savedViewRow;
  // The window copy draws two unused numbers per hex and slot.
  for (int i = 0; i < kWindowCols * kWindowRows * kViewMapSlots; ++i) {
    p.RandomInRange(1, 4);
    p.RandomInRange(1, 4);
  }
  LoadWindowMarksCleared(g);

  SetMessage(g, "TURN ENDED....", "==============", "YOU NOW PLAY", "YOUR TURN",
             "");
  // Nothing the computer clicked may act as the player's order in the
  // hand-back frame.
  g.orderMode = order::kNone;
  g.awaitingTarget = 0;
  g.attackOrdered = 0;
  g.ghostWalkActive = 0;
  g.computerTurnActive = 0;
  g.battleReportShown = 1;
  g.side = 0;
  g.showDials = g.savedShowDials;
}

}  // namespace game
