// Pictures keep only the part that can be drawn of them: what is drawn
// from the kept part is, pixel for pixel, what the whole picture gives;
// and the decoder reads nothing of a stream past the rows it keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform_test_util.h"

namespace {

using platform::HeadlessPlatform;
using platform_test::RawPng;
using platform_test::TempDir;

// w x h RGBA: every pixel its own colour, some transparent, some half, some
// black; alpha or not, so the black mask is taken too.
RawPng Pattern(int w, int h, bool alpha, int interlace) {
  RawPng png;
  png.width = w;
  png.height = h;
  png.colorType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
  png.interlace = interlace;
  for (int y = 0; y < h; ++y) {
    std::vector<uint8_t> row;
    for (int x = 0; x < w; ++x) {
      const int k = (x * 7 + y * 13) % 11;
      const bool black = k == 0;
      row.push_back(black ? 0 : static_cast<uint8_t>(x * 5 + y));
      row.push_back(black ? 0 : static_cast<uint8_t>(y * 9 + 1));
      row.push_back(black ? 0 : static_cast<uint8_t>(x ^ y));
      if (alpha) row.push_back(k == 3 ? 0 : k == 5 ? 127 : 255);
    }
    png.rows.push_back(row);
  }
  return png;
}

class KeptPart : public ::testing::TestWithParam<int> {  // interlace
 protected:
  KeptPart() : p_(dir_.path()) { p_.OpenGraphicsWindow(160, 120, 0, 60, 0); }
  void Write(const std::string& name, int w, int h, bool alpha) {
    RawPng png = Pattern(w, h, alpha, GetParam());
    ASSERT_TRUE(platform_test::WriteRawPng(dir_ / name, png));
  }
  // The canvas after `draw`, from grey.
  template <typename Draw>
  std::vector<uint32_t> Frame(Draw draw) {
    p_.canvas().Fill(0xFF808080u);
    draw();
    p_.SetDrawRotation(0);
    return p_.canvas().PackedPixels();
  }
  TempDir dir_;
  HeadlessPlatform p_;
};

TEST_P(KeptPart, AGridDrawsFromItsCellsUpToCountAsFromTheWholePicture) {
  // 7 cells of 9x8 to a row and 4 rows, with 3 columns and 5 rows to spare;
  // 10 frames use only the first two rows.
  Write("grid.png", 7 * 9 + 3, 4 * 8 + 5, true);
  for (const int flags : {platform::kSharp, platform::kSmooth}) {
    SCOPED_TRACE(flags);
    // The reference keeps every cell of the picture.
    const int part = p_.LoadGridImage("grid.png", 9, 8, 0, 10, flags);
    const int whole = p_.LoadGridImage("grid.png", 9, 8, 0, 28, flags);
    const platform::Image* img = p_.ImageOf(part);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 66);
    EXPECT_EQ(img->height, 37);
    EXPECT_EQ(img->keptWidth, 63);
    EXPECT_EQ(img->keptHeight, 16);
    EXPECT_EQ(img->pixels.size(), 63u * 16);
    // Every cell: the spare columns and rows lie in no cell.
    EXPECT_EQ(p_.ImageOf(whole)->pixels.size(), 63u * 32);
    for (int f = 0; f < 10; ++f) {
      for (const int turn : {0, 90, 180, 270}) {
        auto draw = [&](int image) {
          return Frame([&] {
            p_.SetDrawRotation(turn);
            p_.DrawImageFrame(image, 40, 40, f);
            p_.DrawImageFrameStretched(image, 80, 60, 23, 5, f);
            p_.DrawImageFrameStretched(image, 100, 20, 4, 31, f);
          });
        };
        ASSERT_EQ(draw(part), draw(whole)) << "frame " << f << " turn " << turn;
      }
    }
    // Three frames on one row keep only that row's first three cells.
    const int three = p_.LoadGridImage("grid.png", 9, 8, 0, 3, flags);
    EXPECT_EQ(p_.ImageOf(three)->pixels.size(), 27u * 8);
    for (const int image : {part, whole, three}) p_.FreeImage(image);
  }
  EXPECT_EQ(p_.PicturePixelsHeld(), 0u);
}

