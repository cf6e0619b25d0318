// Start-up: the interface images, the seed, the screen-mode question and
// the game screen, then the menu and game after game in one loop.
#include <string>

#include "shell/input_idioms.h"
#include "shell/shell.h"

namespace game {

namespace {

std::string Grafix(const char* name) { return std::string(".\\grafix\\") + name; }

int Smooth(Platform& p, const char* name) {
  return p.LoadWholeImage(Grafix(name), platform::kSmooth);
}
int Sharp(Platform& p, const char* name) {
  return p.LoadWholeImage(Grafix(name), platform::kSharp);
}

}  // namespace

void LoadFirstImageBatch(GameState& g, Platform& p) {
  g.imgNumBox = Smooth(p, "numbox.png");
  for (int d = 0; d < 10; ++d)
    g.imgDigit[d] = Smooth(p, ("numb" + std::to_string(d) + ".png").c_str());
  g.imgOkGo = Smooth(p, "okgo.png");
  g.imgOkNo = Smooth(p, "okno.png");
  g.imgEndTurn = Smooth(p, "endturn.png");
  g.imgLists = Smooth(p, "lists.png");
  g.imgRocket = Smooth(p, "rocket.png");
  g.imgMapButton = Smooth(p, "mapbut.png");
  g.imgArrow = Smooth(p, "arrow.png");
  if (g.edition.loadsWaitingDisplay) {
    g.imgThink[0] = Smooth(p, "12c.png");
    for (int i = 1; i <= 8; ++i)
      g.imgThink[i] = Smooth(p, ("12c" + std::to_string(i) + ".png").c_str());
  }
  g.imgValueBox = Smooth(p, "bak.png");
  g.imgEndTurn2 = Smooth(p, "endturn2.png");
  g.imgBackButton = Smooth(p, "back.png");
  g.imgMessageBack = Smooth(p, "messageback.png");
  if (g.edition.loadsWaitingDisplay)
    g.imgMessageBack2 = Smooth(p, "messageback2.png");
  g.imgShields =
      p.LoadGridImage(Grafix("shields.PNG"), 200, 200, 0, 100, platform::kSharp);
  g.imgShieldPip = Smooth(p, "spip.png");
  g.imgShieldPip1 = Smooth(p, "spip1.png");
  g.imgShieldPip2 = Smooth(p, "spip2.png");
  g.imgShieldPip3 = Smooth(p, "spip3.png");
  g.imgShieldPip4 = Smooth(p, "spip4.png");
  g.imgTooltip[0] = Smooth(p, "loed.png");
  for (int i = 1; i <= 9; ++i)
    g.imgTooltip[i] = Smooth(p, ("leon" + std::to_string(i) + ".png").c_str());
  g.imgPanelCover = Smooth(p, "shu.png");
  g.imgEmpFlash = Smooth(p, "emp1.png");
  g.imgJumpMap = Smooth(p, "map.png");
  g.imgPointer = Smooth(p, "pointer.png");
  g.imgToggleHeroes = Smooth(p, "he.png");
  g.imgToggleAttacks = Smooth(p, "a.png");
  g.imgToggleMoves = Smooth(p, "m.png");
  g.imgToggleOrders = Smooth(p, "s.png");
  g.imgToggleMorale = Smooth(p, "ral.png");
  g.imgToggleStrength = Smooth(p, "str.png");
  g.imgToggleGround = Smooth(p, "mc.png");
  g.imgToggleRange = Smooth(p, "ran.png");
  g.imgToggleFlags = Smooth(p, "fflags.png");
  g.imgToggleDials = Smooth(p, "staw.png");
  g.imgReminder = Smooth(p, "reminder.png");
  g.imgReminder2 = Smooth(p, "reminder2.png");
  g.imgMark1 = Smooth(p, "mark.png");
  g.imgMark2 = Smooth(p, "mark2.png");
  g.imgMark3 = Smooth(p, "mark3.png");
  g.imgMark4 = Smooth(p, "mark4.png");
  g.imgMark5 = Smooth(p, "mark5.png");
  g.imgMark6 = Smooth(p, "mark6.png");
  g.imgToggleOn = Smooth(p, "don2.png");
  g.imgReportBack = Smooth(p, "vp.png");
  g.imgTemPlus2 = Smooth(p, "temp2.png");
  g.imgTemPlus1 = Smooth(p, "temp1.png");
  g.imgTemMinus2 = Smooth(p, "temm2.png");
  g.imgTemMinus1 = Smooth(p, "temm1.png");
  g.imgNoLos = Smooth(p, "nolos.png");
}

void LoadSecondImageBatch(GameState& g, Platform& p) {
  g.imgBaseHex = Sharp(p, "mbasehex.PNG");
  g.imgBaseHex2 = Sharp(p, "mbasehex2.PNG");
  g.imgYesNoDone = Sharp(p, "yesnodone.PNG");
  g.imgChitPaletteButton = Sharp(p, "select.PNG");
  g.imgGroundPaletteButton = Sharp(p, "groundicon.PNG");
  g.imgTilePaletteButton = Sharp(p, "tiles.PNG");
  g.imgTilePaletteBack = Sharp(p, "drop.PNG");
  g.imgPaletteBack = Sharp(p, "bacdrop.PNG");
  g.imgEraseButton = Sharp(p, "doze.PNG");
  g.imgSaveButton = Sharp(p, "save.PNG");
  g.imgLoadButton = Sharp(p, "load.PNG");
  g.imgDone = Sharp(p, "done.PNG");
  g.imgSwords = Sharp(p, "swords.PNG");
  g.imgSwordsMessage = Sharp(p, "swordsmess.PNG");
  g.imgSwordsMessage2 = Sharp(p, "swordsmess2.PNG");
  g.imgBoard = Sharp(p, "board.PNG");
  g.imgChits = p.LoadGridImage(Grafix("55x55chits.PNG"), 55, 55, 0, 100,
                               platform::kSharp);
  g.imgChitsSmall = p.LoadGridImage(Grafix("55x55chits2.PNG"), 20, 20, 0, 100,
                                    platform::kSharp);
  g.imgHexTiles = p.LoadGridImage(Grafix("hextiles.PNG"), 80, 64, 0, 96,
                                  platform::kSharp);
  g.imgGround = p.LoadGridImage(Grafix("55x55ground.PNG"), 55, 55, 0, 100,
                                platform::kSharp);
  g.imgMenuSlot = Smooth(p, "sp.png");
}

void AskScreenMode(GameState& g, Platform& p) {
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
    p.DrawImageFrame(g.imgPointer, p.PointerX(), p.PointerY(), 0);
    p.PresentFrame(-1);
  }
}

