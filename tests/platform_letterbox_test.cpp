// The full-screen frame: where it sits, how the pointer maps to and from
// it (SDL's logical-size figures, read off SDL 2.26 itself), and the
// software scale that only redraws what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "platform/letterbox.h"

namespace {

using platform::FitFrame;
using platform::FrameScaler;
using platform::Letterbox;

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

TEST(Letterbox, FitsAsTheRendererLogicalSizeDid) {
  struct Case {
    int screenW, screenH;
    Letterbox box;
  };
  // clang-format off
  const Case cases[] = {
      {1280, 1024, {0,   32, 1280, 960,  1.25f}},      // bars above and below
      {1920, 1080, {240, 0,  1440, 1080, 1.40625f}},   // bars at the sides
      {1600, 900,  {200, 0,  1200, 900,  1.171875f}},
      {1366, 768,  {171, 0,  1024, 768,  1.0f}},
      {1024, 768,  {0,   0,  1024, 768,  1.0f}},
      {800,  600,  {0,   0,  800,  600,  0.78125f}},   // shrunk
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH);
    const Letterbox box = FitFrame(1024, 768, c.screenW, c.screenH);
    EXPECT_EQ(box.x, c.box.x);
    EXPECT_EQ(box.y, c.box.y);
    EXPECT_EQ(box.w, c.box.w);
    EXPECT_EQ(box.h, c.box.h);
    EXPECT_EQ(box.scale, c.box.scale);
  }
}

// A spare pixel that does not split in two goes to the right (lower) bar,
// and a size that does not scale evenly is floored: SDL 2.26's logical
// size, read back from where its software renderer drew the frame.
TEST(Letterbox, OddBarsAreRoundedAsTheRendererDid) {
  struct Case {
    int screenW, screenH;
    int x, y, w, h;
  };
  // clang-format off
  const Case cases[] = {
      {1025, 768,  0,   0,  1024, 768},
      {1367, 768,  171, 0,  1024, 768},
      {1919, 1080, 239, 0,  1440, 1080},
      {1921, 1080, 240, 0,  1440, 1080},
      {1920, 1081, 239, 0,  1441, 1081},
      {1920, 1079, 241, 0,  1438, 1079},
      {1280, 1023, 0,   31, 1280, 960},
      {1280, 1025, 0,   32, 1280, 960},
      {1281, 1024, 0,   32, 1281, 960},
      {1279, 1024, 0,   32, 1279, 959},
      {1023, 768,  0,   0,  1023, 767},   // shrunk
      {1024, 601,  111, 0,  801,  601},
      {801,  600,  0,   0,  800,  600},
      {800,  601,  0,   0,  800,  600},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH);
    const Letterbox box = FitFrame(1024, 768, c.screenW, c.screenH);
    EXPECT_EQ(box.x, c.x);
    EXPECT_EQ(box.y, c.y);
    EXPECT_EQ(box.w, c.w);
    EXPECT_EQ(box.h, c.h);
  }
}

TEST(Letterbox, PointerOverTheBarsStaysOnTheFramesEdge) {
  struct Case {
    int screenW, screenH, x, y, frameX, frameY;
  };
  // clang-format off
  const Case cases[] = {
      {1920, 1080, 1700, 500,  1023, 355},  // right bar
      {1920, 1080, 1919, 1079, 1023, 767},  // its far corner
      {1920, 1080, 10,   500,  0,    355},  // left bar
      {1920, 1080, 5000, -40,  1023, 0},    // past the screen
      {1280, 1024, 640,  1000, 512,  767},  // lower bar
      {1280, 1024, 640,  3,    512,  0},    // upper bar
      {1280, 1024, 0,    0,    0,    0},
      {1024, 768,  1024, 768,  1023, 767},  // a window: one past the edge
      {1024, 768,  -1,   -1,   0,    0},
      {1024, 768,  1023, 0,    1023, 0},    // on the frame: unchanged
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH << " ("
                                    << c.x << "," << c.y << ")");
    const Letterbox box = FitFrame(1024, 768, c.screenW, c.screenH);
    const platform::PixelPoint at = platform::ClampToFrame(
        platform::ScreenToFrame(box, c.x, c.y), 1024, 768);
    EXPECT_EQ(at.x, c.frameX);
    EXPECT_EQ(at.y, c.frameY);
  }
}

