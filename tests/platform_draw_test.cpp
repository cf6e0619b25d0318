// Images, masks, turning, stretching, text and lines on the canvas.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/font.h"
#include "platform/headless.h"
#include "platform_test_util.h"

namespace {

using platform::HeadlessPlatform;
using platform_test::RawPng;
using platform_test::TempDir;

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

class PlatformDraw : public ::testing::Test {
 protected:
  PlatformDraw() : p_(dir_.path()) { p_.canvas().Resize(64, 48); }

  // An RGBA picture, written and loaded whole or as a grid.
  int Picture(const std::string& name, int w, int h,
              const std::vector<uint32_t>& argb, int flags, int cellW = 0,
              int cellH = 0, int first = 0, int count = 0) {
    EXPECT_TRUE(platform::WritePngFile(dir_ / name, w, h, argb));
    return cellW ? p_.LoadGridImage(name, cellW, cellH, first, count, flags)
                 : p_.LoadWholeImage(name, flags);
  }
  uint32_t At(int x, int y) const { return p_.canvas().Pixel(x, y); }
  // Every pixel of the canvas (or of a frame) that is not black.
  std::vector<std::pair<int, int>> Lit() const { return Lit(p_.canvas()); }
  static std::vector<std::pair<int, int>> Lit(const platform::Canvas& c) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x)
        if (c.Pixel(x, y) != kBlack) out.emplace_back(x, y);
    return out;
  }

  TempDir dir_;
  HeadlessPlatform p_;
};

TEST_F(PlatformDraw, AlphaBelowOneHalfIsNotDrawnAndTheRestIsOpaque) {
  const int img =
      Picture("a.png", 4, 1, {0x7F112233, 0x80445566, 0x00FFFFFF, 0xFF000000},
              platform::kSharp);
  ASSERT_GT(img, 0);
  p_.canvas().SetPixel(0, 0, 0xFF0000FF);
  p_.canvas().SetPixel(2, 0, 0xFF0000FF);
  p_.canvas().SetPixel(3, 0, 0xFF0000FF);
  p_.DrawImageFrame(img, 0, 0, 0);
  EXPECT_EQ(At(0, 0), 0xFF0000FFu);  // alpha 127: kept
  EXPECT_EQ(At(1, 0), 0xFF445566u);  // alpha 128: drawn, opaque
  EXPECT_EQ(At(2, 0), 0xFF0000FFu);
  EXPECT_EQ(At(3, 0), kBlack);  // black with alpha is drawn
}

