// The computer opponent: its pass over a window, clicks by coordinates,
// opportunity fire, and the frames, pauses and quit keys of its actions.
#pragma once

#include "platform/platform.h"
#include "shell/game_state.h"

namespace game {

using platform::Platform;

void ComputerTurnPass(GameState& g, Platform& p);
void ComputerClickHex(GameState& g, Platform& p);
void SilentClickHex(GameState& g, Platform& p);
void ComputerOpFire(GameState& g, Platform& p);
void ComputerOpFireCheck(GameState& g, Platform& p);
void ComputerOpFireLineOfSight(GameState& g, Platform& p);
void ComputerOpFireResolve(GameState& g, Platform& p);
// Shows the attack just resolved (while showFireLine is 1) and waits while
// pausing is on. The plain form uses the pass's pictures, imgSwordsMessage
// and imgReminder; opportunity fire passes its own pair.
void ComputerFireDisplay(GameState& g, Platform& p);
void ComputerFireDisplay(GameState& g, Platform& p, int messageImage,
                         int reminderImage);
void PollPauseKeys(GameState& g, Platform& p);
void PollQuitKey(GameState& g, Platform& p);
void PresentBoardFrame(GameState& g, Platform& p);
void ConfirmQuitDuringComputerTurn(GameState& g, Platform& p);

}  // namespace game
