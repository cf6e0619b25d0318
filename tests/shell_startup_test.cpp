// Start-up: the interface images, the screen-mode question, the seed and
// the discarded draw, Esc while the game screen loads.
#include <functional>
#include <string>
#include <vector>

#include "platform/test_random.h"
#include "tests/shell_fixture.h"

namespace game::shell_test {
namespace {

using platform::HeadlessPlatform;
namespace vk = platform::vk;

// One expected start-up image: its file under grafix, an accessor that reads the handle GameState
// stored for it, its grid cell size, and the smoothing it must be loaded with.
struct ImageRow {
  std::string file;
  std::function<int(const GameState&)> handle;
  int cellW = 0, cellH = 0;  // 0: a whole picture
  // Filtering the platform must report for the loaded image; whole pictures default to smoothed.
  bool smooth = true;
};

// The 98 images of start-up in their load order.
// clang-format off
std::vector<ImageRow> StartUpImages() {
  std::vector<ImageRow> rows;
  // Adds a whole-picture row (cell size 0), so only grids need the full brace form below.
  auto whole = [&](std::string f, std::function<int(const GameState&)> h,
                   bool smooth = true) {
    rows.push_back({std::move(f), std::move(h), 0, 0, smooth});
  };
  whole("numbox.png", [](auto& g) { return g.imgNumBox; });
  // Ten digit pictures, numb0 to numb9, fill imgDigit[0] to imgDigit[9] in order.
  for (int d = 0; d < 10; ++d)
    whole("numb" + std::to_string(d) + ".png",
          [d](auto& g) { return g.imgDigit[d]; });
  whole("okgo.png", [](auto& g) { return g.imgOkGo; });
  whole("okno.png", [](auto& g) { return g.imgOkNo; });
  whole("endturn.png", [](auto& g) { return g.imgEndTurn; });
  whole("lists.png", [](auto& g) { return g.imgLists; });
  whole("rocket.png", [](auto& g) { return g.imgRocket; });
  whole("mapbut.png", [](auto& g) { return g.imgMapButton; });
  whole("arrow.png", [](auto& g) { return g.imgArrow; });
  // The think pictures are 12c and then 12c1 to 12c8, so imgThink holds nine handles, 0 to 8.
  whole("12c.png", [](auto& g) { return g.imgThink[0]; });
  for (int i = 1; i <= 8; ++i)
    whole("12c" + std::to_string(i) + ".png",
          [i](auto& g) { return g.imgThink[i]; });
  whole("bak.png", [](auto& g) { return g.imgValueBox; });
  whole("endturn2.png", [](auto& g) { return g.imgEndTurn2; });
  whole("back.png", [](auto& g) { return g.imgBackButton; });
  whole("messageback.png", [](auto& g) { return g.imgMessageBack; });
  whole("messageback2.png", [](auto& g) { return g.imgMessageBack2; });
  // Loaded as a grid of 200x200 cells without smoothing; it is the 33rd row (index 32), so its
  // test file is 6600 wide and 200 high.
  rows.push_back({"shields.PNG", [](auto& g) { return g.imgShields; }, 200,
                  200, false});
  whole("spip.png", [](auto& g) { return g.imgShieldPip; });
  whole("spip1.png", [](auto& g) { return g.imgShieldPip1; });
  whole("spip2.png", [](auto& g) { return g.imgShieldPip2; });
  whole("spip3.png", [](auto& g) { return g.imgShieldPip3; });
  whole("spip4.png", [](auto& g) { return g.imgShieldPip4; });
  // Tooltips run loed, then leon1 to leon9, into imgTooltip[0] to imgTooltip[9].
  whole("loed.png", [](auto& g) { return g.imgTooltip[0]; });
  for (int i = 1; i <= 9; ++i)
    whole("leon" + std::to_string(i) + ".png",
          [i](auto& g) { return g.imgTooltip[i]; });
  whole("shu.png", [](auto& g) { return g.imgPanelCover; });
  whole("emp1.png", [](auto& g) { return g.imgEmpFlash; });
  whole("map.png", [](auto& g) { return g.imgJumpMap; });
  whole("pointer.png", [](auto& g) { return g.imgPointer; });
  whole("he.png", [](auto& g) { return g.imgToggleHeroes; });
  whole("a.png", [](auto& g) { return g.imgToggleAttacks; });
  whole("m.png", [](auto& g) { return g.imgToggleMoves; });
  whole("s.png", [](auto& g) { return g.imgToggleOrders; });
  whole("ral.png", [](auto& g) { return g.imgToggleMorale; });
  whole("str.png", [](auto& g) { return g.imgToggleStrength; });
  whole("mc.png", [](auto& g) { return g.imgToggleGround; });
  whole("ran.png", [](auto& g) { return g.imgToggleRange; });
  whole("fflags.png", [](auto& g) { return g.imgToggleFlags; });
  whole("staw.png", [](auto& g) { return g.imgToggleDials; });
  whole("reminder.png", [](auto& g) { return g.imgReminder; });
  whole("reminder2.png", [](auto& g) { return g.imgReminder2; });
  whole("mark.png", [](auto& g) { return g.imgMark1; });
  whole("mark2.png", [](auto& g) { return g.imgMark2; });
  whole("mark3.png", [](auto& g) { return g.imgMark3; });
  whole("mark4.png", [](auto& g) { return g.imgMark4; });
  whole("mark5.png", [](auto& g) { return g.imgMark5; });
  whole("mark6.png", [](auto& g) { return g.imgMark6; });
  whole("don2.png", [](auto& g) { return g.imgToggleOn; });
  whole("vp.png", [](auto& g) { return g.imgReportBack; });
  whole("temp2.png", [](auto& g) { return g.imgTemPlus2; });
  whole("temp1.png", [](auto& g) { return g.imgTemPlus1; });
  whole("temm2.png", [](auto& g) { return g.imgTemMinus2; });
  whole("temm1.png", [](auto& g) { return g.imgTemMinus1; });
  whole("nolos.png", [](auto& g) { return g.imgNoLos; });
  // second batch
  const bool sharp = false;
  whole("mbasehex.PNG", [](auto& g) { return g.imgBaseHex; }, sharp);
  whole("mbasehex2.PNG", [](auto& g) { return g.imgBaseHex2; }, sharp);
  whole("yesnodone.PNG", [](auto& g) { return g.imgYesNoDone; }, sharp);
  whole("select.PNG", [](auto& g) { return g.imgChitPaletteButton; }, sharp);
  whole("groundicon.PNG", [](auto& g) { return g.imgGroundPaletteButton; },
        sharp);
  whole("tiles.PNG", [](auto& g) { return g.imgTilePaletteButton; }, sharp);
  whole("drop.PNG", [](auto& g) { return g.imgTilePaletteBack; }, sharp);
  whole("bacdrop.PNG", [](auto& g) { return g.imgPaletteBack; }, sharp);
  whole("doze.PNG", [](auto& g) { return g.imgEraseButton; }, sharp);
  whole("save.PNG", [](auto& g) { return g.imgSaveButton; }, sharp);
  whole("load.PNG", [](auto& g) { return g.imgLoadButton; }, sharp);
  whole("done.PNG", [](auto& g) { return g.imgDone; }, sharp);
  whole("swords.PNG", [](auto& g) { return g.imgSwords; }, sharp);
  whole("swordsmess.PNG", [](auto& g) { return g.imgSwordsMessage; }, sharp);
  whole("swordsmess2.PNG", [](auto& g) { return g.imgSwordsMessage2; }, sharp);
  whole("board.PNG", [](auto& g) { return g.imgBoard; }, sharp);
  // The four grids differ in cell size; chits2 uses 20x20 cells even though its file name says
  // 55x55.
  rows.push_back({"55x55chits.PNG", [](auto& g) { return g.imgChits; }, 55, 55,
                  false});
  rows.push_back({"55x55chits2.PNG", [](auto& g) { return g.imgChitsSmall; },
                  20, 20, false});
  rows.push_back({"hextiles.PNG", [](auto& g) { return g.imgHexTiles; }, 80,
                  64, false});
  rows.push_back({"55x55ground.PNG", [](auto& g) { return g.imgGround; }, 55,
                  55, false});
  // The last row, and smoothed again; the Esc test writes only this file to show the second batch
  // finished loading.
  whole("sp.png", [](auto& g) { return g.imgMenuSlot; });
  return rows;
}
// clang-format on

// Whole pictures are told apart by their width, grids by their cells.
int WidthOf(size_t index, const ImageRow& row) {
  // Index 3 of a whole picture gives width 4; the shields grid at index 32 gives 200*33 = 6600, a
  // whole number of cells. Every row gets a distinct width, so a file loaded into the wrong handle
  // fails the width check.
  return row.cellW ? row.cellW * static_cast<int>(index + 1)
                   : static_cast<int>(index + 1);
}

// Every test picture is filled with this colour, so finding it in a frame shows a loaded picture
// was drawn there.
constexpr uint32_t kPictureColour = 0xFF3366CCu;

TEST(StartUp, LoadsEveryImageFromItsFileInOrderAndMode) {
  ProgramFolder dir;
  const auto rows = StartUpImages();
  // Guards the table: the width scheme and the load-order check rely on all 98 rows being present.
  ASSERT_EQ(rows.size(), 98u);
  for (size_t i = 0; i < rows.size(); ++i)
    dir.WritePng("grafix/" + rows[i].file, WidthOf(i, rows[i]),
                 rows[i].cellH ? rows[i].cellH : 2, kPictureColour);
  HeadlessPlatform p(dir.root());
  p.SetBudget(10, 1000000);
  // The pointer sits at (100, 120) and N answers in frame 0, so the question is drawn once, with
  // the pointer picture on it.
  p.MovePointerAt(0, 100, 120);
  p.PressKeyAt(0, vk::kN);
  auto g = NewGame();
  StartUp(*g, p);

  int previous = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].file);
    const int h = rows[i].handle(*g);
    const platform::Image* img = p.ImageOf(h);
    // A null image means the handle was never loaded, or the handle field is wrong.
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, WidthOf(i, rows[i]));
    EXPECT_EQ(img->smooth, rows[i].smooth);
    if (rows[i].cellW) {
      EXPECT_EQ(img->cellW, rows[i].cellW);
      EXPECT_EQ(img->cellH, rows[i].cellH);
    }
    // Handles must rise strictly, so the files were loaded in table order.
    EXPECT_GT(h, previous);
    previous = h;
  }
  // The pointer was loaded before the question, which draws it.
  EXPECT_EQ(p.LastFrame().Pixel(100, 120), kPictureColour);
  // The question is drawn in an 800-wide window, before the 1024-wide game screen opens.
  EXPECT_EQ(p.LastFrame().width(), 800);
}

