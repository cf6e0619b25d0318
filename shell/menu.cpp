// The scenario menu and the start of a scenario.
#include <array>
#include <string>
#include <vector>

#include "shell/image_batch.h"
#include "shell/input_idioms.h"
#include "shell/shell.h"

namespace game {

namespace {

// The 28 folders in the order of their previews.
constexpr std::array<int, 28> kChoices = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15,
    16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 100};

// Where a row's preview is drawn.
constexpr int kPreviewX = 20, kPreviewY = 260;

struct MenuRow {
  int x1, y1, x2, y2;  // strict bounds
  int choice;
  int preview;  // index into imgScenarioPreview
};

// Rows in the order the menu tests them: column 1, the working scenario,
// column 2, column 3.
std::vector<MenuRow> MenuRows() {
  std::vector<MenuRow> rows;
  for (int i = 1; i <= 9; ++i)
    rows.push_back({40, 80 + 15 * i, 240, 95 + 15 * i, i, i - 1});
  rows.push_back({40, 230, 240, 245, 100, 27});
  for (int i = 1; i <= 9; ++i)
    rows.push_back({240, 80 + 15 * i, 440, 95 + 15 * i, 10 + i, 8 + i});
  for (int i = 1; i <= 9; ++i)
    rows.push_back({440, 80 + 15 * i, 640, 95 + 15 * i, 20 + i, 17 + i});
  return rows;
}

// Loads a scenario picture into a handle and lets go of the one it
// replaces, so scenario after scenario does not pile up pictures.
void ReplaceImage(Platform& p, int& handle, int fresh) {
  if (handle != 0 && handle != fresh) p.FreeImage(handle);
  handle = fresh;
}

}  // namespace

void ReadMenuFile(GameState& g, Platform& p) {
  // A missing menu file reads as an empty one: every label "0".
  platform::ReadStream s =
      p.OpenStreamForReading(".\\modules\\menu.txt")
          .value_or(platform::ReadStream(std::vector<uint8_t>{}));
  std::string line = "0";
  for (int n = 1; n <= 11; ++n) {
    if (!s.StreamAtEnd()) line = s.StreamReadLine();
    if (n <= 10) g.menuLabels[n - 1] = line;
  }
  s.StreamClose();
  // The previews are drawn only at kPreviewX, kPreviewY and the backdrop
  // at the corner, as they are: the screen shows no more of them.
  ImageBatch batch;
  for (size_t i = 0; i < kChoices.size(); ++i)
    batch.Whole(g.imgScenarioPreview[i],
                ScenarioFolder(kChoices[i]) + "info.png", platform::kSmooth,
                kScreenWidth - kPreviewX, kScreenHeight - kPreviewY);
  batch.Whole(g.imgMenuBackdrop, ".\\grafix\\nfo.png", platform::kSmooth,
              kScreenWidth, kScreenHeight);
  batch.Load(p);
}

bool RunScenarioMenuFrame(GameState& g, Platform& p) {
  p.ClearFrame();
  for (int n = 1; n <= 10; ++n)
    p.DrawTextAt(g.menuLabels[n - 1], 40, 85 + 15 * n);
  p.DrawImageFrame(g.imgMenuBackdrop, 0, 0, 0);
  for (int x : {40, 240, 440, 240, 440, 640})
    for (int y = 100; y <= 220; y += 15)
      p.DrawImageFrame(g.imgMenuSlot, x, y, 0);
  g.viewCol = 0;
  g.viewRow = 0;
  for (const MenuRow& row : MenuRows()) {
    if (PointerInside(p, row.x1, row.y1, row.x2, row.y2))
      p.DrawImageFrame(g.imgScenarioPreview[row.preview], kPreviewX, kPreviewY,
                       0);
    if (ClickedInside(p, 1, row.x1, row.y1, row.x2, row.y2))
      g.menuChoice = row.choice;
  }
  if (p.ConsumeKeyPresses(platform::vk::kEsc) > 0) p.EndProgram();
  p.ClearKeyboardState();  // no key pressed in the menu reaches the game
  if (g.menuChoice > 0) return true;
  p.DrawImageFrame(g.imgPointer, p.PointerX(), p.PointerY(), 0);
  p.PresentFrame(-1);
  return false;
}

void RunScenarioMenu(GameState& g, Platform& p) {
  while (!RunScenarioMenuFrame(g, p)) {
  }
}

void StartScenario(GameState& g, Platform& p) {
  g.viewCol = 0;
  g.viewRow = 0;
  const std::string folder = ScenarioFolder(g.menuChoice);
  const int sharp = platform::kSharp;
  ReplaceImage(p, g.imgBoard,
               p.LoadWholeImage(folder + "board.PNG", sharp, kScreenWidth,
                                kScreenHeight));
  ReplaceImage(
      p, g.imgChits,
      p.LoadGridImage(folder + "55x55chits.PNG", 55, 55, 0, 100, sharp));
  ReplaceImage(
      p, g.imgChitsSmall,
      p.LoadGridImage(folder + "55x55chits2.PNG", 20, 20, 0, 100, sharp));
  ReplaceImage(p, g.imgHexTiles,
               p.LoadGridImage(folder + "hextiles.PNG", 80, 64, 0, 96, sharp));
  ReplaceImage(
      p, g.imgGround,
      p.LoadGridImage(folder + "55x55ground.PNG", 55, 55, 0, 100, sharp));

  // A short or unreadable scenario file counts as a missing one: the
  // tables keep what they hold, and the player is told.
  const bool mapBad = ReadBattlefieldFile(g, p, folder + "savedata.dat") ==
                      BattlefieldRead::kBad;

  ResetGameState(g);
  // A scenario file numbers its units for side A to move.
  g.activeSideAB = 0;
  InitViewMargins(g);
  g.shieldsOff = 0;
  g.opFireOff = 0;
  g.facingOff = 0;
  g.computerTurnActive = 0;
  g.viewCol = 0;
  g.viewRow = 0;
  ReadOptionFile(g, p);
  LoadWindow(g);
  SetMessage(g, mapBad ? "MAP NOT LOADED" : "COMPUTER WAITS",
             "==============", g.shieldsOff != 1 ? "SHIELDS ON" : "SHIELDS OFF",
             g.opFireOff != 1 ? "OPFIRE ON" : "OPFIRE OFF",
             g.facingOff != 1 ? "FACING ON" : "FACING OFF");
}

}  // namespace game
