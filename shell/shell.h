// The game shell: start-up, menu, scenario loading, the main loop and its
// inputs, save and load, the player-orders and end-of-turn drivers and the
// computer-turn driver.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/game_state.h"

namespace game {

using platform::Platform;

// The game screen; every picture drawn on it is clipped to it.
constexpr int kScreenWidth = 1024, kScreenHeight = 768;

// The program: start-up, then menu and game until the program ends.
[[noreturn]] void RunGame(GameState& g, Platform& p);

// start-up: everything before the first menu frame (images, seed, the
// screen-mode question, the game screen); Esc pending by then ends it
void StartUp(GameState& g, Platform& p);
void LoadFirstImageBatch(GameState& g, Platform& p);
void LoadSecondImageBatch(GameState& g, Platform& p);
void AskScreenMode(GameState& g, Platform& p);

// menu and data files
void ReadMenuFile(GameState& g, Platform& p);
// One menu frame; returns true once a row was chosen (menuChoice > 0).
bool RunScenarioMenuFrame(GameState& g, Platform& p);
// Menu frames until a row is chosen; Esc ends the program.
void RunScenarioMenu(GameState& g, Platform& p);
// Loads the scenario of menuChoice and resets the game; RunGame then
// enters the main loop.
void StartScenario(GameState& g, Platform& p);
std::string ScenarioFolder(int choice);
constexpr long kBattlefieldBytes = 4293700;
// Reads a whole battlefield from the bytes of a file, its last integer
// into `side`; false (tables untouched) when they are fewer than a
// battlefield.
bool ReadBattlefield(GameState& g, const uint8_t* bytes, size_t size);
// The world tables, then `side` (the side letter where the edition saves
// it).
void WriteBattlefield(const GameState& g, platform::WriteStream& s);
enum class BattlefieldRead { kRead, kMissing, kBad };
// Opens and reads a battlefield file (no further than a battlefield goes).
// kMissing: no such file, or no regular file; kBad: a file or folder there
// but unreadable or short. Only kRead changes the tables.
BattlefieldRead ReadBattlefieldFile(GameState& g, Platform& p,
                                    const std::string& path);
void ReadOptionFile(GameState& g, Platform& p);

// main loop; returns when the player quits to the menu
void RunMainLoop(GameState& g, Platform& p);
void RunMainLoopPass(GameState& g, Platform& p);
void AskQuitConfirmation(GameState& g, Platform& p);

// save and load
void HandleSaveButton(GameState& g, Platform& p);
void HandleLoadButton(GameState& g, Platform& p);

// player orders and end of turn
void RunPlayerOrders(GameState& g, Platform& p);
void HandleEndTurnButton(GameState& g, Platform& p);
void TallyWorld(GameState& g);
void ExplodeRockets(GameState& g);
void ComputeBaseScore(GameState& g);
// The victory ladder, -100 to +100, of the friendly and enemy totals.
int VictoryLadder(long long friendlyTotal, long long enemyTotal);

// computer turn
void RunComputerTurn(GameState& g, Platform& p);

// keys and panel inputs
void HandleBoardKeys(GameState& g, Platform& p);
void HandleEditorKeys(GameState& g, Platform& p);
void HandleUnitCopyKeys(GameState& g, Platform& p);
void HandleModeKeys(GameState& g, Platform& p);
void HandlePanelInputs(GameState& g, Platform& p);
void ScrollStep(GameState& g, int direction);
void LaunchRocket(GameState& g, Platform& p);

}  // namespace game
