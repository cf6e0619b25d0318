// The editor's two modal pages of unit-value dials, with scripted clicks.
#include <algorithm>

#include "editor/editor.h"
#include "orders_support.h"

namespace orders_test {
namespace {

constexpr int kOkX = 550, kOkY = 525, kCancelX = 420;
// Centre x of wheel n of a dial whose box stands at x0.
constexpr int WheelX(int x0, int n) { return x0 + 31 + 49 * n; }

class DialTest : public OrdersTest {
 protected:
  void SetUp() override {
    Put(4, 10,
        Unit{.id = 12,
             .strength = 33,
             .armour = 3,
             .range = 40,
             .antiArmour = 4,
             .morale = 44});
    Map(4, 10, slot::scoredHits) = 5;
    Val(4, 10, slot::scoredHitsCopy) = 5;
    Map(4, 10, slot::shieldTop) = 1;
    Map(4, 10, slot::unitId) = 70;  // the chit just placed
    g.selCol = 4, g.selRow = 10;
  }
  // Clicks (x, y) in the page frame drawn after `frame` presents.
  void ClickIn(int frame, int x, int y) { p.ClickAt(frame, x, y, 1); }
  void Page1() { game::EditUnitDialsPage1(g, p); }
  void Page2() { game::EditUnitDialsPage2(g, p); }
};

TEST_F(DialTest, WheelsTurnAloneAndOkStoresPage1) {
  // Strength: hundreds up, tens down from 0 to 9, ones up twice; a press
  // on the band's edge does nothing.
  ClickIn(0, WheelX(50, 0), 170);
  ClickIn(1, WheelX(50, 1), 70);
  ClickIn(2, WheelX(50, 2), 170);
  ClickIn(3, WheelX(50, 2), 170);
  ClickIn(4, 57, 170);
  ClickIn(5, 105, 170);
  ClickIn(6, WheelX(50, 0), 154);
  // Armour hundreds down to 9; anti-armour ones up.
  ClickIn(7, WheelX(50, 0), 240);
  ClickIn(8, WheelX(350, 2), 170);
  ClickIn(9, kOkX, kOkY);
  Page1();
  EXPECT_EQ(p.FramesPresented(), 9);
  EXPECT_EQ(Val(4, 10, slot::unitIdCopy), 70);
  EXPECT_EQ(std::tuple(Val(4, 10, slot::strength), Val(4, 10, slot::armour),
                       Val(4, 10, slot::range), Val(4, 10, slot::antiArmour)),
            std::tuple(192, 900, 0, 1));
  EXPECT_EQ(Val(4, 10, slot::morale), 44) << "page 2's value";
  for (int k = slot::shieldBottom; k <= slot::shieldRight; ++k) {
    EXPECT_EQ(Map(4, 10, k), 4);
    EXPECT_EQ(Val(4, 10, k), 4);
  }
  for (int k = slot::shieldsHeld; k <= slot::hitsReceived; ++k) {
    EXPECT_EQ(Map(4, 10, k), 0);
    EXPECT_EQ(Val(4, 10, k), 0);
  }
  EXPECT_EQ(WVal(4, 10, slot::strength), 192) << "written back";
  EXPECT_EQ(WMap(4, 10, slot::unitId), 70);
}

TEST_F(DialTest, Page2StoresMovesAndAttacksForThisTurn) {
  // Spent this turn: OK gives the unit its new maximum of attacks.
  Val(4, 10, slot::attacksLeft) = 0;
  ClickIn(0, WheelX(50, 2), 170);   // morale 1
  ClickIn(1, WheelX(50, 2), 340);   // max moves 1
  ClickIn(2, WheelX(50, 2), 340);   // max moves 2
  ClickIn(3, WheelX(50, 0), 410);   // orders 900
  ClickIn(4, WheelX(50, 1), 510);   // orders 910
  ClickIn(5, WheelX(350, 2), 170);  // max attacks 1
  ClickIn(6, kOkX, kOkY);
  Page2();
  EXPECT_EQ(
      std::tuple(Val(4, 10, slot::morale), Val(4, 10, slot::maxMoves),
                 Val(4, 10, slot::orders), Val(4, 10, slot::maxAttacks),
                 Val(4, 10, slot::movesLeft), Val(4, 10, slot::attacksLeft)),
      std::tuple(1, 2, 910, 1, 2, 1));
  EXPECT_EQ(Val(4, 10, slot::strength), 33);
  EXPECT_EQ(Val(4, 10, slot::unitIdCopy), 12) << "page 2 leaves the id copy";
  EXPECT_EQ(Map(4, 10, slot::shieldTop), 4);
}

// Ways out that store nothing.
TEST_F(DialTest, ExitsThatStoreNothing) {
  struct Case {
    const char* name;
    bool page1, enterPending;
    int exitX;
    bool writesBack;
    int frames;
  } cases[] = {
      {"page 1 OK with strength 000", true, false, kOkX, true, 1},
      {"cancel", true, false, kCancelX, false, 1},
      {"cancel on page 2", false, false, kCancelX, false, 1},
      {"Enter pending on opening", true, true, 0, true, 0},
      {"Enter pending on page 2", false, true, 0, true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.viewMap.Fill(0);
    g.viewValues.Fill(0);
    g.worldMap.Fill(0);
    SetUp();
    const int start = p.FramesPresented();
    if (k.enterPending) {
      p.PressKey(platform::vk::kEnter, 2);
    } else {
      ClickIn(start, WheelX(350, 0), 170);  // anti-armour or attacks 100
      ClickIn(start + 1, k.exitX, kOkY);
    }
    if (k.page1)
      Page1();
    else
      Page2();
    EXPECT_EQ(p.FramesPresented() - start, k.frames);
    EXPECT_EQ(Val(4, 10, slot::strength), 33);
    EXPECT_EQ(Val(4, 10, slot::antiArmour), 4);
    EXPECT_EQ(Val(4, 10, slot::maxAttacks), 1);
    EXPECT_EQ(Val(4, 10, slot::unitIdCopy), 12);
    EXPECT_EQ(Map(4, 10, slot::shieldTop), 1);
    EXPECT_EQ(Map(4, 10, slot::scoredHits), 5);
    EXPECT_EQ(WMap(4, 10, slot::unitId), k.writesBack ? 70 : 0);
    EXPECT_EQ(p.ConsumeKeyPresses(platform::vk::kEnter), 0);
  }
}

// OK (500 < x < 597) and cancel (370 < x < 467), both 500 < y < 550, on
// each page: a press on a border is no press, and Enter ends the page in
// the next frame. Page 2 stores with morale 0; only page 1 needs a value
// in its first dial.
TEST_F(DialTest, ButtonsTakePressesStrictlyInsideTheirBorders) {
  enum Exit { kOk, kCancel, kNone };
  struct Case {
    int x, y;
    Exit exit;
  };
  // clang-format off
  const Case cases[] = {
      {501, 525, kOk},     {596, 525, kOk},     {550, 501, kOk},
      {550, 549, kOk},     {500, 525, kNone},   {597, 525, kNone},
      {550, 500, kNone},   {550, 550, kNone},
      {371, 525, kCancel}, {466, 525, kCancel}, {420, 501, kCancel},
      {420, 549, kCancel}, {370, 525, kNone},   {467, 525, kNone},
      {420, 500, kNone},   {420, 550, kNone},
  };
  // clang-format on
  for (bool first : {true, false}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(::testing::Message()
                   << (first ? "page 1 " : "page 2 ") << k.x << "," << k.y);
      g.viewMap.Fill(0);
      g.viewValues.Fill(0);
      g.worldMap.Fill(0);
      SetUp();
      const int start = p.FramesPresented();
      ClickIn(start, WheelX(350, 0), 170);  // anti-armour or attacks 100
      // Strength 1 on page 1; max moves 1 on page 2, morale left at 0.
      ClickIn(start + 1, WheelX(50, 2), first ? 170 : 340);
      ClickIn(start + 2, k.x, k.y);
      if (k.exit == kNone) p.PressKeyAt(start + 3, platform::vk::kEnter);
      if (first)
        Page1();
      else
        Page2();
      EXPECT_EQ(p.FramesPresented() - start, k.exit == kNone ? 3 : 2);
      const bool stored = k.exit == kOk;
      if (first) {
        EXPECT_EQ(Val(4, 10, slot::strength), stored ? 1 : 33);
        EXPECT_EQ(Val(4, 10, slot::antiArmour), stored ? 100 : 4);
      } else {
        EXPECT_EQ(Val(4, 10, slot::morale), stored ? 0 : 44);
        EXPECT_EQ(Val(4, 10, slot::maxMoves), stored ? 1 : 6);
        EXPECT_EQ(Val(4, 10, slot::maxAttacks), stored ? 100 : 1);
        EXPECT_EQ(Val(4, 10, slot::attacksLeft), stored ? 100 : 1);
      }
      EXPECT_EQ(Map(4, 10, slot::shieldTop), stored ? 4 : 1);
      EXPECT_EQ(WMap(4, 10, slot::unitId), k.exit == kCancel ? 0 : 70);
    }
  }
}

// The hundreds wheel of the first dial (box at 50, 50): up band
// 57 < x < 105, 154 < y < 184; down band 57 < y < 91.
TEST_F(DialTest, WheelBandsTakePressesStrictlyInside) {
  const struct {
    int x, y, strength;  // 33: the wheel stayed at 0, nothing stored
  } cases[] = {
      {81, 155, 100}, {81, 183, 100},  {81, 154, 33}, {81, 184, 33},
      {58, 170, 100}, {104, 170, 100}, {81, 58, 900}, {81, 90, 900},
      {81, 57, 33},   {81, 91, 33},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.x << "," << k.y);
    g.viewValues.Fill(0);
    SetUp();
    const int start = p.FramesPresented();
    ClickIn(start, k.x, k.y);
    ClickIn(start + 1, kOkX, kOkY);
    Page1();
    EXPECT_EQ(Val(4, 10, slot::strength), k.strength);
  }
}

TEST_F(DialTest, PagesShowTheirTexts) {
  for (bool first : {true, false}) {
    p.SetFrameHook([](platform::HeadlessPlatform& hp, int) {
      hp.PressKey(platform::vk::kEnter);
    });
    if (first)
      Page1();
    else
      Page2();
    const auto& texts = p.TextsLastFrame();
    auto has = [&](const std::string& t) {
      return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    EXPECT_TRUE(has(
        "Enter Values By Pressing the UP/Down pointers on the Dials 100:10:1"));
    EXPECT_TRUE(has(std::string(67, '_')));
    EXPECT_EQ(has("!!!!!THE FIRST! DIAL STRENGTH MUST BE SET OR ALL VALUES "
                  "WILL CANCEL!!!!!!"),
              first);
    for (const char* label :
         first ? std::vector<const char*>{"STRENGTH DIAL", " ARMOR DIAL",
                                          " RANGE DIAL", "ANTI-ARMOR DIAL"}
               : std::vector<const char*>{"MORAL DIAL", " MAX MOVES DIAL",
                                          " ORDERS DIAL", "MAX ATTACKS DIAL"})
      EXPECT_TRUE(has(label)) << label;
    // The same texts, each at its place, in their order.
    std::vector<platform::PlacedText> want = {
        {"Enter Values By Pressing the UP/Down pointers on the Dials 100:10:1",
         60, 10},
        {std::string(67, '_'), 60, 16}};
    if (first)
      want.push_back(
          {"!!!!!THE FIRST! DIAL STRENGTH MUST BE SET OR ALL "
           "VALUES WILL CANCEL!!!!!!",
           280, 220});
    const char* const labels1[] = {"STRENGTH DIAL", " ARMOR DIAL",
                                   " RANGE DIAL", "ANTI-ARMOR DIAL"};
    const char* const labels2[] = {"MORAL DIAL", " MAX MOVES DIAL",
                                   " ORDERS DIAL", "MAX ATTACKS DIAL"};
    const int labelX[4] = {80, 80, 80, 374}, labelY[4] = {40, 210, 380, 40};
    for (int d = 0; d < 4; ++d)
      want.push_back({(first ? labels1 : labels2)[d], labelX[d], labelY[d]});
    EXPECT_EQ(p.PlacedTextsLastFrame(), want);
  }
}

}  // namespace
}  // namespace orders_test
