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

// Shrinking: channels by 16-bit shares (1/65536), each taken as its high
// and low byte so that every product fits a 16-bit lane: a share's part of
// a channel, v * share / 256, is v * high + (v * low >> 8), and the sum of
// those a screen pixel takes stays below 2^16 in units of 1/256 level.
struct ShareBytes {
  Words16 high, low;
};

inline void AddShare(const Bytes16& px, const ShareBytes& share, Words16& sum) {
  const Words16 v = __builtin_convertvector(px, Words16);
  sum += v * share.high + ((v * share.low) >> 8);
}

// Four pixels of such sums, each channel rounded to the nearest level.
// Passed by reference, as Blend4's vectors are.
inline void StoreMean(const Words16& sum, uint32_t* out) {
  const Pixels4 px = reinterpret_cast<Pixels4>(
                         __builtin_convertvector((sum + 128) >> 8, Bytes16)) |
                     kOpaqueBlack;
  std::memcpy(out, &px, sizeof px);
}

inline ShareBytes Broadcast(uint32_t share) {
  return {Words16{} + static_cast<uint16_t>(share >> 8),
          Words16{} + static_cast<uint16_t>(share & 0xFFu)};
}

// One pixel of such a mean, where four do not fit.
struct Mean1 {
  uint32_t sum[3] = {128, 128, 128};
  void Add(uint32_t p, uint32_t share) {
    for (int c = 0; c < 3; ++c) {
      const uint32_t v = p >> (8 * c) & 0xFFu;
      sum[c] += v * (share >> 8) + (v * (share & 0xFFu) >> 8);
    }
  }
  uint32_t Pixel() const {
    return kOpaqueBlack | (sum[0] >> 8) | (sum[1] >> 8) << 8 |
           (sum[2] >> 8) << 16;
  }
};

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

FrameScaler::Axis FrameScaler::Filter(int screenSize, int frameSize) {
  Axis axis;
  if (screenSize > 0 && screenSize < frameSize)
    Areas(screenSize, frameSize, axis);
  else
    axis.taps = Taps(screenSize, frameSize);
  return axis;
}

// Exact in integers: in units of 1/screenSize of a frame pixel, screen
// pixel i covers [i * frameSize, (i + 1) * frameSize) and frame pixel k
// covers [k * screenSize, (k + 1) * screenSize). The shares are rounded on
// their running total, so each screen pixel's add up to exactly 65536.
void FrameScaler::Areas(int screenSize, int frameSize, Axis& axis) {
  const int64_t screen = screenSize, frame = frameSize;
  axis.spread = static_cast<int>((frame + screen - 2) / screen + 1);
  for (int64_t i = 0; i < screen; ++i) {
    const int64_t from = i * frame, to = from + frame;
    auto upTo = [&](int64_t at) {
      return static_cast<uint32_t>(((at - from) * 65536 + frame / 2) / frame);
    };
    int64_t k = from / screen;
    for (int n = 0; n < axis.spread; ++n, ++k) {
      const bool in = k * screen < to;
      axis.from.push_back(static_cast<int>(std::min(k, frame - 1)));
      axis.shares.push_back(in ? upTo(std::min((k + 1) * screen, to)) -
                                     upTo(std::max(k * screen, from))
                               : 0);
    }
  }
}

// Each screen pixel's centre sampled between its two nearest frame pixels,
// the blend steepened by the scale: that gives every screen pixel the
// frame pixels' shares of its area, where a frame pixel spans at least one
// screen pixel.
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
  cols_ = Filter(box_.w, frameW_);
  rows_ = Filter(box_.h, frameH_);
  // Each column's weight for each of its four channels.
  colWeights_.clear();
  for (const Tap& t : cols_.taps)
    colWeights_.insert(colWeights_.end(), 4, static_cast<uint16_t>(t.weight));
  colShares_.clear();
  const auto spread = static_cast<size_t>(cols_.spread);
  for (size_t x = 0; spread && x + 4 <= static_cast<size_t>(box_.w); x += 4)
    for (size_t k = 0; k < spread; ++k) {
      for (size_t i = 0; i < 16; ++i)
        colShares_.push_back(
            static_cast<uint16_t>(cols_.shares[(x + i / 4) * spread + k] >> 8));
      for (size_t i = 0; i < 16; ++i)
        colShares_.push_back(static_cast<uint16_t>(
            cols_.shares[(x + i / 4) * spread + k] & 0xFFu));
    }
  const size_t frame = static_cast<size_t>(frameW_) * frameH_;
  last_.assign(frame, 0);
  wide_.assign(static_cast<size_t>(box_.w) * frameH_, 0);
  changed_.assign(static_cast<size_t>(frameH_), 0);
  whole_ = true;
}

