// Entry of skirmish_solo: the shared game with its edition descriptor.
#include <memory>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/shell.h"

int main() {
  auto platform = platform::CreateSdlPlatform();
  auto game = std::make_unique<game::GameState>(game::SoloEdition());
  game::RunGame(*game, *platform);
}
