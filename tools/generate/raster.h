// A small software raster for the generated artwork: 0xAARRGGBB pixels,
// shapes drawn with 4x4 coverage sampling, text from the game's own font.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gen {

using Argb = uint32_t;

constexpr Argb Rgb(int r, int g, int b, int a = 255) {
  return (static_cast<Argb>(a) << 24) | (static_cast<Argb>(r & 255) << 16) |
         (static_cast<Argb>(g & 255) << 8) | static_cast<Argb>(b & 255);
}
constexpr int R(Argb c) { return (c >> 16) & 255; }
constexpr int G(Argb c) { return (c >> 8) & 255; }
constexpr int B(Argb c) { return c & 255; }
constexpr int A(Argb c) { return (c >> 24) & 255; }

constexpr Argb kClear = 0;
// Black is the mask colour of pictures without alpha, so the darkest
// colour we ever show is this one.
constexpr Argb kInk = Rgb(8, 8, 12);
constexpr Argb kWhite = Rgb(244, 244, 236);

// Linear mix: t = 0 gives a, t = 1 gives b (alpha mixed too).
Argb Mix(Argb a, Argb b, double t);
// Brightness scale of the colour channels, alpha kept.
Argb Shade(Argb c, double f);
Argb WithAlpha(Argb c, int a);

struct Pt {
  double x, y;
};

class Raster {
 public:
  Raster() = default;
  Raster(int w, int h, Argb fill = kClear);

  int w() const { return w_; }
  int h() const { return h_; }
  std::vector<Argb>& px() { return px_; }
  const std::vector<Argb>& px() const { return px_; }

  Argb Get(int x, int y) const;
  void Set(int x, int y, Argb c);
  // Source-over blend of c, its alpha scaled by coverage (0..1).
  void Blend(int x, int y, Argb c, double coverage = 1.0);

  void Fill(Argb c);
  void FillRect(int x, int y, int w, int h, Argb c);
  // Sets the pixels without blending (kClear punches a hole).
  void SetRect(int x, int y, int w, int h, Argb c);
  void FrameRect(int x, int y, int w, int h, int thickness, Argb c);
  // Bevelled plate: light top-left rim, dark bottom-right rim.
  void Plate(int x, int y, int w, int h, Argb face, int rim = 2);

  // Polygon with the even-odd rule, anti-aliased edges.
  void FillPolygon(const std::vector<Pt>& pts, Argb c);
  void FillCircle(double cx, double cy, double r, Argb c);
  void FillEllipse(double cx, double cy, double rx, double ry, Argb c);
  void Ring(double cx, double cy, double r, double thickness, Argb c);
  void EllipseRing(double cx, double cy, double rx, double ry, double thickness,
                   Argb c);
  // Segment with round caps.
  void Line(double x0, double y0, double x1, double y1, double width, Argb c);
  void Polyline(const std::vector<Pt>& pts, double width, Argb c,
                bool closed = false);

  // Text in the 8x16 font, scaled by an integer factor. rowFrom/rowTo
  // crop the glyph rows so lines can stand closer than 16 pixels.
  void Text(int x, int y, std::string_view s, Argb c, int scale = 1);
  void TextOutlined(int x, int y, std::string_view s, Argb c, Argb outline,
                    int scale = 1);
  void TextCentered(int cx, int y, std::string_view s, Argb c, int scale = 1);
  void TextCenteredOutlined(int cx, int y, std::string_view s, Argb c,
                            Argb outline, int scale = 1);

  // Copies src over this raster (source-over) at (x, y).
  void Draw(const Raster& src, int x, int y);
  // Copies the pixels of src unchanged (no blending).
  void Put(const Raster& src, int x, int y);
  Raster Crop(int x, int y, int w, int h) const;
  // Box-filtered reduction by an integer factor (alpha-weighted colour).
  Raster Reduce(int factor) const;
  // Nearest-neighbour stretch, sampling as the game's sharp pictures do.
  Raster Stretch(int w, int h) const;
  // Quarter turns clockwise.
  Raster Turned(int quarters) const;

  // Alpha made binary (the game draws alpha >= 128 opaque and skips the
  // rest), and no shown pixel left pure black.
  void Harden();

 private:
  int w_ = 0, h_ = 0;
  std::vector<Argb> px_;
};

int TextWidth(std::string_view s, int scale = 1);
// The glyph rows that capitals and digits use in the font, for tight lines.
constexpr int kCapTop = 2;
constexpr int kCapHeight = 12;

}  // namespace gen
