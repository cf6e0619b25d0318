// Frames the computer presents while it acts: the plain board, the shown
// attack with its pause, and the Enter/Space/Esc keys read meanwhile.
#include "board/board.h"
#include "opponent/opponent.h"
#include "shell/shell.h"

namespace game {
namespace {

void DisplayFrame(GameState& g, Platform& p, int messageImage,
                  int reminderImage) {
  DrawBattleScreen(g, p);
  p.DrawLineSegment(g.fireLineX1, g.fireLineY1, g.fireLineX2, g.fireLineY2);
  p.DrawImageFrame(g.imgSwords, g.swordsX, g.swordsY, 0);
  // The two pause pictures appear only while pausing is on, so with pausing off the frame shows
  // just the board, the fire line and the swords.
  if (g.pauseAfterComputerFire == 1) {
    p.DrawImageFrame(messageImage, 923, 698, 0);
    p.DrawImageFrame(reminderImage, 50, 0, 0);
  }
  // The pointer is drawn last so that it sits above everything else in the frame.
  p.DrawImageFrame(g.imgPointer, p.PointerX(), p.PointerY(), 0);
  p.PresentFrame(-1);
}

// One step of the pause wait: a frame, then the pause keys.
void WaitStep(GameState& g, Platform& p, int messageImage, int reminderImage) {
  DisplayFrame(g, p, messageImage, reminderImage);
  // Cleared before the poll so that, after this step, pauseKey is nonzero only for an Enter or
  // Space consumed in this step and never for one read earlier.
  g.pauseKey = 0;
  PollPauseKeys(g, p);
}

}  // namespace

void PresentBoardFrame(GameState& g, Platform& p) {
  DrawBattleScreen(g, p);
  p.DrawImageFrame(g.imgPointer, p.PointerX(), p.PointerY(), 0);
  p.PresentFrame(-1);
}

void ComputerFireDisplay(GameState& g, Platform& p) {
  ComputerFireDisplay(g, p, g.imgSwordsMessage, g.imgReminder);
}

void ComputerFireDisplay(GameState& g, Platform& p, int messageImage,
                         int reminderImage) {
  // Shows 23 frames of the attack before any waiting. If no attack was drawn (showFireLine not 1),
  // the loop still runs 23 times but draws nothing, and the return below skips the wait.
  for (int i = 0; i < 23; ++i)
    if (g.showFireLine == 1) DisplayFrame(g, p, messageImage, reminderImage);
  if (g.showFireLine != 1) return;

  // In kWait, Space or button 1 goes to kLeft, and Enter or button 2 goes to kRight. With neither
  // and pausing off, it goes straight to kLeft; with neither and pausing on, it keeps waiting.
  // kRight waits until Enter or button 2 is released, turns pausing off and moves to kLeft. kLeft
  // waits until Space or button 1 is released and then returns.
  enum class Step { kWait, kRight, kLeft } step = Step::kWait;
  for (;;) {
    WaitStep(g, p, messageImage, reminderImage);
    if (step == Step::kWait) {
      if (g.pauseKey == 1 || p.MouseButtonHeld(1) == 1)
        step = Step::kLeft;
      else if (p.MouseButtonHeld(2) == 1 || g.pauseKey == 2)
        step = Step::kRight;
      else if (g.pauseAfterComputerFire != 1)
        step = Step::kLeft;
    } else if (step == Step::kRight) {
      if (g.pauseKey == 2 || p.MouseButtonHeld(2) == 1) continue;
      // Pausing is turned off here so that later attack displays go on without stopping.
      g.pauseAfterComputerFire = 0;
      step = Step::kLeft;
    } else {
      if (g.pauseKey == 1 || p.MouseButtonHeld(1) == 1) continue;
      return;
    }
  }
}

void PollPauseKeys(GameState& g, Platform& p) {
  // The inner loop drains the remaining presses so that a burst counts as one. Space is tested
  // after Enter, so when both come in one poll, pausing ends on and pauseKey ends as 1.
  if (p.ConsumeKeyPresses(platform::vk::kEnter) > 0) {
    while (p.ConsumeKeyPresses(platform::vk::kEnter) > 0) {
    }
    g.pauseAfterComputerFire = 0;
    g.pauseKey = 2;
  }
  if (p.ConsumeKeyPresses(platform::vk::kSpace) > 0) {
    while (p.ConsumeKeyPresses(platform::vk::kSpace) > 0) {
    }
    g.pauseAfterComputerFire = 1;
    g.pauseKey = 1;
  }
}

void PollQuitKey(GameState& g, Platform& p) {
  if (p.ConsumeKeyPresses(platform::vk::kEsc) > 0) {
    while (p.ConsumeKeyPresses(platform::vk::kEsc) > 0) {
    }
    ConfirmQuitDuringComputerTurn(g, p);
  }
}

// The keyboard is cleared before asking so the Esc just consumed is not read as an answer. Any
// answer other than kNo ends the program.
void ConfirmQuitDuringComputerTurn(GameState& g, Platform& p) {
  g.escAnswer = quit::kAsking;
  p.ClearKeyboardState();
  AskQuitConfirmation(g, p);
  if (g.escAnswer == quit::kNo) return;
  p.EndProgram();
}

}  // namespace game
