// Kept stretched and turned frames: the same pixels as the plain rule,
// wherever the box is clipped, and gone with their image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform_test_util.h"

namespace {

using platform::HeadlessPlatform;
using platform_test::TempDir;

constexpr int kW = 40, kH = 30;  // canvas

struct Picture {
  int iw = 0, ih = 0, cw = 0, ch = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const {
    return px[static_cast<size_t>(y) * iw + x];
  }
};

// What canvas pixel (X, Y) becomes when cell (cx, cy) is drawn at (x, y),
// w x h, turned by rot: the plain rule, pixel by pixel.
uint32_t Expected(const Picture& pic, bool smooth, int cx, int cy, int x, int y,
                  int w, int h, int rot, int X, int Y, uint32_t under) {
  int i, j;
  // clang-format off
  switch (rot) {
    case 0: i = X - x; j = Y - y; break;
    case 90: i = Y - y; j = x - 1 - X; break;
    case 180: i = x - 1 - X; j = y - 1 - Y; break;
    default: i = y - 1 - Y; j = X - x; break;
  }
  // clang-format on
  if (i < 0 || i >= w || j < 0 || j >= h) return under;
  const int cw = pic.cw, ch = pic.ch;
  if (!smooth || (w == cw && h == ch)) {
    const uint32_t s = pic.At(cx + (2 * i + 1) * cw / (2 * w),
                              cy + (2 * j + 1) * ch / (2 * h));
    return (s >> 24) >= 128 ? (s | 0xFF000000u) : under;
  }
  // Bilinear in 16.16 about the pixel centre, clamped to the cell, colour
  // weighted by alpha.
  auto coord = [](int k, int size, int n) {
    int64_t v = ((2 * k + 1) * int64_t{size} << 16) / (2 * n) - 32768;
    return std::clamp<int64_t>(v, 0, int64_t{size - 1} << 16);
  };
  const int64_t fx = coord(i, cw, w), fy = coord(j, ch, h);
  const int sx0 = static_cast<int>(fx >> 16), sy0 = static_cast<int>(fy >> 16);
  const int sx[2] = {sx0, std::min(sx0 + 1, cw - 1)};
  const int sy[2] = {sy0, std::min(sy0 + 1, ch - 1)};
  const uint64_t wx = (fx >> 8) & 255, wy = (fy >> 8) & 255;
  const uint64_t wxs[2] = {256 - wx, wx}, wys[2] = {256 - wy, wy};
  uint64_t a = 0, r = 0, g = 0, b = 0;
  for (int v = 0; v < 2; ++v)
    for (int u = 0; u < 2; ++u) {
      const uint32_t p = pic.At(cx + sx[u], cy + sy[v]);
      const uint64_t pa = (p >> 24) * wxs[u] * wys[v];
      a += pa;
      r += pa * ((p >> 16) & 255);
      g += pa * ((p >> 8) & 255);
      b += pa * (p & 255);
    }
  if (a < (128u << 16)) return under;
  return 0xFF000000u | static_cast<uint32_t>((r + a / 2) / a) << 16 |
         static_cast<uint32_t>((g + a / 2) / a) << 8 |
         static_cast<uint32_t>((b + a / 2) / a);
}

class PlatformCache : public ::testing::Test {
 protected:
  PlatformCache() : p_(dir_.path()) { p_.canvas().Resize(kW, kH); }