TEST(Letterbox, PointerMapsBothWaysAsSdlDid) {
  struct Case {
    int screenW, screenH;
    bool toFrame;  // else frame to screen
    int fromX, fromY, toX, toY;
  };
  // clang-format off
  const Case cases[] = {
      // Screen to frame: truncated towards zero, so the last bar row above
      // the frame still reads row 0; past the bars it lies outside.
      {1280, 1024, true,  0,    0,    0,    -25},
      {1280, 1024, true,  2,    31,   1,    0},
      {1280, 1024, true,  1279, 32,   1023, 0},
      {1280, 1024, true,  1280, 34,   1024, 1},
      {1280, 1024, true,  240,  991,  192,  767},
      {1280, 1024, true,  241,  992,  192,  768},
      {1920, 1080, true,  0,    0,    -170, 0},
      {1920, 1080, true,  239,  2,    0,    1},
      {1920, 1080, true,  242,  1079, 1,    767},
      {1920, 1080, true,  1679, 991,  1023, 704},
      {1920, 1080, true,  1680, 1080, 1024, 768},
      // Frame to screen, where SetPointerPosition puts the pointer.
      {1280, 1024, false, 0,    0,    0,    32},
      {1280, 1024, false, 4,    1,    5,    33},
      {1280, 1024, false, 1023, 767,  1278, 990},
      {1920, 1080, false, 0,    0,    240,  0},
      {1920, 1080, false, 3,    4,    244,  5},
      {1920, 1080, false, 1023, 767,  1678, 1078},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH << " ("
                                    << c.fromX << "," << c.fromY << ")");
    const Letterbox box = FitFrame(1024, 768, c.screenW, c.screenH);
    const platform::PixelPoint to =
        c.toFrame ? platform::ScreenToFrame(box, c.fromX, c.fromY)
                  : platform::FrameToScreen(box, c.fromX, c.fromY);
    EXPECT_EQ(to.x, c.toX);
    EXPECT_EQ(to.y, c.toY);
  }
}

class Scaler : public testing::Test {
 protected:
  static constexpr int kW = 1024, kH = 768;

  Scaler() : frame_(static_cast<size_t>(kStride) * kH) {
    std::mt19937 rng(7);
    for (uint32_t& px : frame_) px = 0xFF000000u | (rng() & 0xFFFFFFu);
  }

  uint32_t* Row(int y) {
    return frame_.data() + static_cast<size_t>(y) * kStride;
  }

  // The screen a fresh scaler makes of the frame as it is now.
  std::vector<uint32_t> Fresh(int w, int h) {
    FrameScaler s;
    s.Fit(kW, kH, w, h);
    std::vector<uint32_t> screen(static_cast<size_t>(w) * h, 0x12345678u);
    s.Scale(frame_.data(), kStride, screen.data(), w);
    return screen;
  }

  static constexpr int kStride = kW + 16;  // rows wider than the frame
  std::vector<uint32_t> frame_;
};

TEST_F(Scaler, FirstFrameFillsTheBoxAndBlackensTheBars) {
  for (uint32_t& px : frame_) px = 0xFF3366CCu;
  for (auto [w, h] : {std::pair{1280, 1024}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    FrameScaler s;
    s.Fit(kW, kH, w, h);
    std::vector<uint32_t> screen(static_cast<size_t>(w) * h, 0x12345678u);
    const auto bands = s.Scale(frame_.data(), kStride, screen.data(), w);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].y, 0);
    EXPECT_EQ(bands[0].count, h);
    const Letterbox& box = s.box();
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool in =
            x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
        wrong += screen[static_cast<size_t>(y) * w + x] !=
                 (in ? 0xFF3366CCu : kBlack);
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(Scaler, SameSizeIsCopiedUnblurred) {
  const std::vector<uint32_t> screen = Fresh(1366, 768);
  int wrong = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      wrong += screen[static_cast<size_t>(y) * 1366 + 171 + x] != Row(y)[x];
  EXPECT_EQ(wrong, 0);
}

// A screen pixel takes each frame pixel by the share of its area that the
// frame pixel covers: sharp, with only the edges blended.
TEST_F(Scaler, EachScreenPixelTakesTheShareItCovers) {
  for (auto [w, h] : {std::pair{1280, 1024}, std::pair{1920, 1080}}) {
    const Letterbox box = FitFrame(kW, kH, w, h);
    const double step = static_cast<double>(box.w) / kW;
    for (int column : {0, 1, 2, 3, 500, 1023}) {
      SCOPED_TRACE(testing::Message() << w << "x" << h << " column " << column);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) Row(y)[x] = x == column ? kWhite : kBlack;
      const std::vector<uint32_t> screen = Fresh(w, h);
      const uint32_t* mid = screen.data() + static_cast<size_t>(h / 2) * w;
      for (int x = 0; x < box.w; ++x) {
        const double covered =
            std::max(0.0, std::min(x + 1.0, (column + 1) * step) -
                              std::max(x + 0.0, column * step));
        EXPECT_NEAR((mid[box.x + x] & 0xFF) / 255.0, covered, 2 / 255.0)
            << "screen column " << box.x + x;
      }
    }
  }
}

