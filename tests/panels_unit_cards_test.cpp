// The unit card at the pointer: when it shows, its picture at each turn,
// the shield pips, the gauges and the rocket sign.
#include "panels_fixture.h"
#include "platform/font.h"

namespace game {
namespace {

constexpr int kSelC = 5, kSelR = 5, kTgtC = 8, kTgtR = 8;
// Shield cells 0 to 2 are kBody2 and cell 3 is kBody3. kPanel fills the lists picture, which shows
// whether a card was drawn.
constexpr uint32_t kCorner = 0xFFE02020, kBody2 = 0xFF2040C0,
                   kBody3 = 0xFF20C040, kPip = 0xFF00FF00, kRocket = 0xFFFF8000,
                   kPanel = 0xFF8000FF;
// Gauge squares of columns 0 to 6, one colour each.
constexpr uint32_t kGauge[7] = {0xFF101080, 0xFF108010, 0xFF801010, 0xFF108080,
                                0xFF801080, 0xFF808010, 0xFF404040};

// The images are loaded once in SetUp. Their handles are kept in the members because NewGame
// replaces the GameState that holds them, and Reset copies them back.
class UnitCards : public PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    // Pictures face up; a corner mark shows where their top-left went.
    shields_ = Grid("shields.png", 200, 200, 4, [](int n, int x, int y) {
      if (x < 10 && y < 10) return kCorner;
      return n == 3 ? kBody3 : kBody2;
    });
    pip_ = Solid("spip.png", 4, 4, kPip);
    rocket_ = Solid("rocket.png", 8, 8, kRocket);
    lists_ = Solid("lists.png", 10, 10, kPanel);
    for (int i = 0; i < 7; ++i)
      gauge_[i] = Solid("gauge" + std::to_string(i) + ".png", 4, 4, kGauge[i]);
    Reset();
  }
  void Reset() {
    NewGame();
    g_->imgShields = shields_;
    g_->imgShieldPip = pip_;
    g_->imgRocket = rocket_;
    g_->imgLists = lists_;
    // Gauge column i draws with the image in gauges[i], and each image has its own kGauge colour,
    // so a lit square shows which column drew it.
    int* gauges[7] = {&g_->imgMark6,     &g_->imgMark3, &g_->imgMark2,
                      &g_->imgMark5,     &g_->imgMark4, &g_->imgMark1,
                      &g_->imgShieldPip2};
    for (int i = 0; i < 7; ++i) *gauges[i] = gauge_[i];
    // Facing 270 draws the picture upright (corner mark at top-left). Strengths 111 and 222 tell
    // the two cards' texts apart.
    PutUnit(kSelC, kSelR, 2, 270);
    g_->viewMap(kSelC, kSelR, slot::selectedMark) = 1;
    g_->viewValues(kSelC, kSelR, slot::strength) = 111;
    PutUnit(kTgtC, kTgtR, 2, 270);
    g_->viewMap(kTgtC, kTgtR, slot::targetMark) = 2;
    g_->viewValues(kTgtC, kTgtR, slot::strength) = 222;
  }
  // The pointer position alone chooses which card shows and where it is drawn.
  void DrawAt(int x, int y) {
    p_->PresentFrame();  // a fresh text log
    p_->ClearFrame();
    p_->SetPointer(x, y);
    DrawUnitCards(*g_, *p_);
  }
  int shields_ = 0, pip_ = 0, rocket_ = 0, lists_ = 0, gauge_[7] = {};
};