  int Load(const char* name, const Picture& pic, int flags, int count) {
    EXPECT_TRUE(platform::WritePngFile(dir_ / name, pic.iw, pic.ih, pic.px));
    return p_.LoadGridImage(name, pic.cw, pic.ch, 0, count, flags);
  }
  // A background where every pixel differs, so a stray or missing pixel shows.
  void Fill() {
    for (int k = 0; k < kW * kH; ++k)
      p_.canvas().SetPixel(k % kW, k / kW,
                           0xFF000000u | (k * 2654435761u >> 8));
  }
  // Draws and compares the whole canvas with the rule.
  void DrawAndCheck(int img, const Picture& pic, bool smooth, int frame, int x,
                    int y, int w, int h, int rot) {
    Fill();
    const platform::Canvas before = p_.canvas();
    p_.SetDrawRotation(rot);
    if (w == pic.cw && h == pic.ch && (x & 1))
      p_.DrawImageFrame(img, x, y, frame);
    else
      p_.DrawImageFrameStretched(img, x, y, w, h, frame);
    p_.SetDrawRotation(0);
    const int perRow = pic.iw / pic.cw;
    const int cx = (frame % perRow) * pic.cw, cy = (frame / perRow) * pic.ch;
    for (int Y = 0; Y < kH; ++Y)
      for (int X = 0; X < kW; ++X)
        ASSERT_EQ(p_.canvas().Pixel(X, Y),
                  Expected(pic, smooth, cx, cy, x, y, w, h, rot, X, Y,
                           before.Pixel(X, Y)))
            << (smooth ? "smooth" : "sharp") << " frame " << frame << " at "
            << X << "," << Y << " rot " << rot << " size " << w << "x" << h
            << " pos " << x << "," << y;
  }

  TempDir dir_;
  HeadlessPlatform p_;
};

// 3 x 2 cells of 9x7: holes, ragged edges, half alpha, a solid cell.
Picture RaggedCells() {
  Picture pic;
  pic.cw = 9;
  pic.ch = 7;
  pic.iw = 3 * pic.cw;
  pic.ih = 2 * pic.ch;
  uint32_t seed = 11;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  const uint32_t alpha[] = {0x00, 0x7F, 0x80, 0xC0, 0xFF, 0xFF};
  pic.px.resize(static_cast<size_t>(pic.iw) * pic.ih);
  for (auto& v : pic.px) v = alpha[next(6)] << 24 | (next(0xFFFFFF) + 1);
  for (int y = 0; y < pic.ch; ++y)
    for (int x = 0; x < pic.cw; ++x) pic.px[y * pic.iw + x] |= 0xFF000000u;
  return pic;
}

// The same few sizes come back again and again at new places, as on the
// board, so most draws come from a kept form, clipped anew at every edge.
TEST_F(PlatformCache, KeptFormsDrawWhatThePlainRuleDraws) {
  const Picture pic = RaggedCells();
  const int sharp = Load("sharp.png", pic, platform::kSharp, 6);
  const int smooth = Load("smooth.png", pic, platform::kSmooth, 6);
  ASSERT_GT(sharp, 0);
  ASSERT_GT(smooth, 0);
  const int sizes[][2] = {{9, 7}, {25, 21}, {25, 7}, {5, 4}, {1, 1}, {13, 30}};
  uint32_t seed = 5;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % n);
  };
  for (int trial = 0; trial < 600; ++trial) {
    const bool isSmooth = trial % 2 == 1;
    const int frame = next(6);
    const auto& s = sizes[next(6)];
    const int x = next(80) - 20, y = next(70) - 20;
    DrawAndCheck(isSmooth ? smooth : sharp, pic, isSmooth, frame, x, y, s[0],
                 s[1], 90 * next(4));
    if (HasFatalFailure()) return;
  }
}