// Every column blended, weight 0 or not: no branch per pixel.
void FrameScaler::ScaleRow(const uint32_t* in, uint32_t* out) const {
  if (cols_.shrunk()) return ShrinkRow(in, out);
  const size_t n = cols_.taps.size();
  size_t x = 0;
  for (; x + 4 <= n; x += 4) {
    const Tap* t = &cols_.taps[x];
    const uint32_t a[4] = {in[t[0].from], in[t[1].from], in[t[2].from],
                           in[t[3].from]};
    const uint32_t b[4] = {in[t[0].next], in[t[1].next], in[t[2].next],
                           in[t[3].next]};
    Blend4(a, b, &colWeights_[x * 4], out + x);
  }
  for (; x < n; ++x) {
    const Tap& t = cols_.taps[x];
    out[x] = Blend(in[t.from], in[t.next], t.weight);
  }
}

// Four columns at a time, each of their frame pixels gathered.
void FrameScaler::ShrinkRow(const uint32_t* in, uint32_t* out) const {
  const auto n = static_cast<size_t>(box_.w);
  const auto spread = static_cast<size_t>(cols_.spread);
  const int* from = cols_.from.data();
  const uint16_t* lanes = colShares_.data();
  size_t x = 0;
  for (; x + 4 <= n; x += 4) {
    Words16 sum{};
    for (size_t k = 0; k < spread; ++k) {
      const uint32_t px[4] = {
          in[from[x * spread + k]], in[from[(x + 1) * spread + k]],
          in[from[(x + 2) * spread + k]], in[from[(x + 3) * spread + k]]};
      Bytes16 px8;
      std::memcpy(&px8, px, sizeof px8);
      ShareBytes share;
      std::memcpy(&share.high, lanes, sizeof share.high);
      std::memcpy(&share.low, lanes + 16, sizeof share.low);
      lanes += 32;
      AddShare(px8, share, sum);
    }
    StoreMean(sum, out + x);
  }
  for (; x < n; ++x) {
    Mean1 mean;
    for (size_t k = 0; k < spread; ++k)
      mean.Add(in[from[x * spread + k]], cols_.shares[x * spread + k]);
    out[x] = mean.Pixel();
  }
}

bool FrameScaler::RowChanged(int y) const {
  if (rows_.shrunk()) {
    const size_t at = static_cast<size_t>(y) * rows_.spread;
    for (size_t k = at; k < at + static_cast<size_t>(rows_.spread); ++k)
      if (rows_.shares[k] && changed_[static_cast<size_t>(rows_.from[k])])
        return true;
    return false;
  }
  const Tap& t = rows_.taps[static_cast<size_t>(y)];
  return changed_[static_cast<size_t>(t.from)] ||
         (t.weight && changed_[static_cast<size_t>(t.next)]);
}

void FrameScaler::MakeRow(int y, uint32_t* out) const {
  const size_t wideW = static_cast<size_t>(box_.w);
  if (rows_.shrunk()) {
    const auto spread = static_cast<size_t>(rows_.spread);
    const int* from = &rows_.from[static_cast<size_t>(y) * spread];
    const uint32_t* shares = &rows_.shares[static_cast<size_t>(y) * spread];
    auto in = [&](size_t k) {
      return wide_.data() + static_cast<size_t>(from[k]) * wideW;
    };
    size_t x = 0;
    for (; x + 4 <= wideW; x += 4) {
      Words16 sum{};
      for (size_t k = 0; k < spread; ++k) {
        Bytes16 px8;
        std::memcpy(&px8, in(k) + x, sizeof px8);
        AddShare(px8, Broadcast(shares[k]), sum);
      }
      StoreMean(sum, out + x);
    }
    for (; x < wideW; ++x) {
      Mean1 mean;
      for (size_t k = 0; k < spread; ++k) mean.Add(in(k)[x], shares[k]);
      out[x] = mean.Pixel();
    }
    return;
  }
  const Tap& t = rows_.taps[static_cast<size_t>(y)];
  const uint32_t* a = wide_.data() + static_cast<size_t>(t.from) * wideW;
  if (t.weight == 0)
    std::memcpy(out, a, wideW * sizeof(uint32_t));
  else
    BlendRows(a, wide_.data() + static_cast<size_t>(t.next) * wideW, out, wideW,
              t.weight);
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
    if (!whole_ && !RowChanged(y)) continue;
    MakeRow(y, row(box_.y + y) + box_.x);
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