void StartUp(GameState& g, Platform& p) {
  LoadFirstImageBatch(g, p);
  p.SeedRandomGenerator(p.MillisecondClock());
  p.SetWindowCaption(g.edition.windowCaption);
  p.OpenGraphicsWindow(800, 600, 0, 60, 0);
  p.HideSystemPointer();
  AskScreenMode(g, p);
  p.CloseGraphicsWindow();
  p.OpenGraphicsWindow(1024, 768, g.screenModeAnswer == 2 ? 32 : 0, 60, 0);
  // Only an Esc pressed once the game screen is open ends the program
  // before the menu; one pressed at the question is forgotten.
  p.ClearKeyboardState();
  p.HideSystemPointer();
  LoadSecondImageBatch(g, p);
  p.RandomInRange(1, 100);  // shifts the sequence; the value is not used
  g.ghostStepTaken = 1;
  // The tables exist, zero-filled, since the game state was built.
  p.ClearFrame();
  g.menuChoice = 0;
  g.viewCol = 0;
  g.viewRow = 0;
  if (p.ConsumeKeyPresses(platform::vk::kEsc) > 0) p.EndProgram();
}

[[noreturn]] void RunGame(GameState& g, Platform& p) {
  StartUp(g, p);
  ReadMenuFile(g, p);
  // Menu, scenario and play follow each other in one loop, so game after
  // game never deepens the stack.
  for (;;) {
    RunScenarioMenu(g, p);
    StartScenario(g, p);
    RunMainLoop(g, p);
  }
}

}  // namespace game
