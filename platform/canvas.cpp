/*
 * Keeps the canvas as opaque 0xFFRRGGBB pixels in one buffer whose rows may be padded, and works
 * out once per image where each frame draws. Pixel and SetPixel clip to width and height, so they
 * never touch the padding, and PackedPixels strips it row by row. ComputeSpans fills rowSpans,
 * colSpans, runs and runsBegin together in one scan of each frame cell, after dropping the forms
 * made from the old spans.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cstring>

namespace platform {

void Canvas::Resize(int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  width_ = width;
  height_ = height;
  // Only a positive width that is a multiple of 256 is padded by 16 pixels: width 256 gives stride
  // 272, 300 gives 300, and 0 gives 0 with an empty buffer.
  stride_ = width % 256 == 0 && width > 0 ? width + 16 : width;
  pixels_.assign(static_cast<size_t>(stride_) * static_cast<size_t>(height),
                 0xFF000000u);
}

uint32_t Canvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * stride_ + x];
}

void Canvas::SetPixel(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // The alpha bits are forced to 255, here and in Fill, so the canvas stays opaque whatever the
  // caller passes.
  pixels_[static_cast<size_t>(y) * stride_ + x] = argb | 0xFF000000u;
}

void Canvas::Fill(uint32_t argb) {
  std::fill(pixels_.begin(), pixels_.end(), argb | 0xFF000000u);
}

std::vector<uint32_t> Canvas::PackedPixels() const {
  std::vector<uint32_t> out(static_cast<size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * width_, Row(y),
                static_cast<size_t>(width_) * 4);
  return out;
}

void Canvas::CopyFrom(const Canvas& other) {
  width_ = other.width_;
  height_ = other.height_;
  stride_ = other.stride_;
  pixels_.assign(other.pixels_.begin(), other.pixels_.end());
}

}  // namespace platform

namespace platform {

void Image::DropForms() {
  forms.clear();
  formHead.clear();
  formPixels = 0;
}

void Image::ComputeSpans() {
  DropForms();
  const size_t nf = frames.size();
  const int cw = cellW > 0 ? cellW : 0, ch = cellH > 0 ? cellH : 0;
  rowSpans.assign(nf * ch, Span{});
  colSpans.assign(nf * cw, Span{});
  runs.clear();
  runsBegin.assign(nf * ch + 1, 0);
  std::vector<int> colCount(cw);
  drawnOpaque = true;
  for (size_t f = 0; f < nf; ++f) {
    const Cell c = frames[f];
    std::fill(colCount.begin(), colCount.end(), 0);
    // The cell's columns and rows that lie in the kept pixels; the rest
    // is transparent.
    const int keptW = std::clamp(keptWidth - c.x, 0, cw);
    const int keptH = std::clamp(keptHeight - c.y, 0, ch);
    for (int y = 0; y < ch; ++y) {
      // Set before the skip so an undrawn row gets an empty range. The extra last entry makes row
      // i's runs [runsBegin[i], runsBegin[i+1]).
      runsBegin[f * ch + y] = static_cast<int>(runs.size());
      // A frame with no cell draws nothing.
      if (c.x < 0 || y >= keptH) continue;
      const uint32_t* row =
          pixels.data() + static_cast<size_t>(c.y + y) * keptWidth + c.x;
      Span& rs = rowSpans[f * ch + y];
      int drawn = 0;
      for (int x = 0; x < keptW;) {
        // Alpha below 128 counts as transparent.
        if ((row[x] >> 24) < 128) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < keptW && (row[x] >> 24) >= 128) {
          if ((row[x] >> 24) != 255) drawnOpaque = false;
          Span& cs = colSpans[f * cw + x];
          if (colCount[x] == 0) cs.begin = y;
          cs.end = y + 1;
          ++colCount[x];
          ++x;
        }
        if (drawn == 0) rs.begin = start;
        rs.end = x;
        drawn += x - start;
        runs.push_back(Run{start, x - start});
      }
      // Solid means no gap between the first and last run: runs [2,5) and [7,9) draw 5 of the 7
      // pixels in 2..9, so the row is not solid.
      rs.solid = drawn > 0 && drawn == rs.end - rs.begin;
    }
    for (int x = 0; x < cw; ++x) {
      Span& cs = colSpans[f * cw + x];
      // A column follows the same rule, with its drawn count against its span.
      cs.solid = colCount[x] > 0 && colCount[x] == cs.end - cs.begin;
    }
  }
  runsBegin[nf * ch] = static_cast<int>(runs.size());
}

}  // namespace platform