// Pictures without alpha mask pure black, in every colour type; a tRNS
// chunk counts as alpha.
// clang-format off
TEST_F(PlatformDraw, ColourTypesDecodeAndMaskAsExpected) {
  struct Case {
    const char* name;
    RawPng png;
    uint32_t want[5];  // canvas after drawing over blue; 0 = stays blue
  };
  const uint32_t kBlue = 0xFF0000FF;
  auto png = [](int w, int type, int depth, std::vector<uint8_t> row) {
    RawPng r;
    r.width = w;
    r.height = 1;
    r.colorType = type;
    r.bitDepth = depth;
    r.rows = {std::move(row)};
    return r;
  };
  std::vector<Case> cases;
  cases.push_back({"rgb", png(3, PNG_COLOR_TYPE_RGB, 8, {0, 0, 0, 10, 20, 30, 0, 0, 1}),
                   {0, 0xFF0A141E, 0xFF000001}});
  // Only all three channels at 0 mask: each primary alone is drawn.
  cases.push_back({"rgb primaries", png(5, PNG_COLOR_TYPE_RGB, 8,
                                        {255, 0, 0, 0, 255, 0, 0, 0, 200, 1, 0, 0, 0, 1, 0}),
                   {0xFFFF0000, 0xFF00FF00, 0xFF0000C8, 0xFF010000, 0xFF000100}});
  cases.push_back({"palette", png(3, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2}),
                   {0, 0xFFC86432, 0xFF090909}});
  cases.back().png.palette = {{0, 0, 0}, {200, 100, 50}, {9, 9, 9}};
  // 4-bit indices 1, 2, 0; entry 1 transparent, black opaque.
  cases.push_back({"palette4trns", png(3, PNG_COLOR_TYPE_PALETTE, 4, {0x12, 0x00}),
                   {0, 0xFFC86432, kBlack}});
  cases.back().png.palette = {{0, 0, 0}, {1, 2, 3}, {200, 100, 50}};
  cases.back().png.trnsAlpha = {255, 0, 255};
  cases.push_back({"grey1", png(3, PNG_COLOR_TYPE_GRAY, 1, {0xA0}),  // 1 0 1
                   {kWhite, 0, kWhite}});
  cases.push_back({"grey16", png(2, PNG_COLOR_TYPE_GRAY, 16, {0, 0, 0x80, 0x80}),
                   {0, 0xFF808080, 0}});
  cases.push_back({"greyalpha", png(2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0, 255, 77, 100}),
                   {kBlack, 0, 0}});
  cases.push_back({"rgba16", png(1, PNG_COLOR_TYPE_RGB_ALPHA, 16,
                                 {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x80, 0x00}),
                   {0xFF12569A, 0, 0}});
  cases.push_back({"rgbtrns", png(2, PNG_COLOR_TYPE_RGB, 8, {0, 0, 0, 5, 6, 7}),
                   {kBlack, 0, 0}});
  cases.back().png.trnsColor = true;
  cases.back().png.trnsValue.red = 5;
  cases.back().png.trnsValue.green = 6;
  cases.back().png.trnsValue.blue = 7;
  for (auto& c : cases) {
    const std::string file = std::string(c.name) + ".png";
    ASSERT_TRUE(platform_test::WriteRawPng(dir_ / file, c.png)) << c.name;
    const int img = p_.LoadWholeImage(file, platform::kSmooth);
    ASSERT_GT(img, 0) << c.name;
    for (int x = 0; x < 5; ++x) p_.canvas().SetPixel(x, 0, kBlue);
    p_.DrawImageFrame(img, 0, 0, 0);
    for (int x = 0; x < c.png.width; ++x) {
      const uint32_t want = c.want[x] ? c.want[x] : kBlue;
      EXPECT_EQ(At(x, 0), want) << c.name << " pixel " << x;
    }
  }
}
// clang-format on

TEST_F(PlatformDraw, MissingOrBrokenFilesGiveNoImageAndBadHandlesDrawNothing) {
  EXPECT_EQ(p_.LoadWholeImage(".\\grafix\\none.png", platform::kSmooth), 0);
  {
    std::FILE* f = std::fopen((dir_ / "bad.png").c_str(), "wb");
    std::fputs("\x89PNG\r\n\x1a\nnot really", f);
    std::fclose(f);
  }
  EXPECT_EQ(p_.LoadWholeImage("bad.png", platform::kSharp), 0);
  EXPECT_EQ(p_.LoadGridImage("bad.png", 2, 2, 0, 4, platform::kSharp), 0);

  const int img = Picture("w.png", 2, 2, std::vector<uint32_t>(4, kWhite),
                          platform::kSharp);
  for (int bad : {0, -1, img + 1, 1 << 30}) {
    p_.DrawImageFrame(bad, 0, 0, 0);
    p_.DrawImageFrameStretched(bad, 0, 0, 8, 8, 0);
  }
  for (int frame : {-1, 1, 1 << 30}) p_.DrawImageFrame(img, 0, 0, frame);
  EXPECT_TRUE(Lit().empty());
  p_.FreeImage(img);
  p_.FreeImage(img);  // twice is harmless
  p_.DrawImageFrame(img, 0, 0, 0);
  EXPECT_TRUE(Lit().empty());
  EXPECT_EQ(p_.ImageOf(img), nullptr);
}

