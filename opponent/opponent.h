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

// The computer's turn over the world (RunComputerTurn, shell/shell.h).
// True for the 25 world origins on which the sweep makes a pass.
bool IsPassWindow(int col, int row);
// After the sweep: turns each computer unit of world columns 0 to 150
// towards a nearby player unit (facing on) and gives player units their
// rocket back with chance 1/2, with every draw of that pass over the world.
void FaceAndReloadWorld(GameState& g, Platform& p);

}  // namespace game
