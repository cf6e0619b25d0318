// Loading pictures: the size limit checked on the header, batches that
// give the handles of one-by-one loading, and interlaced pictures decoded
// row by row like the others.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform_test_util.h"

namespace {

using platform::HeadlessPlatform;
using platform_test::RawPng;
using platform_test::TempDir;

// Writes v high byte first, the byte order PNG uses for lengths, sizes and CRCs.
void Put32(std::string& s, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    s.push_back(static_cast<char>(v >> shift));
}

// A chunk with a correct CRC, so only the size can be the fault.
void Chunk(std::string& s, const char* type, const std::string& data) {
  // The length counts only the data, not the four type letters that follow it.
  Put32(s, static_cast<uint32_t>(data.size()));
  const std::string body = type + data;
  s += body;
  // The CRC covers the type and the data but not the length, so a decoder accepts the chunk and
  // can fail only on what the header claims.
  Put32(s, static_cast<uint32_t>(
               crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                     static_cast<uInt>(body.size()))));
}

// 62 bytes: a header claiming w x h RGBA, the start of a zlib stream, end.
std::string ForgedPng(uint32_t w, uint32_t h) {
  // 62 bytes in all: the 8-byte signature, IHDR at 12 + 13, IDAT at 12 + 5 and an empty IEND at
  // 12.
  std::string s = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  Put32(ihdr, w);
  Put32(ihdr, h);
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);
  Chunk(s, "IHDR", ihdr);
  Chunk(s, "IDAT", std::string("\x78\x9c\x63\x60\x00", 5));
  Chunk(s, "IEND", "");
  return s;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // ASSERT_NE in a void helper returns from it on failure, so nothing is written and the caller
  // goes on.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

class PlatformLoad : public ::testing::Test {
 protected:
  PlatformLoad() : p_(dir_.path()) {}
  void WritePicture(const std::string& name, int w, int h) {
    ASSERT_TRUE(platform::WritePngFile(
        dir_ / name, w, h, std::vector<uint32_t>(size_t(w) * h, 0xFF3366CCu)));
  }
  TempDir dir_;
  HeadlessPlatform p_;
};