// Cells row by row from the top left; frames first..first+count-1, and no
// frame past the cells the picture holds.
TEST_F(PlatformDraw, GridFramesAreCellsRowByRowFromFirst) {
  // 3 x 2 cells of 2x2 (a stray column 6 is no cell), cell k coloured k+1.
  std::vector<uint32_t> px(7 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x)
      px[y * 7 + x] = x == 6 ? kWhite : 0xFF000000u | (1 + x / 2 + 3 * (y / 2));
  const int img = Picture("grid.png", 7, 4, px, platform::kSharp, 2, 2, 1, 9);
  ASSERT_GT(img, 0);
  ASSERT_EQ(p_.ImageOf(img)->frames.size(), 5u);  // cells 1..5
  for (int f = 0; f < 5; ++f) {
    p_.DrawImageFrame(img, 4 * f, 0, f);
    EXPECT_EQ(At(4 * f, 0), 0xFF000000u | (f + 2)) << f;
    EXPECT_EQ(At(4 * f + 1, 1), 0xFF000000u | (f + 2)) << f;
    EXPECT_EQ(At(4 * f + 2, 0), kBlack) << f;
  }
  p_.DrawImageFrame(img, 40, 0, 5);  // would be cell 6: not in the picture
  EXPECT_EQ(At(40, 0), kBlack);
}

// Turning is clockwise about the top-left corner at (x, y).
TEST_F(PlatformDraw, TurnsPivotOnTheTopLeftCornerAtEachQuarter) {
  // 3x2 picture, every pixel different.
  std::vector<uint32_t> px(6);
  for (int k = 0; k < 6; ++k) px[k] = 0xFF100000u + k;
  const int img = Picture("t.png", 3, 2, px, platform::kSmooth);
  auto src = [&](int i, int j) { return px[j * 3 + i]; };
  struct Case {
    int degrees;
    std::pair<int, int> (*to)(int i, int j);  // offset from the pivot
  };
  // clang-format off
  const Case cases[] = {
      {0, [](int i, int j) { return std::pair{i, j}; }},
      {90, [](int i, int j) { return std::pair{-1 - j, i}; }},
      {180, [](int i, int j) { return std::pair{-1 - i, -1 - j}; }},
      {270, [](int i, int j) { return std::pair{j, -1 - i}; }},
      {-90, [](int i, int j) { return std::pair{j, -1 - i}; }},
      {450, [](int i, int j) { return std::pair{-1 - j, i}; }},
  };
  // clang-format on
  for (const auto& c : cases) {
    p_.ClearFrame();
    p_.SetDrawRotation(c.degrees);
    p_.DrawImageFrame(img, 20, 20, 0);
    p_.SetDrawRotation(0);
    EXPECT_EQ(Lit().size(), 6u) << c.degrees;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) {
        const auto [dx, dy] = c.to(i, j);
        EXPECT_EQ(At(20 + dx, 20 + dy), src(i, j))
            << c.degrees << " pixel " << i << "," << j;
      }
  }
}

TEST_F(PlatformDraw, TurnedAndStretchedFillsTheTurnedBox) {
  // 2x2 sharp picture stretched to 4x2, turned 90: box x 18..19, y 20..23.
  const int img =
      Picture("s.png", 2, 2, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004},
              platform::kSharp);
  p_.SetDrawRotation(90);
  p_.DrawImageFrameStretched(img, 20, 20, 4, 2, 0);
  p_.SetDrawRotation(0);
  EXPECT_EQ(Lit().size(), 8u);
  // Top row of the picture (j = 0) becomes the right column x = 19.
  EXPECT_EQ(At(19, 20), 0xFF000001u);
  EXPECT_EQ(At(19, 21), 0xFF000001u);
  EXPECT_EQ(At(19, 22), 0xFF000002u);
  EXPECT_EQ(At(18, 23), 0xFF000004u);
}