TEST_F(UnitCards, ShownOnlyWhileThePointerRestsInsideAChit) {
  const struct {
    int x, y;
    int shieldsOff, attackOrdered, targetId;
    // Cards show only strictly inside a chit square: x 141..194 or 451..504, y 709..762.
    // shieldsOff hides both cards, attackOrdered hides box 1's only, and a target id of 0 hides
    // box 2's.
    int card;  // 0 none, 1 or 2 the box
  } cases[] = {
      {140, 730, 0, 0, 2, 0}, {141, 730, 0, 0, 2, 1}, {194, 730, 0, 0, 2, 1},
      {195, 730, 0, 0, 2, 0}, {160, 708, 0, 0, 2, 0}, {160, 709, 0, 0, 2, 1},
      {160, 762, 0, 0, 2, 1}, {160, 763, 0, 0, 2, 0}, {450, 730, 0, 0, 2, 0},
      {451, 730, 0, 0, 2, 2}, {504, 730, 0, 0, 2, 2}, {505, 730, 0, 0, 2, 0},
      {160, 730, 1, 0, 2, 0}, {477, 730, 1, 0, 2, 0}, {160, 730, 0, 1, 2, 0},
      {477, 730, 0, 1, 2, 2}, {477, 730, 0, 0, 0, 0}, {477, 730, 0, 0, 77, 2},
  };
  for (const auto& t : cases) {
    Reset();
    g_->shieldsOff = t.shieldsOff;
    g_->attackOrdered = t.attackOrdered;
    g_->viewMap(kTgtC, kTgtR, slot::unitId) = t.targetId;
    DrawAt(t.x, t.y);
    SCOPED_TRACE(::testing::Message() << t.x << "," << t.y);
    EXPECT_EQ(TextCount("111"), t.card == 1 ? 1 : 0);
    EXPECT_EQ(TextCount("222"), t.card == 2 ? 1 : 0);
    // The lists panel covers the pointer's column 300 pixels up whenever a card is drawn.
    EXPECT_EQ(At(t.x, t.y - 300) == kPanel, t.card != 0);
  }
}

TEST_F(UnitCards, PictureFillsTheSquareAboveThePointerAtEachTurn) {
  const int px = 160, py = 730;
  const struct {
    int facing, cornerX, cornerY;  // the corner mark, from the pointer
  } cases[] = {{270, 3, -197}, {0, 197, -197}, {90, 197, -3}, {180, 3, -3}};
  for (const auto& t : cases) {
    Reset();
    g_->viewMap(kSelC, kSelR, slot::facing) = t.facing;
    DrawAt(px, py);
    SCOPED_TRACE(t.facing);
    EXPECT_EQ(At(px + t.cornerX, py + t.cornerY), kCorner);
    EXPECT_EQ(At(px + 100, py - 100), kBody2);
    EXPECT_EQ(At(px - 1, py - 100), kBlack);
    EXPECT_EQ(At(px + 200, py - 100), kBlack);
    // The pixels at px − 1, px + 200 and py + 1 stay black, so the square's width is 200.
    EXPECT_EQ(At(px + 100, py + 1), kBlack);
  }
  Reset();
  // A facing of 45 draws no picture, but the strength text still shows.
  g_->viewMap(kSelC, kSelR, slot::facing) = 45;
  DrawAt(px, py);
  EXPECT_EQ(At(px + 100, py - 100), kBlack);
  EXPECT_TRUE(TextDrawn("111")) << "the rest of the card still shows";
}

TEST_F(UnitCards, PipsPerShieldSide) {
  const int px = 160, py = 730;
  // With these shields, bottom lights all four pips, top lights none, left lights three of four,
  // and a right of 5 lights neither checked pip.
  SetShields(kSelC, kSelR, 4, 0, 3, 5);  // bottom, top, left, right
  DrawAt(px, py);
  const struct {
    int x, y;
    bool lit;
  } pips[] = {
      {63, -25, true},    {80, -25, true},   {97, -25, true},
      {114, -25, true},   {63, -193, false}, {9, -125, true},
      {9, -110, true},    {9, -97, true},    {9, -82, false},
      {179, -125, false}, {179, -82, false},
  };
  // Each check is one pixel inside the 4 by 4 pip, away from its edges.
  for (const auto& t : pips)
    EXPECT_EQ(At(px + t.x + 1, py + t.y + 1) == kPip, t.lit)
        << t.x << "," << t.y;
}

