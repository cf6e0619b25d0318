// Placeholders until the game shell lands; each is replaced by its real form.
#include "shell/shell.h"

#include <cstdlib>

namespace game {

[[noreturn]] void RunGame(GameState& /*g*/, Platform& p) {
  p.EndProgram();
  std::abort();
}
void LoadFirstImageBatch(GameState& /*g*/, Platform& /*p*/) {}
void LoadSecondImageBatch(GameState& /*g*/, Platform& /*p*/) {}
void AskScreenMode(GameState& /*g*/, Platform& /*p*/) {}
void ReadMenuFile(GameState& /*g*/, Platform& /*p*/) {}
bool RunScenarioMenuFrame(GameState& /*g*/, Platform& /*p*/) { return false; }
void RunScenarioMenu(GameState& /*g*/, Platform& /*p*/) {}
void StartScenario(GameState& /*g*/, Platform& /*p*/) {}
std::string ScenarioFolder(int /*choice*/) { return {}; }
bool ReadBattlefield(GameState& /*g*/, platform::ReadStream& /*s*/) { return false; }
void WriteBattlefield(const GameState& /*g*/, platform::WriteStream& /*s*/) {}
void ReadOptionFile(GameState& /*g*/, Platform& /*p*/) {}
void RunMainLoop(GameState& /*g*/, Platform& /*p*/) {}
void RunMainLoopPass(GameState& /*g*/, Platform& /*p*/) {}
void AskQuitConfirmation(GameState& /*g*/, Platform& /*p*/) {}
void HandleSaveButton(GameState& /*g*/, Platform& /*p*/) {}
void HandleLoadButton(GameState& /*g*/, Platform& /*p*/) {}

}  // namespace game