// A box filter along one axis: screen pixel i covers the frame's
// [i * frame / screen, (i + 1) * frame / screen), and takes each frame
// pixel by the share of that it overlaps.
struct AreaTaps {
  int first;
  std::vector<double> weights;
};
std::vector<AreaTaps> AreaFilter(int screen, int frame) {
  std::vector<AreaTaps> taps;
  const double step = static_cast<double>(frame) / screen;
  for (int i = 0; i < screen; ++i) {
    const double from = i * step, to = std::min((i + 1) * step, 1.0 * frame);
    AreaTaps t{static_cast<int>(from), {}};
    for (int k = t.first; k < to; ++k)
      t.weights.push_back((std::min(k + 1.0, to) - std::max(k + 0.0, from)) /
                          step);
    taps.push_back(t);
  }
  return taps;
}

// On a screen smaller than the frame each screen pixel is the mean of the
// frame area it covers, rounded, to within a level however busy the frame.
TEST_F(Scaler, ShrunkPixelsAreTheMeanOfTheAreaTheyCover) {
  for (auto [w, h] :
       {std::pair{800, 600}, std::pair{1024, 600}, std::pair{640, 480},
        std::pair{1023, 768}, std::pair{300, 200}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    const std::vector<uint32_t> screen = Fresh(w, h);
    const Letterbox box = FitFrame(kW, kH, w, h);
    const std::vector<AreaTaps> across = AreaFilter(box.w, kW);
    const std::vector<AreaTaps> down = AreaFilter(box.h, kH);
    std::vector<double> wide(static_cast<size_t>(box.w) * kH);
    long worst = 0;
    for (int shift : {0, 8, 16}) {
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < box.w; ++x) {
          const AreaTaps& t = across[static_cast<size_t>(x)];
          double sum = 0;
          for (size_t k = 0; k < t.weights.size(); ++k)
            sum += t.weights[k] * (Row(y)[t.first + k] >> shift & 0xFF);
          wide[static_cast<size_t>(y) * box.w + x] = sum;
        }
      for (int y = 0; y < box.h; ++y) {
        const AreaTaps& t = down[static_cast<size_t>(y)];
        for (int x = 0; x < box.w; ++x) {
          double want = 0;
          for (size_t k = 0; k < t.weights.size(); ++k)
            want += t.weights[k] *
                    wide[(t.first + k) * static_cast<size_t>(box.w) + x];
          const long got =
              screen[static_cast<size_t>(box.y + y) * w + box.x + x] >> shift &
              0xFF;
          worst = std::max(worst, std::abs(got - std::lround(want)));
        }
      }
    }
    EXPECT_LE(worst, 1);
  }
}