// Each forged file is refused on the header alone; 4097 x 4096 is 16,781,312 pixels, just past
// 2^24 = 16,777,216, while each side stays within 8192.
TEST_F(PlatformLoad, PicturesBeyondTheLimitAreRefusedOnTheirHeaderAndNamed) {
  struct Case {
    const char* name;
    uint32_t w, h;
  };
  // Side and area limits: 8192 a side, 2^24 pixels in all.
  for (const Case& c :
       {Case{"huge.png", 16384, 16384}, Case{"wide.png", 8193, 1},
        Case{"tall.png", 1, 8193}, Case{"area.png", 4097, 4096}}) {
    SCOPED_TRACE(c.name);
    const std::string bytes = ForgedPng(c.w, c.h);
    ASSERT_EQ(bytes.size(), 62u);
    WriteFile(dir_ / c.name, bytes);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(p_.LoadWholeImage(c.name, platform::kSharp), 0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // One line, naming the file and why.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_NE(said.find(dir_ / c.name), std::string::npos) << said;
    EXPECT_NE(said.find(std::to_string(c.w) + "x" + std::to_string(c.h)),
              std::string::npos)
        << said;

    ::testing::internal::CaptureStderr();
    // The grid loader applies the same limit and also reports the refusal.
    EXPECT_EQ(p_.LoadGridImage(c.name, 1, 1, 0, 4, platform::kSharp), 0);
    EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());

    platform::Image img;
    std::string why;
    const std::vector<uint8_t> raw(bytes.begin(), bytes.end());
    // Decoding from memory fails too, and must fill in a reason.
    EXPECT_FALSE(platform::DecodePng(raw, img, &why));
    EXPECT_FALSE(why.empty());
  }
  // Nothing was made of them: the next picture takes handle 1.
  WritePicture("ok.png", 8192, 2);
  ::testing::internal::CaptureStderr();
  // 8192 a side is still allowed, so this loads, and it takes handle 1 because none of the refused
  // loads above used a handle.
  EXPECT_EQ(p_.LoadWholeImage("ok.png", platform::kSharp), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(p_.ImageOf(1)->width, 8192);
}

// Unlike a refusal on size, a truncated stream or a missing file returns 0 without writing to
// stderr.
TEST_F(PlatformLoad, BrokenOrMissingPicturesStayQuiet) {
  WriteFile(dir_ / "cut.png", ForgedPng(4, 4));  // a header, then too little
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(p_.LoadWholeImage("cut.png", platform::kSharp), 0);
  EXPECT_EQ(p_.LoadWholeImage("none.png", platform::kSharp), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(PlatformLoad, ABatchGivesTheHandlesOfLoadingOneByOne) {
  // Each good picture has its own width; the bad ones take no handle.
  using Load = platform::Platform::ImageLoad;
  std::vector<Load> loads;
  std::vector<int> widths;  // 0: no image expected
  // With i % 6 as the kind, 1 is missing, 3 is 20000 wide and refused on its side, and 5 is a grid
  // that yields no frames; kinds 0, 2 and 4 load, and 4 loads as a grid.
  for (int i = 0; i < 24; ++i) {
    std::string name = "p";  // built up: GCC 12 misreads "p" + std::string
    name += std::to_string(i) + ".png";
    const int kind = i % 6;
    if (kind == 1) {
      loads.push_back({name});  // missing
      widths.push_back(0);
    } else if (kind == 3) {
      WriteFile(dir_ / name, ForgedPng(20000, 2));
      loads.push_back({name});
      widths.push_back(0);
    } else if (kind == 5) {
      WritePicture(name, 4 * (i + 1), 4);
      loads.push_back({name, platform::kSharp, true, 0, 4, 0, 4});  // no cells
      widths.push_back(0);
    } else {
      WritePicture(name, 4 * (i + 1), 4 + 30 * (i % 4));
      loads.push_back({name, kind == 2 ? platform::kSharp : platform::kSmooth,
                       kind == 4, 4, 4, 0, 3});
      widths.push_back(4 * (i + 1));
    }
  }
  ::testing::internal::CaptureStderr();
  // LoadImages returns one handle per entry, 0 for a failure, in the order of the list.
  const std::vector<int> handles = p_.LoadImages(loads);
  const std::string said = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(handles.size(), loads.size());
  int next = 1;
  for (size_t i = 0; i < loads.size(); ++i) {
    SCOPED_TRACE(loads[i].path);
    if (widths[i] == 0) {
      EXPECT_EQ(handles[i], 0);
      continue;
    }
    // Good pictures are numbered 1, 2, 3... in list order, skipping the failures, just as separate
    // LoadWholeImage calls would number them.
    EXPECT_EQ(handles[i], next++);
    const platform::Image* img = p_.ImageOf(handles[i]);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, widths[i]);
    EXPECT_EQ(img->smooth, loads[i].flags == platform::kSmooth);
    // A grid load is expected to yield 3 frames here, and a whole-picture load 1.
    EXPECT_EQ(img->frames.size(), loads[i].grid ? 3u : 1u);
  }
  // The refusals are told in the order of the list.
  EXPECT_LT(said.find("p3.png"), said.find("p9.png"));
  EXPECT_LT(said.find("p9.png"), said.find("p15.png"));
  EXPECT_LT(said.find("p15.png"), said.find("p21.png"));
  // A fresh load of an already loaded file still gets a new handle, the next unused number.
  EXPECT_EQ(p_.LoadWholeImage("p0.png", platform::kSharp), next);
}

TEST_F(PlatformLoad, PicturesHoldNoMoreThanTheirBudgetOfPixels) {
  using Load = platform::Platform::ImageLoad;
  // 2^24 pixels, the largest picture there may be; four fill the budget.
  WritePicture("full.png", 4096, 4096);
  static_assert(HeadlessPlatform::kPictureBudgetPixels ==
                4 * platform::kMaxPicturePixels);
  ::testing::internal::CaptureStderr();
  // Each 4096 x 4096 picture is 2^24 pixels, so four of them fill the budget and the fifth gets 0
  // with a one-line message naming the file and its size.
  EXPECT_EQ(p_.LoadImages(std::vector<Load>(5, Load{"full.png"})),
            (std::vector<int>{1, 2, 3, 4, 0}));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_NE(said.find(dir_ / "full.png"), std::string::npos) << said;
  EXPECT_NE(said.find("4096x4096"), std::string::npos) << said;
  EXPECT_EQ(p_.PicturePixelsHeld(), HeadlessPlatform::kPictureBudgetPixels);

  // Not one pixel more, until a picture is let go of.
  WritePicture("dot.png", 1, 1);
  ::testing::internal::CaptureStderr();
  // With the budget full, even a single pixel is refused.
  EXPECT_EQ(p_.LoadWholeImage("dot.png", platform::kSharp), 0);
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  p_.FreeImage(2);
  // Freeing handle 2 gives back 2^24 pixels, enough for one more full picture; handle 2 is not
  // reused, and the new load takes 5.
  EXPECT_EQ(p_.LoadWholeImage("full.png", platform::kSharp), 5);
  EXPECT_EQ(p_.ImageOf(5)->width, 4096);
  ::testing::internal::CaptureStderr();
  // The budget is full again, so the dot is still refused.
  EXPECT_EQ(p_.LoadWholeImage("dot.png", platform::kSharp), 0);
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(PlatformLoad, ChunksBesideThePixelsCostNoMemory) {
  // A 2 x 1 picture after 50 MB of text.
  std::string s = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  Put32(ihdr, 2);
  Put32(ihdr, 1);
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  Chunk(s, "IHDR", ihdr);
  // A tEXt chunk of 50 MiB, larger than the address-space limit set below, so the load can succeed
  // only if the decoder does not hold the chunk in memory.
  Chunk(s, "tEXt",
        "Comment" + std::string(1, '\0') + std::string(50 << 20, 'x'));
  const std::string row("\0\x10\x20\x30\x40\x50\x60", 7);
  uLongf packedSize = compressBound(static_cast<uLong>(row.size()));
  std::string packed(packedSize, '\0');
  ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                     reinterpret_cast<const Bytef*>(row.data()),
                     static_cast<uLong>(row.size())),
            Z_OK);
  // compressBound is only an upper bound; trimming to the real size keeps the IDAT chunk exactly
  // as long as the data.
  packed.resize(packedSize);
  Chunk(s, "IDAT", packed);
  Chunk(s, "IEND", "");
  WriteFile(dir_ / "text.png", s);
  // The 50 MiB string is released before the death test starts its child, so the copy does not
  // count against the child's limit.
  s.clear();
  s.shrink_to_fit();
  // EXPECT_EXIT runs the block in a child process, so the address-space limit never reaches the
  // rest of the tests; exit code 0 means the picture got handle 1 with the expected second pixel.
  EXPECT_EXIT(
      {
        platform_test::LimitAddressSpace(24 << 20);
        const int h = p_.LoadWholeImage("text.png", platform::kSharp);
        std::exit(h == 1 && p_.ImageOf(1)->pixels[1] == 0xFF405060u ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(PlatformLoad, RunningOutOfMemoryCostsThePictureNotTheProgram) {
  if (platform_test::kSanitized)
    GTEST_SKIP() << "expected under the sanitizers: there an allocation past "
                    "the address-space limit ends the program instead of "
                    "failing";
  using Load = platform::Platform::ImageLoad;
  // 4096 * 4096 * 4 bytes is 64 MiB, so 100 MiB has room for at most one.
  WritePicture("big.png", 4096, 4096);  // 64 MiB decoded
  // The test passes only if at least one load returns 0 and the message naming big.png and out of
  // memory appears, rather than the child aborting.
  EXPECT_EXIT(
      {
        // Room for one such picture at most, and four decoded side by side.
        platform_test::LimitAddressSpace(100 << 20);
        const std::vector<int> got =
            p_.LoadImages(std::vector<Load>(4, Load{"big.png"}));
        int loaded = 0;
        for (int h : got) loaded += h != 0;
        std::exit(loaded < 4 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "big.png not loaded: out of memory");
}

TEST_F(PlatformLoad, InterlacedPicturesDecodeAsPlainOnes) {
  // 13 x 11 RGB with black (the mask colour) scattered over every pass.
  RawPng png;
  png.width = 13;
  png.height = 11;
  for (int y = 0; y < png.height; ++y) {
    std::vector<uint8_t> row;
    for (int x = 0; x < png.width; ++x) {
      // The black pixels are spread over both axes, so every Adam7 pass holds some of them; 13 x
      // 11 is not a multiple of 8, so the passes are partial too.
      const bool black = (x * 7 + y * 3) % 5 == 0;
      for (int c = 0; c < 3; ++c)
        row.push_back(black ? 0 : static_cast<uint8_t>(x * 19 + y * 23 + c));
    }
    png.rows.push_back(row);
  }
  ASSERT_TRUE(platform_test::WriteRawPng(dir_ / "plain.png", png));
  // The same rows are written a second time, now interlaced, so any difference between the two
  // decodes comes from the interlace.
  png.interlace = PNG_INTERLACE_ADAM7;
  ASSERT_TRUE(platform_test::WriteRawPng(dir_ / "adam7.png", png));
  platform::Image plain, adam7;
  ASSERT_TRUE(platform::DecodePngFile(dir_ / "plain.png", plain));
  ASSERT_TRUE(platform::DecodePngFile(dir_ / "adam7.png", adam7));
  ASSERT_EQ(adam7.width, 13);
  ASSERT_EQ(adam7.height, 11);
  EXPECT_TRUE(plain.pixels == adam7.pixels);
  // Pixel (0, 0) has (0 + 0) % 5 == 0, so it is black and decodes to 0, the masked value.
  EXPECT_EQ(plain.pixels[0], 0u);  // masked
  // Pixel (1, 0) has 7 % 5 == 2, so it is not black; its bytes are 19, 20 and 21, which gives
  // 0x13, 0x14 and 0x15 under full alpha.
  EXPECT_EQ(plain.pixels[1], 0xFF131415u);
}

}  // namespace