// One key sequence at the screen-mode question and the window state it must lead to.
struct ModeCase {
  const char* name;
  std::vector<int> keys;  // pressed in the first frame
  // Expected screenModeAnswer: 2 after Y, 1 after N.
  int answer;
  bool fullScreen;
};

class ScreenMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ScreenMode, AnswerOpensTheGameScreen) {
  const ModeCase& c = GetParam();
  ProgramFolder dir;
  HeadlessPlatform p(dir.root());
  p.SetBudget(10, 1000000);
  // All keys land in frame 0, so one pass of the question sees all of them.
  for (int key : c.keys) p.PressKeyAt(0, key);
  auto g = NewGame();
  StartUp(*g, p);
  EXPECT_EQ(g->screenModeAnswer, c.answer);
  EXPECT_EQ(p.fullScreen(), c.fullScreen);
  // Full screen or not, the game screen is 1024x768.
  EXPECT_EQ(p.windowWidth(), 1024);
  EXPECT_EQ(p.windowHeight(), 768);
  // The frame of the pass that takes the answer is still shown.
  EXPECT_EQ(p.FramesPresented(), 1);
  EXPECT_TRUE(p.LastFrameHasText("FULL SCREEN Y/N"));
  EXPECT_TRUE(p.LastFrameHasText("  THIS VERSION HAS VERY LARGE MAPS! "));
  // Zero means start-up consumed the answer keys, so none is left over for the menu.
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kY), 0);
  EXPECT_EQ(p.ConsumeKeyPresses(vk::kN), 0);
}