// Four pips on every side: each 4x4 pip starts exactly at its place.
TEST_F(UnitCards, CardPipsStartExactlyAtTheirPlaces) {
  const int px = 160, py = 730;
  SetShields(kSelC, kSelR, 4, 4, 4, 4);
  DrawAt(px, py);
  // The pip positions, from the pointer, for bottom (y −25), top (y −193), left (x 9) and right (x
  // 179).
  const int rowX[4] = {63, 80, 97, 114}, columnY[4] = {-125, -110, -97, -82};
  for (int k = 0; k < 4; ++k) {
    for (auto [x, y] : {std::pair{rowX[k], -25},
                        {rowX[k], -193},
                        {9, columnY[k]},
                        {179, columnY[k]}}) {
      SCOPED_TRACE(::testing::Message() << x << "," << y);
      // Both the pip's first and last pixel are pip-coloured; the four pixels just outside it are
      // not.
      EXPECT_EQ(At(px + x, py + y), kPip);
      EXPECT_EQ(At(px + x + 3, py + y + 3), kPip);
      EXPECT_NE(At(px + x - 1, py + y), kPip);
      EXPECT_NE(At(px + x, py + y - 1), kPip);
      EXPECT_NE(At(px + x + 4, py + y + 3), kPip);
      EXPECT_NE(At(px + x + 3, py + y + 4), kPip);
    }
  }
}

TEST_F(UnitCards, GaugesLightTheSquaresAboveTheirThresholds) {
  const struct {
    // Each column has 12 squares in four rows of three. For example, strength 101 lights 9 squares
    // because it passes the first nine coarse thresholds, 10 through 100.
    int column, slot, value, lit;
  } cases[] = {
      {0, slot::strength, 10, 0},   {0, slot::strength, 11, 1},
      {0, slot::strength, 100, 8},  {0, slot::strength, 101, 9},
      {0, slot::strength, 180, 11}, {0, slot::strength, 181, 12},
      {1, slot::armour, 0, 0},      {1, slot::armour, 1, 1},
      {1, slot::armour, 7, 4},      {2, slot::orders, 200, 12},
      {3, slot::morale, -5, 0},     {4, slot::antiArmour, 61, 8},
      {5, slot::attacksLeft, 7, 7}, {6, slot::movesLeft, 8, 8},
      {6, slot::movesLeft, 12, 9},
  };
  const int px = 160, py = 730;
  for (const auto& t : cases) {
    Reset();
    g_->viewValues(kSelC, kSelR, t.slot) = t.value;
    DrawAt(px, py);
    int lit = 0;
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 3; ++k)
        if (At(px + 6 + 50 * t.column + 12 * k + 1, py - 222 - 12 * j + 1) ==
            kGauge[t.column])
          ++lit;
    EXPECT_EQ(lit, t.lit) << "column " << t.column << " value " << t.value;
    // The number is drawn with the card as well, as IntToText spells it.
    EXPECT_TRUE(TextDrawn(platform::IntToText(t.value)));
  }
}

// Both sides of every threshold of every column: a value equal to the
// n-th threshold lights the n squares before it, one more lights that
// square too; squares light in rows of three from the bottom.
TEST_F(UnitCards, GaugesLightEachSquareJustAboveItsThreshold) {
  const int coarse[12] = {10, 20, 30, 40, 50, 60, 70, 80, 100, 130, 150, 180};
  // Armour, orders and anti-armour share these thresholds. For example, armour 6 equals the
  // threshold at n = 3 and lights three squares; 7 lights four.
  const int fine[12] = {0, 1, 2, 6, 10, 20, 40, 60, 80, 100, 150, 180};
  const int attacks[12] = {0, 1, 2, 3, 4, 5, 6, 20, 30, 40, 70, 160};
  const int moves[12] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 20, 40, 60};
  const struct {
    int slot;
    const int* thresholds;
  } columns[7] = {{slot::strength, coarse}, {slot::armour, fine},
                  {slot::orders, fine},     {slot::morale, coarse},
                  {slot::antiArmour, fine}, {slot::attacksLeft, attacks},
                  {slot::movesLeft, moves}};
  const int px = 160, py = 730;
  // There is no Reset between draws, so earlier columns keep their last values. This does no harm,
  // because only column i is checked.
  for (int i = 0; i < 7; ++i) {
    for (int n = 0; n < 12; ++n) {
      for (int above : {0, 1}) {
        const int value = columns[i].thresholds[n] + above;
        g_->viewValues(kSelC, kSelR, columns[i].slot) = value;
        DrawAt(px, py);
        SCOPED_TRACE(::testing::Message()
                     << "column " << i << " value " << value);
        for (int q = 0; q < 12; ++q) {
          const int x = px + 6 + 50 * i + 12 * (q % 3),
                    y = py - 222 - 12 * (q / 3);
          EXPECT_EQ(At(x, y) == kGauge[i], q < n + above) << "square " << q;
        }
      }
    }
  }
}