TEST_F(PlatformDraw, SharpStretchSamplesNearestSmoothFiltersInsideTheCell) {
  // Two 2x1 cells: red|blue, then green|green. Stretched to 4x1.
  const std::vector<uint32_t> px = {0xFFFF0000, 0xFF0000FF, 0xFF00FF00,
                                    0xFF00FF00};
  const int sharp = Picture("n.png", 4, 1, px, platform::kSharp, 2, 1, 0, 2);
  const int smooth = Picture("b.png", 4, 1, px, platform::kSmooth, 2, 1, 0, 2);
  p_.DrawImageFrameStretched(sharp, 0, 0, 4, 1, 0);
  p_.DrawImageFrameStretched(smooth, 0, 1, 4, 1, 0);
  const uint32_t nearest[] = {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF};
  const uint32_t bilinear[] = {0xFFFF0000, 0xFFBF0040, 0xFF4000BF, 0xFF0000FF};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(At(x, 0), nearest[x]) << x;
    EXPECT_EQ(At(x, 1), bilinear[x]) << x;  // no green from the next cell
  }
  // At its own size a smooth picture is copied exactly.
  p_.DrawImageFrame(smooth, 10, 0, 0);
  EXPECT_EQ(At(10, 0), 0xFFFF0000u);
  EXPECT_EQ(At(11, 0), 0xFF0000FFu);
}

TEST_F(PlatformDraw, SmoothStretchKeepsMaskedEdgesTheirColour) {
  // white | transparent, stretched 2 -> 4: alpha 255, 191, 64, 0.
  const int img =
      Picture("m.png", 2, 1, {0xFFFFFFFF, 0x00000000}, platform::kSmooth);
  for (int x = 0; x < 4; ++x) p_.canvas().SetPixel(x, 0, 0xFF0000FF);
  p_.DrawImageFrameStretched(img, 0, 0, 4, 1, 0);
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_EQ(At(1, 0), kWhite);  // not darkened by the masked neighbour
  EXPECT_EQ(At(2, 0), 0xFF0000FFu);
  EXPECT_EQ(At(3, 0), 0xFF0000FFu);
}

TEST_F(PlatformDraw, DrawsClipToTheCanvas) {
  std::vector<uint32_t> px(16 * 16, kWhite);
  const int img = Picture("c.png", 16, 16, px, platform::kSharp);
  for (int rot : {0, 90, 180, 270}) {
    p_.ClearFrame();
    p_.SetDrawRotation(rot);
    p_.DrawImageFrame(img, -8, -8, 0);
    p_.DrawImageFrameStretched(img, 60, 40, 100000, 100000, 0);
    p_.DrawImageFrameStretched(img, -2000000000, 2000000000, 2000000000,
                               2000000000, 0);
    p_.SetDrawRotation(0);
  }
  p_.SetDrawRotation(0);
  p_.ClearFrame();
  p_.DrawImageFrame(img, -8, -8, 0);
  EXPECT_EQ(Lit().size(), 64u);
  EXPECT_EQ(At(7, 7), kWhite);
  EXPECT_EQ(At(8, 8), kBlack);
}

