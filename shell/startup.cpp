// Start-up: the interface images, the seed, the screen-mode question and
// the game screen, then the menu and game after game in one loop.
#include <string>

#include "shell/image_batch.h"
#include "shell/input_idioms.h"
#include "shell/shell.h"

namespace game {

namespace {

// Builds a relative path under the grafix folder, with backslash separators.
std::string Grafix(const std::string& name) { return ".\\grafix\\" + name; }

// The start-up pictures, listed in their load order.
struct StartUpBatch {
  // Each helper passes the handle by reference to this shared ImageBatch. Smooth and Sharp differ
  // only in the filtering flag, and Grid always uses kSharp.
  ImageBatch batch;
  void Smooth(int& handle, const std::string& name) {
    batch.Whole(handle, Grafix(name), platform::kSmooth);
  }
  void Sharp(int& handle, const std::string& name) {
    batch.Whole(handle, Grafix(name), platform::kSharp);
  }
  // Cuts the picture into count cells of cellW x cellH each.
  void Grid(int& handle, const std::string& name, int cellW, int cellH,
            int count) {
    batch.Grid(handle, Grafix(name), cellW, cellH, count, platform::kSharp);
  }
};

}  // namespace

void LoadFirstImageBatch(GameState& g, Platform& p) {
  StartUpBatch b;
  b.Smooth(g.imgNumBox, "numbox.png");
  // Ten digit pictures, where imgDigit[d] holds the picture for digit d.
  for (int d = 0; d < 10; ++d)
    b.Smooth(g.imgDigit[d], "numb" + std::to_string(d) + ".png");
  b.Smooth(g.imgOkGo, "okgo.png");
  b.Smooth(g.imgOkNo, "okno.png");
  b.Smooth(g.imgEndTurn, "endturn.png");
  b.Smooth(g.imgLists, "lists.png");
  b.Smooth(g.imgRocket, "rocket.png");
  b.Smooth(g.imgMapButton, "mapbut.png");
  b.Smooth(g.imgArrow, "arrow.png");
  // Without the waiting display, imgThink and imgMessageBack2 are not loaded here and keep
  // whatever handles they already held.
  if (g.edition.loadsWaitingDisplay) {
    b.Smooth(g.imgThink[0], "12c.png");
    for (int i = 1; i <= 8; ++i)
      b.Smooth(g.imgThink[i], "12c" + std::to_string(i) + ".png");
  }
  b.Smooth(g.imgValueBox, "bak.png");
  b.Smooth(g.imgEndTurn2, "endturn2.png");
  b.Smooth(g.imgBackButton, "back.png");
  b.Smooth(g.imgMessageBack, "messageback.png");
  if (g.edition.loadsWaitingDisplay)
    b.Smooth(g.imgMessageBack2, "messageback2.png");
  // One picture cut into 100 cells of 200x200.
  b.Grid(g.imgShields, "shields.PNG", 200, 200, 100);
  b.Smooth(g.imgShieldPip, "spip.png");
  b.Smooth(g.imgShieldPip1, "spip1.png");
  b.Smooth(g.imgShieldPip2, "spip2.png");
  b.Smooth(g.imgShieldPip3, "spip3.png");
  b.Smooth(g.imgShieldPip4, "spip4.png");
  // Ten tooltip pictures. Their index order matches the ten toggle rows that HandlePanelInputs
  // hovers, with row i showing imgTooltip[i].
  b.Smooth(g.imgTooltip[0], "loed.png");
  for (int i = 1; i <= 9; ++i)
    b.Smooth(g.imgTooltip[i], "leon" + std::to_string(i) + ".png");
  b.Smooth(g.imgPanelCover, "shu.png");
  b.Smooth(g.imgEmpFlash, "emp1.png");
  b.Smooth(g.imgJumpMap, "map.png");
  b.Smooth(g.imgPointer, "pointer.png");
  b.Smooth(g.imgToggleHeroes, "he.png");
  b.Smooth(g.imgToggleAttacks, "a.png");
  b.Smooth(g.imgToggleMoves, "m.png");
  b.Smooth(g.imgToggleOrders, "s.png");
  b.Smooth(g.imgToggleMorale, "ral.png");
  b.Smooth(g.imgToggleStrength, "str.png");
  b.Smooth(g.imgToggleGround, "mc.png");
  b.Smooth(g.imgToggleRange, "ran.png");
  b.Smooth(g.imgToggleFlags, "fflags.png");
  b.Smooth(g.imgToggleDials, "staw.png");
  b.Smooth(g.imgReminder, "reminder.png");
  b.Smooth(g.imgReminder2, "reminder2.png");
  b.Smooth(g.imgMark1, "mark.png");
  b.Smooth(g.imgMark2, "mark2.png");
  b.Smooth(g.imgMark3, "mark3.png");
  b.Smooth(g.imgMark4, "mark4.png");
  b.Smooth(g.imgMark5, "mark5.png");
  b.Smooth(g.imgMark6, "mark6.png");
  b.Smooth(g.imgToggleOn, "don2.png");
  b.Smooth(g.imgReportBack, "vp.png");
  b.Smooth(g.imgTemPlus2, "temp2.png");
  b.Smooth(g.imgTemPlus1, "temp1.png");
  b.Smooth(g.imgTemMinus2, "temm2.png");
  b.Smooth(g.imgTemMinus1, "temm1.png");
  b.Smooth(g.imgNoLos, "nolos.png");
  b.batch.Load(p);
}

// StartUp calls this only after the full game screen is open, unlike the first batch.
void LoadSecondImageBatch(GameState& g, Platform& p) {
  StartUpBatch b;
  b.Sharp(g.imgBaseHex, "mbasehex.PNG");
  b.Sharp(g.imgBaseHex2, "mbasehex2.PNG");
  b.Sharp(g.imgYesNoDone, "yesnodone.PNG");
  b.Sharp(g.imgChitPaletteButton, "select.PNG");
  b.Sharp(g.imgGroundPaletteButton, "groundicon.PNG");
  b.Sharp(g.imgTilePaletteButton, "tiles.PNG");
  b.Sharp(g.imgTilePaletteBack, "drop.PNG");
  b.Sharp(g.imgPaletteBack, "bacdrop.PNG");
  b.Sharp(g.imgEraseButton, "doze.PNG");
  b.Sharp(g.imgSaveButton, "save.PNG");
  b.Sharp(g.imgLoadButton, "load.PNG");
  b.Sharp(g.imgDone, "done.PNG");
  b.Sharp(g.imgSwords, "swords.PNG");
  b.Sharp(g.imgSwordsMessage, "swordsmess.PNG");
  b.Sharp(g.imgSwordsMessage2, "swordsmess2.PNG");
  // The board is drawn only at the screen's corner.
  b.batch.Whole(g.imgBoard, Grafix("board.PNG"), platform::kSharp, kScreenWidth,
                kScreenHeight);
  // The editor's carried chit draws frame pickedChit from these 100 cells.
  b.Grid(g.imgChits, "55x55chits.PNG", 55, 55, 100);
  // Cells of 20x20: the size at which the board draws a unit chit in each hex cell.
  b.Grid(g.imgChitsSmall, "55x55chits2.PNG", 20, 20, 100);
  // 96 cells of 80x64, used both for the board's hex tiles and for the carried tile brush.
  b.Grid(g.imgHexTiles, "hextiles.PNG", 80, 64, 96);
  b.Grid(g.imgGround, "55x55ground.PNG", 55, 55, 100);
  b.Smooth(g.imgMenuSlot, "sp.png");
  b.batch.Load(p);
}

void AskScreenMode(GameState& g, Platform& p) {
  // The question is asked only while no answer is stored. An answer already 1 or 2 skips it
  // entirely.
  while (g.screenModeAnswer != 1 && g.screenModeAnswer != 2) {
    p.ClearFrame();
    p.DrawTextAt("FULL SCREEN Y/N", 340, 300);
    p.DrawTextAt("Window size will be 1024x768", 300, 400);
    p.DrawTextAt("Set Desktop above 1024x768 to use window mode", 235, 412);
    p.DrawTextAt(g.edition.screenModeFeatures[0], 270, 580);
    p.DrawTextAt(g.edition.screenModeFeatures[1], 270, 565);
    p.DrawTextAt(g.edition.screenModeFeatures[2], 270, 550);
    // N is read after Y: both in one frame give a window.
    if (KeyPressedOnce(p, platform::vk::kY)) g.screenModeAnswer = 2;
    if (KeyPressedOnce(p, platform::vk::kN)) g.screenModeAnswer = 1;
    // The system pointer is hidden, so a pointer picture is drawn on every frame.
    p.DrawImageFrame(g.imgPointer, p.PointerX(), p.PointerY(), 0);
    p.PresentFrame(-1);
  }
}

void StartUp(GameState& g, Platform& p) {
  LoadFirstImageBatch(g, p);
  // Seeded from the millisecond clock, so each start gives a different random sequence.
  p.SeedRandomGenerator(p.MillisecondClock());
  p.SetWindowCaption(g.edition.windowCaption);
  // This first 800x600 window serves only the screen-mode question. It is closed below and the
  // game screen is opened with the answer.
  p.OpenGraphicsWindow(800, 600, 0, 60, 0);
  p.HideSystemPointer();
  AskScreenMode(g, p);
  p.CloseGraphicsWindow();
  // Answer 2 (Y) passes 32 as the third argument; answer 1 (N) passes 0.
  p.OpenGraphicsWindow(kScreenWidth, kScreenHeight,
                       g.screenModeAnswer == 2 ? 32 : 0, 60, 0);
  // Only an Esc pressed once the game screen is open ends the program
  // before the menu; one pressed at the question is forgotten.
  p.ClearKeyboardState();
  // The system pointer is hidden again for the newly opened game screen.
  p.HideSystemPointer();
  LoadSecondImageBatch(g, p);
  p.RandomInRange(1, 100);  // shifts the sequence; the value is not used
  g.ghostStepTaken = 1;
  // The tables exist, zero-filled, since the game state was built.
  p.ClearFrame();
  // menuChoice 0 means no menu row is chosen yet. RunScenarioMenuFrame reports a choice only once
  // it exceeds 0.
  g.menuChoice = 0;
  // The window starts at the world's corner.
  g.viewCol = 0;
  g.viewRow = 0;
  // Only Esc presses counted since ClearKeyboardState reach this check.
  if (p.ConsumeKeyPresses(platform::vk::kEsc) > 0) p.EndProgram();
}

[[noreturn]] void RunGame(GameState& g, Platform& p) {
  StartUp(g, p);
  // The menu file is read once, before the loop, so every return to the menu offers the same rows.
  ReadMenuFile(g, p);
  // Menu, scenario and play follow each other in one loop, so game after
  // game never deepens the stack.
  for (;;) {
    RunScenarioMenu(g, p);
    StartScenario(g, p);
    // Returns when the player quits to the menu, which starts the next round of the loop.
    RunMainLoop(g, p);
  }
}

}  // namespace game
