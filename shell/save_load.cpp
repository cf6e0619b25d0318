// SAVE and LOAD of the battlefield, one saved game per scenario folder.
#include <string>

#include "shell/input_idioms.h"
#include "shell/shell.h"

namespace game {

void HandleSaveButton(GameState& g, Platform& p) {
  if (!ClickedInside(p, 1, 977, 705, 1022, 735)) return;
  const std::string folder = ScenarioFolder(g.menuChoice);
  const std::string path = folder + "save.dat";
  const std::string partial = folder + "save.dat.tmp";
  // The new file replaces the old one only once it is complete and on the
  // disk, so neither a failed save nor a power cut costs the player the
  // game saved before. Another copy of the program saving here waits its
  // turn, so each renames only the partial file it wrote itself. Whatever
  // a crash or a user left at the partial name goes first (the entry, not
  // what a link there points to); a folder there fails the save.
  SaveWindow(g);
  bool saved = false;
  if (const auto lock = p.LockFolder(path)) {
    p.RemoveFile(partial);
    if (auto s = p.CreateFileForWriting(partial)) {
      WriteBattlefield(g, *s);
      const bool synced = p.SyncFile(*s);
      const bool closed = s->StreamClose();
      const bool renamed = synced && closed && p.RenameFile(partial, path);
      if (!renamed) p.RemoveFile(partial);
      saved = renamed && p.SyncFolder(path);
    }
  }
  g.saveTimer = 0;
  SetMessage(g, "GAME SAVE", saved ? "SAVEING" : "SAVE FAILED", "", "", "");
}

void HandleLoadButton(GameState& g, Platform& p) {
  ClickedInside(p, 2, 977, 736, 1022, 765);  // the right button only waits
  if (!ClickedInside(p, 1, 977, 736, 1022, 765)) return;
  // Checked whole before any table changes: a missing, short or unreadable
  // saved game leaves the game as it is.
  switch (
      ReadBattlefieldFile(g, p, ScenarioFolder(g.menuChoice) + "save.dat")) {
    case BattlefieldRead::kMissing:
      SetMessage(g, "GAME SAVE", "NO SAVED GAME", "", "", "");
      return;
    case BattlefieldRead::kBad:
      SetMessage(g, "GAME SAVE", "LOAD FAILED", "", "", "");
      return;
    case BattlefieldRead::kRead: break;
  }
  g.viewCol = 0;
  g.viewRow = 0;
  LoadWindow(g);
  for (int x = 0; x < kWorldCols; ++x) {
    for (int y = 0; y < kWorldRows; ++y) {
      g.worldMap(x, y, slot::selectedMark) = 0;
      g.worldMap(x, y, slot::targetMark) = 0;
    }
  }
  for (int c = 0; c < kWindowCols; ++c) {
    for (int r = 0; r < kWindowRows; ++r) {
      g.viewMap(c, r, slot::selectedMark) = 0;
      g.viewMap(c, r, slot::targetMark) = 0;
    }
  }
  // The file's last integer, read into `side`, is the side letter where the
  // program saves one; `side` itself is 0 after every load.
  if (g.edition.saveKeepsSideLetter) g.activeSideAB = g.side == 1 ? 1 : 0;
  ResetGameState(g);
  g.loadTimer = 0;  // the LOAD button shows its pressed picture as SAVE does
  SetMessage(g, "GAME SAVE", "LOADING", "", "", "");
}

}  // namespace game