// The run and span shortcuts against the plain rule: each canvas pixel
// takes the cell pixel nearest its centre, turned back about the pivot.
TEST_F(PlatformDraw, SharpDrawsMatchThePerPixelRule) {
  uint32_t seed = 7;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  // 3 x 2 cells of 9x7 with holes, ragged edges and half-alpha pixels.
  const int cw = 9, ch = 7, iw = 3 * cw + 2, ih = 2 * ch;
  std::vector<uint32_t> px(iw * ih);
  for (auto& v : px) {
    const uint32_t alpha[] = {0x00, 0x7F, 0x80, 0xFF, 0xFF, 0xFF};
    v = alpha[next(6)] << 24 | (next(0xFFFFFF) + 1);
  }
  // Cell 0 solid, cell 1 solid inside a transparent rim.
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < 2 * cw; ++x) {
      const bool rim =
          x >= cw && (x == cw || x == 2 * cw - 1 || y == 0 || y == ch - 1);
      px[y * iw + x] = (px[y * iw + x] & 0xFFFFFF) | (rim ? 0u : 0xFF000000u);
    }
  const int img = Picture("r.png", iw, ih, px, platform::kSharp, cw, ch, 0, 6);
  p_.canvas().Resize(40, 30);
  for (int trial = 0; trial < 400; ++trial) {
    const int frame = static_cast<int>(next(6));
    const int w = 1 + static_cast<int>(next(24)),
              h = 1 + static_cast<int>(next(24));
    const bool own = next(3) == 0;
    const int dw = own ? cw : w, dh = own ? ch : h;
    const int x = static_cast<int>(next(60)) - 10,
              y = static_cast<int>(next(50)) - 10;
    const int rot = 90 * static_cast<int>(next(4));
    for (int k = 0; k < 40 * 30; ++k)
      p_.canvas().SetPixel(k % 40, k / 40, 0xFF000000u | k);
    p_.SetDrawRotation(rot);
    if (own)
      p_.DrawImageFrame(img, x, y, frame);
    else
      p_.DrawImageFrameStretched(img, x, y, w, h, frame);
    p_.SetDrawRotation(0);
    const int cx = (frame % 3) * cw, cy = (frame / 3) * ch;
    for (int Y = 0; Y < 30; ++Y)
      for (int X = 0; X < 40; ++X) {
        int i, j;
        // clang-format off
        switch (rot) {
          case 0: i = X - x; j = Y - y; break;
          case 90: i = Y - y; j = x - 1 - X; break;
          case 180: i = x - 1 - X; j = y - 1 - Y; break;
          default: i = y - 1 - Y; j = X - x; break;
        }
        // clang-format on
        uint32_t want = 0xFF000000u | (Y * 40 + X);
        if (i >= 0 && i < dw && j >= 0 && j < dh) {
          const uint32_t s = px[(cy + (2 * j + 1) * ch / (2 * dh)) * iw + cx +
                                (2 * i + 1) * cw / (2 * dw)];
          if ((s >> 24) >= 128) want = s | 0xFF000000u;
        }
        ASSERT_EQ(At(X, Y), want)
            << "trial " << trial << " at " << X << "," << Y << " rot " << rot
            << " size " << dw << "x" << dh << " pos " << x << "," << y;
      }
  }
}

// clang-format off
TEST_F(PlatformDraw, GlyphsStandEightPixelsApartAndOtherCharactersAreLeftOut) {
  auto expectGlyph = [&](char ch, int x, int y) {
    const uint8_t* rows = platform::GlyphRows(ch);
    ASSERT_NE(rows, nullptr);
    for (int r = 0; r < 16; ++r)
      for (int b = 0; b < 8; ++b)
        EXPECT_EQ(At(x + b, y + r), (rows[r] & (0x80 >> b)) ? kWhite : kBlack)
            << ch << " row " << r << " bit " << b;
  };
  p_.DrawTextAt("Ag", 3, 5);
  expectGlyph('A', 3, 5);
  expectGlyph('g', 11, 5);
  const auto plain = Lit();

  p_.ClearFrame();
  p_.DrawTextAt("\x01" "A\t\xC3\xA9g\n", 3, 5);
  EXPECT_EQ(Lit(), plain);
  EXPECT_EQ(platform::GlyphRows(31), nullptr);
  EXPECT_EQ(platform::GlyphRows(128), nullptr);
  EXPECT_NE(platform::GlyphRows(127), nullptr);

  // Text running off any edge is clipped.
  p_.ClearFrame();
  p_.DrawTextAt("WWWWWWWWWWWW", -20, -8);
  p_.DrawTextAt("WWWWWWWWWWWW", 50, 40);
  for (const auto& [x, y] : Lit()) {
    EXPECT_TRUE((x < 76 && y < 8) || (x >= 50 && y >= 40)) << x << "," << y;
  }
}
// clang-format on

