/*
 * Implements a software ARGB raster with clipped pixel access, source-over blending, antialiased
 * shapes, bitmap text and resampling. Every shape turns into a per-pixel coverage fraction from a
 * 4x4 sample grid that is handed to Blend, either through a scanline pass in FillPolygon or
 * through Coverage testing each sample against a predicate. Crop, Reduce, Stretch and Turned
 * return new rasters, and Harden makes alpha all-or-nothing before a picture is saved.
 */
#include "tools/generate/raster.h"

#include <algorithm>
#include <cmath>

#include "platform/font.h"

namespace gen {

namespace {
// With 4 samples per side each pixel has 16, so coverage comes in steps of 1/16.
constexpr int kSub = 4;  // coverage samples per pixel side
}

// Interpolates every channel, alpha included, with t clamped to 0..1; mixing 0 toward 255 at t =
// 0.45 gives lround(114.75) = 115.
Argb Mix(Argb a, Argb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto m = [t](int x, int y) {
    return static_cast<int>(std::lround(x + (y - x) * t));
  };
  return Rgb(m(R(a), R(b)), m(G(a), G(b)), m(B(a), B(b)), m(A(a), A(b)));
}

// Scales only the colour channels and keeps alpha; results are clamped to 0..255, so 200 at f =
// 0.45 becomes 90 and large f saturates.
Argb Shade(Argb c, double f) {
  auto s = [f](int v) {
    return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255);
  };
  return Rgb(s(R(c)), s(G(c)), s(B(c)), A(c));
}

Argb WithAlpha(Argb c, int a) { return (c & 0x00FFFFFFu) | (Argb(a) << 24); }

Raster::Raster(int w, int h, Argb fill)
    : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

Argb Raster::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return kClear;
  return px_[static_cast<size_t>(y) * w_ + x];
}

void Raster::Set(int x, int y, Argb c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[static_cast<size_t>(y) * w_ + x] = c;
}

// Source-over blending with non-premultiplied colour, where coverage scales the source alpha and a
// nearly opaque source simply overwrites. Otherwise the output alpha is sa + da(1 - sa) and each
// channel is the alpha-weighted mean, so an opaque colour at half coverage over an opaque pixel
// gives oa = 1 and channels halfway between.
void Raster::Blend(int x, int y, Argb c, double coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
  Argb& d = px_[static_cast<size_t>(y) * w_ + x];
  const double sa = A(c) / 255.0 * std::min(coverage, 1.0);
  if (sa >= 0.999) {
    d = c | 0xFF000000u;
    return;
  }
  const double da = A(d) / 255.0;
  const double oa = sa + da * (1 - sa);
  // Reached when source and destination are both fully transparent.
  if (oa <= 0) {
    d = kClear;
    return;
  }
  auto ch = [&](int s, int t) {
    return static_cast<int>(std::lround((s * sa + t * da * (1 - sa)) / oa));
  };
  d = Rgb(ch(R(c), R(d)), ch(G(c), G(d)), ch(B(c), B(d)),
          static_cast<int>(std::lround(oa * 255)));
}

void Raster::Fill(Argb c) { std::fill(px_.begin(), px_.end(), c); }

// Clips to the raster and blends each pixel, whereas SetRect overwrites pixels with the colour as
// it is, alpha included.
void Raster::FillRect(int x, int y, int w, int h, Argb c) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) Blend(i, j, c);
}

void Raster::SetRect(int x, int y, int w, int h, Argb c) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) px_[static_cast<size_t>(j) * w_ + i] = c;
}

// Top and bottom bands span the full width and the sides only the height between them, so no
// corner is blended twice; with t = 2 the sides are h - 4 tall.
void Raster::FrameRect(int x, int y, int w, int h, int t, Argb c) {
  FillRect(x, y, w, t, c);
  FillRect(x, y + h - t, w, t, c);
  FillRect(x, y + t, t, h - 2 * t, c);
  FillRect(x + w - t, y + t, t, h - 2 * t, c);
}

