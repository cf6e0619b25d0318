// The bytes as a picture file: loaded whole, in part and as grids, the way
// the game loads its pictures, then every frame drawn plain, stretched and
// turned.
//
// Each chunk's checksum is set right before the file is written, so that
// a changed byte reaches the decoder instead of failing the checksum.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/headless.h"

namespace {

uint32_t BigEndian(const uint8_t* b) {
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 |
         b[3];
}

void FixChecksums(std::vector<uint8_t>& png) {
  size_t at = 8;  // past the signature
  while (at + 12 <= png.size()) {
    const uint32_t length = BigEndian(&png[at]);
    if (length > png.size() - at - 12) break;
    const uint8_t* typeAndData = &png[at + 4];
    const uLong crc = crc32(0L, typeAndData, static_cast<uInt>(length + 4));
    uint8_t* out = &png[at + 8 + length];
    for (int i = 0; i < 4; ++i)
      out[i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
}

void DrawEveryFrame(platform::HeadlessPlatform& p, int image) {
  const platform::Image* img = p.ImageOf(image);
  if (!img) return;
  const int frames = static_cast<int>(img->frames.size());
  const int w = img->cellW, h = img->cellH;
  // One frame before the first and one past the last draw nothing.
  for (int f = -1; f <= frames; ++f) {
    for (int turn : {0, 90, 180, 270}) {
      p.SetDrawRotation(turn);
      p.DrawImageFrame(image, 10, 10, f);
      p.DrawImageFrame(image, 1024 - w / 2, 768 - h / 2, f);  // over the edge
      p.DrawImageFrame(image, -w / 2, -h / 2, f);
      p.DrawImageFrameStretched(image, 400, 300, 25, 21, f);
      p.DrawImageFrameStretched(image, 500, 200, 2 * w + 1, h / 3 + 1, f);
    }
  }
  p.SetDrawRotation(0);
}

// One platform for the run: a canvas made afresh costs more than all the
// rest. The images are freed after each input; handles are not reused.
struct Screen {
  platform::HeadlessPlatform p{fuzz::ScratchFolder()};
  Screen() { p.OpenGraphicsWindow(1024, 768, 0, 60, 0); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = fuzz::ScratchFolder() + "/picture.png";
  std::vector<uint8_t> png(data, data + size);
  FixChecksums(png);
  fuzz::WriteFile(path, png.data(), png.size());

  static Screen screen;
  platform::HeadlessPlatform& p = screen.p;
  const int sharp = p.LoadWholeImage("picture.png", platform::kSharp);
  const int smooth = p.LoadWholeImage("picture.png", platform::kSmooth);
  if ((sharp == 0) != (smooth == 0))
    fuzz::Fail("the flags decide whether it loads");
  int cellW = 20, cellH = 20;
  if (const platform::Image* img = p.ImageOf(sharp)) {
    cellW = std::max(1, img->width / 4);
    cellH = std::max(1, img->height / 3);
  }
  // The loads that keep a part: they read no further than its rows, so
  // they may load a picture broken beyond them, but never fail where the
  // whole loads.
  const int parts[] = {
      p.LoadGridImage("picture.png", cellW, cellH, 0, 100, platform::kSharp),
      p.LoadGridImage("picture.png", 20, 20, 0, 100, platform::kSmooth),
      p.LoadGridImage("picture.png", 7, 5, -3, 10, platform::kSmooth),
      p.LoadWholeImage("picture.png", platform::kSmooth, 2 * cellW + 1, cellH)};
  for (int part : parts)
    if (sharp != 0 && part == 0)
      fuzz::Fail("a part fails where the whole picture loads");
  for (int image : {sharp, smooth, parts[0], parts[1], parts[2], parts[3]}) {
    DrawEveryFrame(p, image);
    p.FreeImage(image);
  }
  return 0;
}