// Frames too big to keep are drawn as they are from the picture's own runs,
// straight copies when every drawn pixel is opaque, else with the alpha
// made opaque; both by the rule at every clip.
TEST_F(PlatformCache, BigFramesAsTheyAreDrawWhatThePlainRuleDraws) {
  for (const bool halfAlpha : {false, true}) {
    SCOPED_TRACE(halfAlpha ? "half alpha" : "opaque");
    Picture pic;
    pic.iw = pic.cw = 90;
    pic.ih = pic.ch = 60;
    for (int y = 0; y < pic.ih; ++y)
      for (int x = 0; x < pic.iw; ++x) {
        const int k = (x * 7 + y * 13) % 11;
        const uint32_t alpha = k < 3                  ? 0
                               : (halfAlpha && k < 6) ? 0x80 + k
                                                      : 0xFF;
        pic.px.push_back(alpha << 24 | static_cast<uint32_t>(x * 1000 + y + 1));
      }
    const int img =
        Load(halfAlpha ? "half.png" : "opaque.png", pic, platform::kSharp, 1);
    ASSERT_GT(img, 0);
    for (const auto& at : {std::pair{0, 0}, std::pair{-50, -40},
                           std::pair{17, 9}, std::pair{-3, 25}}) {
      DrawAndCheck(img, pic, false, 0, at.first, at.second, 90, 60, 0);
      if (HasFatalFailure()) return;
    }
  }
}

// Many sizes of a big picture overrun what an image may keep: memory stays
// bounded and the draws stay right after forms were dropped.
TEST_F(PlatformCache, FormsStayWithinABudgetAndDrawRightAfterDropping) {
  Picture pic;
  pic.iw = pic.cw = 24;
  pic.ih = pic.ch = 20;
  for (int y = 0; y < pic.ih; ++y)
    for (int x = 0; x < pic.iw; ++x)
      pic.px.push_back((x + y) % 5 ? 0xFF000000u | (x * 9000 + y * 77) : 0u);
  const int img = Load("big.png", pic, platform::kSmooth, 1);
  ASSERT_GT(img, 0);
  // 64 forms of about 50,000 pixels: 12 MiB if all were kept.
  for (int k = 0; k < 64; ++k) {
    p_.SetDrawRotation(90 * (k % 4));
    p_.DrawImageFrameStretched(img, 20, 15, 200 + k, 250 - k, 0);
  }
  p_.SetDrawRotation(0);
  EXPECT_LE(p_.ImageOf(img)->formPixels * 4, size_t{4} << 20);
  DrawAndCheck(img, pic, true, 0, -150, -200, 200, 250, 0);
  DrawAndCheck(img, pic, true, 0, 39, -10, 211, 239, 270);
  DrawAndCheck(img, pic, true, 0, 10, 5, 31, 17, 180);
}

TEST_F(PlatformCache, AFreedImageTakesItsFormsWithIt) {
  Picture red;
  red.iw = red.cw = 4;
  red.ih = red.ch = 3;
  red.px.assign(12, 0xFFFF0000u);
  Picture green = red;
  green.px.assign(12, 0xFF00FF00u);
  const int first = Load("pic.png", red, platform::kSharp, 1);
  p_.SetDrawRotation(90);
  p_.DrawImageFrameStretched(first, 20, 10, 8, 6, 0);
  p_.DrawImageFrame(first, 30, 10, 0);
  EXPECT_EQ(p_.canvas().Pixel(15, 10), 0xFFFF0000u);

  p_.FreeImage(first);
  p_.ClearFrame();
  p_.DrawImageFrameStretched(first, 20, 10, 8, 6, 0);
  p_.DrawImageFrame(first, 30, 10, 0);
  EXPECT_EQ(p_.canvas().Pixel(15, 10), 0xFF000000u);
  EXPECT_EQ(p_.canvas().Pixel(28, 10), 0xFF000000u);

  // The same file with a new picture, loaded again, draws the new one.
  const int second = Load("pic.png", green, platform::kSharp, 1);
  ASSERT_GT(second, 0);
  p_.DrawImageFrameStretched(second, 20, 10, 8, 6, 0);
  p_.DrawImageFrame(second, 30, 10, 0);
  p_.SetDrawRotation(0);
  EXPECT_EQ(p_.canvas().Pixel(15, 10), 0xFF00FF00u);
  EXPECT_EQ(p_.canvas().Pixel(28, 10), 0xFF00FF00u);
  p_.DrawImageFrameStretched(first, 0, 0, 8, 6, 0);
  EXPECT_EQ(p_.canvas().Pixel(0, 0), 0xFF000000u);
}

}  // namespace