TEST_F(PlatformDraw, LinesIncludeBothEndsAndClipWithoutBending) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{5, 5, 5, 5},   {2, 3, 12, 3},  {7, 1, 7, 30},
                        {1, 1, 20, 20}, {30, 2, 3, 13}, {10, 40, 14, 2}};
  for (const auto& c : cases) {
    p_.ClearFrame();
    p_.DrawLineSegment(c.x1, c.y1, c.x2, c.y2);
    const auto lit = Lit();
    const size_t steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(lit.size(), steps + 1) << c.x1 << "," << c.y1;
    EXPECT_EQ(At(c.x1, c.y1), kWhite);
    EXPECT_EQ(At(c.x2, c.y2), kWhite);
  }
  // A line leaving the canvas keeps the pixels it has on the canvas.
  HeadlessPlatform big(dir_.path());
  big.canvas().Resize(400, 400);
  big.DrawLineSegment(100 - 150, 100 - 37, 100 + 90, 100 + 41);
  p_.canvas().Resize(100, 100);
  p_.DrawLineSegment(-150, -37, 90, 41);
  int count = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      EXPECT_EQ(p_.canvas().Pixel(x, y), big.canvas().Pixel(x + 100, y + 100))
          << x << "," << y;
      count += p_.canvas().Pixel(x, y) == kWhite;
    }
  EXPECT_GT(count, 50);
  p_.DrawLineSegment(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(At(50, 50), kWhite);
}

// Without pixels a frame is played as ever but for the canvas: no draw
// of any kind touches it, every text is logged where it was drawn, the
// frame is counted and hooked, and the last frame drawn stays the last
// frame, the canvas not being copied. Pixels on again draw as before.
TEST_F(PlatformDraw, FramesWithoutPixelsLeaveTheCanvasButLogAndCountAsEver) {
  const int img = Picture("w.png", 2, 2, std::vector<uint32_t>(4, kWhite),
                          platform::kSharp);
  ASSERT_GT(img, 0);
  std::vector<int> hooked;
  p_.SetFrameHook([&](HeadlessPlatform&, int n) { hooked.push_back(n); });
  p_.ClearFrame();
  p_.DrawTextAt("A", 0, 0);
  p_.PresentFrame();
  const auto drawn = Lit();
  ASSERT_FALSE(drawn.empty());

  p_.SetPixelsDrawn(false);
  p_.ClearFrame();
  p_.DrawImageFrame(img, 30, 30, 0);
  p_.DrawImageFrameStretched(img, 40, 10, 9, 7, 0);
  p_.SetDrawRotation(90);
  p_.DrawImageFrame(img, 50, 40, 0);
  p_.SetDrawRotation(0);
  p_.DrawLineSegment(0, 47, 63, 0);
  p_.DrawTextAt("B", 20, 20);
  EXPECT_EQ(Lit(), drawn);
  p_.canvas().SetPixel(63, 47, kWhite);  // not a draw: no frame shows it
  p_.PresentFrame();
  EXPECT_EQ(p_.PlacedTextsLastFrame(),
            (std::vector<platform::PlacedText>{{"B", 20, 20}}));
  EXPECT_EQ(Lit(p_.LastFrame()), drawn);
  EXPECT_EQ(p_.FramesPresented(), 2);
  EXPECT_EQ(hooked, (std::vector<int>{1, 2}));

  p_.SetPixelsDrawn(true);
  p_.ClearFrame();
  p_.DrawImageFrame(img, 30, 30, 0);
  p_.PresentFrame();
  const std::vector<std::pair<int, int>> square = {
      {30, 30}, {31, 30}, {30, 31}, {31, 31}};
  EXPECT_EQ(Lit(), square);
  EXPECT_EQ(Lit(p_.LastFrame()), square);
}

}  // namespace