// Fills the face, then draws rim rings from the outside in, light along top and left, then dark
// along bottom and right, so with opaque colours the bottom-left and top-right corner pixels end
// dark.
void Raster::Plate(int x, int y, int w, int h, Argb face, int rim) {
  FillRect(x, y, w, h, face);
  const Argb light = Mix(face, kWhite, 0.45), dark = Shade(face, 0.45);
  for (int k = 0; k < rim; ++k) {
    FillRect(x + k, y + k, w - 2 * k, 1, light);
    FillRect(x + k, y + k, 1, h - 2 * k, light);
    FillRect(x + k, y + h - 1 - k, w - 2 * k, 1, dark);
    FillRect(x + w - 1 - k, y + k, 1, h - 2 * k, dark);
  }
}

// Fills by the even-odd rule: each pixel row is sampled at 4 sub-rows, edge crossings are sorted
// and paired into spans, samples inside spans are counted per pixel, and the counts become
// coverage out of 16.
void Raster::FillPolygon(const std::vector<Pt>& pts, Argb c) {
  if (pts.size() < 3) return;
  double minY = pts[0].y, maxY = pts[0].y, minX = pts[0].x, maxX = pts[0].x;
  for (const Pt& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(maxY)));
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(maxX)));
  if (y0 > y1 || x0 > x1) return;
  const int span = x1 - x0 + 1;
  std::vector<int> hits(static_cast<size_t>(span));
  std::vector<double> xs;
  for (int y = y0; y <= y1; ++y) {
    std::fill(hits.begin(), hits.end(), 0);
    for (int sj = 0; sj < kSub; ++sj) {
      const double sy = y + (sj + 0.5) / kSub;
      xs.clear();
      for (size_t i = 0; i < pts.size(); ++i) {
        const Pt& a = pts[i];
        const Pt& b = pts[(i + 1) % pts.size()];
        // The half-open comparison never takes horizontal edges and keeps a vertex on the sample
        // line from being counted by both edges through it.
        if ((a.y <= sy) != (b.y <= sy))
          xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        // samples at x + (si + 0.5) / kSub inside [xs[k], xs[k+1])
        const int s0 = static_cast<int>(std::ceil(xs[k] * kSub - 0.5));
        const int s1 = static_cast<int>(std::ceil(xs[k + 1] * kSub - 0.5));
        for (int s = std::max(s0, x0 * kSub); s < std::min(s1, (x1 + 1) * kSub);
             ++s)
          ++hits[static_cast<size_t>(s / kSub - x0)];
      }
    }
    for (int i = 0; i < span; ++i)
      if (hits[i]) Blend(x0 + i, y, c, hits[i] / double(kSub * kSub));
  }
}