TEST_F(Scaler, OnlyChangedRowsAreRedrawnAndMatchAFreshScale) {
  for (auto [w, h] :
       {std::pair{1280, 1024}, std::pair{1920, 1080}, std::pair{800, 600}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    FrameScaler s;
    s.Fit(kW, kH, w, h);
    std::vector<uint32_t> screen(static_cast<size_t>(w) * h);
    s.Scale(frame_.data(), kStride, screen.data(), w);
    EXPECT_TRUE(s.Scale(frame_.data(), kStride, screen.data(), w).empty())
        << "an unchanged frame writes nothing";

    const std::vector<uint32_t> before = screen;
    Row(0)[5] ^= 0xFFu;           // the first row
    Row(300)[kW - 1] ^= 0xFF00u;  // the last column
    Row(301)[0] ^= 0xFF0000u;     // its neighbour: one band for both
    Row(kH - 1)[700] ^= 0xFFFFu;  // the last row
    Row(400)[kW] = 0xFFABCDEFu;   // past the frame's width: no change
    const auto bands = s.Scale(frame_.data(), kStride, screen.data(), w);
    EXPECT_EQ(screen, Fresh(w, h));
    EXPECT_EQ(bands.size(), 3u);
    std::vector<bool> inBand(static_cast<size_t>(h), false);
    for (const FrameScaler::Band& b : bands)
      for (int y = b.y; y < b.y + b.count; ++y)
        inBand[static_cast<size_t>(y)] = true;
    const Letterbox& box = s.box();
    for (int y = 0; y < h; ++y) {
      const bool differs =
          !std::equal(screen.begin() + static_cast<long>(y) * w,
                      screen.begin() + static_cast<long>(y + 1) * w,
                      before.begin() + static_cast<long>(y) * w);
      if (differs) {
        EXPECT_TRUE(inBand[static_cast<size_t>(y)]) << "row " << y;
      }
      if (y < box.y || y >= box.y + box.h) {
        EXPECT_FALSE(inBand[static_cast<size_t>(y)]) << "bar row " << y;
      }
    }
    // Four frame rows changed; each shows on at most three screen rows.
    int redrawn = 0;
    for (bool b : inBand) redrawn += b;
    EXPECT_LE(redrawn, 4 * 3);
  }
}

// Shrunk, a screen row is the mean of the frame rows it covers. A change in
// the last of them alone redraws every screen row that covers it, and no
// other: for each screen row of the box in turn, only the last frame row it
// covers changes.
TEST_F(Scaler, AChangeInTheLastFrameRowCoveredRedrawsItsScreenRows) {
  for (auto [w, h] :
       {std::pair{800, 600}, std::pair{1024, 600}, std::pair{640, 480},
        std::pair{1023, 768}, std::pair{300, 200}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    FrameScaler s;
    s.Fit(kW, kH, w, h);
    const Letterbox box = s.box();
    ASSERT_LT(box.h, kH);
    std::vector<uint32_t> screen(static_cast<size_t>(w) * h);
    s.Scale(frame_.data(), kStride, screen.data(), w);
    // Screen row y covers the frame's [y * kH / box.h, (y + 1) * kH / box.h).
    const long n = box.h;
    for (long y = 0; y < n; ++y) {
      const long last = ((y + 1) * kH + n - 1) / n - 1;
      for (int x = 0; x < kW; ++x) Row(static_cast<int>(last))[x] ^= 0xFFFFFFu;
      std::vector<int> want;
      for (long i = 0; i < n; ++i)
        if (i * kH < (last + 1) * n && (i + 1) * kH > last * n)
          want.push_back(box.y + static_cast<int>(i));
      std::vector<int> redrawn;
      for (const FrameScaler::Band& b :
           s.Scale(frame_.data(), kStride, screen.data(), w))
        for (int r = b.y; r < b.y + b.count; ++r) redrawn.push_back(r);
      EXPECT_EQ(redrawn, want)
          << "screen row " << box.y + y << ", frame row " << last;
      if (redrawn != want) break;
    }
    EXPECT_EQ(screen, Fresh(w, h));
  }
}

TEST_F(Scaler, RedrawWritesTheWholeScreenAgain) {
  const int w = 1920, h = 1080;
  FrameScaler s;
  s.Fit(kW, kH, w, h);
  std::vector<uint32_t> screen(static_cast<size_t>(w) * h);
  s.Scale(frame_.data(), kStride, screen.data(), w);
  std::fill(screen.begin(), screen.end(), 0x12345678u);  // the display lost it
  s.Redraw();
  const auto bands = s.Scale(frame_.data(), kStride, screen.data(), w);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].count, h);
  EXPECT_EQ(screen, Fresh(w, h));
}

}  // namespace
