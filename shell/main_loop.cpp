// The main loop: one pass per frame, and the quit question of Esc.
#include <algorithm>
#include <climits>

#include "board/board.h"
#include "editor/editor.h"
#include "orders/orders.h"
#include "shell/input_idioms.h"
#include "shell/shell.h"

namespace game {

void RunMainLoopPass(GameState& g, Platform& p) {
  p.ClearFrame();

  // One draw per frame, whatever else happens. The pointer may lie off
  // the frame, so the upper bound is kept at 1 or above.
  const long long upper = static_cast<long long>(p.PointerY()) + 100 +
                          static_cast<long long>(p.PointerX());
  p.RandomInRange(1,
                  static_cast<int>(std::clamp<long long>(upper, 1, INT_MAX)));

  HandleBoardKeys(g, p);
  HandleEditorKeys(g, p);
  HandleUnitCopyKeys(g, p);
  HandleModeKeys(g, p);

  for (int* timer : {&g.saveTimer, &g.loadTimer, &g.endTurnTimer})
    if (*timer < 100) ++*timer;

  DrawBattleScreen(g, p);
  if (g.chitPaletteOpen == 1) DrawChitPalette(g, p);
  if (g.groundPaletteOpen == 1) DrawGroundPalette(g, p);
  if (g.tilePaletteOpen == 1) DrawHexTilePalette(g, p);

  if (g.showFireLine == 1 && g.battleReportShown == 0) {
    p.DrawLineSegment(g.fireLineX1, g.fireLineY1, g.fireLineX2, g.fireLineY2,
                      1);
    p.DrawImageFrame(g.imgSwords, g.swordsX, g.swordsY, 0);
  }

  if (g.chitPaletteOpen == 0 && g.groundPaletteOpen == 0 &&
      g.tilePaletteOpen == 0 && g.side == 0)
    SelectByMouse(g, p);

  // Acts only on side 1's turn while no computer turn runs.
  RunComputerTurn(g, p);

  HandlePanelInputs(g, p);
  HandleSaveButton(g, p);
  HandleLoadButton(g, p);
  // Clears its trial-step flag on every pass, then acts on side 0 only.
  RunPlayerOrders(g, p);
  HandleEndTurnButton(g, p);
  ClickedInside(p, 2, 929, 736, 974, 765);  // right on END TURN: only waits

  if (g.shieldsOff == 0 && g.showDials == 0) {
    if (g.empTimer1 > 0) p.DrawImageFrame(g.imgEmpFlash, 200, 730, 0);
    if (g.empTimer2 > 0) p.DrawImageFrame(g.imgEmpFlash, 509, 730, 0);
  }
  g.empTimer1 = std::max(0, g.empTimer1 - 1);
  g.empTimer2 = std::max(0, g.empTimer2 - 1);

  p.DrawImageFrame(g.imgPointer, p.PointerX(), p.PointerY(), 0);
  p.PresentFrame(-1);
}

void AskQuitConfirmation(GameState& g, Platform& p) {
  while (g.escAnswer != quit::kYes && g.escAnswer != quit::kNo) {
    // N is read after Y: both at once mean play goes on.
    if (KeyPressedOnce(p, platform::vk::kY)) g.escAnswer = quit::kYes;
    if (KeyPressedOnce(p, platform::vk::kN)) g.escAnswer = quit::kNo;
    DrawBattleScreen(g, p);
    p.DrawImageFrame(g.imgYesNoDone, 450, 400, 0);
    p.DrawImageFrame(g.imgPointer, p.PointerX(), p.PointerY(), 0);
    p.PresentFrame(-1);
  }
}

void RunMainLoop(GameState& g, Platform& p) {
  for (;;) {
    if (p.ConsumeKeyPresses(platform::vk::kEsc) > 0) {
      g.escAnswer = quit::kAsking;
      p.ClearKeyboardState();
      AskQuitConfirmation(g, p);
      if (g.escAnswer == quit::kNo)
        continue;  // asked again at once if Esc is pending
      g.menuChoice = 0;
      return;
    }
    RunMainLoopPass(g, p);
  }
}

}  // namespace game