namespace {
// Tests the 16 sample points of each pixel in the clipped bounding box against the predicate and
// blends with the share inside, so cost grows with box area.
template <typename Inside>
void Coverage(Raster& r, double minX, double minY, double maxX, double maxY,
              Argb c, Inside inside) {
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int x1 = std::min(r.w() - 1, static_cast<int>(std::ceil(maxX)));
  const int y1 = std::min(r.h() - 1, static_cast<int>(std::ceil(maxY)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int n = 0;
      for (int sj = 0; sj < kSub; ++sj)
        for (int si = 0; si < kSub; ++si)
          if (inside(x + (si + 0.5) / kSub, y + (sj + 0.5) / kSub)) ++n;
      if (n) r.Blend(x, y, c, n / double(kSub * kSub));
    }
}
}  // namespace

void Raster::FillCircle(double cx, double cy, double rad, Argb c) {
  FillEllipse(cx, cy, rad, rad, c);
}

// Zero or negative radii draw nothing.
void Raster::FillEllipse(double cx, double cy, double rx, double ry, Argb c) {
  if (rx <= 0 || ry <= 0) return;
  Coverage(*this, cx - rx, cy - ry, cx + rx, cy + ry, c,
           [&](double x, double y) {
             const double dx = (x - cx) / rx, dy = (y - cy) / ry;
             return dx * dx + dy * dy <= 1.0;
           });
}

void Raster::Ring(double cx, double cy, double rad, double t, Argb c) {
  EllipseRing(cx, cy, rad, rad, t, c);
}

// The ring is the outer ellipse minus one shrunk by t on both axes; once t reaches either radius
// the ring is solid. Ring(x, y, 7.5, 4) keeps samples between radius 3.5 and 7.5.
void Raster::EllipseRing(double cx, double cy, double rx, double ry, double t,
                         Argb c) {
  const double ix = rx - t, iy = ry - t;
  Coverage(*this, cx - rx, cy - ry, cx + rx, cy + ry, c,
           [&](double x, double y) {
             const double dx = (x - cx) / rx, dy = (y - cy) / ry;
             if (dx * dx + dy * dy > 1.0) return false;
             if (ix <= 0 || iy <= 0) return true;
             const double ex = (x - cx) / ix, ey = (y - cy) / iy;
             return ex * ex + ey * ey > 1.0;
           });
}

// A sample is inside when its distance to the segment, found by clamping the projection to 0..1,
// is at most half the width, so ends are round and a zero-length line draws a dot.
void Raster::Line(double x0, double y0, double x1, double y1, double width,
                  Argb c) {
  const double hw = width / 2;
  const double dx = x1 - x0, dy = y1 - y0;
  const double len2 = dx * dx + dy * dy;
  Coverage(*this, std::min(x0, x1) - hw, std::min(y0, y1) - hw,
           std::max(x0, x1) + hw, std::max(y0, y1) + hw, c,
           [&](double x, double y) {
             double t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
             t = std::clamp(t, 0.0, 1.0);
             const double ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
             return ex * ex + ey * ey <= hw * hw;
           });
}

void Raster::Polyline(const std::vector<Pt>& pts, double width, Argb c,
                      bool closed) {
  if (pts.size() < 2) return;
  // One coverage pass over the union, so joints are not blended twice.
  const double hw = width / 2;
  double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (const Pt& p : pts) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // A closed polyline adds the segment from the last point back to the first.
  const size_t n = closed ? pts.size() : pts.size() - 1;
  struct Box {
    double x0, y0, x1, y1;
  };
  std::vector<Box> boxes(n);
  for (size_t i = 0; i < n; ++i) {
    const Pt& a = pts[i];
    const Pt& b = pts[(i + 1) % pts.size()];
    boxes[i] = {std::min(a.x, b.x) - hw, std::min(a.y, b.y) - hw,
                std::max(a.x, b.x) + hw, std::max(a.y, b.y) + hw};
  }
  Coverage(*this, minX - hw, minY - hw, maxX + hw, maxY + hw, c,
           [&](double x, double y) {
             for (size_t i = 0; i < n; ++i) {
               const Box& bx = boxes[i];
               // Each segment's padded box rejects samples far from it before the distance test.
               if (x < bx.x0 || x > bx.x1 || y < bx.y0 || y > bx.y1) continue;
               const Pt& a = pts[i];
               const Pt& b = pts[(i + 1) % pts.size()];
               const double dx = b.x - a.x, dy = b.y - a.y;
               const double len2 = dx * dx + dy * dy;
               double t =
                   len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
               t = std::clamp(t, 0.0, 1.0);
               const double ex = x - (a.x + t * dx), ey = y - (a.y + t * dy);
               if (ex * ex + ey * ey <= hw * hw) return true;
             }
             return false;
           });
}

// Fixed 8 pixels per byte times the scale: "LARGE MAP" is 9 bytes, so 72 at scale 1.
int TextWidth(std::string_view s, int scale) {
  return static_cast<int>(s.size()) * 8 * scale;
}

void Raster::Text(int x, int y, std::string_view s, Argb c, int scale) {
  for (size_t i = 0; i < s.size(); ++i) {
    // Glyphs are 16 rows of 8 bits with the leftmost pixel in the top bit, each set bit drawn as a
    // scale-sized square; a byte without a glyph is skipped but still takes its cell.
    const uint8_t* rows = platform::GlyphRows(static_cast<unsigned char>(s[i]));
    if (!rows) continue;
    const int gx = x + static_cast<int>(i) * 8 * scale;
    for (int r = 0; r < 16; ++r)
      for (int b = 0; b < 8; ++b)
        if (rows[r] & (0x80 >> b))
          FillRect(gx + b * scale, y + r * scale, scale, scale, c);
  }
}

void Raster::TextOutlined(int x, int y, std::string_view s, Argb c,
                          Argb outline, int scale) {
  // The outline is the text drawn at the eight one-pixel offsets under the main text; the offset
  // stays one pixel at any scale.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) Text(x + dx, y + dy, s, outline, scale);
  Text(x, y, s, c, scale);
}

void Raster::TextCentered(int cx, int y, std::string_view s, Argb c,
                          int scale) {
  Text(cx - TextWidth(s, scale) / 2, y, s, c, scale);
}

void Raster::TextCenteredOutlined(int cx, int y, std::string_view s, Argb c,
                                  Argb outline, int scale) {
  TextOutlined(cx - TextWidth(s, scale) / 2, y, s, c, outline, scale);
}

// Blends every pixel with non-zero alpha, while Put overwrites with every source pixel,
// transparent ones too.
void Raster::Draw(const Raster& src, int x, int y) {
  for (int j = 0; j < src.h(); ++j)
    for (int i = 0; i < src.w(); ++i) {
      const Argb c = src.px_[static_cast<size_t>(j) * src.w() + i];
      if (A(c)) Blend(x + i, y + j, c);
    }
}

void Raster::Put(const Raster& src, int x, int y) {
  for (int j = 0; j < src.h(); ++j)
    for (int i = 0; i < src.w(); ++i)
      Set(x + i, y + j, src.px_[static_cast<size_t>(j) * src.w() + i]);
}

// Every output pixel is set from the source, so any part beyond the source edges comes out kClear.
Raster Raster::Crop(int x, int y, int w, int h) const {
  Raster out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.Set(i, j, Get(x + i, y + j));
  return out;
}

// Averages each f x f block with colour weighted by alpha, so transparent pixels do not darken
// edges, and alpha as the plain mean. Blocks with no alpha stay as constructed, and rows or
// columns past a multiple of f are dropped; 20x20 reduced by 2 is 10x10.
Raster Raster::Reduce(int f) const {
  Raster out(w_ / f, h_ / f);
  for (int y = 0; y < out.h(); ++y)
    for (int x = 0; x < out.w(); ++x) {
      double a = 0, r = 0, g = 0, b = 0;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          const Argb c = Get(x * f + i, y * f + j);
          const double ca = A(c);
          a += ca;
          r += ca * R(c);
          g += ca * G(c);
          b += ca * B(c);
        }
      if (a <= 0) continue;
      out.Set(x, y,
              Rgb(static_cast<int>(std::lround(r / a)),
                  static_cast<int>(std::lround(g / a)),
                  static_cast<int>(std::lround(b / a)),
                  static_cast<int>(std::lround(a / (f * f)))));
    }
  return out;
}

