#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// a and b mixed by weight / 256 of b, two channels at a time.
inline uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  const uint32_t rb =
      (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const uint32_t g =
      (((a & 0xFF00u) * keep + (b & 0xFF00u) * weight) >> 8) & 0xFF00u;
  return kOpaqueBlack | rb | g;
}

// Four pixels at a time, a channel to a 16-bit lane: the compiler's
// vectors, so any target gets them.
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Words16 = uint16_t __attribute__((vector_size(32)));
using Pixels4 = uint32_t __attribute__((vector_size(16)));

// Four pixels of a and b mixed, each channel by its weight / 256 of b
// (16 weights, one a channel). Passed by pointer: a 32-byte vector by value
// would change the calling convention between targets.
inline void Blend4(const uint32_t* a, const uint32_t* b,
                   const uint16_t* weights, uint32_t* out) {
  Bytes16 a8, b8;
  Words16 weight;
  std::memcpy(&a8, a, sizeof a8);
  std::memcpy(&b8, b, sizeof b8);
  std::memcpy(&weight, weights, sizeof weight);
  const Words16 mixed = (__builtin_convertvector(a8, Words16) * (256 - weight) +
                         __builtin_convertvector(b8, Words16) * weight) >>
                        8;
  const Pixels4 px =
      reinterpret_cast<Pixels4>(__builtin_convertvector(mixed, Bytes16)) |
      kOpaqueBlack;
  std::memcpy(out, &px, sizeof px);
}

void BlendRows(const uint32_t* a, const uint32_t* b, uint32_t* out, size_t n,
               uint32_t weight) {
  uint16_t w[16];
  std::fill(w, w + 16, static_cast<uint16_t>(weight));
  size_t x = 0;
  for (; x + 4 <= n; x += 4) Blend4(a + x, b + x, w, out + x);
  for (; x < n; ++x) out[x] = Blend(a[x], b[x], weight);
}

}  // namespace

// Float arithmetic as SDL's: its rounding decides which pixel is which.
Letterbox FitFrame(int frameW, int frameH, int screenW, int screenH) {
  Letterbox box;
  if (frameW <= 0 || frameH <= 0 || screenW <= 0 || screenH <= 0) return box;
  const float want = static_cast<float>(frameW) / static_cast<float>(frameH);
  const float real = static_cast<float>(screenW) / static_cast<float>(screenH);
  if (std::fabs(want - real) < 0.0001) {
    box.scale = static_cast<float>(screenW) / static_cast<float>(frameW);
    box.w = screenW;
    box.h = screenH;
  } else if (want > real) {
    // Wider than the screen: bars above and below.
    box.scale = static_cast<float>(screenW) / static_cast<float>(frameW);
    box.w = screenW;
    box.h =
        static_cast<int>(std::floor(static_cast<float>(frameH) * box.scale));
    box.y = (screenH - box.h) / 2;
  } else {
    box.scale = static_cast<float>(screenH) / static_cast<float>(frameH);
    box.h = screenH;
    box.w =
        static_cast<int>(std::floor(static_cast<float>(frameW) * box.scale));
    box.x = (screenW - box.w) / 2;
  }
  return box;
}

// Truncated towards zero, so the first screen pixel left of (above) the
// frame still reads as its column (row) 0.
PixelPoint ScreenToFrame(const Letterbox& box, int x, int y) {
  return {static_cast<int>(static_cast<float>(x - box.x) / box.scale),
          static_cast<int>(static_cast<float>(y - box.y) / box.scale)};
}

PixelPoint FrameToScreen(const Letterbox& box, int x, int y) {
  return {static_cast<int>(
              static_cast<double>(static_cast<float>(x) * box.scale) + box.x),
          static_cast<int>(
              static_cast<double>(static_cast<float>(y) * box.scale) + box.y)};
}

PixelPoint ClampToFrame(PixelPoint at, int frameW, int frameH) {
  return {std::clamp(at.x, 0, std::max(frameW - 1, 0)),
          std::clamp(at.y, 0, std::max(frameH - 1, 0))};
}

// Each screen pixel's centre sampled between its two nearest frame pixels,
// the blend steepened by the scale: that gives every screen pixel the
// frame pixels' shares of its area. Shrinking falls back to a plain blend.
std::vector<FrameScaler::Tap> FrameScaler::Taps(int screenSize, int frameSize) {
  std::vector<Tap> taps(static_cast<size_t>(std::max(screenSize, 0)));
  const double ratio = static_cast<double>(frameSize) / screenSize;
  const double steep = std::max(1.0 / ratio, 1.0);
  for (int i = 0; i < screenSize; ++i) {
    const double centre = (i + 0.5) * ratio - 0.5;
    int from = static_cast<int>(std::floor(centre));
    double share = std::clamp((centre - from - 0.5) * steep + 0.5, 0.0, 1.0);
    if (from < 0) from = 0, share = 0;
    if (from >= frameSize - 1) from = frameSize - 1, share = 0;
    auto weight = static_cast<uint32_t>(std::lround(share * 256));
    if (weight == 256) ++from, weight = 0;
    taps[static_cast<size_t>(i)] = {from, std::min(from + 1, frameSize - 1),
                                    weight};
  }
  return taps;
}