// The numbers go over the gauges column by column in the order strength,
// morale, armour, orders, anti-armour, attacks, moves, each box followed
// by its number: a seven-digit value runs onto the next column's box, and
// only the orders' last digit, drawn after morale's box, stays on top.
TEST_F(UnitCards, LongNumbersShowOverTheNextBoxOnlyForOrders) {
  constexpr uint32_t kBox = 0xFF303090;
  // A 48 by 20 value box that each column draws under its number.
  const int box = Solid("valuebox.png", 48, 20, kBox);
  const int slots[7] = {slot::strength, slot::armour,     slot::orders,
                        slot::morale,   slot::antiArmour, slot::attacksLeft,
                        slot::movesLeft};
  // A pixel of the seventh digit, '7', where the next number, "0", leaves
  // the box alone.
  const uint8_t* seven = platform::GlyphRows('7');
  const uint8_t* zero = platform::GlyphRows('0');
  int bx = -1, row = -1;
  // Rows are 8-bit masks of 16 rows. Seven 8-pixel digits put the last one at offsets 48..55, past
  // the 48-pixel box. Choosing b ≥ 2 puts the pixel at offset 50 or more, inside the next column's
  // box, where the next number's '0' covers column b − 2 of its glyph.
  for (int r = 0; r < 16 && bx < 0; ++r)
    for (int b = 2; b < 8 && bx < 0; ++b)
      if ((seven[r] & (0x80 >> b)) && !(zero[r] & (0x80 >> (b - 2))))
        bx = b, row = r;
  ASSERT_GE(bx, 0);
  const int px = 160, py = 730;
  // Only six columns are tried, since the last column has no next box to spill onto.
  for (int i = 0; i < 6; ++i) {
    Reset();
    g_->imgValueBox = box;
    // Every other column draws "0", so the next box holds only a '0' where the probed pixel lies.
    for (int s : slots) g_->viewValues(kSelC, kSelR, s) = 0;
    g_->viewValues(kSelC, kSelR, slots[i]) = 1000007;
    DrawAt(px, py);
    // The probe is at offset 48 + bx from box i's left edge, on glyph row `row` below the text's
    // top at py − 215.
    const int x = px + 6 + 50 * i + 48 + bx, y = py - 215 + row;
    EXPECT_EQ(At(x, y), i == 2 ? kWhite : kBox) << "column " << i;
    EXPECT_EQ(PlaceOf("1000007"), std::pair(px + 6 + 50 * i, py - 215));
  }
}

TEST_F(UnitCards, RocketSignAndCardsOfSeveralMarkedHexes) {
  // Rockets on the target bring up the rocket sign on its card.
  g_->viewMap(kTgtC, kTgtR, slot::rockets) = 3;
  // A second target unit, id 3 with PutUnit's strength of 50, so both target cards draw.
  PutUnit(9, 3, 3, 270);  // a second target, later in scan order
  g_->viewMap(9, 3, slot::targetMark) = 2;
  DrawAt(477, 730);
  EXPECT_EQ(At(478, 411), kRocket);
  EXPECT_EQ(TextCount("222"), 1);
  EXPECT_EQ(TextCount("50"), 1) << "the second card's strength";
  // The id 2 card's picture is kBody2, so kBody3 here is the second unit's picture, drawn over the
  // first.
  EXPECT_EQ(At(577, 630), kBody3) << "the later card lies on top";

  g_->viewMap(kTgtC, kTgtR, slot::rockets) = 0;
  g_->viewMap(9, 3, slot::targetMark) = 0;
  DrawAt(477, 730);
  // With no rockets and only one target, the sign's pixel is no longer drawn.
  EXPECT_NE(At(478, 411), kRocket);
}

}  // namespace
}  // namespace game