Raster Raster::Stretch(int w, int h) const {
  Raster out(w, h);
  for (int j = 0; j < h; ++j) {
    // Nearest neighbour at pixel centres with 64-bit products: stretching 64 rows to 13 reads
    // source row 2 for j = 0 and 1600 / 26 = 61 for j = 12.
    const int sy = static_cast<int>((2LL * j + 1) * h_ / (2LL * h));
    for (int i = 0; i < w; ++i) {
      const int sx = static_cast<int>((2LL * i + 1) * w_ / (2LL * w));
      out.Set(i, j, Get(sx, sy));
    }
  }
  return out;
}

Raster Raster::Turned(int quarters) const {
  // Any count, negatives included, is brought to 0..3, so -1 means 3.
  quarters = ((quarters % 4) + 4) % 4;
  if (quarters == 0) return *this;
  const bool swap = quarters % 2 == 1;
  Raster out(swap ? h_ : w_, swap ? w_ : h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      int nx, ny;
      // clang-format off
      switch (quarters) {
        // With y downward one quarter turns clockwise: the top-left pixel (0, 0) moves to (h - 1,
        // 0), the top-right corner.
        case 1: nx = h_ - 1 - y; ny = x; break;
        case 2: nx = w_ - 1 - x; ny = h_ - 1 - y; break;
        default: nx = y; ny = w_ - 1 - x; break;
      }
      // clang-format on
      out.Set(nx, ny, Get(x, y));
    }
  return out;
}

// Makes alpha binary: below 128 becomes kClear, anything else is made opaque, and an opaque pure
// black is replaced by kInk.
void Raster::Harden() {
  for (Argb& c : px_) {
    if (A(c) < 128) {
      c = kClear;
      continue;
    }
    c |= 0xFF000000u;
    if ((c & 0x00FFFFFFu) == 0) c = kInk;
  }
}

}  // namespace gen