TEST_P(KeptPart, APictureLargerThanTheScreenShowsWhatTheWholeOneShows) {
  // Drawn as it is at (30, 50), on a screen of 160 x 120 only its top-left
  // 130 x 70 shows.
  Write("big.png", 190, 97, false);
  const int part =
      p_.LoadWholeImage("big.png", platform::kSmooth, 160 - 30, 120 - 50);
  const int whole = p_.LoadWholeImage("big.png", platform::kSmooth);
  const platform::Image* img = p_.ImageOf(part);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->cellW, 190);  // drawn at its whole size
  EXPECT_EQ(img->cellH, 97);
  EXPECT_EQ(img->pixels.size(), 130u * 70);
  EXPECT_EQ(p_.PicturePixelsHeld(), 130u * 70 + 190u * 97);
  auto draw = [&](int image) {
    return Frame([&] { p_.DrawImageFrame(image, 30, 50, 0); });
  };
  EXPECT_EQ(draw(part), draw(whole));
  // A part larger than the picture is the whole picture.
  const int more = p_.LoadWholeImage("big.png", platform::kSmooth, 500, 500);
  EXPECT_EQ(p_.ImageOf(more)->pixels, p_.ImageOf(whole)->pixels);
  // Drawn otherwise, it is still the whole picture's size, and the pixels
  // it does not keep are transparent.
  const std::vector<uint32_t> stretched =
      Frame([&] { p_.DrawImageFrameStretched(part, 0, 0, 160, 120, 0); });
  EXPECT_EQ(stretched[119 * 160 + 159], 0xFF808080u);
  EXPECT_NE(Frame([&] {
              p_.DrawImageFrameStretched(whole, 0, 0, 160, 120, 0);
            })[119 * 160 + 159],
            0xFF808080u);
}

INSTANTIATE_TEST_SUITE_P(Interlace, KeptPart,
                         ::testing::Values(PNG_INTERLACE_NONE,
                                           PNG_INTERLACE_ADAM7),
                         [](const auto& info) {
                           return info.param == PNG_INTERLACE_NONE ? "Plain"
                                                                   : "Adam7";
                         });

TEST(KeptPartDecode, EveryPartOfEverySizeDecodesAsTheWholePicture) {
  // Interlaced pictures smaller than the passes' steps leave passes empty.
  TempDir dir;
  for (const int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
    for (const int w : {1, 2, 3, 5, 8, 9}) {
      for (const int h : {1, 2, 3, 5, 8, 9}) {
        RawPng png = Pattern(w, h, false, interlace);
        ASSERT_TRUE(platform_test::WriteRawPng(dir / "p.png", png));
        platform::Image whole;
        ASSERT_TRUE(platform::DecodePngFile(dir / "p.png", whole));
        for (const int kw : {0, 1, w / 2, w}) {
          for (const int kh : {0, 1, h / 2, h}) {
            SCOPED_TRACE(::testing::Message()
                         << interlace << " " << w << "x" << h << " keep " << kw
                         << "x" << kh);
            platform::Image part;
            ASSERT_TRUE(platform::DecodePngFile(
                dir / "p.png", part, nullptr,
                {static_cast<uint32_t>(kw), static_cast<uint32_t>(kh)}));
            EXPECT_EQ(part.width, w);
            EXPECT_EQ(part.height, h);
            ASSERT_EQ(part.pixels.size(), static_cast<size_t>(kw) * kh);
            for (int y = 0; y < kh; ++y)
              for (int x = 0; x < kw; ++x)
                ASSERT_EQ(part.pixels[y * kw + x], whole.pixels[y * w + x])
                    << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(KeptPartDecode, NothingOfTheStreamPastTheRowsIsRead) {
  // 64 x 64 pixels, then 64 MB more in the same compressed stream.
  TempDir dir;
  const std::string path = dir / "long.png";
  ASSERT_TRUE(platform_test::WriteSolidPng(path, 64, 64, 0x336699, 64 << 20));
  const auto bytes = std::filesystem::file_size(path);
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut short" : "whole");
    // Cut in the middle of the extra data, the file ends in a broken
    // chunk: no byte of it is looked at, so it loads all the same.
    if (cut) std::filesystem::resize_file(path, bytes / 2);
    HeadlessPlatform p(dir.path());
    const int whole = p.LoadWholeImage("long.png", platform::kSharp);
    const int grid = p.LoadGridImage("long.png", 8, 8, 0, 64, platform::kSharp);
    for (const int image : {whole, grid}) {
      const platform::Image* img = p.ImageOf(image);
      ASSERT_NE(img, nullptr);
      ASSERT_EQ(img->pixels.size(), 64u * 64);
      for (const uint32_t px : img->pixels) ASSERT_EQ(px, 0xFF336699u);
    }
  }
}

}  // namespace