// When Y and N arrive in the same frame, N wins in either order; several Ys count the same as one.
INSTANTIATE_TEST_SUITE_P(
    Answers, ScreenMode,
    ::testing::Values(ModeCase{"Y", {vk::kY}, 2, true},
                      ModeCase{"N", {vk::kN}, 1, false},
                      ModeCase{"YThenNInOneFrame", {vk::kY, vk::kN}, 1, false},
                      ModeCase{"NThenYInOneFrame", {vk::kN, vk::kY}, 1, false},
                      ModeCase{"ManyYs", {vk::kY, vk::kY, vk::kY}, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartUp, ScreenModeQuestionTextsStandAtTheirPlaces) {
  ProgramFolder dir;
  HeadlessPlatform p(dir.root());
  p.SetBudget(10, 1000000);
  p.PressKeyAt(0, vk::kN);
  auto g = NewGame();
  StartUp(*g, p);
  // The edition's feature lines are stacked upward from y 580 in 15-pixel steps.
  const auto& features = g->edition.screenModeFeatures;
  EXPECT_EQ(p.PlacedTextsLastFrame(),
            (std::vector<platform::PlacedText>{
                {"FULL SCREEN Y/N", 340, 300},
                {"Window size will be 1024x768", 300, 400},
                {"Set Desktop above 1024x768 to use window mode", 235, 412},
                {features[0], 270, 580},
                {features[1], 270, 565},
                {features[2], 270, 550}}));
}

// Space, Enter and a click in frames 0 to 2 are ignored; the question stays up until N in frame 5.
TEST(StartUp, OtherInputLeavesTheQuestionUp) {
  ProgramFolder dir;
  HeadlessPlatform p(dir.root());
  p.SetBudget(20, 1000000);
  p.PressKeyAt(0, vk::kSpace);
  p.PressKeyAt(1, vk::kEnter);
  p.ClickAt(2, 400, 300);
  p.PressKeyAt(5, vk::kN);
  auto g = NewGame();
  StartUp(*g, p);
  // Frames 0 through 5 were each presented, six in all.
  EXPECT_EQ(p.FramesPresented(), 6);
  EXPECT_EQ(g->screenModeAnswer, 1);
}

// The question reads keys only: a click on it at the place of the working
// scenario's row leaves the menu waiting for a click of its own.
TEST(StartUp, AClickOnTheQuestionChoosesNoScenario) {
  ProgramFolder dir;
  HeadlessPlatform p(dir.root());
  p.SetBudget(20, 1000000);
  // The click in frame 1 lands where the menu shows a scenario row; N follows in frame 3.
  p.ClickAt(1, 100, 237);
  p.PressKeyAt(3, vk::kN);
  auto g = NewGame();
  StartUp(*g, p);
  // With no new click, each menu frame returns false and no choice is made.
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_FALSE(RunScenarioMenuFrame(*g, p)) << frame;
  EXPECT_EQ(g->menuChoice, 0);
}

// The caption is set before the question's window opens, so both windows
// carry the program's name.
TEST(StartUp, EachProgramCaptionsBothItsWindows) {
  struct Case {
    Edition edition;
    const char* caption;
  };
  for (const Case& c : {Case{MainEdition(), "Skirmish"},
                        Case{SoloEdition(), "Skirmish: two players"},
                        Case{CompactEdition(), "Skirmish: single screen"}}) {
    ProgramFolder dir;
    HeadlessPlatform p(dir.root());
    p.SetBudget(10, 1000000);
    std::string questionCaption;
    // While the window is 800 wide it is the question, so its caption is recorded; N is pressed in
    // every frame so the question ends on the first pass.
    p.SetFrameHook([&](HeadlessPlatform& hp, int) {
      if (hp.windowWidth() == 800) questionCaption = hp.windowCaption();
      hp.PressKey(vk::kN);
    });
    // Built from each edition so the caption comes from that edition.
    auto g = std::make_unique<GameState>(c.edition);
    StartUp(*g, p);
    EXPECT_EQ(questionCaption, c.caption);
    EXPECT_EQ(p.windowWidth(), 1024);
    EXPECT_EQ(p.windowCaption(), c.caption);
  }
}

TEST(StartUp, SeedsOnceAndDiscardsOneDraw) {
  ProgramFolder dir;
  HeadlessPlatform p(dir.root());
  p.SetBudget(10, 1000000);
  // Scripts the one draw start-up is expected to make; ExpectDone fails if it was not taken or
  // others followed.
  platform::ScriptedRandom random({{1, 100, 57}});
  p.SetRandomSource(&random);
  p.PressKeyAt(0, vk::kN);
  auto g = NewGame();
  // These fields are preset to values start-up must overwrite: one ghost step taken, menu choice
  // and view reset to 0.
  g->ghostStepTaken = 0;
  g->menuChoice = 5;
  g->viewCol = 8;
  g->viewRow = 3;
  StartUp(*g, p);
  random.ExpectDone();
  // A single seed: start-up seeds once, however many frames the question takes.
  EXPECT_EQ(random.Seeds().size(), 1u);
  EXPECT_EQ(g->ghostStepTaken, 1);
  EXPECT_EQ(g->menuChoice, 0);
  EXPECT_EQ(g->viewCol, 0);
  EXPECT_EQ(g->viewRow, 0);
}

// Esc pressed once the game screen is up, as the second batch loads.
class EscOnceTheGameScreenOpens : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  // Presses Esc only when the window is 1024 wide, so the Esc falls after the game screen opens
  // and not on the 800-wide question.
  void HideSystemPointer() override {
    HeadlessPlatform::HideSystemPointer();
    if (windowWidth() == 1024) PressKey(vk::kEsc);
  }
};

TEST(StartUp, EscWhileTheGameScreenLoadsEndsTheProgram) {
  ProgramFolder dir;
  // Only the last second-batch file exists; a nonzero imgMenuSlot afterwards shows loading ran to
  // its end before Esc took effect.
  dir.WritePng("grafix/sp.png", 4, 4, kPictureColour);
  EscOnceTheGameScreenOpens p(dir.root());
  p.SetBudget(10, 1000000);
  p.PressKeyAt(0, vk::kN);
  auto g = NewGame();
  // The Esc ends start-up itself, before any menu frame.
  EXPECT_THROW(StartUp(*g, p), platform::ProgramEnded);
  EXPECT_EQ(p.FramesPresented(), 1);  // no menu frame
  EXPECT_NE(g->imgMenuSlot, 0);       // the second batch was loaded
}

// An Esc pressed while the question is up, or with its answer, is
// forgotten when the game screen opens: the menu shows.
TEST(StartUp, EscAtTheScreenModeQuestionDoesNotEndTheProgram) {
  struct Case {
    const char* name;
    int escFrame, answerFrame;
  };
  // Esc either one frame before the answer or in the same frame as N.
  for (const Case& k : {Case{"Esc, then N", 0, 1}, Case{"Esc with N", 1, 1}}) {
    SCOPED_TRACE(k.name);
    ProgramFolder dir;
    // Gives the menu a line of text the hook can detect.
    dir.Write("modules/menu.txt", "First Battle\n");
    HeadlessPlatform p(dir.root());
    p.SetBudget(10, 1000000);
    p.PressKeyAt(k.escFrame, vk::kEsc);
    p.PressKeyAt(k.answerFrame, vk::kN);
    bool menuShown = false;
    // Once the menu text shows, Esc is pressed there; the throw then comes from the menu, proving
    // the earlier Esc was dropped.
    p.SetFrameHook([&](HeadlessPlatform& hp, int) {
      if (!hp.LastFrameHasText("First Battle")) return;
      menuShown = true;
      hp.PressKey(vk::kEsc);  // leaves from the menu
    });
    auto g = NewGame();
    EXPECT_THROW(RunGame(*g, p), platform::ProgramEnded);
    EXPECT_TRUE(menuShown);
    // The Esc did not change how N was taken.
    EXPECT_EQ(g->screenModeAnswer, 1);
  }
}

}  // namespace
}  // namespace game::shell_test