void FrameScaler::Fit(int frameW, int frameH, int screenW, int screenH) {
  box_ = FitFrame(frameW, frameH, screenW, screenH);
  frameW_ = std::max(frameW, 0);
  frameH_ = std::max(frameH, 0);
  screenW_ = std::max(screenW, 0);
  screenH_ = std::max(screenH, 0);
  cols_ = Taps(box_.w, frameW_);
  rows_ = Taps(box_.h, frameH_);
  // Each column's weight for each of its four channels.
  colWeights_.clear();
  for (const Tap& t : cols_)
    colWeights_.insert(colWeights_.end(), 4, static_cast<uint16_t>(t.weight));
  const size_t frame = static_cast<size_t>(frameW_) * frameH_;
  last_.assign(frame, 0);
  wide_.assign(static_cast<size_t>(box_.w) * frameH_, 0);
  changed_.assign(static_cast<size_t>(frameH_), 0);
  whole_ = true;
}

// Every column blended, weight 0 or not: no branch per pixel.
void FrameScaler::ScaleRow(const uint32_t* in, uint32_t* out) const {
  const size_t n = cols_.size();
  size_t x = 0;
  for (; x + 4 <= n; x += 4) {
    const Tap* t = &cols_[x];
    const uint32_t a[4] = {in[t[0].from], in[t[1].from], in[t[2].from],
                           in[t[3].from]};
    const uint32_t b[4] = {in[t[0].next], in[t[1].next], in[t[2].next],
                           in[t[3].next]};
    Blend4(a, b, &colWeights_[x * 4], out + x);
  }
  for (; x < n; ++x) {
    const Tap& t = cols_[x];
    out[x] = Blend(in[t.from], in[t.next], t.weight);
  }
}

const std::vector<FrameScaler::Band>& FrameScaler::Scale(const uint32_t* frame,
                                                         int frameStride,
                                                         uint32_t* screen,
                                                         int screenPitch) {
  bands_.clear();
  if (box_.w <= 0 || box_.h <= 0) return bands_;
  const size_t rowBytes = static_cast<size_t>(frameW_) * sizeof(uint32_t);
  const size_t wideW = static_cast<size_t>(box_.w);
  for (int y = 0; y < frameH_; ++y) {
    const uint32_t* in = frame + static_cast<size_t>(y) * frameStride;
    uint32_t* kept = last_.data() + static_cast<size_t>(y) * frameW_;
    const bool differs = whole_ || std::memcmp(in, kept, rowBytes) != 0;
    changed_[static_cast<size_t>(y)] = differs;
    if (!differs) continue;
    std::memcpy(kept, in, rowBytes);
    ScaleRow(in, wide_.data() + static_cast<size_t>(y) * wideW);
  }

  auto row = [&](int y) {
    return screen + static_cast<size_t>(y) * static_cast<size_t>(screenPitch);
  };
  if (whole_) {
    for (int y = 0; y < screenH_; ++y) {
      uint32_t* out = row(y);
      if (y < box_.y || y >= box_.y + box_.h) {
        std::fill(out, out + screenW_, kOpaqueBlack);
      } else {
        std::fill(out, out + box_.x, kOpaqueBlack);
        std::fill(out + box_.x + box_.w, out + screenW_, kOpaqueBlack);
      }
    }
  }
  for (int y = 0; y < box_.h; ++y) {
    const Tap& t = rows_[static_cast<size_t>(y)];
    const auto from = static_cast<size_t>(t.from);
    const auto next = static_cast<size_t>(t.next);
    if (!whole_ && !changed_[from] && !(t.weight && changed_[next])) continue;
    uint32_t* out = row(box_.y + y) + box_.x;
    const uint32_t* a = wide_.data() + from * wideW;
    if (t.weight == 0)
      std::memcpy(out, a, wideW * sizeof(uint32_t));
    else
      BlendRows(a, wide_.data() + next * wideW, out, wideW, t.weight);
    if (!bands_.empty() && bands_.back().y + bands_.back().count == box_.y + y)
      ++bands_.back().count;
    else
      bands_.push_back({box_.y + y, 1});
  }
  if (whole_) bands_.assign(1, {0, screenH_});
  whole_ = false;
  return bands_;
}

}  // namespace platform
